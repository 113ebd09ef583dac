#include "document/document_file.h"

#include <cstdio>
#include <memory>

#include "graph/atomic_file.h"

namespace corvane {

DocumentReading LoadDocumentFile(const std::string& path) {
  const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return DocumentError{0, "the file cannot be read"};
  // One byte past the limit is enough to tell a file that is too large.
  std::string bytes(kDocumentByteLimit + 1, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
  if (std::ferror(file.get())) return DocumentError{0, "the file cannot be read"};
  return ReadDocument(bytes);
}

bool SaveDocumentFile(const std::string& path, const Document& document) {
  const std::string text = DocumentText(document);
  return WriteFileWhole(path, [&](std::FILE* file) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
  });
}

}  // namespace corvane
