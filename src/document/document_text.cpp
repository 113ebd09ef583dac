/*
 * Turns a Document into the text of its file and back, both driven by the table from DocumentKeys.
 * Writing walks the table in order; reading checks the size, the header and then line after line,
 * and looks each key up in the table. Reading stops at the first problem and fills a local
 * Document, so the caller gets either a whole document or an error.
 */
#include "document/document_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "document/document_keys.h"
#include "document/text_rules.h"

namespace corvane {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kVersionlessHeader = "Corvane graph ";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The lines without their LF or CR LF; a last line without an ending counts, an empty one does not.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into text, so its bytes must outlive them.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a line feed, find gives npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Steps over the line feed too, but not past the end when the last line has none.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

bool IsVersionNumber(std::string_view text) {
  // Ten digits or more are no version number, so such a header is reported as not a Corvane graph.
  return !text.empty() && text.size() <= 9 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<DocumentError> HeaderProblem(std::string_view line) {
  line = Trimmed(line);
  // Must come first: the current header also fits the form tested next and would be refused as
  // another version.
  if (line == kDocumentHeader) return std::nullopt;
  if (line.starts_with(kVersionlessHeader) && IsVersionNumber(line.substr(kVersionlessHeader.size()))) {
    return DocumentError{1, "this is a Corvane graph of version " + std::string(line.substr(kVersionlessHeader.size())) +
                                ", which this version of Corvane cannot read"};
  }
  return DocumentError{1, "this is not a Corvane graph"};
}

}  // namespace

std::string DocumentText(const Document& document) {
  std::string text(kDocumentHeader);
  text += "\r\n";
  for (const DocumentKey& key : DocumentKeys()) {
    const std::string value = key.write(document);
    if (!value.empty()) text += key.name + " = " + value + "\r\n";
  }
  return text;
}

DocumentReading ReadDocument(std::string_view bytes) {
  if (bytes.size() > kDocumentByteLimit) return DocumentError{0, "the file is larger than 1 MiB"};
  // Left in place, the mark would become part of the first line and the header would not match.
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  const std::vector<std::string_view> lines = Lines(bytes);
  if (lines.empty()) return DocumentError{0, "the file is empty"};
  if (std::optional<DocumentError> problem = HeaderProblem(lines[0])) return *problem;

  const std::vector<DocumentKey>& keys = DocumentKeys();
  std::vector<bool> seen(keys.size());
  // Starts with the defaults, which is what keys left out of the file keep.
  Document document;
  for (std::size_t index = 1; index < lines.size(); ++index) {
    const int number = static_cast<int>(index + 1);
    const std::string_view line = lines[index];
    // Checked before comments are skipped, so these must be clean text too. The value readers
    // count and cut characters and need well-formed UTF-8.
    if (!IsUtf8(line)) return DocumentError{number, "this line is not UTF-8 text"};
    if (std::any_of(line.begin(), line.end(), IsControlCharacter)) return DocumentError{number, "this line holds a control character"};
    const std::string_view content = Trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    // Only the first '=' divides the line: "equation 1 = y = 2" gives the value "y = 2".
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return DocumentError{number, "this line is not of the form key = value"};
    const std::string_view name = Trimmed(content.substr(0, equals));
    const auto key = std::find_if(keys.begin(), keys.end(), [&](const DocumentKey& k) { return k.name == name; });
    if (key == keys.end()) continue;
    const std::size_t keyIndex = static_cast<std::size_t>(key - keys.begin());
    // Tracked by key and not by value, so repeating a key is an error even with the same value.
    if (seen[keyIndex]) return DocumentError{number, key->name + " is given a second time"};
    seen[keyIndex] = true;
    if (Problem problem = key->read(Trimmed(content.substr(equals + 1)), document))
      return DocumentError{number, key->name + ": " + *problem};
  }
  return document;
}

std::string DescribeDocumentError(const DocumentError& error) {
  if (error.line > 0) return "Line " + std::to_string(error.line) + ": " + error.problem + ".";
  std::string sentence = error.problem + ".";
  // std::toupper needs a value in the range of unsigned char. The full stop added above ensures
  // that there is a first character.
  sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
  return sentence;
}

}  // namespace corvane
