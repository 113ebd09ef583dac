// The Help and About boxes of the Help menu, both modal and owned by the frame.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>

#include "app/win/application.h"
#include "app/win/command_table.h"
#include "app/win/message_table.h"
#include "help_about_ids.h"
#include "text/help_columns.h"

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

// The language summary's names are padded to column 15 with spaces; the keys line up with them.
constexpr std::size_t kHelpColumn = 15;

std::string HelpText() { return LoadHelpText() + FormatHelpSections(KeyHelpSections(), kHelpColumn); }

// The Help box is modal, so there is one at a time; its columns need a fixed-pitch font of the
// dialog font's height.
std::unique_ptr<std::remove_pointer_t<HFONT>, decltype(&DeleteObject)> helpFont{nullptr, DeleteObject};

void UseFixedPitchFont(HWND box, HWND field) {
  LOGFONTA font{};
  const auto dialogFont = reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0));
  if (!dialogFont || !GetObjectA(dialogFont, sizeof font, &font)) return;
  LOGFONTA fixed{};
  fixed.lfHeight = font.lfHeight;
  fixed.lfCharSet = DEFAULT_CHARSET;
  fixed.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynA(fixed.lfFaceName, "Courier New", LF_FACESIZE);
  helpFont.reset(CreateFontIndirectA(&fixed));
  if (helpFont) SendMessageA(field, WM_SETFONT, reinterpret_cast<WPARAM>(helpFont.get()), FALSE);
}

std::string MakerPage() { return std::string("https://") + GetApplication().WebAddress() + "/"; }

LRESULT OnHelpInit(HWND box, WPARAM, LPARAM) {
  UseFixedPitchFont(box, GetDlgItem(box, IDC_HELP_TEXT));
  SetDlgItemTextA(box, IDC_HELP_TEXT, HelpText().c_str());
  return TRUE;
}

// The field is gone by now, so its font may go too.
LRESULT OnHelpDestroy(HWND, WPARAM, LPARAM) {
  helpFont.reset();
  return FALSE;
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
    {WM_NCDESTROY, OnHelpDestroy},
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
