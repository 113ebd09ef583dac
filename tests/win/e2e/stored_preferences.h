#pragma once
// The program's preferences key as the registry shows it to another process of the same Wine
// prefix: values read back and values planted before a run.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace corvane::e2e {

inline constexpr const char* kPreferencesKey = "Software\\Ostrelin\\Corvane\\1.x";

struct RegistryValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

bool PreferencesKeyExists(HKEY root);
std::optional<RegistryValue> ReadPreference(HKEY root, const std::string& name);
// Creates the key when needed.
bool PlantPreference(HKEY root, const std::string& name, const RegistryValue& value);
// True when the value is gone afterwards (or was never there).
bool RemovePreference(HKEY root, const std::string& name);
// The number's four bytes, least significant first, as the program stores them.
RegistryValue StoredNumber(std::int32_t number);

// The number under root when it is stored as the program stores numbers: four bytes, REG_NONE.
std::optional<std::int32_t> ReadStoredNumber(HKEY root, const std::string& name);
// The value exists under root as exactly four bytes of type REG_NONE holding number.
testing::AssertionResult HoldsNumber(HKEY root, const std::string& name, std::int32_t number);

// Every preference and the number a first run leaves for it, placements aside.
struct NamedNumber {
  std::string name;
  std::int32_t number;
};
std::vector<NamedNumber> DefaultPreferenceTable();

// The four placement values of a window: base name + "_x", "_y", "_dx", "_dy".
std::vector<NamedNumber> PlacementValues(const std::string& baseName, const RECT& rect);

}  // namespace corvane::e2e
