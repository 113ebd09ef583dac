#pragma once
// The Export command as a user runs it: the menu, a name typed into the save dialog, Save.
#include <string>

#include <gtest/gtest.h>

#include "harness/corvane_app.h"

namespace corvane::e2e {

// Exports the graph under path and waits until the program has written it.
testing::AssertionResult ExportGraphAs(const CorvaneApp& app, const std::string& path);

}  // namespace corvane::e2e
