// Start-up trace and the two ways of ending the program.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/case_name.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/wait.h"

namespace corvane::e2e {
namespace {

TEST(Startup, WritesGraphConsoleRunStartFirst) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(app.trace().waitForLine("Start", 0, kWaitMs));
  // The lines are fetched only after Start has been seen, because the program writes its trace
  // while the test runs.
  const std::vector<std::string> lines = app.trace().lines();
  // Guards the begin() + 3 below, which needs at least three lines.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
            (std::vector<std::string>{"Graph console:", "Run", "Start"}));
}

struct Ending {
  const char* name;
  std::function<void(const CorvaneApp&)> end;
};

class StartupEnding : public testing::TestWithParam<Ending> {};

TEST_P(StartupEnding, ExitsWithCodeZero) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  GetParam().end(app);
  const std::optional<DWORD> code = app.waitForExit();
  // An empty result means no exit code arrived, so the test must stop here before the dereference.
  ASSERT_TRUE(code.has_value()) << "the program did not end";
  EXPECT_EQ(*code, 0u);
}

// WM_CLOSE is posted rather than sent, so that call returns without waiting for the window to
// handle it; waitForExit does the waiting.
INSTANTIATE_TEST_SUITE_P(
    Startup, StartupEnding,
    testing::Values(
        Ending{"ClosingTheFrame",
               [](const CorvaneApp& app) { PostMessageA(app.frame(), WM_CLOSE, 0, 0); }},
        Ending{"FileExit", [](const CorvaneApp& app) { app.menu(menu::kExit); }}),
    ByName());

}  // namespace
}  // namespace corvane::e2e
