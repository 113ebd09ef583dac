// The MSI package under Wine's msiexec: install, the installed program and its file type, upgrade
// in place from an earlier version, and uninstall, which leaves the user's preferences.
#include <windows.h>
#include <msi.h>
#include <shellapi.h>
#include <shlobj.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_file.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/program_file.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr const char* kUpgradeCode = "{E56531D5-B81E-4665-8410-DED0FBD70364}";
constexpr const char* kPreferencesKey = "Software\\Ostrelin\\Corvane\\1.x";
const std::vector<std::string> kInstalledFiles{"corvane.exe", "corvane-calc.exe", "corvane-plot.exe",
                                               "README.md", "LICENSE.txt"};

std::string Environment(const char* name) {
  char value[MAX_PATH * 2] = {};
  const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
  return length < sizeof value ? std::string(value, length) : std::string();
}

std::string Folder(int csidl) {
  char path[MAX_PATH] = {};
  return SUCCEEDED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : "";
}

std::string InstallFolder() { return Folder(CSIDL_PROGRAM_FILES) + "\\Corvane"; }

// Runs msiexec with the arguments and waits for it; its exit code.
std::optional<DWORD> Msiexec(const std::string& arguments) {
  std::string line = "msiexec.exe " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
    return std::nullopt;
  CloseHandle(process.hThread);
  std::optional<DWORD> code;
  if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) {
    DWORD exit = 0;
    if (GetExitCodeProcess(process.hProcess, &exit)) code = exit;
  }
  CloseHandle(process.hProcess);
  return code;
}

// The product codes installed under the package's fixed upgrade code.
std::vector<std::string> InstalledProducts() {
  std::vector<std::string> products;
  char product[39] = {};
  for (DWORD i = 0; MsiEnumRelatedProductsA(kUpgradeCode, 0, i, product) == ERROR_SUCCESS; ++i) products.push_back(product);
  return products;
}

std::string ProductInfo(const std::string& product, const char* property) {
  char value[MAX_PATH * 2] = {};
  DWORD size = sizeof value;
  return MsiGetProductInfoA(product.c_str(), property, value, &size) == ERROR_SUCCESS ? value : "";
}

