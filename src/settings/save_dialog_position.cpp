/*
 * Offsets a dialog from its owner's corner by the free space: 300 pixels free each way put it 150
 * right and 100 down.
 */
#include "settings/save_dialog_position.h"

namespace corvane {

ScreenPoint SaveDialogPosition(const ScreenRect& owner, const ScreenRect& dialog) {
  const int freeWidth = owner.width() - dialog.width();
  const int freeHeight = owner.height() - dialog.height();
  return {owner.left + (freeWidth > 0 ? freeWidth / 2 : 0),
          owner.top + (freeHeight > 0 ? freeHeight / 3 : 0)};
}

}  // namespace corvane
