#pragma once
// The dialogs' font ("MS Sans Serif" 8 points) as the dialog manager makes it at a DPI, for
// measuring whether a control's text fits the control.
#include <windows.h>

#include <string>

namespace corvane::e2e {

class DialogFont {
 public:
  explicit DialogFont(int dpi);
  ~DialogFont();
  DialogFont(const DialogFont&) = delete;
  DialogFont& operator=(const DialogFont&) = delete;

  // The size of text drawn on one line.
  SIZE measure(const std::string& text) const;

 private:
  HFONT font_;
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

// Room a status bar part or a list cell leaves around its text.
int TextPadding(int dpi);

}  // namespace corvane::e2e
