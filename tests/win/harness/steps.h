#pragma once
// Small sequences of user actions that many cases begin with.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/corvane_app.h"

namespace corvane::e2e {

inline long Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<long>(std::count(lines.begin(), lines.end(), line));
}

// Types the texts into the equation fields in slot order; the other slots are emptied.
bool EnterEquations(const CorvaneApp& app, const std::vector<std::string>& texts);

// Types each text into its equation field with real keys, from slot 0 on; the other fields stay.
testing::AssertionResult TypeEquations(const CorvaneApp& app, const std::vector<std::string>& texts);

// Types the start ranges (-10 to 10 for x, y and t) and the equations, then plots by the menu.
// True when the plot ran to its redraw.
bool PlotFromStartView(const CorvaneApp& app, const std::vector<std::string>& equations = {});

// Chooses a graph mode by its menu command; true once it has replotted and its item is marked.
bool ChooseMode(CorvaneApp& app, int modeCommand);

}  // namespace corvane::e2e
