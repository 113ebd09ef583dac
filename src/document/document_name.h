#pragma once
// How a document is named to the user: in the frame's caption, in questions and in the File
// menu's list of recent files.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

inline constexpr std::string_view kDocumentExtension = ".corvane";

// True for a name that ends in .corvane, in any case, after something.
bool HasDocumentExtension(std::string_view path);

// The file's name without its folder and without the extension .corvane.
std::string DocumentName(std::string_view path);

// The document's name as a title: DocumentName, "Untitled" for a document never saved.
std::string DocumentTitle(const std::optional<std::string>& path);

// "sine waves - Corvane", "Untitled - Corvane" for a document never saved, with an asterisk in
// front when it has changed since it was opened or saved.
std::string FrameCaption(const std::optional<std::string>& path, bool changed, std::string_view productName);

// "Save changes to sine waves?"
std::string SaveChangesQuestion(std::string_view path);

// True when both name the same file on Windows: letters in any case, either slash.
bool SamePath(std::string_view a, std::string_view b);

// The recent files' menu items, most recent first: "&1 sine waves" ... with each '&' of a name
// doubled; a name that two files share is followed by its folder.
std::vector<std::string> RecentFileMenuTexts(const std::vector<std::string>& paths);

}  // namespace corvane
