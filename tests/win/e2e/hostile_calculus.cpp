// The hostile run's actions on the integral, the Table of Values and the trace's typed x: random
// curves, ends and texts, each dialog and box the action opens answered before it ends.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "e2e/hostile_run.h"
#include "harness/ids.h"
#include "harness/message_box.h"
#include "harness/wait.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kShowMs = 5000;
constexpr int kMessageTextId = 0xFFFF;
constexpr int kFileTypeList = 1136;  // every file dialog has it
constexpr std::size_t kTypedLimit = 40;

// The visible dialog owned by owner with that control, or a message box owned by it.
HWND ShownDialog(DWORD processId, HWND owner, int control) {
  for (HWND window : TopLevelWindows(processId, kDialogClass))
    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner &&
        (GetDlgItem(window, control) || GetDlgItem(window, kMessageTextId)))
      return window;
  return nullptr;
}

HWND WaitForShown(DWORD processId, HWND owner, int control) {
  HWND shown = nullptr;
  WaitUntil([&] { return (shown = ShownDialog(processId, owner, control)) != nullptr; }, kShowMs);
  return shown;
}

void Post(HWND dialog, int button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

bool Gone(HWND window) { return WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, kShowMs); }

}  // namespace

// Clear Integral, or the dialog with a random curve and ends (numbers of every kind, garbage),
// closed by OK or Cancel; "Invalid range" and the box of a mode without curves answered.
bool HostileRun::integral() {
  if (random_.percent(15)) {
    describe("Clear Integral by menu");
    app_.menu(menu::kClearIntegral);
    return true;
  }
  if (!restoreIfMinimised()) return false;
  app_.menu(menu::kIntegral);
  HWND shown = WaitForShown(app_.processId(), app_.frame(), integral::kFrom);
  if (!shown) return fail("neither the Integral dialog nor its box showed within 5 s");
  if (GetDlgItem(shown, kMessageTextId)) {
    const MessageBoxWindow box(shown);
    describe("no curve: \"" + box.text() + "\"");
    if (box.text() != "An integral needs a plotted rectangular equation.")
      return fail("an unexpected box of the Integral command: " + Printable(box.text()));
    return box.pressOk() || fail("the Integral command's box did not close on OK");
  }
  const auto curves = static_cast<std::uint32_t>(SendMessageA(GetDlgItem(shown, integral::kCurve), CB_GETCOUNT, 0, 0));
  if (curves > 0) SendMessageA(GetDlgItem(shown, integral::kCurve), CB_SETCURSEL, random_.below(curves), 0);
  const std::string from = HostileNumber(random_), to = HostileNumber(random_);
  const bool ok = random_.percent(70);
  describe("from " + Printable(from) + " to " + Printable(to) + (ok ? ", OK" : ", Cancel"));
  if (!setText(GetDlgItem(shown, integral::kFrom), from) || !setText(GetDlgItem(shown, integral::kTo), to)) return false;
  Post(shown, ok ? IDOK : IDCANCEL);
  if (ok) {
    // A field that is no number says so over the dialog, which then stays for Cancel.
    HWND box = nullptr;
    WaitUntil([&] {
      return !IsWindow(shown) || (box = ShownDialog(app_.processId(), shown, kMessageTextId)) != nullptr;
    }, kShowMs);
    if (box) {
      const MessageBoxWindow refusal(box);
      if (refusal.text() != "Invalid range") return fail("an unexpected box of the Integral dialog: " + Printable(refusal.text()));
      if (!refusal.pressOk()) return fail("\"Invalid range\" did not close on OK");
      Post(shown, IDCANCEL);
    }
  }
  return Gone(shown) || fail("the Integral dialog did not close within 5 s");
}

// Shown or hidden by the menu, closed by its close box, or while it shows: a typed Start or
// Step, Follow view switched, a scroll to any row, or Save as CSV cancelled.
bool HostileRun::tableOfValues() {
  const std::uint32_t way = IsWindowVisible(valueTable_) ? random_.below(6) : 0;
  switch (way) {
    case 0:
      describe("toggled by menu");
      app_.menu(menu::kTableOfValues);
      return true;
    case 1:
      describe("closed by its close box");
      PostMessageA(valueTable_, WM_CLOSE, 0, 0);
      return true;
    case 2: {
      const int field = random_.percent(50) ? table::kStart : table::kStep;
      const std::string text = random_.percent(70) ? HostileNumber(random_) : HostileEquation(random_, "x");
      describe(std::string(field == table::kStart ? "Start" : "Step") + " := " + Printable(text));
      return setText(GetDlgItem(valueTable_, field), text);
    }
    case 3:
      describe("Follow view clicked");
      Post(valueTable_, table::kFollow);
      return true;
    case 4: {
      const int row = random_.between(0, 99999);
      describe("scrolled to row " + std::to_string(row));
      PostMessageA(GetDlgItem(valueTable_, table::kList), LVM_ENSUREVISIBLE, row, FALSE);
      return true;
    }
    default: {
      describe("Save as CSV, cancelled");
      Post(valueTable_, table::kSaveCsv);
      HWND dialog = WaitForShown(app_.processId(), valueTable_, kFileTypeList);
      if (!dialog) return fail("the save dialog of Save as CSV did not show within 5 s");
      Post(dialog, IDCANCEL);
      return Gone(dialog) || fail("the save dialog of Save as CSV did not close within 5 s");
    }
  }
}

// Mostly with trace started first (the line opens only then): an opening character typed on the
// graph, then a random text into the line and Enter or Esc.
bool HostileRun::typedX() {
  constexpr char kOpeners[] = {'0', '5', '9', '-', '+', '.', ',', '='};
  HWND graph = app_.control(control::kGraph);
  HWND line = FindWindowExA(graph, nullptr, "Edit", nullptr);
  if (!line) return fail("no input line on the graph");
  const bool startTrace = random_.percent(80) && !app_.menuChecked(menu::kTrace);
  if (startTrace) app_.menu(menu::kTrace);
  const char opener = random_.pick(kOpeners);
  const std::string rest =
      (random_.percent(60) ? HostileNumber(random_) : HostileEquation(random_, mode_ == 0 ? "x" : "t")).substr(0, kTypedLimit);
  const WPARAM end = random_.percent(70) ? VK_RETURN : VK_ESCAPE;
  describe(std::string(startTrace ? "trace started, " : "") + opener + Printable(rest) +
           (end == VK_RETURN ? ", Enter" : ", Esc"));
  PostMessageA(graph, WM_CHAR, static_cast<unsigned char>(opener), 1);
  for (const char c : rest) PostMessageA(line, WM_CHAR, static_cast<unsigned char>(c), 1);
  PostMessageA(line, WM_KEYDOWN, end, 1);
  PostMessageA(line, WM_KEYUP, end, 0xC0000001);
  return true;
}

}  // namespace corvane::e2e
