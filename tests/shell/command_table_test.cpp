// The command table on an application that was never started: no windows, a 1 by 1 canvas.
#include "app/win/commands.h"

#include <gtest/gtest.h>

#include "app/win/application.h"
#include "resource_ids.h"

namespace corvane {
namespace {

constexpr double kZoomedIn = -10 / 1.5;

TEST(CommandTable, ZoomInThroughMenuAndAcceleratorAtTheFrameAndTheButtonAtThePanel) {
  const struct {
    void (*run)(Application&, int);
    int id;
  } routes[] = {{RunFrameCommand, IDM_ZOOM_IN}, {RunFrameCommand, IDA_ZOOM_IN},
                {RunPanelCommand, IDC_ZOOM_IN}};
  for (const auto& route : routes) {
    // A fresh application for each route, because zooms add up: a second one on the same object
    // would give -10 / 2.25.
    Application app;
    route.run(app, route.id);
    EXPECT_DOUBLE_EQ(app.graphState.xMin, kZoomedIn) << route.id;
    EXPECT_DOUBLE_EQ(app.graphState.yMax, -kZoomedIn) << route.id;
  }
}

TEST(CommandTable, ZoomOutThroughEveryRoute) {
  const struct {
    void (*run)(Application&, int);
    int id;
  } routes[] = {{RunFrameCommand, IDM_ZOOM_OUT}, {RunFrameCommand, IDA_ZOOM_OUT},
                {RunPanelCommand, IDC_ZOOM_OUT}};
  for (const auto& route : routes) {
    Application app;
    route.run(app, route.id);
    // Zooming out multiplies by the same factor: -10 * 1.5.
    EXPECT_DOUBLE_EQ(app.graphState.xMin, -15) << route.id;
  }
}

TEST(CommandTable, ResetViewFromTheMenuAndItsAcceleratorAtTheFrameOnly) {
  Application app;
  RunFrameCommand(app, IDM_ZOOM_IN);
  // The panel does not act on this id, so the range stays zoomed until the frame gets it.
  RunPanelCommand(app, IDM_RESET_VIEW);
  EXPECT_DOUBLE_EQ(app.graphState.xMin, kZoomedIn);
  RunFrameCommand(app, IDM_RESET_VIEW);
  EXPECT_EQ(app.graphState.xMin, -10);
  EXPECT_EQ(app.graphState.yMax, 10);
}

TEST(CommandTable, EachSourceRunsOnlyItsOwnIds) {
  Application app;
  RunFrameCommand(app, IDC_ZOOM_IN);   // a button id reaching the frame
  RunPanelCommand(app, IDM_ZOOM_IN);   // a menu id reaching the panel
  RunPanelCommand(app, IDA_ZOOM_IN);
  RunPanelCommand(app, IDCANCEL);      // Esc in the panel
  RunFrameCommand(app, 0);
  RunFrameCommand(app, 40099);
  // The zoom ids above all zoom in, so one that got through could not be cancelled by another.
  EXPECT_EQ(app.graphState.xMin, -10);
  EXPECT_EQ(app.graphState.xMax, 10);
}

TEST(CommandTable, ModeCommandsSetTheModeFromTheMenuOnly) {
  // Rectangular comes last because a new application already starts in it; as the first row it
  // would pass even if the command did nothing. It is also the mode the panel check below expects
  // to find unchanged.
  const struct {
    int id;
    GraphMode mode;
  } cases[] = {{IDM_PARAMETRIC, GraphMode::Parametric}, {IDM_POLAR, GraphMode::Polar}, {IDM_RECTANGULAR, GraphMode::Rectangular}};
  Application app;
  for (const auto& c : cases) {
    RunFrameCommand(app, c.id);
    EXPECT_EQ(app.graphState.options.graphMode, c.mode) << c.id;
  }
  RunPanelCommand(app, IDM_POLAR);
  EXPECT_EQ(app.graphState.options.graphMode, GraphMode::Rectangular);
}

TEST(CommandTable, ChangingTheModeEmptiesTheEquationsAndKeepingItDoesNot) {
  Application app;
  app.graphState.equationTexts[0] = "sin(x)";
  // Already the current mode, so the text survives.
  RunFrameCommand(app, IDM_RECTANGULAR);
  EXPECT_EQ(app.graphState.equationTexts[0], "sin(x)");
  RunFrameCommand(app, IDM_PARAMETRIC);
  EXPECT_EQ(app.graphState.equationTexts[0], "");
}

}  // namespace
}  // namespace corvane
