#pragma once
// The non-finite values the graph tests feed to ranges and mappings.
#include <limits>

namespace corvane::test {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace corvane::test
