#pragma once
// The variables kept between runs: each row of the Variables window that has a value, with its
// Min and Max, as "Variable_<n>_Name" (a text) and "Variable_<n>_Value", "_Min", "_Max" (doubles),
// n from 1 to "Variable_Count". What start-up reads back is checked variable by variable; one that
// is unusable is left out without a word.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graph/variable_rows.h"

namespace corvane {

// The most variables read back: a stored count beyond it reads no more than this many.
constexpr int kMaxKeptVariables = 256;

// One variable's values as read; none where missing or unusable.
struct KeptVariableValues {
  std::optional<std::string> name;
  std::optional<double> value, min, max;
};

// How many variables to read for a stored count.
int KeptVariableCount(std::int32_t stored);

// The variables to restore, in the order read: each that RangedVariableOf takes, at its name's
// first appearance only.
std::vector<RangedVariable> RestoreKeptVariables(std::span<const KeptVariableValues> values);

}  // namespace corvane
