// Documents as a user meets them: Save As, Save, New and Open with the caption and its asterisk,
// the question before a named document's changes are lost, the recent files, a document given
// on the command line or dropped on the frame, the last document at the next start, and files
// that cannot be opened.
#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document/document_graph.h"
#include "document/document_messages.h"
#include "document/document_name.h"
#include "engine/builtins.h"
#include "graph/shared_variables.h"
#include "e2e/console_window.h"
#include "e2e/file_dialog_steps.h"
#include "e2e/owned_dialog.h"
#include "e2e/scratch_folder.h"
#include "e2e/stored_preferences.h"
#include "harness/core_view.h"
#include "harness/corvane_app.h"
#include "harness/ids.h"
#include "harness/preferences.h"
#include "harness/steps.h"
#include "harness/wait.h"
#include "text/field_rules.h"

namespace corvane::e2e {
namespace {

using Equations = std::array<std::string, kEquationSlots>;

constexpr const char* kQuestionCaption = "Corvane";
constexpr const char* kErrorCaption = "Error";
constexpr int kFileTypeList = 1136;  // in the open and save dialogs

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// The panel shows the document's equations and ranges, the graph its picture.
testing::AssertionResult ShowsDocument(const CorvaneApp& app, const Document& document) {
  for (std::size_t slot = 0; slot < document.equations.size(); ++slot)
    if (!app.waitForText(field::kEquations[slot], document.equations[slot]))
      return testing::AssertionFailure() << "equation " << slot + 1 << " shows \"" << app.text(field::kEquations[slot])
                                         << "\", not \"" << document.equations[slot] << '"';
  const std::pair<int, double> ranges[] = {{field::kXMin, document.x.low},   {field::kXMax, document.x.high},
                                           {field::kYMin, document.y.low},   {field::kYMax, document.y.high},
                                           {field::kTStart, document.t.low}, {field::kTStop, document.t.high}};
  for (const auto& [id, value] : ranges)
    if (app.text(id) != FieldNumberText(value))
      return testing::AssertionFailure() << "field " << id << " shows " << app.text(id) << ", not " << FieldNumberText(value);
  CoreView core(app.graphSize());
  ShowDocumentIn(core.graph(), document);
  return app.graphShows(core.render());
}

Document WithEquations(const Equations& equations) {
  Document document;
  document.equations = equations;
  return document;
}

// The text of the file is exactly what the core writes for the document.
testing::AssertionResult Holds(const std::string& path, const Document& document) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) return testing::AssertionFailure() << "no file " << path;
  if (*bytes != DocumentText(document)) return testing::AssertionFailure() << path << " holds\n" << *bytes;
  return testing::AssertionSuccess();
}

// Waits for the box with that caption; true when it says text.
testing::AssertionResult ShowsBox(const CorvaneApp& app, const std::string& caption, const std::string& text,
                                  std::optional<MessageBoxWindow>& box) {
  box = app.waitForMessageBox(caption);
  if (!box) return testing::AssertionFailure() << "no box \"" << caption << '"';
  if (box->text() != text) return testing::AssertionFailure() << "the box says \"" << box->text() << '"';
  return testing::AssertionSuccess();
}

// The recent files' items as the File menu shows them, most recent first.
std::vector<std::string> RecentItems(CorvaneApp& app) {
  std::vector<std::string> items;
  for (int id : menu::kRecentFiles)
    if (const std::optional<std::string> text = app.menuText(id)) items.push_back(*text);
  return items;
}

bool Exits(const CorvaneApp& app) {
  const std::optional<DWORD> code = app.waitForExit();
  return code && *code == 0;
}

class Documents : public WithoutStoredPreferences {
 protected:
  void SetUp() override {
    WithoutStoredPreferences::SetUp();
    ASSERT_TRUE(folder_.created());
  }
  std::string file(const std::string& name) const { return folder_ / name; }
  std::string saved(const std::string& name, const Document& document) const {
    const std::string path = file(name);
    EXPECT_TRUE(SaveDocumentFile(path, document)) << path;
    return path;
  }

