// Writes the hostile run's equations and console lines for a range of seeds, escaped one per line.
#include <iostream>

#include "contexts.h"
#include "e2e/hostile_texts.h"

int main() {
  using corvane::regression::Escaped;
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    corvane::e2e::Random random(seed);
    std::cout << Escaped(corvane::e2e::HostileEquation(random, "x")) << '\n'
              << Escaped(corvane::e2e::HostileEquation(random, "t")) << '\n'
              << Escaped(corvane::e2e::HostileConsoleLine(random)) << '\n';
  }
  return 0;
}
