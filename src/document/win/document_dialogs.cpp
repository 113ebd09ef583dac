/*
 * Fills in the common file dialogs and turns their answer into a path or nothing. Each chooser
 * owns a zeroed name buffer that the shared set-up points the dialog at. The dialog writes the
 * chosen path there, and it is copied out before the buffer goes.
 */
#include "document/win/document_dialogs.h"

#include <commdlg.h>

#include <array>

namespace corvane {
namespace {

// Pairs of label and pattern, each part ended by a null; the literal's own terminator is the
// second null that ends the list.
constexpr char kOpenFilters[] = "Corvane graphs (*.corvane)\0*.corvane\0All files (*.*)\0*.*\0";
constexpr char kSaveFilters[] = "Corvane graph (*.corvane)\0*.corvane\0";
// The common dialogs' limit for the explorer style, terminator included.
using NameBuffer = std::array<char, MAX_PATH>;

// The dialog leaves the current folder alone, so relative names elsewhere keep their meaning.
OPENFILENAMEA DialogFor(HWND owner, const char* filters, const char* extension, NameBuffer& name, DWORD flags) {
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filters;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = name.size();
  dialog.lpstrDefExt = extension;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | flags;
  return dialog;
}

}  // namespace

std::optional<std::string> ChooseDocumentToOpen(HWND owner) {
  NameBuffer name{};
  OPENFILENAMEA dialog = DialogFor(owner, kOpenFilters, "corvane", name, OFN_FILEMUSTEXIST);
  if (!GetOpenFileNameA(&dialog)) return std::nullopt;
  return std::string(name.data());
}

std::optional<std::string> ChooseDocumentToSave(HWND owner, const std::optional<std::string>& current) {
  NameBuffer name{};
  // copy adds no terminator, so the zeroed buffer supplies it: a path of 259 characters fits in
  // the 260, a longer one leaves the name blank.
  if (current && current->size() < name.size()) current->copy(name.data(), current->size());
  OPENFILENAMEA dialog = DialogFor(owner, kSaveFilters, "corvane", name, OFN_OVERWRITEPROMPT);
  if (!GetSaveFileNameA(&dialog)) return std::nullopt;
  return std::string(name.data());
}

std::optional<std::string> ChooseFileToSave(HWND owner, const char* filters, const char* extension) {
  NameBuffer name{};
  OPENFILENAMEA dialog = DialogFor(owner, filters, extension, name, OFN_OVERWRITEPROMPT);
  if (!GetSaveFileNameA(&dialog)) return std::nullopt;
  return std::string(name.data());
}

}  // namespace corvane