  ScratchFolder folder_;
};

TEST_F(Documents, SaveAsSaveNewAndOpenWithTheCaptionAndItsAsterisk) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.waitForCaption("Untitled - Corvane"));
  const Equations typed{"sin(x)", "x/2"};
  ASSERT_TRUE(PlotFromStartView(app, {"sin(x)", "x/2"}));
  EXPECT_TRUE(app.waitForCaption("*Untitled - Corvane"));

  // Save of an untitled graph asks for a name; cancelled, nothing changes.
  app.pressKey('S', {VK_CONTROL});
  HWND dialog = WaitForOwnedDialog(app, kFileTypeList);
  ASSERT_NE(dialog, nullptr) << "Ctrl+S shows no save dialog";
  PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(WaitUntilClosed(dialog));
  EXPECT_EQ(app.caption(), "*Untitled - Corvane");

  // The dialog adds the extension to a name without one.
  const std::string path = file("sine waves.corvane");
  ASSERT_TRUE(AnswerFileDialog(app, [&] { app.menu(menu::kSaveAs); }, file("sine waves")));
  EXPECT_TRUE(app.waitForCaption("sine waves - Corvane"));
  CoreView core(app.graphSize());
  EXPECT_TRUE(Holds(path, DocumentOf(core.graph(), typed)));

  // A change shows in the caption; Ctrl+S saves it under the same name.
  app.traceOf([&] { app.menu(menu::kZoomIn); });
  core.graph().ZoomIn();
  EXPECT_TRUE(app.waitForCaption("*sine waves - Corvane"));
  app.traceOf([&] { app.pressKey('S', {VK_CONTROL}); });
  EXPECT_TRUE(app.waitForCaption("sine waves - Corvane"));
  const Document zoomed = DocumentOf(core.graph(), typed);
  EXPECT_TRUE(Holds(path, zoomed));

  // An equation typed and not plotted is a change of the document; typed back, it is none.
  ASSERT_TRUE(app.clickControl(field::kEquations[1]));
  ASSERT_TRUE(app.typeText("+1"));
  EXPECT_TRUE(app.waitForCaption("*sine waves - Corvane"));
  ASSERT_TRUE(app.pressKey(VK_BACK) && app.pressKey(VK_BACK));
  EXPECT_TRUE(app.waitForCaption("sine waves - Corvane"));

  // New asks nothing of a saved document and shows the graph of a first run.
  app.traceOf([&] { app.pressKey('N', {VK_CONTROL}); });
  EXPECT_TRUE(app.waitForCaption("Untitled - Corvane"));
  EXPECT_TRUE(app.openMessageBoxes().empty());
  EXPECT_TRUE(ShowsDocument(app, Document{}));

  // Open brings the saved document back to the bit: saved again unchanged, the file stays the same.
  ASSERT_TRUE(AnswerFileDialog(app, [&] { app.pressKey('O', {VK_CONTROL}); }, path));
  EXPECT_TRUE(app.waitForCaption("sine waves - Corvane"));
  EXPECT_TRUE(ShowsDocument(app, zoomed));
  ASSERT_TRUE(DeleteFileA(path.c_str()));
  app.traceOf([&] { app.menu(menu::kSave); });
  EXPECT_TRUE(Holds(path, zoomed));
  EXPECT_EQ(RecentItems(app), std::vector<std::string>{"&1 sine waves"});
}

