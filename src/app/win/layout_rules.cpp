#include "app/win/layout_rules.h"

#include <algorithm>

namespace corvane {

PanelLayout ComputePanelLayout(const ClientEdges& panel, const GraphMargins& margins) {
  const int left = panel.left + margins.left;
  const int top = panel.top + margins.top;
  int right = panel.right - margins.right;
  int bottom = panel.bottom - margins.bottom;
  if (right <= left) right = left + kMinimumGraphSide;
  if (bottom <= top) bottom = top + kMinimumGraphSide;
  const int width = right - left;
  const int height = bottom - top;
  return {
      {left, top, width, height},
      {left, bottom, width, std::max(0, panel.bottom - bottom)},
      {right, top, std::max(0, panel.right - right), height},
  };
}

}  // namespace corvane
