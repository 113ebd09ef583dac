// The one table of menus, accelerators and Help lines: the rules it keeps, and the menu and
// accelerator resources of corvane.exe, which the resource compiler expands from it.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "app/win/command_table.h"
#include "resource_ids.h"
#include "text/menu_text.h"

namespace corvane {
namespace {

// One top-level menu, rebuilt from the table's flat rows. The items point into the rows of
// CommandTable() and own nothing, so those rows must outlive them.
struct TableMenu {
  std::string text;
  std::vector<const CommandRow*> items;  // separators included, as null
};

// A Menu row opens a menu, and the Item and Separator rows after it belong to it until the next
// Menu row. back() therefore needs a Menu row ahead of the first item or separator. Key rows have
// no place in a menu and are passed over.
std::vector<TableMenu> MenusOfTable() {
  std::vector<TableMenu> menus;
  for (const CommandRow& row : CommandTable()) {
    if (row.kind == CommandRowKind::Menu) menus.push_back({row.text, {}});
    if (row.kind == CommandRowKind::Item) menus.back().items.push_back(&row);
    if (row.kind == CommandRowKind::Separator) menus.back().items.push_back(nullptr);
  }
  return menus;
}

// Every accelerator of the table as its key's text and its command.
std::multimap<std::string, int> AcceleratorsOfTable() {
  // A multimap keeps a key that is given twice, which EachKeyDoesOneThing counts; a map would
  // silently drop the second.
  std::multimap<std::string, int> keys;
  for (const CommandRow& row : CommandTable())
    if ((row.kind == CommandRowKind::Item || row.kind == CommandRowKind::Key) && row.keys)
      keys.emplace(row.keys, row.command);
  return keys;
}

// Windows keeps the label and the key in one menu string with a tab between them, so the text
// expected from the resource is joined the same way.
std::string ItemText(const CommandRow& item) {
  return item.keys ? std::string(item.text) + "\t" + item.keys : std::string(item.text);
}

TEST(MenuTable, AccessKeysAreUniqueInEachMenuAndInTheBar) {
  std::set<char> barKeys;
  for (const TableMenu& menu : MenusOfTable()) {
    // AccessKey gives the letter in lower case, so "&File" and "&find" would count as a clash.
    const auto barKey = AccessKey(menu.text);
    ASSERT_TRUE(barKey) << menu.text;
    EXPECT_TRUE(barKeys.insert(*barKey).second) << menu.text << " shares its access key";
    std::map<char, std::string> taken;
    for (const CommandRow* item : menu.items) {
      if (!item) continue;
      const auto key = AccessKey(item->text);
      ASSERT_TRUE(key) << item->text << " has no access key";
      // When the letter is taken, emplace leaves the first item in the map, so place->second names
      // the earlier holder in the message.
      const auto [place, fresh] = taken.emplace(*key, item->text);
      EXPECT_TRUE(fresh) << menu.text << ": " << item->text << " and " << place->second << " share '" << *key << "'";
    }
  }
}

TEST(MenuTable, EachKeyDoesOneThing) {
  const auto keys = AcceleratorsOfTable();
  // upper_bound jumps to the next different key, so a key given three times is reported once.
  for (auto it = keys.begin(); it != keys.end(); it = keys.upper_bound(it->first))
    EXPECT_EQ(keys.count(it->first), 1u) << it->first << " is given twice";
}

// A command whose accelerator has an id of its own (IDA_EXPORT) leads to the menu item's id; the
// other ids come back unchanged.
TEST(MenuTable, AnAcceleratorRunsTheItemItStandsFor) {
  EXPECT_EQ(MenuItemOfCommand(IDA_EXPORT), IDM_EXPORT);
  EXPECT_EQ(MenuItemOfCommand(IDA_PLOT), IDM_PLOT);
  EXPECT_EQ(MenuItemOfCommand(IDM_RESET_VIEW), IDM_RESET_VIEW);  // its accelerator uses the item's id
  EXPECT_EQ(MenuItemOfCommand(IDM_OPTIONS), IDM_OPTIONS);
  EXPECT_EQ(MenuItemOfCommand(40099), 40099);
}

TEST(MenuTable, HelpListsEveryAcceleratorWithItsMenuAndTheTableSections) {
  const auto sections = KeyHelpSections();
  ASSERT_FALSE(sections.empty());
  EXPECT_EQ(sections.front().title, "Keys");
  std::multimap<std::string, int> listed;
  for (const HelpLine& line : sections.front().lines) listed.emplace(line.term, 0);
  // Equal sizes, with each key of the table listed exactly once, leave no room for a key in Help
  // that the table lacks.
  EXPECT_EQ(listed.size(), AcceleratorsOfTable().size());
  for (const auto& [keys, command] : AcceleratorsOfTable()) EXPECT_EQ(listed.count(keys), 1u) << keys;

  const auto& lines = sections.front().lines;
  EXPECT_EQ(lines.front().term, "Ctrl+N");
  EXPECT_EQ(lines.front().text, "File > New");
  std::set<std::string> titles;
  for (const HelpSection& section : sections) {
    titles.insert(section.title);
    EXPECT_FALSE(section.lines.empty()) << section.title;
  }
  for (const char* title : {"Mouse on the graph", "Trace", "Immediate window"}) EXPECT_TRUE(titles.count(title)) << title;
}

// corvane.exe, beside this test program, loaded for its resources only.
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, decltype(&FreeLibrary)>;
// The result is null when the program can't be loaded, so callers check it before use. The handle
// frees the module when it goes out of scope.
Module ProgramResources() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string program(path, length);
  // Keeps the folder with its last separator: "C:\out\tests.exe" gives "C:\out\corvane.exe". With
  // no separator, npos + 1 is 0 and the bare program name is left.
  program = program.substr(0, program.find_last_of("\\/") + 1) + "corvane.exe";
  // As a data file the program is mapped without running any of its code, which is enough for
  // reading its resources.
  return Module(LoadLibraryExA(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), FreeLibrary);
}

std::string MenuString(HMENU menu, int position) {
  // Zeroed, so a call that copies nothing gives an empty string.
  char text[256] = {};
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  return text;
}

TEST(MenuTable, TheProgramsMenuIsTheTables) {
  const Module program = ProgramResources();
  ASSERT_TRUE(program) << "corvane.exe not found beside the tests";
  HMENU bar = LoadMenuA(program.get(), MAKEINTRESOURCEA(IDR_MAIN_MENU));
  ASSERT_TRUE(bar);
  const auto menus = MenusOfTable();
  // The counts are asserted, here and for each popup, because the loops below index both sides by
  // the same position.
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(menus.size()));
  for (int m = 0; m < static_cast<int>(menus.size()); ++m) {
    EXPECT_EQ(MenuString(bar, m), menus[m].text);
    HMENU popup = GetSubMenu(bar, m);
    ASSERT_TRUE(popup) << menus[m].text;
    ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(menus[m].items.size())) << menus[m].text;
    for (int i = 0; i < static_cast<int>(menus[m].items.size()); ++i) {
      const CommandRow* item = menus[m].items[i];
      if (!item) {
        EXPECT_EQ(GetMenuState(popup, i, MF_BYPOSITION) & MF_SEPARATOR, UINT(MF_SEPARATOR)) << menus[m].text << " " << i;
        continue;
      }
      EXPECT_EQ(MenuString(popup, i), ItemText(*item));
      EXPECT_EQ(static_cast<int>(GetMenuItemID(popup, i)), item->id) << item->text;
      // A failed GetMenuState returns all bits set, so it fails this check too.
      EXPECT_EQ(GetMenuState(popup, i, MF_BYPOSITION) & (MF_CHECKED | MF_GRAYED), 0u) << item->text;
    }
  }
  // A menu that belongs to no window isn't freed by the system; destroying the bar takes its
  // popups along.
  DestroyMenu(bar);
}

