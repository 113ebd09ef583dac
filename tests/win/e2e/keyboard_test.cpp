// Keys in the panel: what the dialog keys do and what they must leave alone.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/core_view.h"
#include "harness/ids.h"
#include "harness/shared_run.h"
#include "harness/steps.h"
#include "harness/paths.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "probes/menu_search_log.h"
#include "probes/menu_search_watch.h"

namespace corvane::e2e {
namespace {

class Keyboard : public SharedRun {
 protected:
  static std::vector<std::string> PanelTexts() {
    std::vector<std::string> texts;
    for (int id : field::kEquations) texts.push_back(app().text(id));
    for (int id : {field::kXMin, field::kXMax, field::kYMin, field::kYMax, field::kTStart,
                   field::kTStop})
      texts.push_back(app().text(id));
    return texts;
  }

  // The ids that real Tab presses (or Shift+Tab) visit from the first equation field, until the
  // focus comes back there.
  static std::vector<int> TabWalk(bool backwards) {
    std::vector<int> visited;
    EXPECT_TRUE(app().clickControl(field::kEquations[0]));
    for (int press = 0; press < 30; ++press) {
      HWND before = app().focus();
      if (backwards) PressKey(VK_TAB, {VK_SHIFT});
      else PressKey(VK_TAB);
      if (!WaitUntil([&] { return app().focus() != before; }, 5000)) break;
      const int id = GetDlgCtrlID(app().focus());
      if (id == field::kEquations[0]) break;
      visited.push_back(id);
    }
    return visited;
  }
};

// Keys are handled in the order they are typed, so the Plot of a Ctrl+T typed afterwards marks
// the point by which the key before it has been handled.
TEST_F(Keyboard, EscInTheFieldsChangesNothing) {
  ASSERT_TRUE(PlotFromStartView(app(), {"sin(x)"}));
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));
  const std::vector<std::string> before = PanelTexts();

  const auto lines = app().traceOf([&] {
    app().pressKey(VK_ESCAPE);
    app().pressKey('T', {VK_CONTROL});
  });

  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Plot") << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "Plot"), 1);
  EXPECT_TRUE(IsWindowVisible(app().panel()));
  EXPECT_EQ(PanelTexts(), before);
  EXPECT_EQ(app().focus(), app().control(field::kEquations[0]));
  CoreView core(app().graphSize());
  core.graph().equationTexts[0] = "sin(x)";
  EXPECT_TRUE(app().graphShows(core.render()));
}

TEST_F(Keyboard, PlusAndMinusTypedIntoAFieldAreText) {
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));

  const auto lines = app().traceOf([&] {
    app().typeText("x+1-2");
    app().pressKey('T', {VK_CONTROL});
  });

  EXPECT_TRUE(app().waitForText(field::kEquations[0], "x+1-2"));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Plot") << testing::PrintToString(lines);
  EXPECT_EQ(app().text(field::kXMin), "-10.000000");
}

// The order follows the screen: equations top to bottom, the ranges, t, Plot, then the buttons
// below it from left to right; never the graph or a scale bar. Disabled t fields are skipped.
TEST_F(Keyboard, TabFollowsTheScreenAndShiftTabGoesBack) {
  const std::vector<int> rest{field::kXMin, field::kXMax, field::kYMin, field::kYMax};
  const std::vector<int> buttons{button::kPlot, control::kExport, control::kOptions, button::kZoomIn, button::kZoomOut};
  std::vector<int> parametric(field::kEquations.begin() + 1, field::kEquations.end());
  parametric.insert(parametric.end(), rest.begin(), rest.end());
  std::vector<int> rectangular = parametric;
  parametric.insert(parametric.end(), {field::kTStart, field::kTStop});
  for (auto* order : {&parametric, &rectangular}) order->insert(order->end(), buttons.begin(), buttons.end());

  ASSERT_TRUE(ChooseMode(app(), menu::kParametric));
  EXPECT_EQ(TabWalk(false), parametric);
  EXPECT_EQ(TabWalk(true), std::vector<int>(parametric.rbegin(), parametric.rend()));
  ASSERT_TRUE(ChooseMode(app(), menu::kRectangular));
  EXPECT_EQ(TabWalk(false), rectangular);
}

// A translated accelerator key is not dispatched again, where the system's menu-letter search
// would beep at Alt with "+" or "-". Alt+Q, which no accelerator takes, shows the probe sees the
// searches there are.
TEST_F(Keyboard, AltPlusAndMinusZoomWithoutAMenuLetterSearch) {
  ASSERT_TRUE(PlotFromStartView(app()));
  ASSERT_TRUE(app().clickControl(field::kEquations[0]));
  MenuSearchWatch watch(BesideTestProgram(kMenuSearchProbeDll));
  ASSERT_TRUE(watch.installed()) << watch.error();

  const auto lines = app().traceOf([&] {
    ASSERT_TRUE(TypeChar('+', {VK_MENU}));
    ASSERT_TRUE(TypeChar('-', {VK_MENU}));
    ASSERT_TRUE(TypeChar('q', {VK_MENU}));
    PressKey('T', {VK_CONTROL});
  });

  EXPECT_EQ(Count(lines, "ZoomIn"), 1) << testing::PrintToString(lines);
  EXPECT_EQ(Count(lines, "ZoomOut"), 1);
  ASSERT_EQ(Count(lines, "Plot"), 1);
  EXPECT_EQ(watch.keysOf(app().processId()), "q");
  EXPECT_EQ(app().text(field::kEquations[0]), "") << "a key reached the field as text";
}

}  // namespace
}  // namespace corvane::e2e
