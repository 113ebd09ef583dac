#pragma once
// A log in a named block of shared memory: the test program creates it, the probe DLLs write to it
// from inside the program under test.
#include <windows.h>

#include <algorithm>
#include <span>

namespace corvane::e2e {

template <class Entry, LONG Capacity>
struct SharedLog {
  LONG count;  // may exceed the capacity; the entries beyond it are lost
  Entry entries[Capacity];

  // The probe's side: the entry to fill in next, or null when the log is full. Safe from any
  // thread of any process.
  Entry* Add() {
    const LONG index = InterlockedIncrement(&count) - 1;
    return index < Capacity ? &entries[index] : nullptr;
  }
  // The test program's side: the entries kept, in order.
  std::span<const Entry> Kept() const { return {entries, static_cast<std::size_t>(std::min(count, Capacity))}; }
};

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