// An accelerator as its menu text writes it: "Ctrl+Shift+C", "Alt++", "F3".
std::string KeyText(const ACCEL& accel) {
  std::string text;
  // The texts are compared as strings, so the table has to write its modifiers in this order:
  // Ctrl, Shift, Alt.
  if (accel.fVirt & FCONTROL) text += "Ctrl+";
  if (accel.fVirt & FSHIFT) text += "Shift+";
  if (accel.fVirt & FALT) text += "Alt+";
  // Without FVIRTKEY the key is a character code: '+' with FALT gives "Alt++".
  if (!(accel.fVirt & FVIRTKEY)) return text + static_cast<char>(accel.key);
  const WORD key = accel.key;
  // The virtual key codes of letters and digits equal their ASCII codes.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return text + static_cast<char>(key);
  if (key >= VK_F1 && key <= VK_F24) return text + "F" + std::to_string(key - VK_F1 + 1);
  const std::map<WORD, const char*> names{
      {VK_LEFT, "Left"},         {VK_RIGHT, "Right"},      {VK_UP, "Up"},
      {VK_DOWN, "Down"},         {VK_HOME, "Home"},        {VK_END, "End"},
      {VK_PRIOR, "Page Up"},     {VK_NEXT, "Page Down"},   {VK_DELETE, "Del"},
      {VK_INSERT, "Ins"},        {VK_OEM_PLUS, "Plus"},    {VK_OEM_MINUS, "Minus"},
      {VK_ADD, "Num +"},         {VK_SUBTRACT, "Num -"},   {VK_ESCAPE, "Esc"},
      {VK_NUMPAD0, "Num 0"},
  };
  const auto name = names.find(key);
  // An unnamed key gets a text that matches no sensible table entry, so the comparison fails and
  // shows the code to add above.
  return text + (name != names.end() ? name->second : "<virtual key " + std::to_string(key) + ", name it here>");
}

TEST(MenuTable, TheProgramsAcceleratorsAreTheTables) {
  const Module program = ProgramResources();
  ASSERT_TRUE(program) << "corvane.exe not found beside the tests";
  HACCEL table = LoadAcceleratorsA(program.get(), MAKEINTRESOURCEA(IDR_ACCELERATORS));
  ASSERT_TRUE(table);
  // With no buffer the call returns the number of entries, which sizes the vector for the second
  // call.
  std::vector<ACCEL> entries(CopyAcceleratorTableA(table, nullptr, 0));
  CopyAcceleratorTableA(table, entries.data(), static_cast<int>(entries.size()));
  std::multimap<std::string, int> loaded;
  for (const ACCEL& entry : entries) {
    loaded.emplace(KeyText(entry), entry.cmd);
    EXPECT_TRUE(entry.fVirt & FNOINVERT) << KeyText(entry) << " highlights the menu";
  }
  // Both maps are sorted by key text, so the order of entries in the resource doesn't matter.
  EXPECT_EQ(loaded, AcceleratorsOfTable());
  DestroyAcceleratorTable(table);
}

}  // namespace
}  // namespace corvane
