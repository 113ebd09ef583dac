/*
 * Builds the messages for failed opening and saving, each with the path in double quotes.
 */
#include "document/document_messages.h"

namespace corvane {
namespace {

std::string Quoted(std::string_view path) {
  std::string quoted(1, '"');
  return quoted.append(path).append(1, '"');
}

}  // namespace

// The problem is copied as given, so it must bring its own full stop, as the text of
// DescribeDocumentError does.
std::string OpenFailureText(std::string_view path, std::string_view problem) {
  return "Cannot open " + Quoted(path) + ".\n" + std::string(problem);
}

std::string MissingRecentFileText(std::string_view path) {
  return Quoted(path) + " no longer exists. It has been removed from the recent files.";
}

std::string SaveFailureText(std::string_view path) {
  return "Cannot save " + Quoted(path) + ". The file on disk was left as it was.";
}

}  // namespace corvane
