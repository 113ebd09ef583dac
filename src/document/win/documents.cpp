/*
 * Keeps the graph tied to a file by comparing the host's current document with a baseline copy.
 * Commands that replace the document first ask whether changes may go, then show the new one;
 * saving writes the host's current document. Both ways end by naming the document, which stores
 * the path, takes a new baseline and updates the caption. At start-up the stored paths are read
 * first, then the frame is attached, and last a file is opened.
 */
#include "document/win/documents.h"

#include <array>

#include "document/document_file.h"
#include "document/document_messages.h"
#include "document/document_name.h"
#include "document/win/ansi_text.h"
#include "document/win/document_dialogs.h"
#include "document/win/recent_menu.h"
#include "settings/preference_names.h"
#include "settings/win/registry_key.h"

namespace corvane {
namespace {

constexpr std::size_t kStoredPathBytes = MAX_PATH;

std::optional<std::string> StoredPath(const StoredData& data) { return StoredTextUpTo(data, MAX_PATH - 1); }

bool IsFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The path from the current folder, as the recent files and the caption need it.
std::string FullPath(const std::string& path) {
  std::array<char, MAX_PATH> full{};
  const DWORD length = GetFullPathNameA(path.c_str(), full.size(), full.data(), nullptr);
  // A path that doesn't fit makes the call return the size needed, for instance 300 against 260,
  // and a failure returns 0; either way the path stays as given.
  return length > 0 && length < full.size() ? std::string(full.data(), length) : path;
}

void Warn(HWND owner, const std::string& text) { MessageBoxA(owner, text.c_str(), "Error", MB_OK | MB_ICONWARNING); }

}  // namespace

void Documents::ReadStored(RegistryKey& registryKey) {
  std::vector<std::string> stored;
  for (int n = 1; n <= RecentFiles::kCapacity; ++n)
    stored.push_back(registryKey.ReadData(RecentFileValueName(n).c_str(), kStoredPathBytes, StoredPath).value_or(""));
  recent_ = RecentFiles(stored);
  lastDocument_ = registryKey.ReadData(kLastDocumentValue, kStoredPathBytes, StoredPath);
  // An empty text is what WriteStored leaves for an untitled document, so it counts as no
  // document.
  if (lastDocument_ && lastDocument_->empty()) lastDocument_.reset();
}

void Documents::WriteStored(RegistryKey& registryKey) const {
  for (int n = 1; n <= RecentFiles::kCapacity; ++n) {
    const std::size_t index = std::size_t(n - 1);
    // Unused places are overwritten with an empty text: with two paths, n = 3 gives index 2 and
    // clears what an earlier run left there.
    registryKey.WriteData(RecentFileValueName(n).c_str(),
                          StoredText(index < recent_.paths().size() ? recent_.paths()[index] : ""));
  }
  registryKey.WriteData(kLastDocumentValue, StoredText(path_.value_or("")));
}

void Documents::Attach(HWND frame, const char* productName) {
  // Set first, since ShowRecentFiles and RefreshCaption do nothing without a frame.
  frame_ = frame;
  productName_ = productName;
  baseline_ = host_.CurrentDocument();  // the untitled work kept from the last run
  DragAcceptFiles(frame_, TRUE);
  ShowRecentFiles();
  RefreshCaption();
}

void Documents::OpenAtStart(const std::optional<std::string>& commandLineFile) {
  if (commandLineFile) OpenFile(FullPath(*commandLineFile));
  else if (lastDocument_ && IsFile(*lastDocument_)) OpenFile(*lastDocument_);
}

void Documents::New() {
  if (!MayDiscardChanges()) return;
  host_.ShowDocument(Document{});
  Name(std::nullopt);
}

void Documents::Open() {
  if (!MayDiscardChanges()) return;
  if (const std::optional<std::string> path = ChooseDocumentToOpen(frame_)) OpenFile(*path);
}

bool Documents::Save() { return path_ ? SaveTo(*path_) : SaveAs(); }

bool Documents::SaveAs() {
  const std::optional<std::string> path = ChooseDocumentToSave(frame_, path_);
  return path && SaveTo(*path);
}

void Documents::OpenRecent(int index) {
  if (index < 0 || std::size_t(index) >= recent_.paths().size()) return;
  // A copy, because Remove and the Add reached through OpenFile work on the list it comes from.
  const std::string path = recent_.paths()[std::size_t(index)];
  // Checked before the question about changes, so nobody gives up work for a file that is gone.
  if (!IsFile(path)) {
    recent_.Remove(path);
    ShowRecentFiles();
    Warn(frame_, MissingRecentFileText(path));
    return;
  }
  if (MayDiscardChanges()) OpenFile(path);
}

void Documents::OpenDropped(HDROP drop) {
  // Holds its own copy of the name, since DragFinish frees the drop's memory before the file is
  // opened.
  std::optional<std::string> dropped;
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count && !dropped; ++i) {
    std::array<char, MAX_PATH> name{};
    const UINT length = DragQueryFileA(drop, i, name.data(), name.size());
    const std::string path(name.data(), length);
    if (HasDocumentExtension(path)) dropped = path;
  }
  // The shell waits for this before the drop ends, so it comes before any question or box.
  DragFinish(drop);
  if (dropped && MayDiscardChanges()) OpenFile(*dropped);
}

bool Documents::MayDiscardChanges() {
  if (!path_ || !Changed()) return true;
  switch (MessageBoxA(frame_, SaveChangesQuestion(*path_).c_str(), productName_.c_str(),
                      MB_YESNOCANCEL | MB_ICONWARNING)) {
    // A failed save gives false, so the caller keeps the document.
    case IDYES: return Save();
    case IDNO: return true;
    // Cancel, and also a box that could not be shown (0).
    default: return false;
  }
}

void Documents::RefreshCaption() {
  if (!frame_) return;
  const std::string caption = FrameCaption(path_, Changed(), productName_);
  std::array<char, 512> shown{};
  GetWindowTextA(frame_, shown.data(), shown.size());
  if (caption != shown.data()) SetWindowTextA(frame_, caption.c_str());
}

bool Documents::OpenFile(const std::string& path) {
  const DocumentReading reading = LoadDocumentFile(path);
  if (const auto* error = std::get_if<DocumentError>(&reading)) {
    Warn(frame_, OpenFailureText(path, AnsiFromUtf8(DescribeDocumentError(*error))));
    return false;
  }
  host_.ShowDocument(std::get<Document>(reading));
  // After ShowDocument, because the baseline is read back from the host; named earlier, the old
  // graph would become the baseline and the new one count as changed.
  Name(path);
  return true;
}

bool Documents::SaveTo(const std::string& path) {
  // A failure leaves path and baseline as they were, so the changes still count as unsaved.
  if (!SaveDocumentFile(path, host_.CurrentDocument())) {
    MessageBoxA(frame_, SaveFailureText(path).c_str(), "Error", MB_OK | MB_ICONERROR);
    return false;
  }
  Name(path);
  return true;
}

// The baseline is the document as shown, which the panel may have changed in passing (a character
// the ANSI code page lacks), so that a document just opened never counts as changed.
void Documents::Name(const std::optional<std::string>& path) {
  path_ = path;
  baseline_ = host_.CurrentDocument();
  if (path_) {
    recent_.Add(*path_);
    ShowRecentFiles();
  }
  RefreshCaption();
}

void Documents::ShowRecentFiles() {
  if (frame_) ListRecentFiles(GetMenu(frame_), RecentFileMenuTexts(recent_.paths()));
}

}  // namespace corvane
