#pragma once
// The document the graph belongs to: its file (none while untitled), whether it changed since it
// was opened or saved, the commands that open and save files, and the recent files. Untitled work
// is kept between runs by the view kept in the registry, so only a named document asks before its
// changes are lost.
#include <windows.h>
#include <shellapi.h>

#include <optional>
#include <string>

#include "document/document.h"
#include "document/document_name.h"
#include "document/recent_files.h"

namespace corvane {

class RegistryKey;

// What the documents need of the program.
class DocumentHost {
 public:
  virtual ~DocumentHost() = default;
  // The graph as it is, with the equations as their fields show them.
  virtual Document CurrentDocument() const = 0;
  // Puts the document into the panel and the graph and draws it.
  virtual void ShowDocument(const Document& document) = 0;
};

class Documents {
 public:
  explicit Documents(DocumentHost& host) : host_(host) {}

  // Reads the recent files and the last document; writes them back.
  void ReadStored(RegistryKey& registryKey);
  void WriteStored(RegistryKey& registryKey) const;

  // Takes the frame whose caption and File menu show the documents, once the untitled work of the
  // last run is shown.
  void Attach(HWND frame, const char* productName);
  // At the end of start-up: the file given on the command line, else the last document when it
  // still exists. Paths are taken relative to the current folder.
  void OpenAtStart(const std::optional<std::string>& commandLineFile);

  // The File menu's commands.
  void New();
  void Open();
  bool Save();
  bool SaveAs();
  void OpenRecent(int index);
  // The first .corvane file of a drop on the frame; the drop is finished in any case.
  void OpenDropped(HDROP drop);

  // True when the changes of a named document may go: none were made, or the user answered No,
  // or Yes and the save worked. False for Cancel.
  bool MayDiscardChanges();

  // The caption follows the graph: called whenever what the document holds may have changed.
  void RefreshCaption();
  // The document's name, "Untitled" until it is saved: the printed page's title.
  std::string Title() const { return DocumentTitle(path_); }

 private:
  bool Changed() const { return host_.CurrentDocument() != baseline_; }
  // Shows the file's document and names it, or says what is wrong with the file and changes nothing.
  bool OpenFile(const std::string& path);
  bool SaveTo(const std::string& path);
  // The document shown is path's (none: untitled) as it is now.
  void Name(const std::optional<std::string>& path);
  void ShowRecentFiles();

  DocumentHost& host_;
  HWND frame_ = nullptr;
  std::string productName_;
  std::optional<std::string> path_;
  Document baseline_;  // the document as it was opened or saved
  RecentFiles recent_;
  std::optional<std::string> lastDocument_;  // as stored by the last run
};

}  // namespace corvane
