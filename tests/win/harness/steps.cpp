/*
 * Drives the program through common opening actions and reports whether they took effect. Plotting
 * and mode changes run inside traceOf, and exactly one "Replot" line in the trace counts as
 * success.
 */
#include "harness/steps.h"

#include "harness/ids.h"

namespace corvane::e2e {

bool EnterEquations(const CorvaneApp& app, const std::vector<std::string>& texts) {
  // More texts than slots makes the result false, though the slots are still filled.
  bool entered = texts.size() <= field::kEquations.size();
  // setText stands before && entered, so a failed slot does not keep the later ones from being
  // set.
  for (std::size_t slot = 0; slot < field::kEquations.size(); ++slot)
    entered = app.setText(field::kEquations[slot], slot < texts.size() ? texts[slot] : "") && entered;
  return entered;
}

testing::AssertionResult TypeEquations(const CorvaneApp& app, const std::vector<std::string>& texts) {
  for (std::size_t slot = 0; slot < texts.size(); ++slot) {
    const int field = field::kEquations[slot];
    // Clears, focuses, types, then waits for the text to appear; the first failing step ends the
    // run.
    if (!app.setText(field, "") || !app.clickControl(field) || !app.typeText(texts[slot]) ||
        !app.waitForText(field, texts[slot]))
      return testing::AssertionFailure() << "typing " << texts[slot] << " shows " << app.text(field);
  }
  return testing::AssertionSuccess();
}

bool PlotFromStartView(const CorvaneApp& app, const std::vector<std::string>& equations) {
  bool entered = EnterEquations(app, equations);
  // Only what a user can type into: the t fields are disabled in the rectangular mode.
  for (int id : {field::kXMin, field::kYMin, field::kTStart})
    if (app.enabled(id)) entered = app.setText(id, "-10") && entered;
  for (int id : {field::kXMax, field::kYMax, field::kTStop})
    if (app.enabled(id)) entered = app.setText(id, "10") && entered;
  const auto lines = app.traceOf([&] { app.menu(menu::kPlot); });
  return entered && Count(lines, "Replot") == 1;
}

bool ChooseMode(CorvaneApp& app, int modeCommand) {
  const auto lines = app.traceOf([&] { app.menu(modeCommand); });
  // Both are required: one redraw and the mark on the chosen item.
  return Count(lines, "Replot") == 1 && app.menuChecked(modeCommand);
}

}  // namespace corvane::e2e
