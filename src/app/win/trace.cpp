/*
 * Puts each line out through stdio at once, ignoring write errors.
 */
#include "app/win/trace.h"

#include <cstdio>

namespace corvane {

void WriteTraceLine(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace corvane
