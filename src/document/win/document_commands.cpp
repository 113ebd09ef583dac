// The File menu's document commands, and the graph as a document: what it holds is read from the
// panel and the graph state, and put back there.
#include "app/win/application.h"
#include "app/win/fields.h"
#include "app/win/panel_controls.h"
#include "document/document_graph.h"
#include "document/win/ansi_text.h"

namespace corvane {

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
  std::array<std::string, kEquationSlots> equations;
  for (int slot = 0; slot < kEquationSlots; ++slot)
    equations[slot] = Utf8FromAnsi(GetFieldText(panel, kEquationFieldIds[slot]));
  return DocumentOf(graphState, equations);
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
  Document shown = document;
  for (int slot = 0; slot < kEquationSlots; ++slot) {
    shown.equations[slot] = AnsiFromUtf8(document.equations[slot]);
    SetDlgItemTextA(panel, kEquationFieldIds[slot], shown.equations[slot].c_str());
  }
  ShowDocumentIn(graphState, shown);
}

}  // namespace corvane
