#pragma once
// A warning the user must acknowledge: modal, OK only, owned by the given window.
#include <windows.h>

#include "graph/plot_check.h"

namespace corvane {

void ShowWarning(HWND owner, const UserMessage& message);

}  // namespace corvane
