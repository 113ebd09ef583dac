#pragma once
// How large the frame is at its first start and how small it may get, from sizes measured on the
// panel as its template makes it (so they follow the dialog font and with it the DPI).

namespace corvane {

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

struct PanelMeasures {
  Extent panel;             // the panel's client size as its template makes it
  Extent leftColumn;        // right and bottom edge of the left column's controls in the panel
  int graphLeft = 0;        // the graph's distances to the panel's edges
  int graphTop = 0;
  int graphRight = 0;
  int graphBottom = 0;
  int statusBarHeight = 0;  // below the panel
  Extent nonClient;         // border, caption and menu bar around the frame's client area
};

// The frame's size at first start: the whole panel with a graph of at least minimumGraph, above
// the status bar, never larger than the work area.
Extent DefaultFrameSize(const PanelMeasures& measures, Extent minimumGraph, Extent workArea);

// The smallest frame that still shows the whole left column beside a graph of minimumGraph (the
// left column keeps the graph's top margin below and beside it), but never larger than the work
// area, so that a small screen can still hold the whole frame.
Extent MinimumFrameSize(const PanelMeasures& measures, Extent minimumGraph, Extent workArea);

}  // namespace corvane