// A document holds the hidden curves, the equations of the modes not shown and the variables with
// their slider ranges; opened, it brings them all back.
TEST_F(Documents, TheHiddenCurvesTheOtherModesEquationsAndTheVariablesTravelWithTheDocument) {
  CorvaneApp app;
  ASSERT_EQ(app.failure(), "");
  ConsoleWindow console(app);
  ASSERT_EQ(console.failure(), "");
  app.menu(menu::kImmediate);
  ASSERT_TRUE(console.waitVisible(true));
  ASSERT_TRUE(console.enterWithKey("a=25"));  // beyond the slider's Max: the range widens
  ASSERT_TRUE(ChooseMode(app, menu::kPolar));
  ASSERT_TRUE(EnterEquations(app, {"t/3"}));
  ASSERT_TRUE(ChooseMode(app, menu::kRectangular));
  const Equations typed{"a*sin(x)/5", "x/2"};
  ASSERT_TRUE(PlotFromStartView(app, {"a*sin(x)/5", "x/2"}));
  ASSERT_EQ(Count(app.traceOf([&] { app.accelerator(accelerator::kCurve1 + 1); }), "Replot"), 1);

  const std::string path = file("explored.corvane");
  ASSERT_TRUE(AnswerFileDialog(app, [&] { app.menu(menu::kSaveAs); }, path));
  CoreView core(app.graphSize());
  Document expected = DocumentOf(core.graph(), typed);
  expected.hiddenCurves = 1u << 1;
  expected.modeEquations[GraphModeNumber(GraphMode::Polar)][0] = "t/3";
  expected.variables = {{"a", 25, {-10, 25}}};
  EXPECT_TRUE(Holds(path, expected));

  app.traceOf([&] { app.pressKey('N', {VK_CONTROL}); });
  ASSERT_TRUE(console.enterWithKey("a=1"));
  ASSERT_TRUE(AnswerFileDialog(app, [&] { app.pressKey('O', {VK_CONTROL}); }, path));
  EXPECT_TRUE(app.waitForCaption("explored - Corvane"));
  ASSERT_TRUE(console.enterWithKey("a"));
  EXPECT_TRUE(console.shows({{"a", "  25.000000"}, {"a=1", "  1.000000"}, {"a=25", "  25.000000"}}));
  app.menu(menu::kImmediate);
  ASSERT_TRUE(console.waitVisible(false));
  EvalContext context;
  registerBuiltins(context);
  SharedVariables variables(context);
  variables.set("a", 25);
  core.graph().sharedVariables = &variables;
  core.graph().hiddenCurves = expected.hiddenCurves;
  core.graph().equationTexts = typed;
  EXPECT_TRUE(app.graphShows(core.render()));
  // A variable is part of the document even where no curve reads it.
  app.menu(menu::kImmediate);
  ASSERT_TRUE(console.waitVisible(true));
  ASSERT_TRUE(console.enterWithKey("b=1"));
  EXPECT_TRUE(app.waitForCaption("*explored - Corvane"));
  ASSERT_TRUE(ChooseMode(app, menu::kPolar));
  EXPECT_EQ(app.text(field::kEquations[0]), "t/3");
  PostMessageA(app.frame(), WM_CLOSE, 0, 0);
  std::optional<MessageBoxWindow> box;
  ASSERT_TRUE(ShowsBox(app, kQuestionCaption, "Save changes to explored?", box));
  ASSERT_TRUE(box->press(IDNO));
  EXPECT_TRUE(Exits(app));
}

