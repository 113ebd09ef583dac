/*
 * Reads, writes and deletes single values under one preferences key for the tests, and converts
 * between a number and its stored bytes. Each registry call opens the key under the given root and
 * closes it before returning, so callers hold no handle and share no state. StoredNumber defines
 * the number format; ReadStoredNumber undoes it, and HoldsNumber compares a value read back with
 * it byte for byte. The two tables at the end only build lists of expected names and numbers and
 * touch no registry.
 */
#include "stored_preferences.h"

#include <sstream>

namespace corvane::e2e {
namespace {

// Pads by hand to two digits and converts each byte to int, since a BYTE would be written as a
// character: 10 and 255 give "0a ff ". The space after the last byte also parts it from what
// HoldsNumber appends.
std::string Hex(const std::vector<BYTE>& data) {
  std::ostringstream text;
  for (BYTE b : data) text << std::hex << (b < 16 ? "0" : "") << int{b} << ' ';
  return text.str();
}

}  // namespace

bool PreferencesKeyExists(HKEY root) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, kPreferencesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::optional<RegistryValue> ReadPreference(HKEY root, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, kPreferencesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  RegistryValue value;
  DWORD size = 0;
  // With no buffer the query succeeds and reports only the size, which the second query then needs
  // as its buffer length.
  bool found = RegQueryValueExA(key, name.c_str(), nullptr, &value.type, nullptr, &size) == ERROR_SUCCESS;
  if (found) {
    value.data.resize(size);
    found = RegQueryValueExA(key, name.c_str(), nullptr, &value.type, value.data.data(), &size) == ERROR_SUCCESS;
    // The second query sets size to the bytes it delivered, so a value that shrank between the two
    // calls is cut to its real length. One that grew makes that query fail, and the result is
    // nullopt.
    value.data.resize(size);
  }
  RegCloseKey(key);
  if (!found) return std::nullopt;
  return value;
}

bool PlantPreference(HKEY root, const std::string& name, const RegistryValue& value) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(root, kPreferencesKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return false;
  const bool written = RegSetValueExA(key, name.c_str(), 0, value.type, value.data.data(),
                                      static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS;
  RegCloseKey(key);
  return written;
}

bool RemovePreference(HKEY root, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, kPreferencesKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return true;
  const LONG result = RegDeleteValueA(key, name.c_str());
  RegCloseKey(key);
  return result == ERROR_SUCCESS || result == ERROR_FILE_NOT_FOUND;
}

RegistryValue StoredNumber(std::int32_t number) {
  // The shifts work on the unsigned pattern, so a negative number needs no special case: -2
  // becomes FE FF FF FF.
  const auto bits = static_cast<std::uint32_t>(number);
  return {REG_NONE, {BYTE(bits & 0xFF), BYTE(bits >> 8 & 0xFF), BYTE(bits >> 16 & 0xFF), BYTE(bits >> 24)}};
}

std::optional<std::int32_t> ReadStoredNumber(HKEY root, const std::string& name) {
  const std::optional<RegistryValue> value = ReadPreference(root, name);
  // The size check also guards the loop below, which indexes bytes 3 to 0.
  if (!value || value->type != REG_NONE || value->data.size() != 4) return std::nullopt;
  std::uint32_t bits = 0;
  // The most significant byte goes in first: 00 7F FF 00 builds up as 0, FF, FF7F, FF7F00.
  for (int i = 3; i >= 0; --i) bits = bits << 8 | value->data[i];
  return static_cast<std::int32_t>(bits);
}

testing::AssertionResult HoldsNumber(HKEY root, const std::string& name, std::int32_t number) {
  const char* rootName = root == HKEY_LOCAL_MACHINE ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
  const std::optional<RegistryValue> value = ReadPreference(root, name);
  if (!value) return testing::AssertionFailure() << rootName << " has no \"" << name << "\"";
  const RegistryValue expected = StoredNumber(number);
  if (value->type != expected.type || value->data != expected.data)
    return testing::AssertionFailure() << rootName << " \"" << name << "\" is type " << value->type
                                       << " with bytes " << Hex(value->data) << "; expected type "
                                       << expected.type << " with bytes " << Hex(expected.data)
                                       << "(" << number << ")";
  return testing::AssertionSuccess();
}

std::vector<NamedNumber> DefaultPreferenceTable() {
  return {{"Graph_Mode", 0},
          {"Graph_Color_1", 0x00FF0000},
          {"Graph_Color_2", 0x0000FF00},
          {"Graph_Color_3", 0x000000FF},
          {"Graph_Color_4", 0x00FF00FF},
          {"Graph_Color_5", 0x0000FFFF},
          {"Graph_Color_6", 0x00FFFF00},
          {"Graph_Color_7", 0x00007FFF},
          {"Graph_Color_8", 0x00FF7F00},
          {"Back_Color", 0x00FFFFFF},
          {"Axis_Color", 0x00000000},
          {"Show_Axes", 1},
          {"Show_Grid", 0},
          {"Line_Width", 1},
          {"Smooth_Curves", 0},
          {"Break_At_Jumps", 0},
          {"Minor_Grid", 0},
          {"Angle_Unit", 0},
          {"Result_Format", 0},
          {"Show_Imm", 0},
          {"Export_Filter", 1},
          {"Table_Follow", 1}};
}

std::vector<NamedNumber> PlacementValues(const std::string& baseName, const RECT& rect) {
  // The last two values are extents, not corners: a rectangle from (10, 20) to (110, 70) gives 10,
  // 20, 100, 50.
  return {{baseName + "_x", rect.left},
          {baseName + "_y", rect.top},
          {baseName + "_dx", rect.right - rect.left},
          {baseName + "_dy", rect.bottom - rect.top}};
}

}  // namespace corvane::e2e
