#pragma once
// Where the graph control and the two scale bars go inside the panel's client area.

namespace corvane {

// Pixels between the graph control and the panel's client edges.
struct GraphMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct ClientEdges {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Placement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct PanelLayout {
  Placement graph;
  Placement horzScale;  // the strip below the graph
  Placement vertScale;  // the strip right of the graph
};

constexpr int kMinimumGraphSide = 10;

// The panel fills the frame's client area above the status bar (none when it has no room).
Placement PanelPlacement(const ClientEdges& frameClient, int statusBarHeight);

// The status bar's part 0 (the coordinates under the pointer) takes two fifths of its width, but
// at least coordinatesWidth (what its text needs in the bar's font) while the bar has it; part 2
// (the angle unit) unitWidth at the right end, as far as the bar has room beside part 0; part 1
// (the trace readout) the rest. -1 is the status bar's "to the right end".
struct StatusBarParts {
  int coordinatesRight = 0;
  int readoutRight = 0;
  int unitRight = -1;
};
StatusBarParts StatusBarPartEdges(int width, int coordinatesWidth, int unitWidth);

// The graph keeps its margins but never gets smaller than 10 by 10 pixels, and its top-left corner
// never moves; a strip with no room gets a zero side.
PanelLayout ComputePanelLayout(const ClientEdges& panel, const GraphMargins& margins);

}  // namespace corvane
