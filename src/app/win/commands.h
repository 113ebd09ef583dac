#pragma once
// The one command table: menu items, accelerators and panel buttons mapped to their handlers.
namespace corvane {

class Application;

// A menu item or accelerator command that reached the frame; other ids do nothing.
void RunFrameCommand(Application& app, int id);
// A command of the panel's controls; only the buttons' ids do something.
void RunPanelCommand(Application& app, int id);

}  // namespace corvane