// The Add/Remove Programs entry of a product: its values, or nothing when there is none.
std::optional<std::string> UninstallValue(const std::string& product, const char* name) {
  const std::string key = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product;
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return std::nullopt;
  char value[MAX_PATH * 2] = {};
  DWORD size = sizeof value - 1;
  const LONG read = RegQueryValueExA(opened, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(opened);
  if (read != ERROR_SUCCESS) return std::nullopt;
  return std::string(value);
}

// Windows puts a per-machine shortcut among all users' programs; Wine puts it in the installing
// user's. Either is the Start Menu the user sees.
std::vector<std::string> StartMenuShortcuts() {
  std::vector<std::string> found;
  for (int folder : {CSIDL_COMMON_PROGRAMS, CSIDL_PROGRAMS}) {
    const std::string path = Folder(folder) + "\\Corvane.lnk";
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) found.push_back(path);
  }
  return found;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The default value of a key under the machine's classes, where the package registers the file
// type; none when the key is not there.
std::optional<std::string> ClassValue(const std::string& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ("Software\\Classes\\" + key).c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
    return std::nullopt;
  char value[MAX_PATH * 2] = {};
  DWORD size = sizeof value - 1;
  const LONG read = RegQueryValueExA(opened, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(opened);
  return read == ERROR_SUCCESS ? std::optional<std::string>(value) : std::string();
}

// Opens the document the way a double click in the shell does; the caption of the program it
// starts, which is then closed.
std::string CaptionOfProgramOpening(const std::string& document) {
  SHELLEXECUTEINFOA request{};
  request.cbSize = sizeof request;
  request.fMask = SEE_MASK_NOCLOSEPROCESS;
  request.lpVerb = "open";
  request.lpFile = document.c_str();
  request.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExA(&request) || !request.hProcess) return "(not started)";
  std::string caption;
  HWND frame = nullptr;
  WaitUntil([&] {
    const std::vector<HWND> frames = TopLevelWindows(GetProcessId(request.hProcess), kFrameClass);
    frame = frames.empty() ? nullptr : frames.front();
    return frame && IsWindowVisible(frame) && !(caption = TextOf(frame)).starts_with("Untitled");
  });
  if (frame) PostMessageA(frame, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(request.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(request.hProcess, 1);
  CloseHandle(request.hProcess);
  return caption;
}

bool PreferencesExist() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kPreferencesKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

class Installer : public testing::Test {
 protected:
  void SetUp() override {
    package_ = Environment("CORVANE_MSI");
    earlier_ = Environment("CORVANE_EARLIER_MSI");
    ASSERT_TRUE(Exists(package_)) << "no package at \"" << package_ << "\" (scripts/package builds it)";
    ASSERT_TRUE(Exists(earlier_)) << "no earlier package at \"" << earlier_ << "\"";
    for (const std::string& product : InstalledProducts()) Msiexec("/x " + product + " /qn");
    ASSERT_EQ(InstalledProducts(), std::vector<std::string>{}) << "an earlier run left Corvane installed";
  }
  void TearDown() override {
    for (const std::string& product : InstalledProducts()) Msiexec("/x " + product + " /qn");
  }

  std::string package_;
  std::string earlier_;
};

TEST_F(Installer, InstallsUpgradesInPlaceAndUninstallsLeavingThePreferences) {
  // An earlier version first, so that the real package has something to upgrade.
  ASSERT_EQ(Msiexec("/i \"" + earlier_ + "\" /qn"), 0u);
  const std::vector<std::string> earlierProducts = InstalledProducts();
  ASSERT_EQ(earlierProducts.size(), 1u);
  EXPECT_EQ(ProductInfo(earlierProducts[0], INSTALLPROPERTY_VERSIONSTRING), "0.9.0");

  ASSERT_EQ(Msiexec("/i \"" + package_ + "\" /qn"), 0u);
  const std::vector<std::string> products = InstalledProducts();
  ASSERT_EQ(products.size(), 1u) << "the earlier version was not replaced";
  const std::string& product = products[0];
  EXPECT_NE(product, earlierProducts[0]);

  for (const std::string& file : kInstalledFiles) EXPECT_TRUE(Exists(InstallFolder() + "\\" + file)) << file;
  const std::string program = InstallFolder() + "\\corvane.exe";
  const auto version = VersionOf(program);
  ASSERT_TRUE(version);
  EXPECT_EQ(version->fixed, "1.0.0.0");
  EXPECT_EQ(StartMenuShortcuts().size(), 1u) << "no Start Menu shortcut \"Corvane\"";

  // The Add/Remove Programs entry, with the product's icon and version.
  EXPECT_EQ(UninstallValue(product, "DisplayName"), std::string("Corvane"));
  EXPECT_EQ(UninstallValue(product, "DisplayVersion"), std::string("1.0.0"));
  EXPECT_EQ(UninstallValue(product, "Publisher"), std::string("Ostrelin"));
  const std::string icon = ProductInfo(product, INSTALLPROPERTY_PRODUCTICON);
  EXPECT_TRUE(!icon.empty() && Exists(icon)) << "product icon \"" << icon << "\"";

  // The file type: a .corvane file opens in the installed program.
  EXPECT_EQ(ClassValue(".corvane"), std::string("Corvane.Graph"));
  EXPECT_EQ(ClassValue("Corvane.Graph"), std::string("Corvane graph"));
  EXPECT_EQ(ClassValue("Corvane.Graph\\DefaultIcon"), program + ",0");
  EXPECT_EQ(ClassValue("Corvane.Graph\\shell\\open\\command"), "\"" + program + "\" \"%1\"");
  const std::string document = Folder(CSIDL_PERSONAL) + "\\installed waves.corvane";
  ASSERT_TRUE(SaveDocumentFile(document, Document{}));
  EXPECT_EQ(CaptionOfProgramOpening(document), "installed waves - Corvane");
  DeleteFileA(document.c_str());

  {
    // The installed program starts and plots; closing it stores its preferences.
    SetEnvironmentVariableA("CORVANE_EXE", program.c_str());
    CorvaneApp app;
    SetEnvironmentVariableA("CORVANE_EXE", nullptr);
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(PlotFromStartView(app, {"sin(x)"}));
    CoreView core(app.graphSize());
    core.graph().equationTexts[0] = "sin(x)";
    EXPECT_TRUE(app.graphShows(core.render()));
    app.menu(menu::kExit);
    EXPECT_EQ(app.waitForExit(), 0u);
  }
  ASSERT_TRUE(PreferencesExist());

  ASSERT_EQ(Msiexec("/x \"" + package_ + "\" /qn"), 0u);
  EXPECT_EQ(InstalledProducts(), std::vector<std::string>{});
  for (const std::string& file : kInstalledFiles) EXPECT_FALSE(Exists(InstallFolder() + "\\" + file)) << file;
  EXPECT_FALSE(Exists(InstallFolder())) << "the program's folder stays";
  EXPECT_EQ(StartMenuShortcuts(), std::vector<std::string>{});
  EXPECT_EQ(UninstallValue(product, "DisplayName"), std::nullopt) << "the Add/Remove Programs entry stays";
  EXPECT_TRUE(PreferencesExist()) << "uninstalling removed the user's preferences";
  for (const char* key : {".corvane", "Corvane.Graph"}) EXPECT_EQ(ClassValue(key), std::nullopt) << key << " stays";
}

}  // namespace
}  // namespace corvane::e2e
