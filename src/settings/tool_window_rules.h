#pragma once
// Where a tool window (Immediate, Key Points, and every window of that kind) opens: beside the
// frame where the work area has the room, otherwise where it covers the least of the panel and
// the graph.
#include "settings/frame_size_rules.h"
#include "settings/screen_geometry.h"

namespace corvane {

struct ToolWindowScene {
  ScreenRect workArea;    // of the frame's monitor
  ScreenRect frame;       // the frame's window rectangle
  ScreenRect panel;       // the panel: fields, buttons and graph, on the screen
  ScreenRect leftColumn;  // the panel's fields and buttons, left of the graph
};

// The window's rectangle, size held to the work area: right of the frame (its top edge level with
// the frame's, moved into the work area), else left of it; where neither fits, the place inside
// the work area that covers the least of the panel, then of the left column, then of the frame,
// and that lies nearest to the frame's top right corner.
ScreenRect ToolWindowRect(const ToolWindowScene& scene, Extent size);

}  // namespace corvane
