#pragma once
#include <string>

namespace corvane::e2e {

// Deletes the program's stored preferences under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE, so a
// run starts from the defaults. Returns false (with the reason) when a key is there but stays.
bool ClearStoredPreferences(std::string& error);

}  // namespace corvane::e2e
