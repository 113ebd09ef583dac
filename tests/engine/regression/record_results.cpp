// Reads texts, one per line as escaped in the fixture, and writes the fixture line of each text
// that compiles. Built against the previous engine by record.sh.
#include <iostream>
#include <string>

#include "contexts.h"

int main() {
  using namespace corvane::regression;
  std::string line;
  while (std::getline(std::cin, line)) {
    const std::string text = Unescaped(line);
    if (!Compiles(text)) continue;
    std::cout << Escaped(text);
    for (std::size_t index = 0; index < kContextCount; ++index) std::cout << '\t' << Field(Outcome(text, index));
    std::cout << '\n';
  }
  return std::cout ? 0 : 1;
}
