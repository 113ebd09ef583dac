/*
 * Describes what an evaluation should give and compares that with what it gave. A test builds an
 * Expected with one of the small factory functions and passes it to Matches with the success flag
 * and the value. Matches picks the comparison by outcome and returns a gtest AssertionResult,
 * which carries the actual flag and value when it fails.
 */
#pragma once
// Expected outcomes of an evaluation: a failure, or a value compared by class for infinities and
// NaN and exactly otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <ostream>
#include <string>

namespace corvane::testing {

enum class Outcome { Fails, Value, PlusInfinity, MinusInfinity, NotANumber };

// The value counts only for Outcome::Value; the other factories fill in 0. A default-built
// Expected expects a failure.
struct Expected {
  Outcome outcome = Outcome::Fails;
  double value = 0;
};

inline Expected Fails() { return {Outcome::Fails, 0}; }
inline Expected Value(double value) { return {Outcome::Value, value}; }
inline Expected PlusInfinity() { return {Outcome::PlusInfinity, 0}; }
inline Expected MinusInfinity() { return {Outcome::MinusInfinity, 0}; }
inline Expected NotANumber() { return {Outcome::NotANumber, 0}; }

// ulps is the tolerance for finite values: 0 for exact arithmetic, a few for library functions.
inline ::testing::AssertionResult Matches(const Expected& expected, bool ok, double value,
                                          int ulps = 0) {
  // Seventeen significant digits tell any two different doubles apart, so a miss by one ulp is
  // visible in the message.
  const auto fail = [&] {
    return ::testing::AssertionFailure() << std::setprecision(17) << "ok=" << ok << " value=" << value;
  };
  switch (expected.outcome) {
    case Outcome::Fails:
      // The value is not looked at here, since a failed evaluation need not have set it.
      return ok ? fail() : ::testing::AssertionSuccess();
    case Outcome::PlusInfinity:
      return ok && std::isinf(value) && value > 0 ? ::testing::AssertionSuccess() : fail();
    case Outcome::MinusInfinity:
      return ok && std::isinf(value) && value < 0 ? ::testing::AssertionSuccess() : fail();
    case Outcome::NotANumber:
      return ok && std::isnan(value) ? ::testing::AssertionSuccess() : fail();
    case Outcome::Value: {
      if (!ok) return fail();
      double bound = expected.value;
      // Walks from the expected value towards the actual one and stays there once it arrives,
      // because nextafter of equal arguments returns the same number. The value is near if it does
      // not lie beyond the bound: with expected 1, ulps 2 and a value 3 steps above, both
      // differences are positive and so is their product, which fails. A NaN value makes both
      // comparisons false and fails too.
      for (int i = 0; i < ulps; ++i) bound = std::nextafter(bound, value);
      const bool near = value == expected.value || (ulps > 0 && (value - expected.value) *
                                                                        (value - bound) <= 0);
      return near ? ::testing::AssertionSuccess()
                  : fail() << " expected " << expected.value;
    }
  }
  // Each case above returns, so this is reached only for an outcome outside the enumerators.
  return fail();
}

}  // namespace corvane::testing
