/*
 * Pins down how a typed export name gets its extension and how the filter list's indices map to
 * export filters. The FindExtension cases settle where an extension starts, and the
 * WithFilterExtension cases follow the same notion: a name that has one is returned as typed, any
 * other gets the filter's own. The capacity passed along can also stop the appending. The list's
 * text and ExportFilterOfIndex are checked separately, so a reordering has to change both tests.
 */
#include "settings/export_name.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane {
namespace {

// The expected index is that of the dot, or the name's length when the last component has no dot,
// so "graph" gives 5 just as "graph.txt" does.
struct ExtensionCase {
  const char* name;
  std::size_t expected;
};

TEST(FindExtension, FindsTheLastDotOfTheLastPathComponent) {
  // Slash, backslash and colon each end a component, so the dot in "a.b:c" does not count and the
  // result is its length, 5. A dot that opens the component does count: ".profile" gives 0 and
  // "C:.x" gives 2.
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
  std::string typed;
  std::string saved;
};

// A bare trailing dot counts as an extension, so "graph." stays as typed. The bitmap filter
// appends capitals, while an extension already typed keeps its case.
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

// The other filters add their own extensions by the same rules; a name that has one keeps it.
TEST(WithFilterExtension, EachFilterAppendsItsExtensionOnlyToNamesWithoutExtension) {
  for (const auto& [filter, extension] : {std::pair{ExportFilter::Png, ".png"}, std::pair{ExportFilter::Svg, ".svg"},
                                          std::pair{ExportFilter::Metafile, ".emf"}}) {
    // An extension belonging to another filter is kept too: "graph.bmp" exported as PNG does not
    // become "graph.bmp.png".
    const NameCase cases[] = {
        {"graph", std::string("graph") + extension},
        {"graph.png", "graph.png"},
        {"graph.PNG", "graph.PNG"},
        {"graph.SVG", "graph.SVG"},
        {"graph.emf", "graph.emf"},
        {"graph.bmp", "graph.bmp"},
        {"graph.txt", "graph.txt"},
        {"graph.", "graph."},
        {"C:\\data.old\\graph", std::string("C:\\data.old\\graph") + extension},
        {"/data.old/graph", std::string("/data.old/graph") + extension},
    };
    for (const auto& c : cases) EXPECT_EQ(WithFilterExtension(c.typed, 265, filter), c.saved) << c.typed;
  }
}

TEST(ExportFilterOfIndex, CountsTheListFromOne) {
  EXPECT_EQ(ExportFilterOfIndex(1), ExportFilter::Bitmap);
  EXPECT_EQ(ExportFilterOfIndex(2), ExportFilter::Png);
  EXPECT_EQ(ExportFilterOfIndex(3), ExportFilter::Svg);
  EXPECT_EQ(ExportFilterOfIndex(4), ExportFilter::Metafile);
  // An index outside 1 to 4, zero included, falls back to the bitmap filter.
  for (unsigned long other : {0ul, 5ul, 0xFFFFFFFFul}) EXPECT_EQ(ExportFilterOfIndex(other), ExportFilter::Bitmap) << other;
}

TEST(ExportFilterList, NamesTheFiltersInTheOrderOfTheirIndex) {
  // The list has null characters inside it, so its size is passed explicitly; built from the
  // pointer alone, the string would end after the first description. sizeof also counts the
  // literal's own terminator, which gives the list its closing double null.
  const std::string list(kExportFilterList, sizeof kExportFilterList);
  const char expected[] =
      "Bitmap (*.bmp)\0*.bmp\0PNG image (*.png)\0*.png\0SVG image (*.svg)\0*.svg\0Enhanced metafile (*.emf)\0*.emf\0";
  EXPECT_EQ(list, std::string(expected, sizeof expected));
}

TEST(WithFilterExtension, AppendsOnlyWhenTheLongerNameLeavesACharacterSpare) {
  constexpr std::size_t kCapacity = 265;
  for (const auto& [filter, extension] :
       {std::pair{ExportFilter::Bitmap, ".BMP"}, std::pair{ExportFilter::Png, ".png"},
        std::pair{ExportFilter::Svg, ".svg"}, std::pair{ExportFilter::Metafile, ".emf"}}) {
    const std::string longest(259, 'n');  // 259 + four characters + terminator = 264 of 265
    EXPECT_EQ(WithFilterExtension(longest, kCapacity, filter), longest + extension);

    // With 260 characters, the extension and terminator make 265, which fills the capacity and
    // leaves nothing spare, so the name comes back whole and without extension.
    for (std::size_t length : {260u, 263u, 264u}) {
      const std::string tooLong(length, 'n');
      EXPECT_EQ(WithFilterExtension(tooLong, kCapacity, filter), tooLong) << length;
    }

    // A small capacity shows that the limit comes from the argument; the 5 is the four characters
    // of the extension plus the terminator.
    EXPECT_EQ(WithFilterExtension("ab", 8, filter), std::string("ab") + extension);  // 2 + 5 < 8
    EXPECT_EQ(WithFilterExtension("abc", 8, filter), "abc");                        // 3 + 5 == 8
  }
}

}  // namespace
}  // namespace corvane
