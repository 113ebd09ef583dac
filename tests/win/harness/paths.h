#pragma once
#include <string>

namespace corvane::e2e {

// corvane.exe: $CORVANE_EXE, else the one beside this test program.
std::string ProgramPath();
// A file beside this test program (the menu probe DLL).
std::string BesideTestProgram(const std::string& fileName);
// Where pictures for a person to look at go: $CORVANE_SCREENSHOTS, else <build>/screenshots.
std::string ScreenshotPath(const std::string& fileName);

}  // namespace corvane::e2e
