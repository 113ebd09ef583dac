// The recent files: most recent first, each file once, at most four.
#include "document/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using Paths = std::vector<std::string>;

// Five files are added to a list of four, so a, the oldest, drops out.
TEST(RecentFiles, TheFileOpenedLastComesFirstAndTheOldestFallsOff) {
  RecentFiles recent;
  for (const char* path : {"a", "b", "c", "d", "e"}) recent.Add(path);
  EXPECT_EQ(recent.paths(), (Paths{"e", "d", "c", "b"}));
}

TEST(RecentFiles, AFileListedAlreadyMovesToTheFrontUnderItsNewSpelling) {
  RecentFiles recent;
  for (const char* path : {"C:\\a.corvane", "C:\\b.corvane", "C:\\c.corvane"}) recent.Add(path);
  // Case and the kind of slash do not count, so this is b again: it leaves the middle, and the
  // list stays at three.
  recent.Add("c:/B.CORVANE");
  EXPECT_EQ(recent.paths(), (Paths{"c:/B.CORVANE", "C:\\c.corvane", "C:\\a.corvane"}));
}

TEST(RecentFiles, RemoveTakesOutTheFileInAnySpelling) {
  RecentFiles recent(Paths{"C:\\a.corvane", "C:\\b.corvane"});
  recent.Remove("C:/A.corvane");
  EXPECT_EQ(recent.paths(), (Paths{"C:\\b.corvane"}));
  // Removing a file that is not listed changes nothing.
  recent.Remove("C:\\none.corvane");
  EXPECT_EQ(recent.paths(), (Paths{"C:\\b.corvane"}));
}

// A counts as a repeat of a. The limit applies after the empty name and the repeat are gone;
// otherwise c and d would be lost.
TEST(RecentFiles, AStoredListLosesEmptyNamesLaterRepeatsAndWhatIsBeyondFour) {
  EXPECT_EQ(RecentFiles(Paths{"a", "", "b", "A", "c", "d", "e"}).paths(), (Paths{"a", "b", "c", "d"}));
}

}  // namespace
}  // namespace corvane
