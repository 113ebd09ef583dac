#pragma once
// A function that counts its evaluations, for the searches' bounds on work.
#include "graph/double_search.h"

namespace corvane::test {

struct Counted {
  RealFunction f;
  int calls = 0;
  RealFunction counting() {
    return [this](double x) {
      ++calls;
      return f(x);
    };
  }
};

}  // namespace corvane::test
