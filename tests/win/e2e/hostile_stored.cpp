/*
 * Garbles the registry values the program keeps between runs, then works out what a start from
 * them must restore. PlantStoredGarbage goes through a fixed list of value names and by chance
 * leaves each one alone, removes it or overwrites it. The three expectation functions read the
 * same names back through Read and the decoders of the settings code. They look at the registry at
 * the moment of the call, so they belong after the planting and before anything stores these
 * values again.
 */
#include "e2e/hostile_stored.h"

#include <windows.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>

#include "e2e/stored_preferences.h"
#include "engine/builtins.h"
#include "settings/kept_variables.h"
#include "settings/preference_names.h"
#include "settings/stored_number.h"

namespace corvane::e2e {
namespace {

// The order is shared with the numbers array in ExpectedKeptView, which pairs the two by index. A
// name added or moved here without the same change there would load one limit into another's
// field.
const char* const kNumberNames[] = {kXMinValue, kXMaxValue, kYMinValue,       kYMaxValue,
                                    kTStartValue, kTStopValue, kZoomFactorValue};

constexpr int kGarbledVariables = 3;  // the first kept variables get garbage too
constexpr KeptVariablePart kVariableParts[] = {KeptVariablePart::Name, KeptVariablePart::Value, KeptVariablePart::Min,
                                                KeptVariablePart::Max};

// Slots and variables are numbered from 1 in the stored names. The variables add three times four
// names, one for each part.
std::vector<std::string> ValueNames() {
  std::vector<std::string> names;
  for (int slot = 1; slot <= kEquationSlots; ++slot) names.push_back(EquationValueName(slot));
  names.insert(names.end(), std::begin(kNumberNames), std::end(kNumberNames));
  names.push_back(kHiddenCurvesValue);
  names.push_back(kVariableCountValue);
  for (int number = 1; number <= kGarbledVariables; ++number)
    for (const KeptVariablePart part : kVariableParts) names.push_back(KeptVariableValueName(number, part));
  return names;
}

std::vector<BYTE> DoubleBytes(double value) { return StoredDouble(value).bytes; }

// A third each of special values, multiples of 1/64 up to 15625 in size, which a double holds
// exactly, and raw bit patterns, which also reach NaN payloads and subnormals.
double RandomNumber(Random& random) {
  constexpr double kSpecial[] = {std::numeric_limits<double>::quiet_NaN(),
                                 std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(),
                                 0.0, -0.0, 5e-324, 1e308, -1e308, 1.5, 1.0, 0.5, -10, 10};
  const std::uint32_t kind = random.below(3);
  if (kind == 0) return random.pick(kSpecial);
  if (kind == 1) return random.between(-1000000, 1000000) / 64.0;
  const std::uint64_t bits = std::uint64_t{random.below(0xFFFFFFFFu)} << 32 | random.below(0xFFFFFFFFu);
  return std::bit_cast<double>(bits);
}

// A text of the length of an equation or far beyond, never near the limit, where reading it
// through the system's ANSI conversion could go either way.
std::string RandomText(Random& random) {
  if (random.percent(20)) return std::string(random.between(1100, 3000), 'x');
  std::string text = HostileEquation(random, "x");
  // HostileEquation can return 20000 characters and more. Cutting at 900 leaves the lengths from
  // 901 to 1099 unused, since the runs of x start at 1100.
  if (text.size() > 900) text.resize(900);
  return text;
}

// About a third are eight-byte doubles, a third texts and a third short random bytes. The first
// two mostly carry the matching registry type, so that many get past the type check and their
// content is tested too.
RegistryValue RandomValue(Random& random) {
  constexpr DWORD kTypes[] = {REG_SZ, REG_BINARY, REG_DWORD, REG_NONE, REG_EXPAND_SZ, REG_MULTI_SZ};
  const std::uint32_t kind = random.below(100);
  if (kind < 35) return {random.percent(90) ? DWORD(REG_BINARY) : random.pick(kTypes), DoubleBytes(RandomNumber(random))};
  if (kind < 65) {
    const std::string text = RandomText(random);
    std::vector<BYTE> bytes(text.begin(), text.end());
    // The registry stores string data as given, so a text may lack its terminator; one in five
    // does here.
    if (random.percent(80)) bytes.push_back(0);
    return {random.percent(85) ? DWORD(REG_SZ) : random.pick(kTypes), bytes};
  }
  // Zero to 16 bytes lie on both sides of the four bytes of a number and the eight of a double.
  std::vector<BYTE> bytes(random.between(0, 16));
  for (BYTE& byte : bytes) byte = static_cast<BYTE>(random.below(256));
  return {random.pick(kTypes), bytes};
}

// REG_EXPAND_SZ and REG_MULTI_SZ count as Other, not as Text.
StoredType TypeOf(DWORD type) {
  return type == REG_SZ ? StoredType::Text : type == REG_BINARY ? StoredType::Binary : StoredType::Other;
}

// The value as the program reads it: the machine root first, the first one decode takes.
template <class Decoded>
std::optional<Decoded> Read(const std::string& name, std::size_t maxBytes,
                            std::optional<Decoded> (*decode)(const StoredData&)) {
  for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    const std::optional<RegistryValue> value = ReadPreference(root, name);
    // A missing, oversized or undecodable machine value does not end the search; the user root
    // still gets its turn.
    if (!value || value->data.size() > maxBytes) continue;
    if (std::optional<Decoded> decoded = decode({TypeOf(value->type), value->data})) return decoded;
  }
  return std::nullopt;
}

// A number as the program reads one: at most four bytes of any type.
std::optional<std::int32_t> StoredNumberOf(const StoredData& data) { return DecodeStoredNumber(data.bytes); }

}  // namespace

