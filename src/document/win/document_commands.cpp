// The File menu's document commands, and the graph as a document: what it holds is read from the
// panel and the graph state, and put back there.
#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/panel_controls.h"
#include "document/document_graph.h"
#include "document/win/ansi_text.h"

namespace corvane {
namespace {

constexpr GraphMode kModes[] = {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar};

std::size_t ModeIndex(GraphMode mode) { return static_cast<std::size_t>(GraphModeNumber(mode)); }

EquationTexts Converted(const EquationTexts& texts, std::string (*convert)(std::string_view)) {
  EquationTexts converted;
  for (int slot = 0; slot < kEquationSlots; ++slot) converted[slot] = convert(texts[slot]);
  return converted;
}

}  // namespace

void Application::New() {
  trace("New");
  documents.New();
}

void Application::Open() {
  trace("Open");
  documents.Open();
}

void Application::Save() {
  trace("Save");
  documents.Save();
}

void Application::SaveAs() {
  trace("SaveAs");
  documents.SaveAs();
}

void Application::OpenRecent(int index) {
  trace("OpenRecent");
  documents.OpenRecent(index);
}

void Application::OpenDropped(HDROP drop) {
  trace("OpenDropped");
  documents.OpenDropped(drop);
}

void Application::Exit() {
  if (documents.MayDiscardChanges()) PostQuitMessage(0);
}

Document Application::CurrentDocument() const {
  Document document = DocumentOf(graphState, Converted(EquationFieldTexts(), Utf8FromAnsi));
  for (const GraphMode mode : kModes)
    if (mode != graphState.options.graphMode) document.modeEquations[ModeIndex(mode)] = Converted(modeEquations.of(mode), Utf8FromAnsi);
  document.variables = variablesWindow.RangedVariables();
  return document;
}

// A view of its own for Previous View, as a typed range is.
void Application::ShowDocument(const Document& document) {
  PutDocument(document);
  graphState.RememberView();
  graphState.Redraw();
}

// The options first: a change of mode empties the equation fields. The fields and the engine take
// the equations in the ANSI code page.
void Application::PutDocument(const Document& document) {
  SetOptions(document.options);
  for (const GraphMode mode : kModes)
    if (mode != document.options.graphMode) modeEquations.keep(mode, Converted(document.modeEquations[ModeIndex(mode)], AnsiFromUtf8));
  // Before the equations that may read them are checked.
  for (const RangedVariable& variable : document.variables)
    if (immediate.variables().set(variable.name, variable.value)) variablesWindow.SetRange(variable.name, variable.range);
  Document shown = document;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    shown.equations[slot] = AnsiFromUtf8(document.equations[slot]);
    SetDlgItemTextA(panel, kEquationFieldIds[slot], shown.equations[slot].c_str());
  }
  ShowDocumentIn(graphState, shown);
  ShowChips();
  RefreshVariables();
}

}  // namespace corvane
