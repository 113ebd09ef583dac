// Document files on disk: saved and opened whole, refused when unreadable, and a save that fails
// part way leaves the old file as it was.
#include "document/document_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "file_size_limit.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DocumentFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("corvane-document-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string file(const char* name) const { return (folder_ / name).string(); }
  std::size_t entries() const { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); }

  fs::path folder_;
};

Document Sample() {
  Document document;
  document.options.graphMode = GraphMode::Parametric;
  document.equations = {"cos(t)", "sin(t)", "2*cos(t)", "sin(2*t)"};
  document.x = {-2, 2};
  document.t = {0, 6.283185307179586};
  return document;
}

TEST_F(DocumentFile, SavesTheTextAndOpensTheSameDocument) {
  ASSERT_TRUE(SaveDocumentFile(file("sine waves.corvane"), Sample()));
  EXPECT_EQ(ReadText(file("sine waves.corvane")), DocumentText(Sample()));
  const DocumentReading reading = LoadDocumentFile(file("sine waves.corvane"));
  ASSERT_TRUE(std::holds_alternative<Document>(reading));
  EXPECT_EQ(std::get<Document>(reading), Sample());
  EXPECT_EQ(entries(), 1u) << "a temporary file was left";
}

TEST_F(DocumentFile, ASaveReplacesAnExistingFileWhole) {
  std::ofstream(file("a.corvane"), std::ios::binary) << std::string(5000, '#');
  ASSERT_TRUE(SaveDocumentFile(file("a.corvane"), Document{}));
  EXPECT_EQ(ReadText(file("a.corvane")), DocumentText(Document{}));
}

TEST_F(DocumentFile, AMissingFileOrFolderIsRefused) {
  const DocumentReading reading = LoadDocumentFile(file("none.corvane"));
  ASSERT_TRUE(std::holds_alternative<DocumentError>(reading));
  EXPECT_EQ(std::get<DocumentError>(reading), (DocumentError{0, "the file cannot be read"}));
  EXPECT_FALSE(SaveDocumentFile(file("no folder/a.corvane"), Document{}));
  EXPECT_EQ(entries(), 0u);
}

TEST_F(DocumentFile, ABadFileIsRefusedWithItsLine) {
  std::ofstream(file("bad.corvane"), std::ios::binary) << "Corvane graph 1\nmode = polar\nx range = 3 -3\n";
  const DocumentReading reading = LoadDocumentFile(file("bad.corvane"));
  ASSERT_TRUE(std::holds_alternative<DocumentError>(reading));
  EXPECT_EQ(std::get<DocumentError>(reading).line, 3);
}

TEST_F(DocumentFile, AFileFarLargerThanTheLimitIsRefusedWithoutReadingItAll) {
  std::ofstream(file("large.corvane"), std::ios::binary)
      << std::string(kDocumentHeader) << "\n" << std::string(3 * kDocumentByteLimit, '#');
  const DocumentReading reading = LoadDocumentFile(file("large.corvane"));
  ASSERT_TRUE(std::holds_alternative<DocumentError>(reading));
  EXPECT_EQ(std::get<DocumentError>(reading), (DocumentError{0, "the file is larger than 1 MiB"}));
}

#ifndef _WIN32
TEST_F(DocumentFile, ASaveThatFailsPartWayKeepsTheOldFileAndLeavesNoPartialOne) {
  ASSERT_TRUE(SaveDocumentFile(file("keep.corvane"), Sample()));
  Document large = Sample();
  large.equations.fill(std::string(999, 'x'));
  const bool written = test::WithFileSizeLimit(1000, [&] { return SaveDocumentFile(file("keep.corvane"), large); });
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadText(file("keep.corvane")), DocumentText(Sample()));
  EXPECT_EQ(entries(), 1u) << "a partial file was left";
}
#endif

}  // namespace
}  // namespace corvane
