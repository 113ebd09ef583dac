/*
 * Pins the byte form of a stored number: a 32-bit integer becomes four bytes, lowest first, and
 * decodes to the same value. Decoding also takes shorter data, with the missing high bytes read as
 * zero, and gives no value for longer data.
 */
#include "settings/stored_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace corvane {
namespace {

TEST(StoredNumber, EncodesLittleEndianTwosComplement) {
  using Bytes = std::array<std::uint8_t, 4>;
  EXPECT_EQ(EncodeStoredNumber(0x00FF7F00), (Bytes{0x00, 0x7F, 0xFF, 0x00}));
  EXPECT_EQ(EncodeStoredNumber(1), (Bytes{1, 0, 0, 0}));
  // -8 is 0xFFFFFFF8 in two's complement, so 0xF8 comes first.
  EXPECT_EQ(EncodeStoredNumber(-8), (Bytes{0xF8, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(EncodeStoredNumber(std::numeric_limits<std::int32_t>::min()), (Bytes{0, 0, 0, 0x80}));
}

TEST(StoredNumber, RoundTripsEveryKindOfNumber) {
  const std::int32_t numbers[] = {0, 1, 2, -1, -8, 20, 0x00FFFFFF, 0x00007FFF,
                                  std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()};
  for (const auto number : numbers) {
    const auto bytes = EncodeStoredNumber(number);
    EXPECT_EQ(DecodeStoredNumber(bytes), number);
  }
}

TEST(StoredNumber, ShorterDataReadsAsItsLowBytes) {
  const std::vector<std::uint8_t> none;
  const std::vector<std::uint8_t> one{0x7F};
  const std::vector<std::uint8_t> two{0x34, 0x12};
  // The missing top byte is zero, not a copy of the sign: the result is 16777215, not -1.
  const std::vector<std::uint8_t> three{0xFF, 0xFF, 0xFF};
  EXPECT_EQ(DecodeStoredNumber(none), 0);
  EXPECT_EQ(DecodeStoredNumber(one), 0x7F);
  EXPECT_EQ(DecodeStoredNumber(two), 0x1234);
  EXPECT_EQ(DecodeStoredNumber(three), 0x00FFFFFF);
}

TEST(StoredNumber, LongerDataIsNoNumber) {
  const std::vector<std::uint8_t> five{1, 0, 0, 0, 0};
  EXPECT_EQ(DecodeStoredNumber(five), std::nullopt);
}

}  // namespace
}  // namespace corvane
