#include "settings/frame_size_rules.h"

#include <algorithm>

namespace corvane {
namespace {

Extent AroundClient(const PanelMeasures& m, int clientWidth, int panelHeight) {
  return {clientWidth + m.nonClient.width, panelHeight + m.statusBarHeight + m.nonClient.height};
}

}  // namespace

Extent DefaultFrameSize(const PanelMeasures& m, int minimumGraph, Extent workArea) {
  const int width = std::max(m.panel.width, m.graphLeft + minimumGraph + m.graphRight);
  const int height = std::max(m.panel.height, m.graphTop + minimumGraph + m.graphBottom);
  const Extent wanted = AroundClient(m, width, height);
  return {std::min(wanted.width, workArea.width), std::min(wanted.height, workArea.height)};
}

Extent MinimumFrameSize(const PanelMeasures& m, int minimumGraph) {
  const int gap = m.graphTop;
  const int width = std::max(m.leftColumn.width + gap, m.graphLeft + minimumGraph + m.graphRight);
  const int height = std::max(m.leftColumn.height + gap, m.graphTop + minimumGraph + m.graphBottom);
  return AroundClient(m, width, height);
}

}  // namespace corvane