// The question comes before New, Open and Exit when a named document has changed; each answer
// does what it says, and a Yes whose save fails goes no further.
TEST_F(Documents, SaveChangesYesNoAndCancel) {
  Document first = WithEquations({"sin(x)"});
  Document second = WithEquations({"1", "t/2"});
  second.options.graphMode = GraphMode::Polar;
  second.options.showGrid = true;
  const std::string firstPath = saved("first.corvane", first);
  const std::string secondPath = saved("second.corvane", second);

  CorvaneApp app(StoredPreferences::Cleared, Quoted(firstPath));
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.waitForCaption("first - Corvane"));
  ASSERT_TRUE(app.setText(field::kEquations[1], "x^2"));
  EXPECT_TRUE(app.waitForCaption("*first - Corvane"));

  // Cancel: nothing happens.
  std::optional<MessageBoxWindow> box;
  app.menu(menu::kNew);
  ASSERT_TRUE(ShowsBox(app, kQuestionCaption, "Save changes to first?", box));
  EXPECT_EQ(box->buttons(), (std::vector<std::string>{"&Yes", "&No", "Cancel"}));
  EXPECT_TRUE(box->showsIcon(IDI_WARNING, 5000));
  ASSERT_TRUE(box->press(IDCANCEL));
  EXPECT_EQ(app.caption(), "*first - Corvane");
  EXPECT_EQ(app.text(field::kEquations[1]), "x^2");

  // No: the changes go and the other document opens; the file is as it was.
  ASSERT_TRUE(AnswerFileDialog(
      app,
      [&] {
        app.menu(menu::kOpen);
        ASSERT_TRUE(ShowsBox(app, kQuestionCaption, "Save changes to first?", box));
        ASSERT_TRUE(box->press(IDNO));
      },
      secondPath));
  EXPECT_TRUE(app.waitForCaption("second - Corvane"));
  EXPECT_TRUE(ShowsDocument(app, second));
  EXPECT_TRUE(Holds(firstPath, first));

  // Yes, and the save fails (the file is read-only): the box says so, the file stays whole and the
  // program goes on.
  app.traceOf([&] { app.menu(menu::kZoomOut); });
  EXPECT_TRUE(app.waitForCaption("*second - Corvane"));
  ASSERT_TRUE(SetFileAttributesA(secondPath.c_str(), FILE_ATTRIBUTE_READONLY));
  app.menu(menu::kExit);
  ASSERT_TRUE(ShowsBox(app, kQuestionCaption, "Save changes to second?", box));
  ASSERT_TRUE(box->press(IDYES));
  ASSERT_TRUE(ShowsBox(app, kErrorCaption, SaveFailureText(secondPath), box));
  EXPECT_TRUE(box->showsIcon(IDI_ERROR, 5000));
  ASSERT_TRUE(box->pressOk());
  EXPECT_TRUE(app.running());
  EXPECT_EQ(app.caption(), "*second - Corvane");
  EXPECT_TRUE(Holds(secondPath, second));

  // Yes: saved before the program ends.
  ASSERT_TRUE(SetFileAttributesA(secondPath.c_str(), FILE_ATTRIBUTE_NORMAL));
  app.menu(menu::kExit);
  ASSERT_TRUE(ShowsBox(app, kQuestionCaption, "Save changes to second?", box));
  ASSERT_TRUE(box->press(IDYES));
  EXPECT_TRUE(Exits(app));
  CoreView core(app.graphSize());
  ShowDocumentIn(core.graph(), second);
  core.graph().ZoomOut();
  EXPECT_TRUE(Holds(secondPath, DocumentOf(core.graph(), second.equations)));
}

// Untitled work is kept in the registry, so neither New nor Exit asks about it; the frame's close
// button asks as Exit does.
TEST_F(Documents, OnlyANamedDocumentAsksAndTheCloseButtonAsksToo) {
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_TRUE(PlotFromStartView(app, {"x"}));
    EXPECT_TRUE(app.waitForCaption("*Untitled - Corvane"));
    app.traceOf([&] { app.menu(menu::kNew); });
    EXPECT_TRUE(app.openMessageBoxes().empty());
    EXPECT_TRUE(ShowsDocument(app, Document{}));
    ASSERT_TRUE(PlotFromStartView(app, {"x/3"}));
    app.menu(menu::kExit);
    EXPECT_TRUE(Exits(app)) << "untitled work asked before Exit";
  }
  const std::string path = saved("named.corvane", WithEquations({"x"}));
  CorvaneApp app(StoredPreferences::Cleared, Quoted(path));
  ASSERT_EQ(app.failure(), "");
  ASSERT_TRUE(app.waitForCaption("named - Corvane"));
  app.traceOf([&] { app.menu(menu::kGrid); });
  EXPECT_TRUE(app.waitForCaption("*named - Corvane"));
  PostMessageA(app.frame(), WM_CLOSE, 0, 0);
  std::optional<MessageBoxWindow> box;
  ASSERT_TRUE(ShowsBox(app, kQuestionCaption, "Save changes to named?", box));
  ASSERT_TRUE(box->press(IDNO));
  EXPECT_TRUE(Exits(app));
  EXPECT_TRUE(Holds(path, WithEquations({"x"})));
}