// Stops at the first refusal with planted false; changes made before it stay in the registry. Each
// line is added before its change is tried, so the last one then names the change that failed.
std::vector<std::string> PlantStoredGarbage(Random& random, bool& planted) {
  std::vector<std::string> changes;
  planted = true;
  for (const std::string& name : ValueNames()) {
    const std::uint32_t kind = random.below(100);
    if (kind < 15) continue;  // as the last run left it
    const HKEY root = random.percent(80) ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
    const char* rootName = root == HKEY_CURRENT_USER ? "user" : "machine";
    if (kind < 25) {
      changes.push_back(name + " removed under the " + rootName + " root");
      if (!(planted = RemovePreference(root, name))) return changes;
      continue;
    }
    const RegistryValue value = RandomValue(random);
    changes.push_back(name + " under the " + rootName + " root := type " + std::to_string(value.type) +
                      ", " + Printable(std::string(value.data.begin(), value.data.end()), 24));
    if (!(planted = PlantPreference(root, name, value))) return changes;
  }
  return changes;
}

// Only the low eight bits count: a stored -1 gives 0xFF, 256 gives 0, and so does a value neither
// root supplies.
std::uint32_t ExpectedHiddenCurves() {
  const std::optional<std::int32_t> read = Read(kHiddenCurvesValue, kStoredNumberBytes, StoredNumberOf);
  return static_cast<std::uint32_t>(read.value_or(0)) & 0xFF;
}

ExpectedConsole::ExpectedConsole() {
  registerBuiltins(context);
  // The stored count may be any number, so KeptVariableCount has to bring it into range before it
  // sizes the vector.
  const int count = KeptVariableCount(Read(kVariableCountValue, kStoredNumberBytes, StoredNumberOf).value_or(0));
  std::vector<KeptVariableValues> values(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    const auto part = [&](KeptVariablePart p) { return KeptVariableValueName(n + 1, p); };
    values[n].name = Read(part(KeptVariablePart::Name), kStoredEquationBytes, StoredEquationText);
    values[n].value = Read(part(KeptVariablePart::Value), kStoredDoubleBytes, StoredFiniteDouble);
    values[n].min = Read(part(KeptVariablePart::Min), kStoredDoubleBytes, StoredFiniteDouble);
    values[n].max = Read(part(KeptVariablePart::Max), kStoredDoubleBytes, StoredFiniteDouble);
  }
  for (const RangedVariable& kept : RestoreKeptVariables(values)) variables.set(kept.name, kept.value);
}

// A value that neither root supplies stays an empty optional, and RestoreKeptView settles what
// takes its place.
KeptView ExpectedKeptView() {
  KeptViewValues values;
  for (int slot = 0; slot < kEquationSlots; ++slot)
    values.equations[slot] = Read(EquationValueName(slot + 1), kStoredEquationBytes, StoredEquationText);
  std::optional<double>* numbers[] = {&values.xMin, &values.xMax, &values.yMin, &values.yMax,
                                      &values.tStart, &values.tStop, &values.zoomFactor};
  for (std::size_t n = 0; n < std::size(numbers); ++n)
    *numbers[n] = Read(kNumberNames[n], kStoredDoubleBytes, StoredFiniteDouble);
  return RestoreKeptView(values);
}

}  // namespace corvane::e2e
