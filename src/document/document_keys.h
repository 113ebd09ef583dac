#pragma once
// The keys of a document file, in the order the writer writes them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "document/value_texts.h"

namespace corvane {

struct DocumentKey {
  std::string name;  // as the file spells it: "x range", "equation 1"
  // The value's text; an empty text leaves the key out of the file (it then reads as its default).
  std::function<std::string(const Document&)> write;
  std::function<Problem(std::string_view text, Document&)> read;
};

const std::vector<DocumentKey>& DocumentKeys();

}  // namespace corvane
