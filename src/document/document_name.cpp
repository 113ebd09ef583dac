/*
 * Derives the names shown to the user from paths by their text alone, without looking at the disk.
 * Caption, question and menu all take the name from DocumentName, and each comparison goes through
 * SameText, so extensions, paths and shared names follow one rule of equality.
 */
#include "document/document_name.h"

#include <algorithm>

namespace corvane {
namespace {

// Folds the ASCII letters only; other bytes pass unchanged.
char Folded(char c) {
  if (c == '/') return '\\';
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Folded(x) == Folded(y); });
}

// Where the file's own name starts: after the last slash.
std::size_t NameStart(std::string_view path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The folder without its closing slash.
std::string_view Folder(std::string_view path) {
  // "C:\plots\a.corvane" has its name at 9, so the folder is the first 8 characters, "C:\plots";
  // without a slash the start is 0 and the folder is empty.
  const std::size_t start = NameStart(path);
  return path.substr(0, start > 0 ? start - 1 : 0);
}

// In a Windows menu a single '&' marks the access key; two show one.
std::string WithDoubledAmpersands(std::string_view text) {
  std::string doubled;
  for (const char c : text) {
    doubled += c;
    if (c == '&') doubled += '&';
  }
  return doubled;
}

}  // namespace

bool HasDocumentExtension(std::string_view path) {
  // Strictly longer, so a file called just ".corvane" keeps that as its name instead of showing an
  // empty one.
  return path.size() > kDocumentExtension.size() &&
         SameText(path.substr(path.size() - kDocumentExtension.size()), kDocumentExtension);
}

std::string DocumentName(std::string_view path) {
  std::string_view name = path.substr(NameStart(path));
  if (HasDocumentExtension(name)) name.remove_suffix(kDocumentExtension.size());
  return std::string(name);
}

std::string DocumentTitle(const std::optional<std::string>& path) { return path ? DocumentName(*path) : "Untitled"; }

std::string FrameCaption(const std::optional<std::string>& path, bool changed, std::string_view productName) {
  std::string caption = changed ? "*" : "";
  caption.append(DocumentTitle(path)).append(" - ").append(productName);
  return caption;
}

std::string SaveChangesQuestion(std::string_view path) { return "Save changes to " + DocumentName(path) + "?"; }

bool SamePath(std::string_view a, std::string_view b) { return SameText(a, b); }

std::vector<std::string> RecentFileMenuTexts(const std::vector<std::string>& paths) {
  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(DocumentName(path));
  // The names are complete before this loop, because each entry is compared with all the others.
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string shown = names[i];
    // The count includes the entry itself, so only more than one means a shared name.
    const bool shared = std::count_if(names.begin(), names.end(), [&](const std::string& name) {
                          return SameText(name, names[i]);
                        }) > 1;
    if (shared) shown += " (" + std::string(Folder(paths[i])) + ")";
    std::string text = "&";
    // This '&' stays single to make the number the access key; the doubling comes after the folder
    // is added, so it covers the folder's ampersands too.
    text.append(std::to_string(i + 1)).append(" ").append(WithDoubledAmpersands(shown));
    texts.push_back(text);
  }
  return texts;
}

}  // namespace corvane
