// The Export command: the save dialog, placed over the main window, then the canvas as a bitmap or
// a PNG picture, or the graph's vector picture as SVG or an enhanced metafile.
#include <windows.h>
#include <commdlg.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "app/win/application.h"
#include "app/win/picture_gdi.h"
#include "graph/graph_picture.h"
#include "graph/picture_file.h"
#include "settings/export_name.h"
#include "settings/save_dialog_position.h"

namespace corvane {
namespace {

// Room for the chosen name, terminator included.
constexpr std::size_t kExportNameCapacity = 265;

// The structure without the fields of later systems, which every version of the dialog accepts.
constexpr DWORD kDialogStructureSize =
    offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(OPENFILENAMEA::lpTemplateName);
static_assert(kDialogStructureSize == 76);

ScreenRect ToScreenRect(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// The owner's window rectangle, or the full-screen client area when there is no owner.
ScreenRect OwnerRect(HWND dialog) {
  RECT rect;
  const HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner && GetWindowRect(owner, &rect)) return ToScreenRect(rect);
  return {0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)};
}

// Hook of the explorer-style dialog: it runs for a child window of the dialog box, so the box is
// the hook window's parent.
UINT_PTR CALLBACK CenterSaveDialog(HWND hookWindow, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return 0;
  const HWND dialog = GetParent(hookWindow);
  RECT dialogRect;
  if (!dialog || !GetWindowRect(dialog, &dialogRect)) return 0;
  const ScreenPoint at = SaveDialogPosition(OwnerRect(dialog), ToScreenRect(dialogRect));
  SetWindowPos(dialog, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  return 0;
}

// The name chosen in the save dialog, with the chosen filter's extension added when it has none;
// none when the dialog was cancelled or failed. The dialog starts with filter, and a save leaves
// the type chosen there.
std::optional<std::string> ChooseExportFile(HWND owner, HINSTANCE instance, ExportFilter& filter) {
  std::array<char, kExportNameCapacity> name{};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = kDialogStructureSize;
  dialog.hwndOwner = owner;
  dialog.hInstance = instance;
  dialog.lpstrFilter = kExportFilterList;
  dialog.nFilterIndex = static_cast<DWORD>(filter);
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = name.size();
  dialog.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
  dialog.lpfnHook = CenterSaveDialog;
  if (!GetSaveFileNameA(&dialog)) return std::nullopt;
  filter = ExportFilterOfIndex(dialog.nFilterIndex);
  return WithFilterExtension(name.data(), name.size(), filter);
}

}  // namespace

void Application::Export() {
  trace("Export");
  const std::optional<std::string> path = ChooseExportFile(frame, GetInstanceHandle(), exportFilter);
  if (!path) return;
  const bool saved = PictureFormatOf(*path) == PictureFormat::Metafile
                         ? SaveGraphMetafile(DescribeGraph(graphState), *path)
                         : savePicture(graphState, *path);
  if (!saved)
    MessageBoxA(frame, "Error saving image", "Error", MB_OK | MB_ICONERROR);
}

}  // namespace corvane
