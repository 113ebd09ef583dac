#pragma once
// Commands that open the system's file dialogs, as a user runs them: the command, a name typed
// into the dialog, its OK button.
#include <windows.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "harness/corvane_app.h"

namespace corvane::e2e {

// Runs command, types path into the open or save dialog it shows (owned by the frame, or by owner)
// and presses Open or Save; waits until the dialog has gone and the program takes messages again.
testing::AssertionResult AnswerFileDialog(const CorvaneApp& app, const std::function<void()>& command,
                                          const std::string& path, HWND owner = nullptr);

// Exports the graph under path and waits until the program has written it.
testing::AssertionResult ExportGraphAs(const CorvaneApp& app, const std::string& path);

}  // namespace corvane::e2e
