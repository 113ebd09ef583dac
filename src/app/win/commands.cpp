/*
 * Maps command ids to calls on Application through one constant table, kCommands. RunFrameCommand
 * first turns an accelerator's id into its menu item's with MenuItemOfCommand and searches the
 * menu column; RunPanelCommand searches the button column with the id as it comes. Both run the
 * first matching handler and ignore an id without a row, so a menu item, its keys and its button
 * share one handler.
 */
#include "app/win/commands.h"

#include <windows.h>

#include "app/win/application.h"
#include "app/win/command_table.h"
#include "resource_ids.h"

namespace corvane {
namespace {

using CommandHandler = void (*)(Application& app);

// A menu item's command (the accelerators that stand for it are in command_table.def), and the
// panel button that does the same.
struct CommandHandlerRow {
  int menuId;
  // kNoId where no panel button does the same.
  int buttonId;
  CommandHandler handler;
};

constexpr int kNoId = 0;

// The index is a template argument so that each instance is a plain function that fits
// CommandHandler; a lambda capturing the index would not convert to one.
template <int curve>
void ToggleCurve(Application& app) {
  app.ToggleCurve(curve);
}

// The mode commands redraw the graph but leave the scale bars alone.
void SwitchGraphMode(Application& app, GraphMode mode) {
  // The mode is set first, so that Replot and ShowGraph work with the new one.
  app.SetGraphMode(mode);
  app.graphState.Replot();
  app.ShowGraph();
}

// The curve rows hold IDA_CURVE ids in the menu column; they match when MenuItemOfCommand hands
// the id back unchanged, as it does for an id that no keyed item has as its command. Curve and
// recent-file indexes count from 0: IDA_CURVE_3 runs ToggleCurve<2>, and IDM_RECENT_FILE_1 + 1
// runs OpenRecent(1).
constexpr CommandHandlerRow kCommands[] = {
    {IDM_EXPORT, IDC_EXPORT, [](Application& app) { app.Export(); }},
    {IDM_COPY_GRAPH, kNoId, [](Application& app) { app.CopyGraph(); }},
    {IDM_NEW, kNoId, [](Application& app) { app.New(); }},
    {IDM_OPEN, kNoId, [](Application& app) { app.Open(); }},
    {IDM_SAVE, kNoId, [](Application& app) { app.Save(); }},
    {IDM_SAVE_AS, kNoId, [](Application& app) { app.SaveAs(); }},
    {IDM_RECENT_FILE_1, kNoId, [](Application& app) { app.OpenRecent(0); }},
    {IDM_RECENT_FILE_1 + 1, kNoId, [](Application& app) { app.OpenRecent(1); }},
    {IDM_RECENT_FILE_1 + 2, kNoId, [](Application& app) { app.OpenRecent(2); }},
    {IDM_RECENT_FILE_4, kNoId, [](Application& app) { app.OpenRecent(3); }},
    {IDM_PRINT, kNoId, [](Application& app) { app.Print(); }},
    {IDM_EXIT, kNoId, [](Application& app) { app.Exit(); }},
    {IDM_OPTIONS, IDC_OPTIONS, [](Application& app) { app.Options(); }},
    {IDM_ZOOM_IN, IDC_ZOOM_IN, [](Application& app) { app.graphState.ZoomIn(); }},
    {IDM_ZOOM_OUT, IDC_ZOOM_OUT, [](Application& app) { app.graphState.ZoomOut(); }},
    {IDM_RESET_VIEW, kNoId, [](Application& app) { app.graphState.ResetView(); }},
    {IDM_ZOOM_BOX, kNoId, [](Application& app) { app.ArmZoomBox(); }},
    {IDM_ZOOM_FIT, kNoId, [](Application& app) { app.graphState.ZoomFit(); }},
    {IDM_EQUAL_SCALE, kNoId, [](Application& app) { app.graphState.EqualScale(); }},
    {IDM_PREVIOUS_VIEW, kNoId, [](Application& app) { app.graphState.PreviousView(); }},
    {IDM_NEXT_VIEW, kNoId, [](Application& app) { app.graphState.NextView(); }},
    {IDM_IMMEDIATE, kNoId, [](Application& app) { app.ToggleImmediate(); }},
    {IDM_ABOUT, kNoId, [](Application& app) { app.About(); }},
    {IDM_HELP, kNoId, [](Application& app) { app.Help(); }},
    {IDM_PLOT, IDC_PLOT, [](Application& app) { app.Plot(); }},
    {IDM_RECTANGULAR, kNoId, [](Application& app) { SwitchGraphMode(app, GraphMode::Rectangular); }},
    {IDM_PARAMETRIC, kNoId, [](Application& app) { SwitchGraphMode(app, GraphMode::Parametric); }},
    {IDM_POLAR, kNoId, [](Application& app) { SwitchGraphMode(app, GraphMode::Polar); }},
    {IDM_TRACE, kNoId, [](Application& app) { app.ToggleTrace(); }},
    {IDM_GRID, kNoId, [](Application& app) { app.ToggleGrid(); }},
    {IDM_INTEGRAL, kNoId, [](Application& app) { app.Integrate(); }},
    {IDM_CLEAR_INTEGRAL, kNoId, [](Application& app) { app.ClearIntegral(); }},
    {IDM_KEY_POINTS, kNoId, [](Application& app) { app.ToggleKeyPoints(); }},
    {IDM_TABLE_OF_VALUES, kNoId, [](Application& app) { app.ToggleValueTable(); }},
    {IDM_VARIABLES, kNoId, [](Application& app) { app.ToggleVariables(); }},
    {IDA_CURVE_1, kNoId, ToggleCurve<0>},
    {IDA_CURVE_2, kNoId, ToggleCurve<1>},
    {IDA_CURVE_3, kNoId, ToggleCurve<2>},
    {IDA_CURVE_4, kNoId, ToggleCurve<3>},
    {IDA_CURVE_5, kNoId, ToggleCurve<4>},
    {IDA_CURVE_6, kNoId, ToggleCurve<5>},
    {IDA_CURVE_7, kNoId, ToggleCurve<6>},
    {IDA_CURVE_8, kNoId, ToggleCurve<7>},
};

}  // namespace

void RunFrameCommand(Application& app, int id) {
  if (id == kNoId) return;
  // Ctrl+E's 40011 becomes 40001 here, so Export needs no second row for its key.
  const int item = MenuItemOfCommand(id);
  for (const CommandHandlerRow& row : kCommands) {
    if (row.menuId == item) return row.handler(app);
  }
}

void RunPanelCommand(Application& app, int id) {
  // Rows without a button hold kNoId, so without this test an id of 0 would run the first of them,
  // Copy Graph.
  if (id == kNoId) return;
  for (const CommandHandlerRow& row : kCommands) {
    if (row.buttonId == id) return row.handler(app);
  }
}

}  // namespace corvane
