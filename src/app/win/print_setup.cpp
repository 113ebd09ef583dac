/*
 * Runs the print dialog and keeps its two settings handles for the next call.
 */
#include "app/win/print_setup.h"

#include <commdlg.h>

namespace corvane {

PrintSetup::~PrintSetup() {
  if (devMode_) GlobalFree(devMode_);
  if (devNames_) GlobalFree(devNames_);
}

HDC PrintSetup::choose(HWND owner) {
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.hDevMode = devMode_;
  dialog.hDevNames = devNames_;
  // One page: no range to choose; copies are the driver's business.
  dialog.Flags = PD_RETURNDC | PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE;
  dialog.nCopies = 1;
  const BOOL chosen = PrintDlgA(&dialog);
  // Stored even after a cancel, since the dialog may have freed or replaced the handles passed in.
  devMode_ = dialog.hDevMode;
  devNames_ = dialog.hDevNames;
  // The extended error is 0 for a plain cancel.
  error_ = chosen ? 0 : CommDlgExtendedError();
  return chosen ? dialog.hDC : nullptr;
}

}  // namespace corvane
