#pragma once
// The recent files in the File menu: their items just above Exit, with a separator of their own
// below them, and nothing of them while the list is empty.
#include <windows.h>

#include <string>
#include <vector>

namespace corvane {

// Replaces the items shown before with one item per text, IDM_RECENT_FILE_1 onwards.
void ListRecentFiles(HMENU menuBar, const std::vector<std::string>& texts);

}  // namespace corvane
