/*
 * Turns gestures into INPUT records and hands each batch to SendInput in one call, so that no
 * other input falls between its events. Characters become a key with modifiers where the layout
 * has one, and a Unicode event otherwise. The button and wheel events carry no position, so the
 * gestures that take a point settle the pointer there with MovePointerTo first.
 */
#include "harness/user_input.h"

#include <iterator>
#include <vector>

#include "harness/wait.h"

namespace corvane::e2e {
namespace {

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

INPUT CharInput(char c, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  // The cast stops sign extension where char is signed: byte 0xE9 gives the code unit 0x00E9, not
  // 0xFFE9.
  input.ki.wScan = static_cast<unsigned char>(c);
  input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
  return input;
}

INPUT MouseInput(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::vector<WORD> ModifiersOf(SHORT keyScan) {
  std::vector<WORD> modifiers;
  // The high byte holds the modifiers as bits. On a US layout "+" scans as 0x01BB: bit 1 asks for
  // Shift, and the low byte 0xBB is the key.
  const int shiftState = HIBYTE(keyScan);
  if (shiftState & 1) modifiers.push_back(VK_SHIFT);
  if (shiftState & 2) modifiers.push_back(VK_CONTROL);
  if (shiftState & 4) modifiers.push_back(VK_MENU);
  return modifiers;
}

void PressWith(WORD key, const std::vector<WORD>& modifiers) {
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  // Modifiers go up in reverse order and after the key, so the key's whole press happens while
  // they are held.
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
    inputs.push_back(KeyInput(*it, true));
  Send(std::move(inputs));
}

}  // namespace

bool BringToFront(HWND window) {
  SetForegroundWindow(window);
  // The foreground window is polled because the request alone does not prove that the switch took
  // place.
  return WaitUntil([&] { return GetForegroundWindow() == window; }, 5000);
}

void PressKey(WORD key, std::initializer_list<WORD> modifiers) {
  PressWith(key, std::vector<WORD>(modifiers));
}

bool TypeChar(char c, std::initializer_list<WORD> modifiers) {
  const SHORT keyScan = VkKeyScanA(c);
  // This test must come before the split into bytes: the high byte of -1 is 0xFF, which would read
  // as Shift, Ctrl and Alt together.
  if (keyScan == -1) {
    // Wine's layout under Xvfb has no key for some characters, "(" and ")" among them; they are
    // typed as the character itself, as an input method would.
    if (modifiers.size() != 0) return false;
    Send({CharInput(c, false), CharInput(c, true)});
    return true;
  }
  std::vector<WORD> all(modifiers);
  for (WORD modifier : ModifiersOf(keyScan)) all.push_back(modifier);
  PressWith(LOBYTE(keyScan), all);
  return true;
}

bool TypeText(std::string_view text) {
  // Stops at the first character that cannot be typed; those before it have already been sent.
  for (char c : text)
    if (!TypeChar(c)) return false;
  return true;
}

void MovePointerTo(POINT screen) {
  constexpr int kSteadyChecks = 3;
  int steady = 0;
  // Three matching checks in a row are needed, and a mismatch moves the pointer again and restarts
  // the count. A pointer already in place takes three passes, one moved once takes four. After 100
  // passes the function returns wherever the pointer is.
  for (int check = 0; check < 100 && steady < kSteadyChecks; ++check) {
    POINT now{};
    if (GetCursorPos(&now) && now.x == screen.x && now.y == screen.y) {
      ++steady;
    } else {
      SetCursorPos(screen.x, screen.y);
      steady = 0;
    }
    // A message round trip makes the thread under the pointer read the events it has waiting.
    if (HWND under = WindowFromPoint(screen)) SendMessageTimeoutA(under, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, nullptr);
    Sleep(20);
  }
}

void ClickAt(POINT screen, std::initializer_list<WORD> modifiers) {
  MovePointerTo(screen);
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(MouseInput(MOUSEEVENTF_LEFTDOWN));
  inputs.push_back(MouseInput(MOUSEEVENTF_LEFTUP));
  for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) inputs.push_back(KeyInput(*it, true));
  Send(std::move(inputs));
}

void PressLeftButtonAt(POINT screen) {
  MovePointerTo(screen);
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN)});
}

void ReleaseLeftButton() { Send({MouseInput(MOUSEEVENTF_LEFTUP)}); }

void DoubleClickAt(POINT screen) {
  MovePointerTo(screen);
  Send({MouseInput(MOUSEEVENTF_LEFTDOWN), MouseInput(MOUSEEVENTF_LEFTUP), MouseInput(MOUSEEVENTF_LEFTDOWN),
        MouseInput(MOUSEEVENTF_LEFTUP)});
}

void TurnWheelAt(POINT screen, int delta) {
  MovePointerTo(screen);
  INPUT wheel = MouseInput(MOUSEEVENTF_WHEEL);
  // mouseData is unsigned, so a backward turn travels as its bit pattern: -120 becomes 0xFFFFFF88.
  wheel.mi.mouseData = static_cast<DWORD>(delta);
  Send({wheel});
}

void ParkCursor() {
  // Coordinates start at 0, so a 1920x1080 screen ends at (1919,1079).
  MovePointerTo({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

}  // namespace corvane::e2e
