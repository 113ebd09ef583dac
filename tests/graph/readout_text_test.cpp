/*
 * Checks the exact text that the number formatters give, and the pixel mapping those numbers come
 * from. Tables of inputs and expected strings cover one formatter at a time, while loops over
 * scales and rows check properties that no single string can show. The pointer and row tests build
 * a real graph on a canvas with a host that records nothing, so they also depend on the graph's
 * start range of -10 to 10.
 */
#include "graph/readout_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "graph/canvas.h"
#include "graph/graph.h"

namespace corvane {
namespace {

struct PreciseCase {
  double value;
  double pixelSize;
  const char* text;
};

TEST(PixelPreciseText, DecimalsTellNeighbouringPixelsApartAndNoMore) {
  // The count of decimals is the smallest n with 10^-n no larger than the pixel. For a pixel of
  // 0.05, 0.1 is too coarse and 0.01 fits, so -9.9 becomes -9.90 and then loses its trailing zero.
  const PreciseCase cases[] = {
      {-10, 0.05, "-10"},            // two decimals needed, both zeros trimmed
      {-9.95, 0.05, "-9.95"},
      {-9.9, 0.05, "-9.9"},          // "-9.90" trimmed
      {1.28, 0.04, "1.28"},
      {0.5, 0.1, "0.5"},             // exactly one decimal: 10^-1 is not above the pixel
      {123.456, 1, "123"},
      {123.456, 2.5, "123"},
      {7, 10, "7"},                  // pixels wider than a unit: no decimals at all
      {3.14159265, 0.001, "3.142"},
      {1000000.5, 1e-6, "1000000.5"},
      {2.0, 1e-9, "2"},
  };
  for (const PreciseCase& c : cases) {
    EXPECT_EQ(PixelPreciseText(c.value, c.pixelSize), c.text) << c.value << " at " << c.pixelSize;
  }
}

TEST(PixelPreciseText, NeverShowsNegativeZero) {
  EXPECT_EQ(PixelPreciseText(-0.0, 0.05), "0");
  // The sign has to be dropped after rounding: this value is a genuine negative number and becomes
  // a zero only as text.
  EXPECT_EQ(PixelPreciseText(-0.001, 0.05), "0");   // rounds to zero at two decimals
  EXPECT_EQ(PixelPreciseText(-1e-300, 1e-3), "0");
}

TEST(PixelPreciseText, TurnsScientificWhereFixedDecimalsCannotShowTheValue) {
  EXPECT_EQ(PixelPreciseText(2.5e-301, 2.5e-303), "2.5e-301");
  // The pixel sets the digits of the mantissa here too: 1e297 is a thousandth of 1e300, so three
  // decimals remain and 1.234567 becomes 1.235.
  EXPECT_EQ(PixelPreciseText(1.234567e300, 1e297), "1.235e+300");
  EXPECT_EQ(PixelPreciseText(-4e20, 1e18), "-4e+20");
  EXPECT_EQ(PixelPreciseText(0, 1e-30), "0");
}

// Whatever the scale, two values one pixel apart give different texts.
TEST(PixelPreciseText, NeighbouringPixelsDiffer) {
  for (const double pixel : {1e-300, 3e-20, 0.05, 0.04, 0.7, 13.0, 5e10, 1e290}) {
    // Starting at -3 pixels makes the walk pass through zero at step 3, where the sign and the
    // notation may change. Starting at 1e5 pixels needs more digits to separate neighbours.
    for (const double start : {0.0, -3 * pixel, 1e5 * pixel, -7777.25 * pixel}) {
      for (int step = 0; step < 20; ++step) {
        const double a = start + step * pixel;
        EXPECT_NE(PixelPreciseText(a, pixel), PixelPreciseText(a + pixel, pixel))
            << a << " and " << a + pixel << " at pixel " << pixel;
      }
    }
  }
}

TEST(PixelPreciseText, ValuesOrPixelsThatAreNotFiniteStillGiveText) {
  EXPECT_EQ(PixelPreciseText(std::numeric_limits<double>::infinity(), 0.05), "undefined");
  // With no usable pixel size there is no precision to derive, so the value is still written
  // rather than reported as undefined.
  EXPECT_EQ(PixelPreciseText(1.5, std::numeric_limits<double>::infinity()), "1.5");
  EXPECT_EQ(PixelPreciseText(1.5, std::nan("")), "1.5");
  EXPECT_EQ(PixelPreciseText(1.5, 0), "1.5");
}

TEST(PointerReadout, NamesTheWorldPointOfThePixel) {
  Canvas canvas(400, 400);
  NullGraphHost host;
  Graph graph(canvas, host);
  EXPECT_EQ(PointerReadout(graph, 0, 0), "x = -10   y = 10");
  EXPECT_EQ(PointerReadout(graph, 200, 200), "x = 0   y = 0");
  // A pixel is 20 / 400 = 0.05 wide and high, so column 201 is -10 + 201 * 0.05 = 0.05 and row 399
  // is 10 - 399 * 0.05 = -9.95.
  EXPECT_EQ(PointerReadout(graph, 201, 399), "x = 0.05   y = -9.95");
  ASSERT_TRUE(graph.SetRange(0, 4000, -1, 1, false));
  EXPECT_EQ(PointerReadout(graph, 3, 100), "x = 30   y = 0.5");
}

TEST(RowToY, IsTheMiddleOfWhatYToRowMapsToTheRow) {
  Canvas canvas(400, 300);
  NullGraphHost host;
  Graph graph(canvas, host);
  ASSERT_TRUE(graph.SetRange(-3, 17, -1.5, 2.25, false));
  for (int row = 0; row <= 300; ++row) {
    EXPECT_EQ(graph.YToRow(graph.RowToY(row)), row) << row;
    // Just under half a row either way must stay in the same row, which fails if RowToY gives a
    // row's edge instead of its middle.
    EXPECT_EQ(graph.YToRow(graph.RowToY(row) + 0.49 * graph.RowHeight()), row) << row;
    EXPECT_EQ(graph.YToRow(graph.RowToY(row) - 0.49 * graph.RowHeight()), row) << row;
  }
}

TEST(SignificantText, SevenSignificantDigitsAsPrintfGeneralForm) {
  EXPECT_EQ(SignificantText(3.14159265358979), "3.141593");
  EXPECT_EQ(SignificantText(0.5), "0.5");
  EXPECT_EQ(SignificantText(-2), "-2");
  EXPECT_EQ(SignificantText(1234567.8), "1234568");
  // As with %g, a decimal exponent of 7 or more turns scientific at seven digits; 1234567.8 above
  // has exponent 6 and stays fixed.
  EXPECT_EQ(SignificantText(12345678), "1.234568e+07");
  EXPECT_EQ(SignificantText(0.0000123456789), "1.234568e-05");
  EXPECT_EQ(SignificantText(-0.0), "0");
  EXPECT_EQ(SignificantText(std::nan("")), "undefined");
  EXPECT_EQ(SignificantText(-std::numeric_limits<double>::infinity()), "undefined");
}

struct WithinCase {
  double value, low, high;
  const char* text;
};

// The shortest decimal the interval vouches for, never more than seven significant digits.
TEST(DecimalWithin, ShowsTheShortestDecimalInsideTheInterval) {
  // Digits are added until the rounded value lies inside the interval. For 2.4499 in 2.41 to 2.46,
  // 2.4 is outside and 2.45 is inside, so two decimals are enough.
  const WithinCase cases[] = {
      {-3.656441e-08, -4.2e-08, 4.2e-08, "0"},                    // a flat minimum around 0
      {1.5707963267948966, 1.5707963267948966, 1.5707963267948968, "1.570796"},  // neighbouring doubles
      {1.57079632, 1.5707963, 1.57079634, "1.570796"},            // 1.5707963 has eight digits
      {1.0000000015430657, 0.9999999925494194, 1.0000000105367119, "1"},
      {9.96, 9.96, 9.96, "9.96"},                                 // exact
      {0.1, 0.1, 0.1, "0.1"},
      {2.4499, 2.41, 2.46, "2.45"},
      {-2.4499, -2.46, -2.41, "-2.45"},
      {9.9999, 9.9, 10.2, "10"},                                  // the next power of ten
      {123456789, 123456780, 123456790, "1.234568e+08"},
      {123456789, 120000000, 130000000, "1.2e+08"},
      {3e-200, 2.5e-200, 3.5e-200, "3e-200"},
      {7.9e-125, -7.9e-125, 2.3e-124, "0"},                       // a value below its uncertainty
      {NAN, 0, 1, "undefined"},
      {5, 6, 7, "5"},                                             // an interval without the value: exact
      // Among the smallest doubles, where the finest steps are no longer numbers.
      {4.9406564584124654e-324, 4.9406564584124654e-324, 9.8813129168249309e-324, "9.881313e-324"},
      {1.4821969375237396e-323, 1.4821969375237396e-323, 1.4821969375237396e-323, "1.482197e-323"},
      {-1e-320, -1.5e-320, -5e-321, "-9.999889e-321"},           // the double nearest -1e-320
  };
  for (const WithinCase& c : cases) EXPECT_EQ(DecimalWithin(c.value, c.low, c.high), c.text) << c.value;
}

TEST(ShortestText, ReadsBackToTheSameDouble) {
  for (const double value : {0.1, 1.0 / 3, -7.0710678118654755, 1e300, 5e-324, 3.0, -0.0}) {
    const std::string text = ShortestText(value);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // The sign needs its own check because -0.0 == 0.0 holds. Unlike the readout formatters, this
    // one must keep the sign of a negative zero.
    EXPECT_EQ(std::signbit(back), std::signbit(value)) << text;
    EXPECT_EQ(back, value) << text;
  }
  EXPECT_EQ(ShortestText(0.1), "0.1");
  EXPECT_EQ(ShortestText(3.0), "3");
}

}  // namespace
}  // namespace corvane