// Dropped files, the recent files most recent first, a recent file that has gone, and the list and
// the last document at the next start.
TEST_F(Documents, RecentFilesDroppedFilesAndTheLastDocumentAtTheNextStart) {
  std::vector<std::string> paths;
  for (int n = 1; n <= 5; ++n) {
    Document document = WithEquations({"x/" + std::to_string(n)});
    document.y = {-n * 1.0, n * 2.0};
    paths.push_back(saved("graph " + std::to_string(n) + ".corvane", document));
  }
  const std::string notes = file("notes.txt");
  ASSERT_TRUE(WriteFileBytes(notes, "not a graph"));
  const POINT inGraph{400, 300};
  {
    CorvaneApp app;
    ASSERT_EQ(app.failure(), "");
    // A drop without a .corvane file does nothing; with one, it opens that one.
    app.traceOf([&] { ASSERT_TRUE(app.dropFiles({notes}, inGraph)); });
    EXPECT_EQ(app.caption(), "Untitled - Corvane");
    EXPECT_TRUE(app.openMessageBoxes().empty());
    for (const std::string& path : paths) {
      app.traceOf([&] { ASSERT_TRUE(app.dropFiles({notes, path}, inGraph)); });
      EXPECT_TRUE(app.waitForCaption(DocumentName(path) + " - Corvane"));
    }
    EXPECT_EQ(RecentItems(app), (std::vector<std::string>{"&1 graph 5", "&2 graph 4", "&3 graph 3", "&4 graph 2"}));

    app.traceOf([&] { app.menu(menu::kRecentFiles[2]); });
    EXPECT_TRUE(app.waitForCaption("graph 3 - Corvane"));
    const DocumentReading third = LoadDocumentFile(paths[2]);
    ASSERT_TRUE(std::holds_alternative<Document>(third));
    EXPECT_TRUE(ShowsDocument(app, std::get<Document>(third)));
    EXPECT_EQ(RecentItems(app), (std::vector<std::string>{"&1 graph 3", "&2 graph 5", "&3 graph 4", "&4 graph 2"}));

    // A recent file that has gone is taken off the list with a box, and nothing else changes.
    ASSERT_TRUE(DeleteFileA(paths[3].c_str()));
    std::optional<MessageBoxWindow> box;
    app.menu(menu::kRecentFiles[2]);
    ASSERT_TRUE(ShowsBox(app, kErrorCaption, MissingRecentFileText(paths[3]), box));
    EXPECT_TRUE(box->showsIcon(IDI_WARNING, 5000));
    ASSERT_TRUE(box->pressOk());
    EXPECT_EQ(RecentItems(app), (std::vector<std::string>{"&1 graph 3", "&2 graph 5", "&3 graph 2"}));
    EXPECT_EQ(app.caption(), "graph 3 - Corvane");
    app.menu(menu::kExit);
    ASSERT_TRUE(Exits(app));
  }
  const std::pair<std::string, std::string> stored[] = {
      {"Recent_File_1", paths[2]}, {"Recent_File_2", paths[4]}, {"Recent_File_3", paths[1]},
      {"Recent_File_4", ""},       {"Last_Document", paths[2]}};
  for (const auto& [name, path] : stored) {
    const std::optional<RegistryValue> value = ReadPreference(HKEY_CURRENT_USER, name);
    ASSERT_TRUE(value) << name;
    EXPECT_EQ(value->type, DWORD(REG_SZ)) << name;
    EXPECT_EQ(std::string(value->data.begin(), value->data.end()), path + '\0') << name;
  }
  {
    CorvaneApp app(StoredPreferences::Kept);
    ASSERT_EQ(app.failure(), "");
    EXPECT_TRUE(app.waitForCaption("graph 3 - Corvane"));
    EXPECT_TRUE(ShowsDocument(app, std::get<Document>(LoadDocumentFile(paths[2]))));
    EXPECT_EQ(RecentItems(app), (std::vector<std::string>{"&1 graph 3", "&2 graph 5", "&3 graph 2"}));
  }
  // Gone since: the work kept in the registry shows, untitled, without a box.
  ASSERT_TRUE(DeleteFileA(paths[2].c_str()));
  CorvaneApp app(StoredPreferences::Kept);
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.waitForCaption("Untitled - Corvane"));
  EXPECT_TRUE(app.openMessageBoxes().empty());
  EXPECT_EQ(app.text(field::kEquations[0]), "x/3");
}

