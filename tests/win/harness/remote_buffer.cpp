#include "harness/remote_buffer.h"

#include <commctrl.h>

#include <vector>

namespace corvane::e2e {

RemoteBuffer::RemoteBuffer(HWND window, SIZE_T size) : size_(size) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(window, &processId)) return;
  process_ = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (process_)
    address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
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
  std::vector<char> bytes(size_ - offset + 1, '\0');
  if (!read(bytes.data(), size_ - offset, offset)) return "";
  return bytes.data();
}

std::string StatusBarText(HWND bar, int part) {
  const auto length = LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, part, 0));
  const RemoteBuffer buffer(bar, length + 1u);
  const char nothing = '\0';
  if (!buffer.write(&nothing, 1)) return "";
  SendMessageA(bar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(buffer.at()));
  return buffer.text();
}

}  // namespace corvane::e2e
