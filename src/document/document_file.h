#pragma once
// Document files on disk.
#include <string>

#include "document/document_text.h"

namespace corvane {

// The document in the file at path, or why it cannot be opened.
DocumentReading LoadDocumentFile(const std::string& path);

// Replaces the file at path with the document all or nothing; false when it was not written, and
// the file is then as it was.
bool SaveDocumentFile(const std::string& path, const Document& document);

}  // namespace corvane
