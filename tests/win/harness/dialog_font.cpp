/*
 * Measures text in a memory DC, so no window is needed.
 */
#include "harness/dialog_font.h"

namespace corvane::e2e {

// The height is negative to ask for a character height without internal leading: at 96 DPI, 8
// points give -11.
DialogFont::DialogFont(int dpi)
    : font_(CreateFontA(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                        "MS Sans Serif")),
      dc_(CreateCompatibleDC(nullptr)) {
  previous_ = SelectObject(dc_, font_);
}

DialogFont::~DialogFont() {
  // A font still selected into a DC cannot be deleted.
  SelectObject(dc_, previous_);
  DeleteDC(dc_);
  DeleteObject(font_);
}

SIZE DialogFont::measure(const std::string& text) const {
  RECT rect{0, 0, 0, 0};
  DrawTextA(dc_, text.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

int TextPadding(int dpi) { return MulDiv(6, dpi, 96); }

}  // namespace corvane::e2e
