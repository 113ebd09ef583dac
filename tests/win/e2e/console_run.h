#pragma once
// A started program with its Immediate window found: where every console case begins.
#include <memory>

#include <gtest/gtest.h>

#include "console_window.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/wait.h"

namespace corvane::e2e {

class ConsoleRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(app_.failure(), "");
    console_ = std::make_unique<ConsoleWindow>(app_);
    ASSERT_EQ(console_->failure(), "");
  }

  // Shows the console with Ctrl+I pressed on the frame, larger than its default size so that
  // several entries fit.
  void ShowLarge() {
    ASSERT_TRUE(app_.pressKey('I', {VK_CONTROL}));
    ASSERT_TRUE(console_->waitVisible(true));
    ASSERT_TRUE(console_->place(60, 60, 480, 420));
  }

  // Hide and Show set the check mark right after the window's visibility changes.
  bool MenuCheckBecomes(bool checked) {
    return WaitUntil([&] { return app_.menuChecked(menu::kImmediate) == checked; }, 5000);
  }

  CorvaneApp app_;
  std::unique_ptr<ConsoleWindow> console_;
};

}  // namespace corvane::e2e
