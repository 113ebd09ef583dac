// How documents are named to the user: the caption, the question before losing changes, the
// recent files' menu items and the messages about files that cannot be opened or saved.
#include "document/document_name.h"
#include "document/document_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

TEST(DocumentName, IsTheFileNameWithoutFolderAndCorvaneExtension) {
  // Only the last extension is removed, so "two.corvane.corvane" keeps one, and other extensions
  // stay. A file called just ".corvane" keeps its whole name, since removing the extension would
  // leave nothing to show. Both kinds of slash end the folder part.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Users\\ann\\sine waves.corvane", "sine waves"},
      {"C:\\Users\\ann\\Sine.CORVANE", "Sine"},
      {"Z:/tmp/graph.corvane", "graph"},
      {"plain.corvane", "plain"},
      {"C:\\notes.txt", "notes.txt"},
      {"C:\\two.corvane.corvane", "two.corvane"},
      {"C:\\.corvane", ".corvane"},
      {"\\\\server\\share\\a&b.corvane", "a&b"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(DocumentName(path), name) << path;
}

TEST(HasDocumentExtension, TakesTheExtensionInAnyCaseAfterAName) {
  EXPECT_TRUE(HasDocumentExtension("C:\\a.corvane"));
  EXPECT_TRUE(HasDocumentExtension("a.CorVane"));
  // The extension needs at least one character before it, in line with DocumentName, which leaves
  // this name whole.
  EXPECT_FALSE(HasDocumentExtension(".corvane"));
  EXPECT_FALSE(HasDocumentExtension("a.corvane.txt"));
  // The letters alone do not count without the dot.
  EXPECT_FALSE(HasDocumentExtension("acorvane"));
}

TEST(FrameCaption, NamesTheDocumentOrUntitledWithAnAsteriskWhenChanged) {
  // No path means a document that has no file yet. The asterisk goes in front of the name, whether
  // that is a file's or "Untitled".
  EXPECT_EQ(FrameCaption(std::nullopt, false, "Corvane"), "Untitled - Corvane");
  EXPECT_EQ(FrameCaption(std::nullopt, true, "Corvane"), "*Untitled - Corvane");
  EXPECT_EQ(FrameCaption("C:\\g\\sine waves.corvane", false, "Corvane"), "sine waves - Corvane");
  EXPECT_EQ(FrameCaption("C:\\g\\sine waves.corvane", true, "Corvane"), "*sine waves - Corvane");
}

TEST(DocumentTitle, IsTheDocumentsNameOrUntitled) {
  // The same fallback as in the caption, but without the asterisk and the program's name.
  EXPECT_EQ(DocumentTitle(std::nullopt), "Untitled");
  EXPECT_EQ(DocumentTitle("C:\\g\\sine waves.corvane"), "sine waves");
}

TEST(SaveChangesQuestion, NamesTheDocument) {
  // The question uses the short name, without folder and extension, as the caption does.
  EXPECT_EQ(SaveChangesQuestion("C:\\g\\sine waves.corvane"), "Save changes to sine waves?");
}

TEST(SamePath, IgnoresCaseAndTheKindOfSlash) {
  EXPECT_TRUE(SamePath("C:\\Graphs\\A.corvane", "c:/graphs/a.CORVANE"));
  EXPECT_FALSE(SamePath("C:\\Graphs\\A.corvane", "C:\\Graphs\\B.corvane"));
  // A path that only begins with the other one is a different file, so the whole length has to
  // match.
  EXPECT_FALSE(SamePath("C:\\Graphs\\A.corvane", "C:\\Graphs\\A.corvane2"));
}

TEST(RecentFileMenuTexts, NumberTheNamesDoubleAmpersandsAndTellSharedNamesApartByFolder) {
  // The first and third names differ only in case, so both get their folder, while names that
  // occur once go without.
  const std::vector<std::string> paths{"C:\\a\\sine waves.corvane", "C:\\b\\R&D.corvane", "C:\\c\\Sine Waves.corvane",
                                       "D:\\circle.corvane"};
  // In a Windows menu text an ampersand marks the next character as the access key, so "&1" lets
  // the digit choose the item. An ampersand in a file name is doubled to be shown as itself: "R&D"
  // becomes "R&&D".
  EXPECT_EQ(RecentFileMenuTexts(paths),
            (std::vector<std::string>{"&1 sine waves (C:\\a)", "&2 R&&D", "&3 Sine Waves (C:\\c)", "&4 circle"}));
  EXPECT_EQ(RecentFileMenuTexts({}), std::vector<std::string>{});
}

TEST(DocumentMessages, NameTheFileAndWhatHappened) {
  // Messages give the full path, unlike captions and menu items, so the user can tell which file
  // is meant. The reason is passed in as finished text and goes on a line of its own.
  EXPECT_EQ(OpenFailureText("C:\\g\\a.corvane", "Line 3: mode: \"x\" is not rectangular, parametric or polar."),
            "Cannot open \"C:\\g\\a.corvane\".\nLine 3: mode: \"x\" is not rectangular, parametric or polar.");
  EXPECT_EQ(MissingRecentFileText("C:\\g\\a.corvane"),
            "\"C:\\g\\a.corvane\" no longer exists. It has been removed from the recent files.");
  // The promise about the old file relies on SaveDocumentFile keeping it when a write fails.
  EXPECT_EQ(SaveFailureText("C:\\g\\a.corvane"), "Cannot save \"C:\\g\\a.corvane\". The file on disk was left as it was.");
}

}  // namespace
}  // namespace corvane
