#pragma once
// The notifications of a virtual report list that every list of the program answers alike.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

namespace corvane {

// Answers LVN_GETDISPINFO with the text cell gives (the list keeps none itself); true when the
// notification was that one.
inline bool AnswerCellText(const NMHDR& header, LPARAM lParam, const std::function<std::string(int row, int column)>& cell) {
  if (header.code != LVN_GETDISPINFOA) return false;
  auto& info = *reinterpret_cast<NMLVDISPINFOA*>(lParam);
  if (info.item.mask & LVIF_TEXT) lstrcpynA(info.item.pszText, cell(info.item.iItem, info.item.iSubItem).c_str(), info.item.cchTextMax);
  return true;
}

// Ctrl+C pressed in the list.
inline bool IsCopyKey(const NMHDR& header, LPARAM lParam) {
  return header.code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == 'C' &&
         GetKeyState(VK_CONTROL) < 0;
}

}  // namespace corvane
