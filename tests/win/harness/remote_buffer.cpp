/*
 * Reads texts and rectangles out of another process's common controls. Each query allocates a
 * RemoteBuffer in the control's process, writes the request or a cleared result there, sends the
 * message with the remote address and copies the answer back. The buffer frees its memory when it
 * goes out of scope, so remote addresses must not be kept longer. Most failures show up as an
 * empty text or rectangle.
 */
#include "harness/remote_buffer.h"

#include <commctrl.h>

#include <vector>

namespace corvane::e2e {

// If the process cannot be opened or the memory not allocated, address_ stays null, valid() is
// false and every read and write fails.
RemoteBuffer::RemoteBuffer(HWND window, SIZE_T size) : size_(size) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(window, &processId)) return;
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process_)
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
  // Freeing needs the process handle, so it comes before closing it; MEM_RELEASE requires a size
  // of 0.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

bool RemoteBuffer::write(const void* data, SIZE_T size, SIZE_T offset) const {
  return valid() && offset + size <= size_ &&
         WriteProcessMemory(process_, at(offset), data, size, nullptr);
}

bool RemoteBuffer::read(void* data, SIZE_T size, SIZE_T offset) const {
  return valid() && offset + size <= size_ &&
         ReadProcessMemory(process_, at(offset), data, size, nullptr);
}

std::string RemoteBuffer::text(SIZE_T offset) const {
  if (offset >= size_) return "";
  // One byte more than is read, so the text ends in a zero even when the buffer holds none: size
  // 100 and offset 60 read 40 bytes into 41.
  std::vector<char> bytes(size_ - offset + 1, '\0');
  if (!read(bytes.data(), size_ - offset, offset)) return "";
  return bytes.data();
}

std::string StatusBarText(HWND bar, int part) {
  // The low word is the length in characters, without the terminating zero; the high word holds
  // the drawing type.
  const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, part, 0));
  std::vector<wchar_t> wide(length + 1u, L'\0');
  const RemoteBuffer buffer(bar, wide.size() * sizeof(wchar_t));
  if (!buffer.write(wide.data(), sizeof(wchar_t))) return "";
  SendMessageW(bar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(buffer.at()));
  if (!buffer.read(wide.data(), length * sizeof(wchar_t))) return "";
  // The first call only measures the UTF-8 size, the second converts. No terminator is included
  // because length is passed explicitly.
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), bytes, nullptr, nullptr);
  return text;
}

namespace {

constexpr int kCellCapacity = 512;

// The buffer holds the LVITEMA followed by the cell's text, so pszText must be the remote address
// just past the structure, not a local one.
std::string CellText(HWND list, const RemoteBuffer& buffer, int row, int column) {
  LVITEMA item{};
  item.iSubItem = column;
  item.cchTextMax = kCellCapacity;
  item.pszText = static_cast<char*>(buffer.at(sizeof item));
  const char nothing = '\0';
  // Clearing the first text byte keeps the previous cell's text from showing up as this one's,
  // since the buffer is reused.
  if (!buffer.write(&item, sizeof item) || !buffer.write(&nothing, 1, sizeof item)) return "";
  SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(buffer.at()));
  return buffer.text(sizeof item);
}

}  // namespace

std::vector<std::vector<std::string>> ListViewRows(HWND list, int columns) {
  return ListViewRows(list, columns, 0, static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0)));
}

std::vector<std::vector<std::string>> ListViewRows(HWND list, int columns, int first, int count) {
  // One buffer serves all the cells, which saves an allocation in the other process for each.
  const RemoteBuffer buffer(list, sizeof(LVITEMA) + kCellCapacity + 1);
  std::vector<std::vector<std::string>> rows;
  for (int row = first; row < first + count; ++row) {
    std::vector<std::string> cells;
    for (int column = 0; column < columns; ++column) cells.push_back(CellText(list, buffer, row, column));
    rows.push_back(std::move(cells));
  }
  return rows;
}

RECT ListViewRowRect(HWND list, int row) {
  // LVM_GETITEMRECT takes the wanted part of the row in the rectangle's left field, so it must be
  // written before sending.
  RECT rect{LVIR_BOUNDS, 0, 0, 0};
  const RemoteBuffer buffer(list, sizeof rect);
  if (!buffer.write(&rect, sizeof rect)) return {};
  SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(buffer.at()));
  buffer.read(&rect, sizeof rect);
  return rect;
}

RECT TrackbarThumbRect(HWND trackbar) {
  RECT rect{};
  const RemoteBuffer buffer(trackbar, sizeof rect);
  if (!buffer.write(&rect, sizeof rect)) return {};
  SendMessageA(trackbar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(buffer.at()));
  buffer.read(&rect, sizeof rect);
  return rect;
}

RECT StatusBarPartRect(HWND bar, int part) {
  RECT rect{};
  const RemoteBuffer buffer(bar, sizeof rect);
  // Any failed step, including the bar refusing the part, gives an empty rectangle.
  if (!buffer.write(&rect, sizeof rect) ||
      !SendMessageA(bar, SB_GETRECT, part, reinterpret_cast<LPARAM>(buffer.at())) ||
      !buffer.read(&rect, sizeof rect))
    return {};
  return rect;
}

}  // namespace corvane::e2e
