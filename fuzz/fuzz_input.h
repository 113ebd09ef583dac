#pragma once
// Inputs that the fuzz targets take often from a table of their own and otherwise anyhow.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// One of often, or any bit pattern (subnormals, infinities, NaNs of every payload).
template <std::size_t N>
double ConsumeDouble(FuzzedDataProvider& input, const std::array<double, N>& often) {
  if (input.ConsumeBool()) return input.PickValueInArray(often);
  const std::uint64_t bits = input.ConsumeIntegral<std::uint64_t>();
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// One of often, or any text of up to maxLength bytes.
template <std::size_t N>
std::string ConsumeText(FuzzedDataProvider& input, const std::array<const char*, N>& often, std::size_t maxLength) {
  if (input.ConsumeBool()) return input.PickValueInArray(often);
  return input.ConsumeRandomLengthString(maxLength);
}
