#pragma once
// The small input line that typing opens on the graph while trace is on: a digit, a sign, a point
// or "=" opens it with that character; Enter takes the cursor to exactly the x (t in the curve
// modes) its text gives, any number or expression of the language without variables, after an
// optional "="; Esc, or the focus going elsewhere, closes it and leaves the cursor where it was.
#include <windows.h>

#include <optional>
#include <string_view>

namespace corvane {

class TraceInput {
 public:
  // Builds the line hidden, over the graph's top left corner, in font.
  bool Create(HINSTANCE instance, HWND graph, HFONT font);
  bool IsOpen() const;
  // The characters that open it.
  static bool Opens(char c);
  // Shown with first as its text, the caret after it, the keys its.
  void Open(char first);
  // Hidden, the keys back to the graph.
  void Close();
  void SetFont(HFONT font);

  // For its window procedure: the position the text gives, or nothing (and a beep) when it is
  // none.
  std::optional<double> Position() const;

  HWND edit = nullptr;
  WNDPROC editProc = nullptr;  // the edit control's own procedure, which does the rest

 private:
  void Fit() const;
};

}  // namespace corvane
