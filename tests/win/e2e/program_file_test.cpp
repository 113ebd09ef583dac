// What corvane.exe carries for the system: its manifest and its version, read back from the built
// file, and the About box that keeps its caption beside them.
#include <string>

#include <gtest/gtest.h>

#include "harness/paths.h"
#include "harness/program_file.h"

namespace corvane::e2e {
namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ProgramFile, ManifestAsksForPerMonitorV2AndCommonControlsSixFromWindows7On) {
  const auto manifest = ManifestOf(ProgramPath());
  ASSERT_TRUE(manifest) << "no manifest resource (type 24, id 1) in " << ProgramPath();
  const std::string& text = *manifest;
  EXPECT_TRUE(Has(text, ">PerMonitorV2, PerMonitor</dpiAwareness>")) << text;
  EXPECT_TRUE(Has(text, ">true/pm</dpiAware>")) << "no fallback for Windows before 10";
  EXPECT_TRUE(Has(text, "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"")) << text;
  const char* const systems[] = {
      "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
      "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
      "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
      "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
  };
  for (const char* id : systems) EXPECT_TRUE(Has(text, "<supportedOS Id=\"" + std::string(id) + "\"/>")) << id;
  // Only the comment may name it: the element would end registry virtualization.
  EXPECT_FALSE(Has(text, "<requestedExecutionLevel")) << text;
  EXPECT_FALSE(Has(text, "<trustInfo")) << text;
}

TEST(ProgramFile, VersionShowsThroughGetFileVersionInfo) {
  const auto version = VersionOf(ProgramPath());
  ASSERT_TRUE(version) << "no version resource in " << ProgramPath();
  EXPECT_EQ(version->fixed, "1.0.0.0");
  EXPECT_EQ(version->productFixed, "1.0.0.0");
  EXPECT_EQ(version->fileVersion, "1.0.0.0");
  EXPECT_EQ(version->productVersion, "1.0.0.0");
  EXPECT_EQ(version->company, "Ostrelin");
  EXPECT_EQ(version->product, "Corvane");
  EXPECT_EQ(version->description, "Corvane graphing calculator");
  EXPECT_EQ(version->originalName, "corvane.exe");
  EXPECT_EQ(version->copyright, "Copyright \xA9 2026 Ostrelin");
}

}  // namespace
}  // namespace corvane::e2e
