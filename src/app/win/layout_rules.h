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

// The graph keeps its margins but never gets smaller than 10 by 10 pixels, and its top-left corner
// never moves; a strip with no room gets a zero side.
PanelLayout ComputePanelLayout(const ClientEdges& panel, const GraphMargins& margins);

}  // namespace corvane
