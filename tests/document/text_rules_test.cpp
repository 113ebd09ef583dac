// UTF-8 as a document's lines must be, and the characters a line may not hold.
#include "document/text_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// Checks the byte-level rules for text with literal byte sequences: which ones IsUtf8 accepts, how
// Utf8Length and Utf8Prefix count characters, and which bytes IsControlCharacter reports. The
// UTF-8 cases are a table run by one parameterized test, the others are plain tests.
struct Utf8Case {
  const char* name;
  std::string text;
  bool valid;
};
void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Rules : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Rules, AcceptOnlyWellFormedText) { EXPECT_EQ(IsUtf8(GetParam().text), GetParam().valid); }

// The cases sit on both sides of each boundary: F4 8F BF BF is U+10FFFF, the last code point, and
// F4 90 80 80 lies just above it; ED 9F BF is U+D7FF and ED A0 80 the first surrogate.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Rules,
    testing::Values(Utf8Case{"Empty", "", true}, Utf8Case{"Ascii", "sin(x)+1", true},
                    Utf8Case{"TwoBytes", "\xC3\xA9", true}, Utf8Case{"ThreeBytes", "\xE2\x82\xAC", true},
                    Utf8Case{"FourBytes", "\xF0\x9F\x98\x80", true}, Utf8Case{"Highest", "\xF4\x8F\xBF\xBF", true},
                    Utf8Case{"LastBeforeSurrogates", "\xED\x9F\xBF", true},
                    Utf8Case{"AboveHighest", "\xF4\x90\x80\x80", false}, Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                    Utf8Case{"OverlongSlash", "\xC0\xAF", false}, Utf8Case{"OverlongThree", "\xE0\x80\xAF", false},
                    Utf8Case{"OverlongFour", "\xF0\x80\x80\xAF", false}, Utf8Case{"LoneContinuation", "a\x80", false},
                    Utf8Case{"CutAtEnd", "a\xE2\x82", false}, Utf8Case{"MissingContinuation", "\xE2(\xAC", false},
                    Utf8Case{"Latin1", "caf\xE9", false}, Utf8Case{"InvalidLead", "\xFF", false},
                    Utf8Case{"FiveByteLead", "\xF8\x88\x80\x80\x80", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8Length, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length(""), 0u);
  EXPECT_EQ(Utf8Length("abc"), 3u);
  // Characters of 2, 1, 3 and 4 bytes: 10 bytes, 4 characters.
  EXPECT_EQ(Utf8Length("\xC3\xA9t\xE2\x82\xAC\xF0\x9F\x98\x80"), 4u);
}

TEST(Utf8Prefix, NeverCutsACharacter) {
  // The literal is split because b is a hex digit and would join the escape before it.
  const std::string text = "a\xE2\x82\xAC" "b\xF0\x9F\x98\x80";
  EXPECT_EQ(Utf8Prefix(text, 0), "");
  // The count is in characters, so 2 gives four bytes here.
  EXPECT_EQ(Utf8Prefix(text, 2), "a\xE2\x82\xAC");
  EXPECT_EQ(Utf8Prefix(text, 3), "a\xE2\x82\xAC" "b");
  EXPECT_EQ(Utf8Prefix(text, 4), text);
  EXPECT_EQ(Utf8Prefix(text, 40), text);
}

TEST(IsControlCharacter, TabIsTheOnlyControlALineMayHold) {
  for (int c = 0; c < 256; ++c) {
    // Bytes from 0x80 up are not controls, as they are parts of longer characters.
    const bool control = (c < 0x20 && c != '\t') || c == 0x7F;
    EXPECT_EQ(IsControlCharacter(static_cast<char>(c)), control) << c;
  }
}

}  // namespace
}  // namespace corvane
