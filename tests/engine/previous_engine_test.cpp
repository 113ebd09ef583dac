// Every text that the previous engine's tests and corpora compiled gives what it gave there, bit
// for bit (any NaN for a NaN), wherever it evaluated: the fixture holds the previous engine's
// outcomes, recorded once by tests/engine/regression/record.sh in the contexts of contexts.h.
// The products of adjacent operands are the one exception: those texts evaluated to their last
// operand, and each must now give what it gives with every "*" written out.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/regression/contexts.h"

namespace corvane {
namespace {

using regression::Escaped;

struct Recorded {
  std::string text;
  std::optional<double> outcomes[regression::kContextCount];
};

std::vector<Recorded> ReadFixture() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "regression" / "previous_results.txt";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::vector<Recorded> records;
  std::string line;
  while (std::getline(in, line)) {
    Recorded record;
    std::size_t at = line.find('\t');
    record.text = regression::Unescaped(line.substr(0, at));
    for (auto& outcome : record.outcomes) {
      const std::size_t next = line.find('\t', at + 1);
      outcome = regression::FromField(line.substr(at + 1, next - at - 1));
      at = next;
    }
    records.push_back(record);
  }
  return records;
}

bool Same(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return !a && !b;
  return (std::isnan(*a) && std::isnan(*b)) || regression::Field(a) == regression::Field(b);
}

// The texts of the fixture whose adjacent operands are now multiplied, with the "*" written out.
const std::map<std::string, std::string> kNowProducts = {
    {"2 x", "2*x"},
    {"2(3)", "2*(3)"},
    {"2(x)", "2*(x)"},
    {"9 x y mod()*", "9*x*y*mod()*"},
    {"pi()pi()", "pi()*pi()"},
    {"t t", "t*t"},
    {"t t+-t", "t*t+-t"},
    {"x x", "x*x"},
    {"x x*arctan2(x,x)", "x*x*arctan2(x,x)"},
    {"x x*exp(exp(exp(x)))", "x*x*exp(exp(exp(x)))"},
    {"x x/1/x", "x*x/1/x"},
};

TEST(PreviousEngine, EveryTextGivesWhatItGaveBefore) {
#ifdef _WIN32
  GTEST_SKIP() << "the fixture holds what glibc's mathematical functions give";
#endif
  const std::vector<Recorded> records = ReadFixture();
  EXPECT_GT(records.size(), 1000u);
  std::size_t products = 0;
  for (const Recorded& record : records) {
    const auto product = kNowProducts.find(record.text);
    products += product != kNowProducts.end();
    for (std::size_t index = 0; index < regression::kContextCount; ++index) {
      const std::optional<double> now = regression::Outcome(record.text, index);
      if (product != kNowProducts.end()) {
        EXPECT_TRUE(Same(now, regression::Outcome(product->second, index)))
            << Escaped(record.text) << " in context " << index << " is not " << product->second;
      } else if (record.outcomes[index]) {  // a text that failed may now have a meaning
        EXPECT_TRUE(Same(now, record.outcomes[index]))
            << Escaped(record.text) << " in context " << index << ": " << regression::Field(now) << ", before "
            << regression::Field(record.outcomes[index]);
      }
    }
  }
  EXPECT_EQ(products, kNowProducts.size());  // each listed text is one the fixture holds
}

}  // namespace
}  // namespace corvane
