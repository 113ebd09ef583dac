// corvane-calc: the console's line evaluation on standard input and output. For every line it
// prints the line as read and its result text, exactly the console's two history rows.
// --degrees: angles in degrees; --digits: results with fifteen significant digits.
#include <iostream>
#include <string>
#include <string_view>

#include "console/console_session.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char** argv) {
  corvane::AngleUnit unit = corvane::AngleUnit::Radians;
  corvane::ResultFormat format = corvane::ResultFormat::SixDecimals;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--degrees") {
      unit = corvane::AngleUnit::Degrees;
    } else if (argument == "--digits") {
      format = corvane::ResultFormat::SignificantDigits;
    } else {
      std::cerr << "usage: corvane-calc [--degrees] [--digits] < lines\n";
      return 2;
    }
  }
#ifdef _WIN32
  // Bytes in and out as they are: "\n" stays "\n", and a CR is handled below like on Linux.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  corvane::ConsoleSession session(unit);
  std::string line;
  while (std::getline(std::cin, line)) {
    // A CR right before the LF is part of a Windows line end, not of the line.
    const bool endedByLineFeed = !std::cin.eof();
    if (endedByLineFeed && !line.empty() && line.back() == '\r') line.pop_back();
    const corvane::LineOutcome outcome = session.enterLine(line);
    std::cout << outcome.text << '\n' << corvane::ResultText(outcome, format) << '\n';
  }
  std::cout.flush();
  return std::cout ? 0 : 1;  // a lost output is not a success
}
