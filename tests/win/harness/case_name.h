#pragma once
#include <string>

#include <gtest/gtest.h>

namespace corvane::e2e {

// Names the cases of INSTANTIATE_TEST_SUITE_P after the `name` of their parameter.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

}  // namespace corvane::e2e
