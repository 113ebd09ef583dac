#pragma once
// Where a tool window opens: the tool-window rule applied to the frame as it lies now, on the work
// area of its monitor.
#include <windows.h>

#include "settings/frame_size_rules.h"

namespace corvane {

class Application;

// The window rectangle, in screen coordinates, for a tool window of size.
RECT ToolWindowPlace(const Application& app, Extent size);

// The same as a normal rectangle, relative to the work area, as a stored placement is.
RECT ToolWindowNormalRect(const Application& app, Extent size);

// Moves and sizes tool there, without activating it.
void PlaceToolWindow(const Application& app, HWND tool, Extent size);

// Places tool there as tall as the frame, keeping its width, and shows it without activating it.
void ShowToolWindowBesideFrame(const Application& app, HWND tool);

}  // namespace corvane
