#pragma once
// Every preference is one 32-bit number kept as four little-endian bytes; signed numbers as their
// two's-complement pattern.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace corvane {

constexpr std::size_t kStoredNumberBytes = 4;

std::array<std::uint8_t, kStoredNumberBytes> EncodeStoredNumber(std::int32_t number);

// Reads up to four bytes as the low bytes of the number, the missing high bytes as zero, so a
// shorter value of any type still reads as its bytes. More than four bytes is no number.
std::optional<std::int32_t> DecodeStoredNumber(std::span<const std::uint8_t> bytes);

}  // namespace corvane
