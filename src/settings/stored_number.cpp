/*
 * Converts a 32-bit number to four bytes, lowest first, and back through its unsigned pattern.
 */
#include "settings/stored_number.h"

namespace corvane {

std::array<std::uint8_t, kStoredNumberBytes> EncodeStoredNumber(std::int32_t number) {
  const auto bits = static_cast<std::uint32_t>(number);
  return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)};
}

std::optional<std::int32_t> DecodeStoredNumber(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kStoredNumberBytes) return std::nullopt;
  std::uint32_t bits = 0;
  // The bytes 0x34 0x12 give 0x1234, and an empty span gives 0.
  for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint32_t{bytes[i]} << (8 * i);
  return static_cast<std::int32_t>(bits);
}

}  // namespace corvane
