/*
 * Locates the console's windows in the running program, works them through messages and real
 * input, and judges the history by its picture. The constructor looks the handles up once and the
 * other methods rely on them, so failure() has to be empty before anything else is called. Methods
 * that press real keys bring the console to the front first, because such keys go to the
 * foreground window. What the program does with them comes later, so the typing and entering
 * methods check the edit's text before they report success. shows() compares a screen capture with
 * a picture that RenderHistory draws on its own from the expected entries.
 */
#include "console_window.h"

#include <cstring>

#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kInputId = 1046;
constexpr int kHistoryId = 1047;
constexpr int kEnterId = 1;
constexpr int kPictureWaitMs = 5000;
constexpr UINT kSendTimeoutMs = 5000;

// DT_VCENTER works only together with DT_SINGLELINE. Text wider than the row is clipped at its
// right edge.
void DrawRow(HDC dc, int width, int top, int height, const std::string& text) {
  RECT row{0, top, width, top + height};
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &row,
            DT_SINGLELINE | DT_LEFT | DT_VCENTER);
}

}  // namespace

HWND ConsoleWindow::focused() const { return FocusInThreadOf(window_); }

ConsoleWindow::ConsoleWindow(const CorvaneApp& app) {
  window_ = FindTopLevelWindow(app.processId(), "Immediate", "Corvane: Immediate");
  if (!window_) {
    failure_ = "no window of class \"Immediate\" titled \"Corvane: Immediate\"";
    return;
  }
  // "#32770" is the window class of Windows dialogs. The controls are children of this dialog, not
  // of window_, so their ids are looked up in it.
  dialog_ = FindWindowExA(window_, nullptr, "#32770", nullptr);
  input_ = GetDlgItem(dialog_, kInputId);
  history_ = GetDlgItem(dialog_, kHistoryId);
  enter_ = GetDlgItem(dialog_, kEnterId);
  if (!dialog_ || !input_ || !history_ || !enter_) {
    failure_ = "the console lacks its dialog, input edit, history or Enter button";
  } else if (ClassNameOf(history_) != "History") {
    failure_ = "control 1047 is of class " + ClassNameOf(history_);
  }
}

bool ConsoleWindow::waitVisible(bool shown) const {
  return WaitUntil([&] { return visible() == shown; }, kPictureWaitMs);
}

// True means that the key was sent, not that it has taken effect; callers wait for the effect
// themselves.
bool ConsoleWindow::pressCtrlWhileInFront(WORD key) const {
  if (!BringToFront(window_)) return false;
  PressKey(key, {VK_CONTROL});
  return true;
}

bool ConsoleWindow::typeInput(const std::string& text) const {
  if (!BringToFront(window_)) return false;
  const RECT edit = ClientOnScreen(input_);
  ClickAt({(edit.left + edit.right) / 2, (edit.top + edit.bottom) / 2});  // as a user would
  // Real keys go to whatever has the focus, so typing before the edit has it would lose
  // characters.
  if (!WaitUntil([&] { return focused() == input_; }, kPictureWaitMs) || !TypeText(text))
    return false;
  // Compares the edit's whole content, so the edit must be empty beforehand; text left in it makes
  // this time out and return false.
  const bool typed = WaitUntil([&] { return TextOf(input_) == text; }, kPictureWaitMs);
  UpdateWindow(window_);  // paints what is pending before anyone looks
  return typed;
}

bool ConsoleWindow::enterWithKey(const std::string& line) const {
  if (!SetTextOf(input_, line) || !BringToFront(window_)) return false;
  PressKey(VK_RETURN);
  return WaitUntil([&] { return TextOf(input_).empty(); }, kPictureWaitMs);
}

// The send returns only after the button has handled the click, so the edit is checked at once
// without polling. A hung program or the timeout gives 0, and so false.
bool ConsoleWindow::enterWithButton(const std::string& line) const {
  DWORD_PTR result = 0;
  return SetTextOf(input_, line) &&
         SendMessageTimeoutA(enter_, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kSendTimeoutMs, &result) &&
         TextOf(input_).empty();
}

int ConsoleWindow::rowHeight() const {
  RECT edit{};
  GetWindowRect(input_, &edit);
  return Height(edit);
}

SIZE ConsoleWindow::historySize() const {
  RECT client{};
  GetClientRect(history_, &client);
  return {Width(client), Height(client)};
}

Image ConsoleWindow::historyImage() const { return CaptureScreen(ClientOnScreen(history_)); }

testing::AssertionResult ConsoleWindow::shows(const std::vector<ShownLine>& newestFirst) const {
  ParkCursor();
  // Drawn once for the current size, so the console must not be resized during the wait. Each poll
  // takes a new capture, and result keeps the last comparison, whose message explains a timeout.
  const Image expected = RenderHistory(historySize(), rowHeight(), newestFirst);
  testing::AssertionResult result = testing::AssertionFailure();
  WaitUntil([&] { return bool(result = SameImage(historyImage(), expected)); }, kPictureWaitMs);
  return result;
}

bool ConsoleWindow::place(int left, int top, int width, int height) const {
  return SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER) != FALSE;
}

bool ConsoleWindow::sizeHistoryTo(int width, int historyHeight) const {
  RECT outer{};
  RECT client{};
  GetWindowRect(window_, &outer);
  GetClientRect(window_, &client);
  // The strip below the history holds the input line: a row and 10 pixels.
  const int clientHeight = historyHeight + rowHeight() + 10;
  // With an outer height of 420 and a client height of 390 the frame takes 30; a history of 300
  // with rows of 20 then needs a window 300 + 20 + 10 + 30 = 360 high. The width is the outer one,
  // as given.
  const int frameHeight = Height(outer) - Height(client);
  return SetWindowPos(window_, nullptr, 0, 0, width, clientHeight + frameHeight,
                      SWP_NOMOVE | SWP_NOZORDER) != FALSE;
}

// Returns an empty image when the size is not positive or the bitmap cannot be made.
Image RenderHistory(SIZE size, int rowHeight, const std::vector<ShownLine>& newestFirst) {
  Image image;
  if (size.cx <= 0 || size.cy <= 0) return image;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = size.cx;
  info.bmiHeader.biHeight = -size.cy;  // top row first
  info.bmiHeader.biPlanes = 1;
  // At 32 bits a pixel the rows carry no padding, so a single memcpy can take the whole picture.
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT all{0, 0, size.cx, size.cy};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    int bottom = size.cy;
    for (const ShownLine& line : newestFirst) {
      SetTextColor(memory, RGB(0, 0, 255));
      DrawRow(memory, size.cx, bottom - rowHeight, rowHeight, line.result);
      SetTextColor(memory, RGB(0, 0, 0));
      DrawRow(memory, size.cx, bottom - 2 * rowHeight, rowHeight, line.text);
      bottom -= 2 * rowHeight;
    }
    // GDI may batch its drawing; the bits are complete only after the flush.
    GdiFlush();
    image.width = size.cx;
    image.height = size.cy;
    image.pixels.resize(static_cast<std::size_t>(size.cx) * size.cy);
    std::memcpy(image.pixels.data(), bits, image.pixels.size() * sizeof(Pixel));
    // The fourth byte carries no colour, so it is cleared to keep it out of comparisons.
    for (Pixel& pixel : image.pixels) pixel &= 0xFFFFFF;
    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(memory, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return image;
}

}  // namespace corvane::e2e
