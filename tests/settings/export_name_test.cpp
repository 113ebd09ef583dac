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

TEST(WithFilterExtension, AppendsOnlyToNamesWithoutExtension) {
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
  for (const auto& c : cases)
    EXPECT_EQ(WithFilterExtension(c.typed, 265, ExportFilter::Bitmap), c.saved) << c.typed;
}

// The PNG filter adds its own extension by the same rules; a name that has one keeps it.
TEST(WithFilterExtension, PngFilterAppendsPngOnlyToNamesWithoutExtension) {
  const NameCase cases[] = {
      {"graph", "graph.png"},
      {"graph.png", "graph.png"},
      {"graph.PNG", "graph.PNG"},
      {"graph.bmp", "graph.bmp"},
      {"graph.txt", "graph.txt"},
      {"graph.", "graph."},
      {"C:\\data.old\\graph", "C:\\data.old\\graph.png"},
      {"/data.old/graph", "/data.old/graph.png"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithFilterExtension(c.typed, 265, ExportFilter::Png), c.saved) << c.typed;
}

TEST(ExportFilterOfIndex, OnlyTheSecondFilterIsPng) {
  EXPECT_EQ(ExportFilterOfIndex(1), ExportFilter::Bitmap);
  EXPECT_EQ(ExportFilterOfIndex(2), ExportFilter::Png);
  for (unsigned long other : {0ul, 3ul, 0xFFFFFFFFul}) EXPECT_EQ(ExportFilterOfIndex(other), ExportFilter::Bitmap) << other;
}

TEST(ExportFilterList, NamesBothFiltersInTheOrderOfTheirIndex) {
  const std::string list(kExportFilterList, sizeof kExportFilterList);
  EXPECT_EQ(list, std::string("Bitmap (*.bmp)\0*.bmp\0PNG image (*.png)\0*.png\0\0", 46));
}

TEST(WithFilterExtension, AppendsOnlyWhenTheLongerNameLeavesACharacterSpare) {
  constexpr std::size_t kCapacity = 265;
  for (const auto& [filter, extension] :
       {std::pair{ExportFilter::Bitmap, ".BMP"}, std::pair{ExportFilter::Png, ".png"}}) {
    const std::string longest(259, 'n');  // 259 + four characters + terminator = 264 of 265
    EXPECT_EQ(WithFilterExtension(longest, kCapacity, filter), longest + extension);

    for (std::size_t length : {260u, 263u, 264u}) {
      const std::string tooLong(length, 'n');
      EXPECT_EQ(WithFilterExtension(tooLong, kCapacity, filter), tooLong) << length;
    }

    EXPECT_EQ(WithFilterExtension("ab", 8, filter), std::string("ab") + extension);  // 2 + 5 < 8
    EXPECT_EQ(WithFilterExtension("abc", 8, filter), "abc");                        // 3 + 5 == 8
  }
}

}  // namespace
}  // namespace corvane
