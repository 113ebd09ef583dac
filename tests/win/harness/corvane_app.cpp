/*
 * Starts the program, finds its windows and drives it from outside, by messages posted to the
 * frame, the panel or the graph control and by real input once the frame is in front. Posted
 * messages return before the program has acted, so results are polled: texts and pictures until
 * they match, trace output until it goes quiet, each with a time limit. Menu state and file drops
 * are answered by probe libraries loaded into the program on first use. Trouble at the start ends
 * up in failure(), which a case has to check before it goes on.
 */
#include "harness/corvane_app.h"

#include "harness/drop_request.h"
#include "harness/ids.h"
#include "harness/menu_query.h"
#include "harness/paths.h"
#include "harness/preferences.h"
#include "harness/remote_buffer.h"
#include "harness/user_input.h"
#include "harness/wait.h"
#include "harness/window_query.h"
#include "harness/wine_display.h"

namespace corvane::e2e {
namespace {

constexpr int kQuietMs = 300;      // a handler's lines follow each other within milliseconds
constexpr int kPictureWaitMs = 5000;
constexpr int kPointerLeaveWaitMs = 2000;
constexpr int kCoordinatesPart = 0;  // the status bar part with the pointer's coordinates
constexpr int kExitWaitMs = 10000;

}  // namespace

CorvaneApp::CorvaneApp(StoredPreferences preferences, const std::string& arguments) {
  // Returning here leaves process_ null. running() and the destructor allow for that; processId()
  // and trace() do not.
  if (preferences == StoredPreferences::Cleared && !ClearStoredPreferences(failure_)) return;
  LetWineManageTheProgramsWindows();
  process_ = std::make_unique<AppProcess>(ProgramPath(), arguments);
  if (!process_->started()) {
    failure_ = process_->error();
    return;
  }
  if (!start()) {
    // A program that stops at a message box shows no usable frame, so the box's text goes into the
    // failure.
    for (const MessageBoxWindow& box : openMessageBoxes())
      failure_ += "; message box \"" + box.caption() + "\": \"" + box.text() + "\"";
  }
}

bool CorvaneApp::start() {
  const bool shown = WaitUntil([&] {
    const std::vector<HWND> frames = TopLevelWindows(processId(), kFrameClass);
    // Set anew on each poll. After a timeout it may hold a frame that exists but is not visible,
    // and the destructor still closes that one.
    frame_ = frames.empty() ? nullptr : frames.front();
    return frame_ && IsWindowVisible(frame_);
  });
  if (!shown) {
    failure_ = "no visible frame (class \"Corvane\")";
    return false;
  }
  panel_ = FindWindowExA(frame_, nullptr, kDialogClass, nullptr);
  if (!panel_ || !IsWindowVisible(panel_)) {
    failure_ = "the frame has no visible panel dialog";
    return false;
  }
  if (!control(control::kGraph)) {
    failure_ = "the panel has no graph control";
    return false;
  }
  // Zero means idle; a timeout and a failed wait are both other values, and both count as failure.
  if (WaitForInputIdle(process_->handle(), kWaitMs) != 0) {
    failure_ = "the program does not reach its message loop";
    return false;
  }
  return true;
}

CorvaneApp::~CorvaneApp() {
  // The probes were made with the process's handle, so they go first, while process_ still exists
  // and before the program is asked to close.
  menuProbe_.reset();
  dropProbe_.reset();
  if (process_ && process_->running() && frame_) {
    // Posted rather than sent, so a program busy in a handler cannot block the destructor here.
    PostMessageA(frame_, WM_CLOSE, 0, 0);
    process_->waitForExit(kExitWaitMs);
  }
}

std::string CorvaneApp::caption() const { return TextOf(frame_); }

bool CorvaneApp::waitForCaption(const std::string& expected) const {
  return WaitUntil([&] { return caption() == expected; }, kPictureWaitMs);
}

bool CorvaneApp::setText(int id, const std::string& text) const {
  return SetTextOf(control(id), text);
}

std::string CorvaneApp::text(int id) const { return TextOf(control(id)); }

bool CorvaneApp::waitForText(int id, const std::string& expected) const {
  return WaitUntil([&] { return text(id) == expected; }, kPictureWaitMs);
}

bool CorvaneApp::enabled(int id) const { return IsWindowEnabled(control(id)) != FALSE; }

RECT CorvaneApp::rectInPanel(int id) const { return RectIn(control(id), panel_); }

void CorvaneApp::menu(int commandId) const {
  // The high word tells the sources apart: 0 for a menu, 1 for an accelerator. Posting returns at
  // once even when the command opens a modal dialog, which the case can then look for.
  PostMessageA(frame_, WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
}

void CorvaneApp::accelerator(int commandId) const {
  PostMessageA(frame_, WM_COMMAND, MAKEWPARAM(commandId, 1), 0);
}

void CorvaneApp::button(int id) const {
  PostMessageA(panel_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(control(id)));
}

bool CorvaneApp::pressKey(WORD key, std::initializer_list<WORD> modifiers) const {
  if (!BringToFront(frame_)) return false;
  PressKey(key, modifiers);
  return true;
}

bool CorvaneApp::typeChar(char c, std::initializer_list<WORD> modifiers) const {
  return BringToFront(frame_) && TypeChar(c, modifiers);
}

bool CorvaneApp::typeText(const std::string& text) const {
  return BringToFront(frame_) && TypeText(text);
}

bool CorvaneApp::clickControl(int id) const {
  HWND target = control(id);
  if (!target || !BringToFront(frame_)) return false;
  const RECT area = ClientOnScreen(target);
  // The centre of the client area: a control from 100 to 180 across and 40 to 60 down is clicked
  // at (140, 50).
  ClickAt({(area.left + area.right) / 2, (area.top + area.bottom) / 2});
  // The click is handled some time after it is made, so success means the focus has arrived, not
  // just that input was sent.
  return WaitUntil([&] { return focus() == target; }, kPictureWaitMs);
}

HWND CorvaneApp::focus() const { return FocusInThreadOf(frame_); }

bool CorvaneApp::turnWheelOverGraph(POINT at, int delta) const {
  if (!BringToFront(frame_)) return false;
  const RECT graph = ClientOnScreen(control(control::kGraph));
  // From client to screen pixels: (10, 20) in a graph whose client area starts at (300, 150)
  // becomes (310, 170).
  TurnWheelAt({graph.left + at.x, graph.top + at.y}, delta);
  return true;
}

void CorvaneApp::dragInGraph(POINT from, POINT to) const {
  pressInGraph(from, Button::Left);
  // One move straight to the end point; a case that needs points in between uses the three parts
  // itself.
  moveInGraph(to, Button::Left);
  releaseInGraph(to, Button::Left);
}

void CorvaneApp::pressInGraph(POINT at, Button button) const {
  ParkCursor();
  // Posted messages overtake input still queued: a real move of the pointer over the graph from
  // an earlier step would reach the graph after the press has captured the mouse, and pan. Once the
  // program shows no coordinates, it has seen the pointer leave, and every move before that.
  WaitUntil([&] { return statusText(kCoordinatesPart).empty(); }, kPointerLeaveWaitMs);
  const bool left = button == Button::Left;
  PostMessageA(control(control::kGraph), left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON,
               MAKELPARAM(at.x, at.y));
}

void CorvaneApp::moveInGraph(POINT to, Button button) const {
  PostMessageA(control(control::kGraph), WM_MOUSEMOVE, button == Button::Left ? MK_LBUTTON : MK_RBUTTON,
               MAKELPARAM(to.x, to.y));
}

void CorvaneApp::releaseInGraph(POINT at, Button button) const {
  // No button flag here: the flags tell what is still held after the message.
  PostMessageA(control(control::kGraph), button == Button::Left ? WM_LBUTTONUP : WM_RBUTTONUP, 0,
               MAKELPARAM(at.x, at.y));
}

HWND CorvaneApp::statusBar() const { return GetDlgItem(frame_, control::kStatusBar); }

std::string CorvaneApp::statusText(int part) const { return StatusBarText(statusBar(), part); }

bool CorvaneApp::waitForStatusText(int part, const std::string& expected) const {
  return WaitUntil([&] { return statusText(part) == expected; }, kPictureWaitMs);
}

std::vector<std::string> CorvaneApp::traceOf(const std::function<void()>& action) const {
  // Taken before the action, so that a line written while it runs is not missed.
  const std::size_t from = trace().size();
  action();
  // When no line comes in time, there is nothing to settle and the quiet wait is skipped.
  if (WaitUntil([&] { return trace().size() > from; }))
    trace().waitUntilQuiet(kQuietMs, kWaitMs);
  return trace().lines(from);
}

std::vector<std::string> CorvaneApp::settledTraceOf(const std::function<void()>& action) const {
  const std::size_t from = trace().size();
  action();
  DWORD_PTR result = 0;
  // WM_NULL asks for nothing. The call ends when the frame's thread has taken it or after kWaitMs,
  // so a hung program cannot hold the case forever.
  SendMessageTimeoutA(frame_, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result);
  trace().waitUntilQuiet(kQuietMs, kWaitMs);
  return trace().lines(from);
}

SIZE CorvaneApp::graphSize() const {
  RECT client{};
  GetClientRect(control(control::kGraph), &client);
  return {Width(client), Height(client)};
}

// Read from the screen, so a window lying over the control shows up in the picture.
Image CorvaneApp::controlImage(int id) const { return CaptureScreen(ClientOnScreen(control(id))); }

Image CorvaneApp::graphImage() const { return controlImage(control::kGraph); }

testing::AssertionResult CorvaneApp::graphShows(const Image& expected) const {
  // Each poll overwrites the result, so after a timeout the message describes the last difference
  // seen.
  testing::AssertionResult result = testing::AssertionFailure();
  WaitUntil([&] { return bool(result = SameImage(graphImage(), expected)); }, kPictureWaitMs);
  return result;
}

std::optional<MessageBoxWindow> CorvaneApp::waitForMessageBox(const std::string& caption) const {
  return WaitForMessageBox(processId(), caption, kPictureWaitMs);
}

std::vector<MessageBoxWindow> CorvaneApp::openMessageBoxes() const {
  return OpenMessageBoxes(processId());
}

MenuProbe& CorvaneApp::probeMenus() {
  if (!menuProbe_)
    menuProbe_ = std::make_unique<MenuProbe>(process_->handle(), BesideTestProgram(kMenuProbeDll));
  return *menuProbe_;
}

std::optional<UINT> CorvaneApp::menuState(int commandId) {
  return probeMenus().itemState(frame_, static_cast<UINT>(commandId));
}

std::optional<std::string> CorvaneApp::menuText(int commandId) {
  return probeMenus().itemText(frame_, static_cast<UINT>(commandId));
}

bool CorvaneApp::dropFiles(const std::vector<std::string>& paths, POINT point) {
  if (!dropProbe_)
    dropProbe_ = std::make_unique<RemoteLibrary>(process_->handle(), BesideTestProgram(kDropProbeDll), sizeof(DropRequest));
  // The file buffer starts as zeros, which serve as the terminators that the copies below leave
  // out.
  DropRequest request{frame_, point, {}};
  std::size_t at = 0;
  for (const std::string& path : paths) {
    // The two extra bytes are this name's zero and the one that ends the list: a single path of
    // 2046 characters just fits into the 2048 bytes, one of 2047 is refused.
    if (at + path.size() + 2 > sizeof request.files) return false;
    path.copy(request.files + at, path.size());
    // Skips the name and its zero: after "a.txt" at 0 the next name starts at 6.
    at += path.size() + 1;
  }
  const std::optional<DWORD> posted = dropProbe_->call(kDropEntry, &request, sizeof request);
  // True means the drop message was posted, not that the program has opened the files.
  return posted && *posted != 0;
}

bool CorvaneApp::menuChecked(int commandId) {
  const std::optional<UINT> state = menuState(commandId);
  // An item whose state cannot be had reads as not checked.
  return state && (*state & MF_CHECKED);
}

bool CorvaneApp::resizeFrameBy(int dx, int dy) const {
  RECT rect{};
  GetWindowRect(frame_, &rect);
  // SWP_NOMOVE makes the call ignore left and top; only the size changes.
  return setFramePos(rect.left, rect.top, Width(rect) + dx, Height(rect) + dy, SWP_NOMOVE | SWP_NOACTIVATE);
}

bool CorvaneApp::placeFrame(const RECT& place) const {
  return setFramePos(place.left, place.top, Width(place), Height(place), 0);
}

bool CorvaneApp::setFramePos(int left, int top, int width, int height, UINT flags) const {
  // With SWP_NOZORDER the null second argument is ignored and the frame keeps its place in the
  // stacking order.
  if (!SetWindowPos(frame_, nullptr, left, top, width, height, flags | SWP_NOZORDER))
    return false;
  trace().waitUntilQuiet(kQuietMs, kWaitMs);
  return true;
}

Image CorvaneApp::frameImage() const {
  RECT rect{};
  GetWindowRect(frame_, &rect);
  return CaptureScreen(rect);
}

std::optional<DWORD> CorvaneApp::waitForExit() const { return process_->waitForExit(kExitWaitMs); }

}  // namespace corvane::e2e
