/*
 * Rebuilds the recent files in the File menu, found as the first popup that holds Exit, by taking
 * the old items out and inserting the new ones at Exit's position.
 */
#include "document/win/recent_menu.h"

#include "resource_ids.h"

namespace corvane {
namespace {

// The position of the item with that command in menu, or -1.
int PositionOf(HMENU menu, UINT command) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position)
    if (GetMenuItemID(menu, position) == command) return position;
  return -1;
}

HMENU FileMenu(HMENU menuBar) {
  const int count = GetMenuItemCount(menuBar);
  for (int position = 0; position < count; ++position) {
    HMENU popup = GetSubMenu(menuBar, position);
    if (popup && PositionOf(popup, IDM_EXIT) >= 0) return popup;
  }
  return nullptr;
}

// The items and, where they were, the separator that followed them.
void RemoveRecentFiles(HMENU fileMenu) {
  const int first = PositionOf(fileMenu, IDM_RECENT_FILE_1);
  if (first < 0) return;
  for (UINT command = IDM_RECENT_FILE_1; command <= IDM_RECENT_FILE_4; ++command)
    DeleteMenu(fileMenu, command, MF_BYCOMMAND);
  // With the items gone, the separator has moved up into the first one's position: items at 5 to 8
  // and a separator at 9 leave it at 5.
  DeleteMenu(fileMenu, first, MF_BYPOSITION);
}

}  // namespace

void ListRecentFiles(HMENU menuBar, const std::vector<std::string>& texts) {
  HMENU fileMenu = FileMenu(menuBar);
  if (!fileMenu) return;
  RemoveRecentFiles(fileMenu);
  if (texts.empty()) return;
  const int exit = PositionOf(fileMenu, IDM_EXIT);
  // Inserted first, then pushed down by the items: with Exit at 6 and two texts, the items take 6
  // and 7, the separator 8 and Exit 9.
  InsertMenuA(fileMenu, exit, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    InsertMenuA(fileMenu, exit + int(i), MF_BYPOSITION | MF_STRING, IDM_RECENT_FILE_1 + i, texts[i].c_str());
  }
}

}  // namespace corvane
