// The variables the equations share with the console: what follows a change of one, and the
// Variables window's menu item.
#include <string>

#include "app/win/application.h"
#include "graph/plot_check.h"
#include "resource_ids.h"

namespace corvane {
namespace {

bool AnyReads(const EquationTexts& texts, const std::string& name) {
  for (const std::string& text : texts)
    if (ReadNames(text).contains(name)) return true;
  return false;
}

}  // namespace

// Typed equations that failed for want of the new variable need no second Plot; they are taken
// without a message, as Plot would take them, and only when every one of them evaluates now.
void Application::VariableChanged(const std::string& name, bool first) {
  if (first) {
    EquationTexts texts = EquationFieldTexts();
    const GraphMode mode = graphState.options.graphMode;
    if (AnyReads(texts, name) && !CheckEquations(mode, texts, graphState.sharedVariables) &&
        texts != graphState.equationTexts) {
      graphState.equationTexts = texts;
      graphState.Replot();
      ShowGraph();
      return RefreshVariables();
    }
  }
  VariablesMoved(std::span(&name, 1));
  RefreshVariables();
}

// A document holds the variables: its caption marks the change even where no curve reads them.
void Application::VariablesMoved(std::span<const std::string> names) {
  graphState.ReplotFor(names);
  documents.RefreshCaption();
}

void Application::RefreshVariables() {
  if (!variablesWindow.IsVisible()) return;
  const EquationTexts texts = EquationFieldTexts();
  variablesWindow.Refresh(UndefinedNames(graphState.options.graphMode, texts, graphState.sharedVariables));
}

// The mark first, so that whoever sees the window change sees the mark that goes with it.
void Application::ToggleVariables() {
  const bool show = !variablesWindow.IsVisible();
  if (HMENU menu = GetMenu(frame)) CheckMenuItem(menu, IDM_VARIABLES, MF_BYCOMMAND | (show ? MF_CHECKED : MF_UNCHECKED));
  if (!show) return variablesWindow.Hide();
  variablesWindow.Show({});
  RefreshVariables();
}

}  // namespace corvane
