// The view kept between runs: how its values are stored, and which stored values start-up takes.
#include "settings/kept_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace corvane {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The terminator is part of the stored bytes, so six characters are stored as seven bytes, and
// reading drops it again.
TEST(StoredText, IsTheTextWithItsTerminatorAndReadsBack) {
  const StoredData data = StoredText("sin(x)");
  EXPECT_EQ(data, (StoredData{StoredType::Text, {'s', 'i', 'n', '(', 'x', ')', 0}}));
  EXPECT_EQ(StoredEquationText(data), "sin(x)");
  EXPECT_EQ(StoredEquationText(StoredText("")), "");
}

// The terminator may be missing, in which case all the bytes are the text. Text over the limit is
// refused as a whole, not cut to fit, and bytes above 0x7F pass through unchanged.
TEST(StoredEquationText, TakesTextDataUpToItsTerminatorAndNoLongerThanAFieldIsRead) {
  // The limit counts characters without the terminator: StoredText(longest) holds kLineTextLimit +
  // 1 bytes and is still accepted.
  const std::string longest(kLineTextLimit, 'x');
  const struct {
    const char* what;
    StoredData data;
    std::optional<std::string> text;
  } cases[] = {
      {"no terminator", {StoredType::Text, {'x', '+', '1'}}, "x+1"},
      {"bytes after the terminator", {StoredType::Text, {'x', 0, 'y'}}, "x"},
      {"no bytes at all", {StoredType::Text, {}}, ""},
      {"the longest a field is read", StoredText(longest), longest},
      {"one more", StoredText(longest + "x"), std::nullopt},
      {"one more without terminator", {StoredType::Text, std::vector<std::uint8_t>(1000, 'x')}, std::nullopt},
      {"bytes", {StoredType::Binary, {'x', 0}}, std::nullopt},
      {"another type", {StoredType::Other, {'x', 0}}, std::nullopt},
      {"high bytes", {StoredType::Text, {0xE9, 0xFF, 0}}, "\xE9\xFF"},
  };
  for (const auto& c : cases) EXPECT_EQ(StoredEquationText(c.data), c.text) << c.what;
}

