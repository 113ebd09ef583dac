#pragma once
#include <string>

#include <gtest/gtest.h>

namespace corvane::e2e {

// Deletes the program's stored preferences under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, so a
// run starts from the defaults. Returns false (with the reason) when a key is there but stays.
bool ClearStoredPreferences(std::string& error);

// Every case starts with no stored preferences and leaves none behind for other runs.
class WithoutStoredPreferences : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ClearStoredPreferences(error)) << error;
  }
  void TearDown() override {
    std::string error;
    EXPECT_TRUE(ClearStoredPreferences(error)) << error;
  }
};

}  // namespace corvane::e2e
