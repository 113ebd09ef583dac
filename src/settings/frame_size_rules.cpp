/*
 * Both sizes take, in each direction, the larger of what the controls need and what the graph with
 * its margins needs. AroundClient then adds the status bar and the non-client parts, and Within
 * cuts the finished frame to the work area, width and height separately.
 */
#include "settings/frame_size_rules.h"

#include <algorithm>

namespace corvane {
namespace {

Extent AroundClient(const PanelMeasures& m, int clientWidth, int panelHeight) {
  return {clientWidth + m.nonClient.width, panelHeight + m.statusBarHeight + m.nonClient.height};
}

Extent Within(Extent size, Extent workArea) {
  return {std::min(size.width, workArea.width), std::min(size.height, workArea.height)};
}

}  // namespace

Extent DefaultFrameSize(const PanelMeasures& m, Extent minimumGraph, Extent workArea) {
  // A panel 600 wide with margins 200 and 10 around a graph of 300 stays 600; a graph of 500 makes
  // it 710.
  const int width = std::max(m.panel.width, m.graphLeft + minimumGraph.width + m.graphRight);
  const int height = std::max(m.panel.height, m.graphTop + minimumGraph.height + m.graphBottom);
  return Within(AroundClient(m, width, height), workArea);
}

Extent MinimumFrameSize(const PanelMeasures& m, Extent minimumGraph, Extent workArea) {
  const int gap = m.graphTop;
  const int width = std::max(m.leftColumn.width + gap, m.graphLeft + minimumGraph.width + m.graphRight);
  const int height = std::max(m.leftColumn.height + gap, m.graphTop + minimumGraph.height + m.graphBottom);
  return Within(AroundClient(m, width, height), workArea);
}

}  // namespace corvane
