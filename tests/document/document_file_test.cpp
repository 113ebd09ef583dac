// Document files on disk: saved and opened whole, refused when unreadable, and a save that fails
// part way leaves the old file as it was.
#include "document/document_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_size_limit.h"
#include "test_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line endings as they are on disk, so the result can be compared byte for byte.
// A file that cannot be opened gives an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// GoogleTest builds a new fixture for each test, so each has its own folder object and can count
// the files in it.
class DocumentFile : public testing::Test {
 protected:
  const test::TestFolder folder{"corvane-document-"};
};

// Four equations form two parametric pairs, and the remaining slots become empty strings. Each
// call builds an equal document, so tests can call it again for the expected value.
Document Sample() {
  Document document;
  document.options.graphMode = GraphMode::Parametric;
  document.equations = {"cos(t)", "sin(t)", "2*cos(t)", "sin(2*t)"};
  document.x = {-2, 2};
  document.t = {0, 6.283185307179586};
  return document;
}

TEST_F(DocumentFile, SavesTheTextAndOpensTheSameDocument) {
  ASSERT_TRUE(SaveDocumentFile(folder / "sine waves.corvane", Sample()));
  // Comparing with DocumentText checks the saved bytes apart from the reader, which could
  // otherwise hide a mistake that writer and reader share.
  EXPECT_EQ(ReadText(folder / "sine waves.corvane"), DocumentText(Sample()));
  const DocumentReading reading = LoadDocumentFile(folder / "sine waves.corvane");
  ASSERT_TRUE(std::holds_alternative<Document>(reading));
  EXPECT_EQ(std::get<Document>(reading), Sample());
  EXPECT_EQ(folder.names().size(), 1u) << "a temporary file was left";
}

TEST_F(DocumentFile, ASaveReplacesAnExistingFileWhole) {
  // The temporary stream is closed at the end of this statement, so the old content is on disk
  // before the save begins. Any '#' left behind would fail the comparison.
  std::ofstream(folder / "a.corvane", std::ios::binary) << std::string(5000, '#');
  ASSERT_TRUE(SaveDocumentFile(folder / "a.corvane", Document{}));
  EXPECT_EQ(ReadText(folder / "a.corvane"), DocumentText(Document{}));
}

TEST_F(DocumentFile, AMissingFileOrFolderIsRefused) {
  const DocumentReading reading = LoadDocumentFile(folder / "none.corvane");
  ASSERT_TRUE(std::holds_alternative<DocumentError>(reading));
  EXPECT_EQ(std::get<DocumentError>(reading), (DocumentError{0, "the file cannot be read"}));
  // Saving does not create the missing folder, as the empty list of names below confirms.
  EXPECT_FALSE(SaveDocumentFile(folder / "no folder/a.corvane", Document{}));
  EXPECT_EQ(folder.names().size(), 0u);
}

TEST_F(DocumentFile, ABadFileIsRefusedWithItsLine) {
  std::ofstream(folder / "bad.corvane", std::ios::binary) << "Corvane graph 1\nmode = polar\nx range = 3 -3\n";
  const DocumentReading reading = LoadDocumentFile(folder / "bad.corvane");
  ASSERT_TRUE(std::holds_alternative<DocumentError>(reading));
  EXPECT_EQ(std::get<DocumentError>(reading).line, 3);
}

TEST_F(DocumentFile, AFileFarLargerThanTheLimitIsRefusedWithoutReadingItAll) {
  // The file starts with a valid header, so its size is the only reason to refuse it before the
  // '#' text is parsed.
  std::ofstream(folder / "large.corvane", std::ios::binary)
      << std::string(kDocumentHeader) << "\n" << std::string(3 * kDocumentByteLimit, '#');
  const DocumentReading reading = LoadDocumentFile(folder / "large.corvane");
  ASSERT_TRUE(std::holds_alternative<DocumentError>(reading));
  EXPECT_EQ(std::get<DocumentError>(reading), (DocumentError{0, "the file is larger than 1 MiB"}));
}

#ifndef _WIN32
TEST_F(DocumentFile, ASaveThatFailsPartWayKeepsTheOldFileAndLeavesNoPartialOne) {
  // This save runs before the limit applies, so there is a complete old file to lose.
  ASSERT_TRUE(SaveDocumentFile(folder / "keep.corvane", Sample()));
  Document large = Sample();
  // Each slot gets 999 characters, so two equations alone exceed the limit of 1000 bytes and the
  // write must fail after it has begun.
  large.equations.fill(std::string(999, 'x'));
  const bool written = test::WithFileSizeLimit(1000, [&] { return SaveDocumentFile(folder / "keep.corvane", large); });
  EXPECT_FALSE(written);
  // The old text must survive in full, which rules out writing straight into the existing file.
  EXPECT_EQ(ReadText(folder / "keep.corvane"), DocumentText(Sample()));
  EXPECT_EQ(folder.names().size(), 1u) << "a partial file was left";
}
#endif

}  // namespace
}  // namespace corvane
