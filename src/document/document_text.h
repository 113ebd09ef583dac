#pragma once
// The text of a document file: UTF-8, the first line "Corvane graph 1", then one "key = value" a
// line. Blank lines and lines starting with '#' are skipped, and so are keys this version does not
// know (a newer version's); a key it knows but the file leaves out keeps its default.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "document/document.h"

namespace corvane {

inline constexpr std::string_view kDocumentHeader = "Corvane graph 1";
inline constexpr std::size_t kDocumentByteLimit = std::size_t{1} << 20;

// What keeps a text from being read as a document: the line (from 1; 0 for the whole file) and
// the problem, as a sentence without its full stop.
struct DocumentError {
  int line = 0;
  std::string problem;
  bool operator==(const DocumentError&) const = default;
};

using DocumentReading = std::variant<Document, DocumentError>;

// The whole text, each line ended by CR LF.
std::string DocumentText(const Document& document);

// The document the bytes hold, or the first thing wrong with them. A UTF-8 byte order mark at the
// start is skipped; lines may end with LF or CR LF.
DocumentReading ReadDocument(std::string_view bytes);

// "Line 4: x range: the first number must be below the second." for the user.
std::string DescribeDocumentError(const DocumentError& error);

}  // namespace corvane
