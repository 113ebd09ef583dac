/*
 * Works out pixel rectangles and status bar edges from plain numbers, without touching a window or
 * keeping state. Sides that would come out negative become zero, or the minimum for the graph.
 */
#include "app/win/layout_rules.h"

#include <algorithm>

namespace corvane {

Placement PanelPlacement(const ClientEdges& frameClient, int statusBarHeight) {
  const int width = std::max(0, frameClient.right - frameClient.left);
  const int height = std::max(0, frameClient.bottom - frameClient.top - std::max(0, statusBarHeight));
  return {frameClient.left, frameClient.top, width, height};
}

StatusBarParts StatusBarPartEdges(int width, int coordinatesWidth, int unitWidth) {
  width = std::max(0, width);
  // Width 500 gives at least 200: a text needing 150 gets 200, one needing 230 gets 230. The width
  // was raised to zero first because clamp needs its low bound not above its high one.
  const int coordinatesRight = std::clamp(coordinatesWidth, width * 2 / 5, width);
  return {coordinatesRight, std::max(coordinatesRight, width - std::max(0, unitWidth)), -1};
}

PanelLayout ComputePanelLayout(const ClientEdges& panel, const GraphMargins& margins) {
  const int left = panel.left + margins.left;
  const int top = panel.top + margins.top;
  int right = panel.right - margins.right;
  int bottom = panel.bottom - margins.bottom;
  // With a panel 100 wide and margins 60 and 50, left is 60 and right moves from 50 to 70, leaving
  // the vertical scale 30.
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
