#include "e2e/file_dialog_steps.h"

#include "e2e/owned_dialog.h"
#include "harness/ids.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

// The file-type list that every style of the dialogs has, and the name field: edit 1152, or the
// edit inside combo box 1148 where no hook asks for the older style.
constexpr int kFileTypeList = 1136;
constexpr int kFileNameIds[] = {1152, 1148};

HWND FileNameField(HWND dialog) {
  for (HWND control : ChildWindows(dialog))
    for (int id : kFileNameIds)
      if (GetDlgCtrlID(control) == id && ClassNameOf(control) == "Edit") return control;
  return nullptr;
}

}  // namespace

testing::AssertionResult AnswerFileDialog(const CorvaneApp& app, const std::function<void()>& command,
                                          const std::string& path, HWND owner) {
  command();
  HWND dialog = WaitForOwnedDialog(app, kFileTypeList, 10000, owner);
  if (!dialog) return testing::AssertionFailure() << "no file dialog";
  if (!SetTextOf(FileNameField(dialog), path))
    return testing::AssertionFailure() << "cannot type the name";
  PressButton(dialog, IDOK);
  if (!WaitUntilClosed(dialog)) return testing::AssertionFailure() << "the file dialog stays open";
  if (!WaitUntilProgramIdle(app)) return testing::AssertionFailure() << "the program hangs";
  return testing::AssertionSuccess();
}

testing::AssertionResult ExportGraphAs(const CorvaneApp& app, const std::string& path) {
  return AnswerFileDialog(app, [&] { app.menu(menu::kExport); }, path);
}

}  // namespace corvane::e2e
