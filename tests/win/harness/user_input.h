#pragma once
// Real keyboard and mouse input, delivered to whatever window is in the foreground.
#include <windows.h>

#include <initializer_list>
#include <string_view>

namespace corvane::e2e {

// Makes window the foreground window and waits until it is.
bool BringToFront(HWND window);

// Presses and releases key while holding the modifiers (VK_CONTROL, VK_MENU, VK_SHIFT).
void PressKey(WORD key, std::initializer_list<WORD> modifiers = {});
// Types one character with the keys of the current layout, plus extra modifiers (Alt with "+").
bool TypeChar(char c, std::initializer_list<WORD> modifiers = {});
bool TypeText(std::string_view text);

// Puts the pointer on screen and waits until it stays there. Under Wine a program reads its X
// events late, and one from an earlier position (a window mapped under the pointer, an earlier
// move) then puts the pointer back there, where a click would land instead.
void MovePointerTo(POINT screen);
// A left click at screen while holding the modifiers (Ctrl adds a list row to the selection).
void ClickAt(POINT screen, std::initializer_list<WORD> modifiers = {});
// The left button pressed at screen and held, as a drag begins; the pointer may then move with
// MovePointerTo, and ReleaseLeftButton lets go wherever it is.
void PressLeftButtonAt(POINT screen);
void ReleaseLeftButton();
// Two left clicks at screen in one go, well inside the double-click time.
void DoubleClickAt(POINT screen);
// Puts the cursor on screen and turns the wheel by delta (WHEEL_DELTA a notch, forward positive).
void TurnWheelAt(POINT screen, int delta);
// Moves the cursor to the screen's bottom-right corner, away from every window under test.
void ParkCursor();

}  // namespace corvane::e2e
