// The Help and About boxes of the Help menu, both modal and owned by the frame.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "app/win/application.h"
#include "app/win/message_table.h"
#include "help_about_ids.h"

namespace corvane {
namespace {

// The summary of the expression language, stored as a resource with its CR LF line ends.
std::string LoadHelpText() {
  const HINSTANCE instance = GetInstanceHandle();
  const HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(IDR_HELP_TEXT), RT_RCDATA);
  if (!resource) return {};
  const HGLOBAL loaded = LoadResource(instance, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return std::string(static_cast<const char*>(bytes), SizeofResource(instance, resource));
}

std::string MakerPage() { return std::string("https://") + GetApplication().WebAddress() + "/"; }

LRESULT OnHelpInit(HWND box, WPARAM, LPARAM) {
  SetDlgItemTextA(box, IDC_HELP_TEXT, LoadHelpText().c_str());
  return TRUE;
}

// Both boxes answer every command, whatever its id.
LRESULT OnHelpCommand(HWND box, WPARAM wParam, LPARAM) {
  if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) EndDialog(box, 1);
  return TRUE;
}

LRESULT OnAboutInit(HWND box, WPARAM, LPARAM) {
  const Application& app = GetApplication();
  char caption[256];
  std::snprintf(caption, sizeof caption, "About %s - %s", app.Title(), app.WebAddress());
  SetWindowTextA(box, caption);
  return TRUE;
}

LRESULT OnAboutCommand(HWND box, WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
      EndDialog(box, 1);
      break;
    case IDC_WEB_BUTTON:
      // A browser that cannot be started is not reported; the box stays open either way.
      ShellExecuteA(nullptr, "open", MakerPage().c_str(), nullptr, nullptr, SW_SHOW);
      break;
    default:
      break;
  }
  return TRUE;
}

constexpr MessageRow kHelpRows[] = {
    {WM_INITDIALOG, OnHelpInit},
    {WM_COMMAND, OnHelpCommand},
};

constexpr MessageRow kAboutRows[] = {
    {WM_INITDIALOG, OnAboutInit},
    {WM_COMMAND, OnAboutCommand},
};

INT_PTR CALLBACK HelpBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kHelpRows, box, message, wParam, lParam);
}

INT_PTR CALLBACK AboutBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  return CallDialogTable(kAboutRows, box, message, wParam, lParam);
}

}  // namespace

void Application::Help() {
  trace("Help");
  DialogBoxParamA(GetInstanceHandle(), MAKEINTRESOURCEA(IDD_HELP), frame, HelpBoxProc, 0);
}

void Application::About() {
  trace("About");
  DialogBoxParamA(GetInstanceHandle(), MAKEINTRESOURCEA(IDD_ABOUT), frame, AboutBoxProc, 0);
}

}  // namespace corvane
