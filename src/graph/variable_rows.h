#pragma once
// The Variables window's rows and the rules of their sliders: a row for each shared variable and
// for each name the equations read that nothing defines yet, with the range its slider covers.
#include <optional>
#include <string>
#include <vector>

#include "graph/shared_variables.h"

namespace corvane {

// The range a variable's slider covers: Min and Max of its row.
struct SliderRange {
  double min = -10, max = 10;
  bool operator==(const SliderRange&) const = default;
};

// A usable range: finite ends, min below max.
bool IsSliderRange(const SliderRange& range);
// The range widened just enough to hold the value (a value that is not finite changes nothing).
SliderRange WidenedToHold(SliderRange range, double value);
// The value brought into the range.
double ClampedTo(const SliderRange& range, double value);

// The slider's positions run from 0 (Min) to kSliderSteps (Max); an arrow key moves one.
constexpr int kSliderSteps = 200;
// The position nearest the value, kept within the slider.
int SliderPosition(const SliderRange& range, double value);
// The value a position stands for, rounded once: the steps of a range with short decimal ends are
// short decimals themselves (-9.9, not -9.899999999999999).
double SliderValue(const SliderRange& range, int position);

// Play sweeps from the position it started at up to Max, down to Min and up again, Min to Max in
// kSweepMs; the position elapsedMs after the start.
constexpr long long kSweepMs = 4000;
int SweepPosition(int startPosition, long long elapsedMs);

// A variable with its slider's range, as the program keeps it between runs and a document holds it.
struct RangedVariable {
  std::string name;
  double value = 0;
  SliderRange range;
  bool operator==(const RangedVariable&) const = default;
};

// A variable as read from outside the program (the registry, a file): a name a variable may have
// and a finite value; the range taken when it is usable and widened to hold the value, the default
// one otherwise. None for a name or value that will not do.
std::optional<RangedVariable> RangedVariableOf(const std::string& name, std::optional<double> value,
                                               std::optional<double> min, std::optional<double> max);

struct VariableRow {
  std::string name;
  std::optional<double> value;  // none: not defined yet
  bool operator==(const VariableRow&) const = default;
};

// The shared variables with their values and the undefined names without, in name order.
std::vector<VariableRow> VariableRows(const SharedVariables& shared, const NameSet& undefined);

}  // namespace corvane
