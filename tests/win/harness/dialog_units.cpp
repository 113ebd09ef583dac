#include "harness/dialog_units.h"

#include <vector>

namespace corvane::e2e {
namespace {

void PutWord(std::vector<WORD>& words, WORD value) { words.push_back(value); }

void PutText(std::vector<WORD>& words, const std::wstring& text) {
  for (wchar_t c : text) words.push_back(static_cast<WORD>(c));
  words.push_back(0);
}

INT_PTR CALLBACK IgnoreEverything(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

}  // namespace

DialogUnits::DialogUnits(const std::wstring& fontName, WORD pointSize) {
  // A DLGTEMPLATE without controls: header, then menu, class and title, then the font.
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
  auto& header = *reinterpret_cast<DLGTEMPLATE*>(words.data());
  header.style = WS_POPUP | DS_SETFONT;
  header.cx = 100;
  header.cy = 100;
  PutWord(words, 0);
  PutWord(words, 0);
  PutText(words, L"");
  PutWord(words, pointSize);
  PutText(words, fontName);

  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                           reinterpret_cast<DLGTEMPLATE*>(words.data()), nullptr,
                                           IgnoreEverything, 0);
  if (!dialog) return;
  base_ = {0, 0, 4, 8};
  measured_ = MapDialogRect(dialog, &base_) != FALSE;
  DestroyWindow(dialog);
}

// The same rounding as MapDialogRect: units times the base, divided by 4 (or 8), to nearest.
int DialogUnits::x(int units) const { return MulDiv(units, base_.right, 4); }
int DialogUnits::y(int units) const { return MulDiv(units, base_.bottom, 8); }

}  // namespace corvane::e2e
