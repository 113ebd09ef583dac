#pragma once
// A GoogleTest fixture whose cases share one run of the program: started before the suite's
// first case, closed after its last. Use it where the cases need no isolation from each other.
#include <memory>

#include <gtest/gtest.h>

#include "harness/corvane_app.h"

namespace corvane::e2e {

class SharedRun : public testing::Test {
 public:
  static void SetUpTestSuite() { run_ = std::make_unique<CorvaneApp>(); }
  static void TearDownTestSuite() { run_.reset(); }

 protected:
  void SetUp() override {
    ASSERT_EQ(app().failure(), "") << "the program did not start";
    ASSERT_TRUE(app().running()) << "the program has ended";
    // A case that failed may have left a box open; it must not spoil the next case.
    for (const MessageBoxWindow& box : app().openMessageBoxes()) box.pressOk();
  }
  static CorvaneApp& app() { return *run_; }

 private:
  static inline std::unique_ptr<CorvaneApp> run_;
};

template <class Param>
class SharedRunWithParam : public SharedRun, public testing::WithParamInterface<Param> {};

}  // namespace corvane::e2e
