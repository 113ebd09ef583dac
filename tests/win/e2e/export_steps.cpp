/*
 * Drives the real save dialog and stops at the first step that fails, with a message naming it.
 */
#include "e2e/export_steps.h"

#include "e2e/owned_dialog.h"
#include "harness/ids.h"
#include "harness/window_query.h"

namespace corvane::e2e {
namespace {

constexpr int kFileNameEdit = 1152;  // the save dialog's file name field

}  // namespace

// Chooses no file type, so a path without an extension gets that of the type already selected.
testing::AssertionResult ExportGraphAs(const CorvaneApp& app, const std::string& path) {
  app.menu(menu::kExport);
  HWND dialog = WaitForOwnedDialog(app, kFileNameEdit);
  if (!dialog) return testing::AssertionFailure() << "no save dialog";
  if (!SetTextOf(GetDlgItem(dialog, kFileNameEdit), path))
    return testing::AssertionFailure() << "cannot type the name";
  PressButton(dialog, IDOK);
  if (!WaitUntilClosed(dialog)) return testing::AssertionFailure() << "the save dialog stays open";
  // The closed dialog does not mean a finished file; a failed write still returns success here and
  // shows its own error box.
  if (!WaitUntilProgramIdle(app)) return testing::AssertionFailure() << "the program hangs";
  return testing::AssertionSuccess();
}

}  // namespace corvane::e2e