// A file that cannot be opened shows one box naming it, the line and the problem, and changes
// nothing; an equation that no longer compiles opens as text, unplotted and without a box.
TEST_F(Documents, ABadFileChangesNothingAndAnEquationThatDoesNotCompileOpensAsText) {
  const std::string reversed = file("reversed.corvane");
  ASSERT_TRUE(WriteFileBytes(reversed, "Corvane graph 1\r\nmode = polar\r\nx range = 3 -3\r\n"));
  const std::string other = file("other.corvane");
  ASSERT_TRUE(WriteFileBytes(other, "<svg/>\n"));
  Document good = WithEquations({"sin(x)", "2*", "x/4"});
  good.options.backColor = 0xFFFFE0;
  const std::string goodPath = saved("good.corvane", good);

  {
    // On the command line: the box shows over the first run's graph.
    CorvaneApp app(StoredPreferences::Cleared, Quoted(reversed));
    ASSERT_EQ(app.failure(), "");
    std::optional<MessageBoxWindow> box;
    ASSERT_TRUE(ShowsBox(app, kErrorCaption,
                         OpenFailureText(reversed, "Line 3: x range: the first number must be below the second."), box));
    EXPECT_TRUE(box->showsIcon(IDI_WARNING, 5000));
    ASSERT_TRUE(box->pressOk());
    EXPECT_EQ(app.caption(), "Untitled - Corvane");
    EXPECT_TRUE(ShowsDocument(app, Document{}));
  }

  CorvaneApp app(StoredPreferences::Cleared, Quoted(goodPath));
  ASSERT_EQ(app.failure(), "");
  EXPECT_TRUE(app.waitForCaption("good - Corvane"));
  EXPECT_TRUE(app.openMessageBoxes().empty());
  EXPECT_TRUE(ShowsDocument(app, good));
  const std::pair<std::string, std::string> bad[] = {
      {reversed, "Line 3: x range: the first number must be below the second."},
      {other, "Line 1: this is not a Corvane graph."},
      {file("missing.corvane"), "The file cannot be read."}};
  for (const auto& [path, problem] : bad) {
    SCOPED_TRACE(path);
    std::optional<MessageBoxWindow> box;
    app.dropFiles({path}, {400, 300});
    ASSERT_TRUE(ShowsBox(app, kErrorCaption, OpenFailureText(path, problem), box));
    ASSERT_TRUE(box->pressOk());
    EXPECT_TRUE(app.openMessageBoxes().empty()) << "more than one box";
    EXPECT_EQ(app.caption(), "good - Corvane");
    EXPECT_TRUE(ShowsDocument(app, good));
  }
  EXPECT_EQ(RecentItems(app), std::vector<std::string>{"&1 good"});
}

}  // namespace
}  // namespace corvane::e2e