// 1.0 has the bit pattern 0x3FF0000000000000; with the lowest byte first, its F0 and 3F come last.
TEST(StoredDouble, IsEightLittleEndianBytesAndReadsBackExactly) {
  EXPECT_EQ(StoredDouble(1.0).bytes, (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  EXPECT_EQ(StoredDouble(-10.0).type, StoredType::Binary);
  // These include negative zero, the smallest subnormal and the largest finite double, values that
  // a detour through rounded text could lose.
  for (double value : {-10.0, 6.666666666666666, -0.0, 5e-324, 1.7976931348623157e308}) {
    const auto read = StoredFiniteDouble(StoredDouble(value));
    // Stops the test here when nothing was read, since the lines below dereference the result.
    ASSERT_TRUE(read) << value;
    // Negative zero compares equal to zero, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*read), std::signbit(value));
    EXPECT_EQ(*read, value);
  }
}

// The data must be of the Binary type and exactly eight bytes long, and must hold a finite number.
// Seven or nine bytes are refused even though the rest of the pattern is that of 1.0.
TEST(StoredFiniteDouble, RefusesOtherTypesSizesAndNumbersThatAreNotFinite) {
  StoredData shortened = StoredDouble(1);
  shortened.bytes.pop_back();
  StoredData lengthened = StoredDouble(1);
  lengthened.bytes.push_back(0);
  StoredData asText = StoredDouble(1);
  asText.type = StoredType::Text;
  const StoredData refused[] = {shortened, lengthened, asText, StoredDouble(kInfinity),
                                StoredDouble(-kInfinity), StoredDouble(kNaN), StoredText("1.5"),
                                {StoredType::Other, StoredDouble(2).bytes}};
  for (const StoredData& data : refused) EXPECT_FALSE(StoredFiniteDouble(data));
}

TEST(RestoreKeptView, NothingReadGivesTheStartView) {
  EXPECT_EQ(RestoreKeptView({}), KeptView{});
  // The comparison above would hold whatever the defaults were, so some of them are pinned by
  // number here.
  EXPECT_EQ(KeptView{}.xMin, -10);
  EXPECT_EQ(KeptView{}.tStop, 10);
  EXPECT_EQ(KeptView{}.zoomFactor, 1.5);
}

// Every number differs from its default where the defaults are pinned, and the y range lies wholly
// above 10, so an end left at its default would show. Equations keep their index: the unset one at
// 1 stays empty between those at 0 and 7.
TEST(RestoreKeptView, TakesEveryValueRead) {
  KeptViewValues values;
  values.equations[0] = "sin(x)";
  values.equations[7] = "x^2";
  values.xMin = -6.666666666666666;
  values.xMax = 3;
  values.yMin = 100;
  values.yMax = 100.5;
  values.tStart = 7;
  values.tStop = 7;  // equal or reversed t ends are SetStep's to take
  values.zoomFactor = 2;
  const KeptView view = RestoreKeptView(values);
  EXPECT_EQ(view.equations[0], "sin(x)");
  EXPECT_EQ(view.equations[1], "");
  EXPECT_EQ(view.equations[7], "x^2");
  EXPECT_EQ(view.xMin, -6.666666666666666);
  EXPECT_EQ(view.xMax, 3);
  EXPECT_EQ(view.yMin, 100);
  EXPECT_EQ(view.yMax, 100.5);
  EXPECT_EQ(view.tStart, 7);
  EXPECT_EQ(view.tStop, 7);
  EXPECT_EQ(view.zoomFactor, 2);
}

// A missing end takes its default first, and then the pair must have low below high, or both ends
// go back to -10 and 10. A low end of 3 alone gives 3 to 10, but 15 alone would give 15 to 10, so
// the 15 is dropped as well.
TEST(RestoreKeptView, ARangeSetRangeWouldRefuseFallsBackWholeAndAloneTheOtherStays) {
  const struct {
    const char* what;
    std::optional<double> low, high;
    double restoredLow, restoredHigh;
  } cases[] = {
      {"both read", 1, 2, 1, 2},
      {"reversed", 5, 1, -10, 10},
      {"collapsed", 3, 3, -10, 10},
      {"the low end alone", 3, std::nullopt, 3, 10},
      {"the low end alone beyond the default high end", 15, std::nullopt, -10, 10},
      {"the high end alone", std::nullopt, -12, -10, 10},
      {"the high end alone above the default low end", std::nullopt, -9, -10, -9},
  };
  for (const auto& c : cases) {
    KeptViewValues values;
    values.xMin = c.low;
    values.xMax = c.high;
    values.yMin = 0;  // a good y range is kept whatever x does
    values.yMax = 1;
    const KeptView view = RestoreKeptView(values);
    EXPECT_EQ(view.xMin, c.restoredLow) << c.what;
    EXPECT_EQ(view.xMax, c.restoredHigh) << c.what;
    EXPECT_EQ(view.yMin, 0) << c.what;
    EXPECT_EQ(view.yMax, 1) << c.what;

    // The same cases run again through y, with x left unread, so both axes are held to one rule.
    KeptViewValues asY;
    asY.yMin = c.low;
    asY.yMax = c.high;
    const KeptView yView = RestoreKeptView(asY);
    EXPECT_EQ(yView.yMin, c.restoredLow) << c.what << " (y)";
    EXPECT_EQ(yView.yMax, c.restoredHigh) << c.what << " (y)";
  }
}

// The factor must be greater than 1: 1.0000001 is kept, while 1 itself, fractions, zero and
// negative numbers give the default 1.5.
TEST(RestoreKeptView, AZoomFactorThatWouldNotZoomInIsIgnored) {
  const std::pair<double, double> cases[] = {{2, 2}, {1.0000001, 1.0000001}, {1, 1.5}, {0.5, 1.5},
                                             {0, 1.5}, {-3, 1.5}};
  for (const auto& [stored, restored] : cases) {
    KeptViewValues values;
    values.zoomFactor = stored;
    EXPECT_EQ(RestoreKeptView(values).zoomFactor, restored) << stored;
  }
}

}  // namespace
}  // namespace corvane
