#pragma once
// Memory inside another process, for the common-controls messages whose results come back through
// a pointer: the system does not carry those across processes, so the pointer must be valid in
// the program that answers them.
#include <windows.h>

#include <string>
#include <vector>

namespace corvane::e2e {

class RemoteBuffer {
 public:
  // size bytes in the process that owns window.
  RemoteBuffer(HWND window, SIZE_T size);
  ~RemoteBuffer();
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool valid() const { return address_ != nullptr; }
  // The buffer's address as the other process sees it, offset bytes in.
  void* at(SIZE_T offset = 0) const { return static_cast<char*>(address_) + offset; }
  bool write(const void* data, SIZE_T size, SIZE_T offset = 0) const;
  bool read(void* data, SIZE_T size, SIZE_T offset = 0) const;
  // The zero-terminated text at offset (at most the rest of the buffer).
  std::string text(SIZE_T offset = 0) const;

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  SIZE_T size_ = 0;
};

// The text of one part of a status bar (SB_GETTEXTW), in UTF-8 as the program's core writes it.
std::string StatusBarText(HWND bar, int part);
// One part's rectangle in the status bar's client coordinates (SB_GETRECT); empty when refused.
RECT StatusBarPartRect(HWND bar, int part);

// A trackbar's thumb in its client coordinates (TBM_GETTHUMBRECT).
RECT TrackbarThumbRect(HWND trackbar);

// A report list view: the texts of its rows' first columns, row by row; of count rows from first.
std::vector<std::vector<std::string>> ListViewRows(HWND list, int columns);
std::vector<std::vector<std::string>> ListViewRows(HWND list, int columns, int first, int count);
// One row's rectangle in the list view's client coordinates (LVM_GETITEMRECT, the whole row).
RECT ListViewRowRect(HWND list, int row);

}  // namespace corvane::e2e
