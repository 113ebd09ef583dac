#pragma once
// The probe DLLs' side of a log in a named block of shared memory that the test program created.
#include <windows.h>

namespace corvane::e2e {

// Calls write with the mapped log; does nothing when the test program has no such log open.
template <class Log, class Write>
void WriteSharedLog(const char* name, Write write) {
  HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, name);
  if (!mapping) return;
  if (auto* log = static_cast<Log*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(Log)))) {
    write(*log);
    UnmapViewOfFile(log);
  }
  CloseHandle(mapping);
}

}  // namespace corvane::e2e
