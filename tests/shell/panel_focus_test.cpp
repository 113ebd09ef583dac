// Where the focus goes back to in a panel of real controls.
#include "app/win/panel_focus.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// The panel holds three tab stops; innermost_ is a grandchild without WS_TABSTOP, and outside_ is
// a separate top-level window.
class PanelFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel_ = Create(WS_POPUP | WS_VISIBLE, "Static", nullptr);
    ASSERT_NE(panel_, nullptr);
    first_ = Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, "Edit", panel_);
    second_ = Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, "Edit", panel_);
    inner_ = Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, "Static", panel_);
    innermost_ = Create(WS_CHILD | WS_VISIBLE, "Edit", inner_);
    outside_ = Create(WS_POPUP | WS_VISIBLE, "Edit", nullptr);
    ASSERT_TRUE(first_ && second_ && inner_ && innermost_ && outside_);
  }
  void TearDown() override {
    // Destroying the panel destroys its descendants, so just the two top-level windows are named
    // here.
    DestroyWindow(panel_);
    DestroyWindow(outside_);
  }

  static HWND Create(DWORD style, const char* className, HWND parent) {
    return CreateWindowExA(0, className, "", style, 0, 0, 80, 20, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }

  PanelFocus focus_;
  HWND panel_ = nullptr, first_ = nullptr, second_ = nullptr, inner_ = nullptr,
       innermost_ = nullptr, outside_ = nullptr;
};

TEST_F(PanelFocusTest, NothingRememberedGivesTheFirstTabStop) {
  // Nothing was remembered, so the panel's tab order decides, and first_ was created first.
  focus_.Restore(panel_);
  EXPECT_EQ(GetFocus(), first_);
}

TEST_F(PanelFocusTest, TheRememberedControlGetsItBackAtAnyDepth) {
  for (HWND control : {second_, innermost_}) {
    focus_.Remember(panel_, control);
    // Moves the focus away, so that a pass can only come from Restore and not from focus left by
    // the previous round.
    SetFocus(outside_);
    focus_.Restore(panel_);
    EXPECT_EQ(GetFocus(), control);
  }
}

TEST_F(PanelFocusTest, WindowsOutsideThePanelAreNotRemembered) {
  focus_.Remember(panel_, second_);
  // None of these three may replace or clear the remembered second_: a window elsewhere, the panel
  // itself, and null.
  for (HWND other : {outside_, panel_, HWND(nullptr)}) focus_.Remember(panel_, other);
  focus_.Restore(panel_);
  EXPECT_EQ(GetFocus(), second_);
}

TEST_F(PanelFocusTest, AControlThatCannotTakeTheFocusNowGivesTheFirstTabStop) {
  const struct {
    const char* what;
    void (*change)(HWND control);
  } cases[] = {{"disabled", [](HWND c) { EnableWindow(c, FALSE); }},
               {"hidden", [](HWND c) { ShowWindow(c, SW_HIDE); }},
               {"destroyed", [](HWND c) { DestroyWindow(c); }}};
  for (const auto& c : cases) {
    // A fresh control for each case, created after first_, so the expected fallback stays the
    // same.
    HWND control = Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, "Edit", panel_);
    focus_.Remember(panel_, control);
    // The change comes after Remember, so Restore has to judge the control's present state; in the
    // last case it holds the handle of a window that is gone.
    c.change(control);
    SetFocus(outside_);
    focus_.Restore(panel_);
    EXPECT_EQ(GetFocus(), first_) << c.what;
  }
}

}  // namespace
}  // namespace corvane
