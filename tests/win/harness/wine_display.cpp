/*
 * Stores a per-program setting in the user's Wine registry keys, after checking that ntdll exports
 * wine_get_version, as Wine's does.
 */
#include "harness/wine_display.h"

#include <windows.h>

namespace corvane::e2e {
namespace {

bool RunningUnderWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

void LetWineManageTheProgramsWindows() {
  if (!RunningUnderWine()) return;
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\corvane.exe\\X11 Driver", 0,
                      nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  const char unmanaged[] = "N";
  // The size of a REG_SZ value includes the terminating null, so "N" is stored as 2 bytes.
  RegSetValueExA(key, "Managed", 0, REG_SZ, reinterpret_cast<const BYTE*>(unmanaged),
                 sizeof unmanaged);
  RegCloseKey(key);
}

}  // namespace corvane::e2e
