// The shared variables kept between runs, with their sliders' ranges: written at exit beside the
// view, given back to the console at start-up before the kept equations are plotted.
#include "settings/kept_variables.h"

#include <cstdint>
#include <vector>

#include "app/win/application.h"
#include "settings/preference_names.h"

namespace corvane {

// Reads the numbered entries into values whose parts may each be missing, lets
// RestoreKeptVariables turn them into usable variables, and then hands those to the console and
// the variables window.
void Application::RestoreVariables() {
  std::int32_t stored = 0;
  registryKey.ReadNumber(kVariableCountValue, stored, 0);
  std::vector<KeptVariableValues> values(static_cast<std::size_t>(KeptVariableCount(stored)));
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Stored names count from 1, so values[0] comes from the entry numbered 1.
    const int number = static_cast<int>(i) + 1;
    const auto readDouble = [&](KeptVariablePart part) {
      return registryKey.ReadData(KeptVariableValueName(number, part).c_str(), kStoredDoubleBytes, StoredFiniteDouble);
    };
    values[i].name = registryKey.ReadData(KeptVariableValueName(number, KeptVariablePart::Name).c_str(),
                                          kStoredEquationBytes, StoredEquationText);
    values[i].value = readDouble(KeptVariablePart::Value);
    values[i].min = readDouble(KeptVariablePart::Min);
    values[i].max = readDouble(KeptVariablePart::Max);
  }
  for (const RangedVariable& kept : RestoreKeptVariables(values)) {
    // A variable the console refuses gets no range either.
    if (!immediate.variables().set(kept.name, kept.value)) continue;
    variablesWindow.SetRange(kept.name, kept.range);
  }
}

void Application::SaveVariables() {
  int number = 0;
  for (const RangedVariable& variable : variablesWindow.RangedVariables()) {
    // Variables past the limit are not kept; the count then ends at kMaxKeptVariables.
    if (number == kMaxKeptVariables) break;
    ++number;
    const auto write = [&](KeptVariablePart part, const StoredData& data) {
      registryKey.WriteData(KeptVariableValueName(number, part).c_str(), data);
    };
    write(KeptVariablePart::Name, StoredText(variable.name));
    write(KeptVariablePart::Value, StoredDouble(variable.value));
    write(KeptVariablePart::Min, StoredDouble(variable.range.min));
    write(KeptVariablePart::Max, StoredDouble(variable.range.max));
  }
  // The count bounds what the next start reads. After a run with five variables and then one with
  // three, entries 4 and 5 remain in the key but the count of 3 leaves them unread.
  registryKey.WriteNumber(kVariableCountValue, number);
}

}  // namespace corvane
