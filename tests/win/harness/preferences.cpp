/*
 * Removes the maker's whole registry key, with all its subkeys, from the user and then the machine
 * root.
 */
#include "harness/preferences.h"

#include <windows.h>

namespace corvane::e2e {
namespace {

constexpr const char* kMakerKey = "Software\\Ostrelin";

bool DeleteTree(HKEY root, const char* rootName, std::string& error) {
  const LSTATUS status = RegDeleteTreeA(root, kMakerKey);
  // A key that was never there counts as cleared.
  if (status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) return true;
  error = std::string("cannot delete ") + rootName + "\\" + kMakerKey + ": error " +
          std::to_string(status);
  return false;
}

}  // namespace

bool ClearStoredPreferences(std::string& error) {
  // A failure under the user root stops here, leaving the machine root untouched.
  return DeleteTree(HKEY_CURRENT_USER, "HKEY_CURRENT_USER", error) &&
         DeleteTree(HKEY_LOCAL_MACHINE, "HKEY_LOCAL_MACHINE", error);
}

}  // namespace corvane::e2e
