// A window's normal rectangle kept in the preferences and brought back on screen. The system
// reports it relative to the work area; it is stored so, and converted for the move.
#include "settings/win/registry_key.h"

#include "app/win/work_area.h"
#include "settings/preference_names.h"
#include "settings/window_placement_rules.h"

namespace corvane {
namespace {

// The restored position as the system reports it, also while minimized or maximized.
std::optional<RECT> NormalRectangle(HWND window) {
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement fails unless length holds the structure's size before the call.
  placement.length = sizeof placement;
  if (!GetWindowPlacement(window, &placement)) return std::nullopt;
  return placement.rcNormalPosition;
}

std::optional<ScreenRect> WorkArea() {
  const std::optional<RECT> area = QueryWorkArea();
  if (!area) return std::nullopt;
  return ScreenRect{area->left, area->top, area->right, area->bottom};
}

}  // namespace

// Position and size are saved independently of each other. When the placement cannot be queried
// nothing is written, so values stored earlier stay as they are.
void RegistryKey::SaveWindowPlacement(const char* baseName, HWND window, bool withPosition, bool withSize) {
  const auto normal = NormalRectangle(window);
  if (!normal) return;
  if (withPosition) {
    WriteNumber(PlacementValueName(baseName, PlacementPart::Left).c_str(), normal->left);
    WriteNumber(PlacementValueName(baseName, PlacementPart::Top).c_str(), normal->top);
  }
  if (withSize) {
    // The extent is stored, not the far edge, so a size can be restored without its position: left
    // 100 and right 500 store 400.
    WriteNumber(PlacementValueName(baseName, PlacementPart::Width).c_str(), normal->right - normal->left);
    WriteNumber(PlacementValueName(baseName, PlacementPart::Height).c_str(), normal->bottom - normal->top);
  }
}

void RegistryKey::RestoreWindowPlacement(const char* baseName, HWND window, bool withPosition,
                                         bool withSize, const std::optional<RECT>& fallback) {
  // A given fallback takes precedence over the window's present rectangle; with neither there is
  // nothing to start from and the window is left alone.
  const auto normal = fallback ? fallback : NormalRectangle(window);
  if (!normal) return;
  std::int32_t x = normal->left;
  std::int32_t y = normal->top;
  std::int32_t width = normal->right - normal->left;
  std::int32_t height = normal->bottom - normal->top;
  // Moving and sizing both start out suppressed, and each branch below lifts its own flag once its
  // values are ready.
  UINT flags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER;
  if (withPosition) {
    ReadNumber(PlacementValueName(baseName, PlacementPart::Left).c_str(), x, x);
    ReadNumber(PlacementValueName(baseName, PlacementPart::Top).c_str(), y, y);
    // Up to here x and y are relative to the work area, whether stored or not. Without
    // withPosition they stay unconverted, which does no harm because SWP_NOMOVE makes SetWindowPos
    // ignore them.
    const ScreenPoint onScreen = RestoredWindowPosition(x, y, WorkArea());
    x = onScreen.x;
    y = onScreen.y;
    flags &= ~SWP_NOMOVE;
  }
  if (withSize) {
    ReadNumber(PlacementValueName(baseName, PlacementPart::Width).c_str(), width, width);
    ReadNumber(PlacementValueName(baseName, PlacementPart::Height).c_str(), height, height);
    // Clamping follows the read, so a stored width of 0 or less becomes the minimum too.
    width = ClampWindowExtent(width);
    height = ClampWindowExtent(height);
    flags &= ~SWP_NOSIZE;
  }
  SetWindowPos(window, nullptr, x, y, width, height, flags);
}

}  // namespace corvane
