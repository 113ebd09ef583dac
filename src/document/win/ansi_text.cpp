/*
 * Converts texts between the ANSI code page and UTF-8 by way of UTF-16, since the Windows calls
 * convert only to and from wide text.
 */
#include "document/win/ansi_text.h"

namespace corvane {
namespace {

std::wstring Wide(std::string_view text, UINT codePage) {
  if (text.empty()) return {};
  // The first call only measures; a result of 0 means it failed, and the text comes back empty.
  // Lengths are passed because a string_view need not be terminated.
  const int length = MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), nullptr, 0);
  std::wstring wide(std::size_t(length > 0 ? length : 0), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), int(text.size()), wide.data(), length);
  return wide;
}

std::string Narrow(const std::wstring& wide, UINT codePage) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(std::size_t(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), int(wide.size()), text.data(), length, nullptr, nullptr);
  return text;
}

}  // namespace

std::string Utf8FromAnsi(std::string_view ansi) { return Narrow(Wide(ansi, CP_ACP), CP_UTF8); }

std::string AnsiFromUtf8(std::string_view utf8) { return Narrow(Wide(utf8, CP_UTF8), CP_ACP); }

}  // namespace corvane
