#include "settings/export_name.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

struct ExtensionCase {
  const char* name;
  std::size_t expected;
};

TEST(FindExtension, FindsTheLastDotOfTheLastPathComponent) {
  const ExtensionCase cases[] = {
      {"graph", 5},
      {"graph.txt", 5},
      {"graph.BMP", 5},
      {"graph.", 5},
      {"archive.tar.gz", 11},
      {".profile", 0},
      {"", 0},
      {"C:\\data.old\\graph", 17},
      {"C:\\data.old\\graph.txt", 17},
      {"/data.old/graph", 15},
      {"data.old/graph.x", 14},
      {"C:\\pictures\\", 12},
      {"pictures.d\\", 11},
      {"a.b:c", 5},
      {"C:.x", 2},
      {"mixed.d/sub.e\\name", 18},
  };
  for (const auto& c : cases) EXPECT_EQ(FindExtension(c.name), c.expected) << c.name;
}

struct NameCase {
  const char* typed;
  const char* saved;
};

TEST(WithBitmapExtension, AppendsOnlyToNamesWithoutExtension) {
  const NameCase cases[] = {
      {"graph", "graph.BMP"},
      {"graph.bmp", "graph.bmp"},
      {"graph.BMP", "graph.BMP"},
      {"graph.txt", "graph.txt"},
      {"graph.", "graph."},
      {"C:\\data.old\\graph", "C:\\data.old\\graph.BMP"},
      {"/data.old/graph", "/data.old/graph.BMP"},
      {"Z:\\tmp\\plots.v2\\sine.wave", "Z:\\tmp\\plots.v2\\sine.wave"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithBitmapExtension(c.typed, 265), c.saved) << c.typed;
}

TEST(WithBitmapExtension, AppendsOnlyWhenTheLongerNameLeavesACharacterSpare) {
  constexpr std::size_t kCapacity = 265;
  const std::string longest(259, 'n');  // 259 + ".BMP" + terminator = 264 of 265
  EXPECT_EQ(WithBitmapExtension(longest, kCapacity), longest + ".BMP");

  for (std::size_t length : {260u, 263u, 264u}) {
    const std::string tooLong(length, 'n');
    EXPECT_EQ(WithBitmapExtension(tooLong, kCapacity), tooLong) << length;
  }

  EXPECT_EQ(WithBitmapExtension("ab", 8), "ab.BMP");  // 2 + 5 < 8
  EXPECT_EQ(WithBitmapExtension("abc", 8), "abc");    // 3 + 5 == 8
}

}  // namespace
}  // namespace corvane
