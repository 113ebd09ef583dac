// Loaded into the program under test: builds the drop's file list in the program's memory and
// posts it to the window, as the shell does at the end of a drag.
#include <windows.h>
#include <shlobj.h>

#include <cstring>

#include "harness/drop_request.h"

extern "C" __declspec(dllexport) DWORD WINAPI DropFilesOnWindow(void* request) {
  const auto& r = *static_cast<const corvane::e2e::DropRequest*>(request);
  std::size_t listBytes = 0;
  while (listBytes + 1 < sizeof r.files && (r.files[listBytes] || r.files[listBytes + 1])) ++listBytes;
  listBytes += 2;
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + listBytes);
  if (!memory) return 0;
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = r.point;
  drop->fNC = FALSE;
  drop->fWide = FALSE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), r.files, listBytes);
  GlobalUnlock(memory);
  if (!PostMessageA(r.window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0)) {
    GlobalFree(memory);
    return 0;
  }
  return 1;
}
