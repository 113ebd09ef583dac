#include "graph/key_point_rows.h"

#include <tuple>

#include "graph/graph.h"
#include "graph/readout_text.h"

namespace corvane {
namespace {

KeyPointRow MoreRow(const KeyPointCut& cut) {
  std::string more = std::to_string(cut.more);
  more += " more";
  return {{KeyPointCurveName(cut.curve, cut.otherCurve), more, "", ""}, std::nullopt};
}

// Empty for an asymptote; 0 where the curve's values over the point's interval reach further from
// y than y lies from 0.
std::string YText(const KeyPoint& point) {
  if (point.kind == KeyPointKind::Asymptote) return "";
  return DecimalWithin(point.y, point.y - point.yUncertainty, point.y + point.yUncertainty);
}

// Single curves in slot order, then the pairs by their first and second slot.
std::tuple<bool, int, int> ListOrder(int curve, int otherCurve) { return {otherCurve >= 0, curve, otherCurve}; }

}  // namespace

std::vector<KeyPointRow> KeyPointRows(const Graph& graph, const KeyPoints& found) {
  if (graph.options.graphMode != GraphMode::Rectangular) return {{{kKeyPointsOnlyRectangular, "", "", ""}, std::nullopt}};
  std::vector<KeyPointRow> rows;
  std::size_t nextCut = 0;
  for (const KeyPoint& point : found.points) {
    // A cut list's "more" row follows its last point.
    while (nextCut < found.cuts.size() &&
           ListOrder(found.cuts[nextCut].curve, found.cuts[nextCut].otherCurve) < ListOrder(point.curve, point.otherCurve))
      rows.push_back(MoreRow(found.cuts[nextCut++]));
    rows.push_back({{KeyPointCurveName(point.curve, point.otherCurve), KeyPointKindName(point.kind),
                     DecimalWithin(point.x, point.xLow, point.xHigh), YText(point)},
                    point});
  }
  while (nextCut < found.cuts.size()) rows.push_back(MoreRow(found.cuts[nextCut++]));
  return rows;
}

std::string KeyPointsCopyText(const std::vector<KeyPointRow>& rows, const std::vector<int>& chosen) {
  std::string text;
  auto line = [&text](const auto& cells) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (i > 0) text += '\t';
      text += cells[i];
    }
    text += "\r\n";
  };
  line(kKeyPointColumns);
  for (const int index : chosen)
    if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) line(rows[index].cells);
  return text;
}

}  // namespace corvane
