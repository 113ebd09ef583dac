/*
 * Collects windows through enumeration callbacks, which receive their collector through the
 * LPARAM, and then reads, changes or measures them by handle. FindTopLevelWindow builds on
 * TopLevelWindows and compares each candidate's TextOf. TextOf and SetTextOf send with a time
 * limit, so a program that hangs yields an empty string or false instead of blocking the test.
 */
#include "harness/window_query.h"

#include <cwchar>
#include <iterator>

namespace corvane::e2e {
namespace {

constexpr UINT kSendTimeoutMs = 5000;

struct TopLevelSearch {
  DWORD processId;
  // Refers to the caller's string, which is enough because EnumWindows returns only after its last
  // callback.
  const std::string& className;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
  auto& search = *reinterpret_cast<TopLevelSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search.processId && ClassNameOf(window) == search.className)
    search.found.push_back(window);
  // Returning FALSE would end the enumeration at this window.
  return TRUE;
}

BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  reinterpret_cast<std::vector<HWND>*>(param)->push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className) {
  TopLevelSearch search{processId, className, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopLevelWindow(DWORD processId, const std::string& className, const std::string& title) {
  for (HWND window : TopLevelWindows(processId, className))
    if (TextOf(window) == title) return window;
  return nullptr;
}

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> children;
  // The enumeration also descends into children of children, so the result holds more than the
  // direct ones.
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

std::string ClassNameOf(HWND window) {
  char name[256] = {};
  const int length = GetClassNameA(window, name, sizeof name);
  return std::string(name, length > 0 ? length : 0);
}

std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!window || !SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG,
                                      kSendTimeoutMs, &length))
    return {};
  // WM_GETTEXT counts the terminating null in the buffer size but not in its result: "abc" has
  // length 3, needs 4 bytes and reports 3 copied, so the resize below drops the null.
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, kSendTimeoutMs, &copied))
    return {};
  text.resize(copied);
  return text;
}

bool SetTextOf(HWND window, const std::string& text) {
  DWORD_PTR result = 0;
  return window &&
         SendMessageTimeoutA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                             SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) &&
         result == TRUE;
}

std::vector<std::string> ComboBoxItems(HWND combo) {
  std::vector<std::string> items;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[128] = {};
    // The length leaves out the terminating null, so up to 127 characters fit. A longer item is
    // not fetched but still adds an empty string, which keeps the result's indexes equal to the
    // combo box's.
    if (SendMessageW(combo, CB_GETLBTEXTLEN, i, 0) < LRESULT(std::size(text)))
      SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    items.emplace_back(text, text + wcslen(text));
  }
  return items;
}

HWND FocusInThreadOf(HWND window) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is set beforehand.
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

RECT RectIn(HWND window, HWND reference) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // A RECT is laid out as two POINTs, so both corners are mapped in one call.
  MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

RECT ClientOnScreen(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  MapWindowPoints(window, HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

SIZE SmallestTrackSize(HWND window) {
  MINMAXINFO limits{};
  // The fields are filled beforehand because a window procedure may change only some of them; a
  // minimum it leaves alone comes back as the system's own.
  limits.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  limits.ptMaxTrackSize = {GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  SendMessageA(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  return {limits.ptMinTrackSize.x, limits.ptMinTrackSize.y};
}

}  // namespace corvane::e2e
