/*
 * Maps a variable's value to a whole slider position and back, moves that position over time for
 * Play, and builds the rows to show. SliderPosition pins a value outside the range to an end,
 * whereas RangedVariableOf widens the range and leaves the value as it was.
 */
#include "graph/variable_rows.h"

#include <algorithm>
#include <cmath>

namespace corvane {

bool IsSliderRange(const SliderRange& range) {
  return std::isfinite(range.min) && std::isfinite(range.max) && range.min < range.max;
}

SliderRange WidenedToHold(SliderRange range, double value) {
  if (!std::isfinite(value)) return range;
  range.min = std::min(range.min, value);
  range.max = std::max(range.max, value);
  return range;
}

// std::clamp requires that min is not above max, so the range must be in order.
double ClampedTo(const SliderRange& range, double value) { return std::clamp(value, range.min, range.max); }

int SliderPosition(const SliderRange& range, double value) {
  // In halves, so that a range wider than the largest double still has a width.
  const double share = (value / 2 - range.min / 2) / (range.max / 2 - range.min / 2);
  if (!(share > 0)) return 0;  // NaN too
  if (share >= 1) return kSliderSteps;
  return static_cast<int>(std::lround(share * kSliderSteps));
}

double SliderValue(const SliderRange& range, int position) {
  position = std::clamp(position, 0, kSliderSteps);
  if (position == 0) return range.min;
  if (position == kSliderSteps) return range.max;
  const double n = kSliderSteps;
  // One division at the end: position 1 of -10 to 10 gives (-1990 + 10) / 200 = -9.9.
  const double exact = (range.min * (n - position) + range.max * position) / n;
  if (std::isfinite(exact)) return exact;
  return range.min / n * (n - position) + range.max / n * position;  // ends near the doubles' limit
}

int SweepPosition(int startPosition, long long elapsedMs) {
  constexpr long long period = 2LL * kSliderSteps;
  // The remainder is taken first, so the product stays small however long Play runs.
  const long long travelled = std::max(0LL, elapsedMs) % (2 * kSweepMs) * kSliderSteps / kSweepMs;
  const long long at = (std::clamp(startPosition, 0, kSliderSteps) + travelled) % period;
  // The second half of the period runs back down: from position 150, 1500 ms adds 75, and 225 is
  // reflected to 175.
  return static_cast<int>(at <= kSliderSteps ? at : period - at);
}

std::optional<RangedVariable> RangedVariableOf(const std::string& name, std::optional<double> value,
                                               std::optional<double> min, std::optional<double> max) {
  if (!value || !std::isfinite(*value) || !IsVariableName(name)) return std::nullopt;
  SliderRange range;
  if (min && max && IsSliderRange({*min, *max})) range = {*min, *max};
  // The default range is widened too: 25 without a usable range gets -10 to 25.
  return RangedVariable{name, *value, WidenedToHold(range, *value)};
}

std::vector<VariableRow> VariableRows(const SharedVariables& shared, const NameSet& undefined) {
  std::vector<VariableRow> rows;
  for (const std::string& name : shared.names()) rows.push_back({name, shared.value(name)});
  for (const std::string& name : undefined)
    if (!shared.names().contains(name)) rows.push_back({name, std::nullopt});
  // Needed because the undefined names were appended after all the shared ones.
  std::sort(rows.begin(), rows.end(), [](const VariableRow& a, const VariableRow& b) { return a.name < b.name; });
  return rows;
}

}  // namespace corvane
