#pragma once
// Trace lines on standard output; nothing reads them, so writing never fails an operation.

namespace corvane {

// Writes line and a newline, flushed at once so a pipe sees it while the program runs.
void WriteTraceLine(const char* line);

}  // namespace corvane
