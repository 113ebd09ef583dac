/*
 * Turns the rows of command_table.def into one constant array by giving each row macro a
 * CommandRow initializer before the include. CommandTable exposes that array, MenuItemOfCommand
 * searches it for the menu item behind an accelerator's command, and KeyHelpSections walks it in
 * order to build the Help sections. Row order matters to the last: an item's help line names the
 * menu row last seen before it.
 */
#include "app/win/command_table.h"

#include <string>

#include "resource_ids.h"
#include "text/menu_text.h"

namespace corvane {
namespace {

// The resource compiler's accelerator events and flags (the rows' last arguments) are not needed.
#define CORVANE_MENU(text) {CommandRowKind::Menu, 0, text, nullptr, 0},
#define CORVANE_MENU_END() {CommandRowKind::MenuEnd, 0, nullptr, nullptr, 0},
#define CORVANE_ITEM(id, text) {CommandRowKind::Item, id, text, nullptr, 0},
// id is the menu item's and command the accelerator's; MenuItemOfCommand goes from the second to
// the first.
#define CORVANE_KEYED_ITEM(id, text, keys, command, ...) {CommandRowKind::Item, id, text, keys, command},
#define CORVANE_SEPARATOR() {CommandRowKind::Separator, 0, nullptr, nullptr, 0},
#define CORVANE_KEY(keys, help, command, ...) {CommandRowKind::Key, 0, help, keys, command},
#define CORVANE_HELP_SECTION(title) {CommandRowKind::Section, 0, title, nullptr, 0},
#define CORVANE_HELP(term, help) {CommandRowKind::Line, 0, help, term, 0},
constexpr CommandRow kRows[] = {
#include "command_table.def"
};
#undef CORVANE_MENU
#undef CORVANE_MENU_END
#undef CORVANE_ITEM
#undef CORVANE_KEYED_ITEM
#undef CORVANE_SEPARATOR
#undef CORVANE_KEY
#undef CORVANE_HELP_SECTION
#undef CORVANE_HELP

}  // namespace

std::span<const CommandRow> CommandTable() { return kRows; }

// Items without keys hold command 0, so the keys test keeps a command of 0 from matching them.
int MenuItemOfCommand(int command) {
  for (const CommandRow& row : kRows)
    if (row.kind == CommandRowKind::Item && row.keys && row.command == command) return row.id;
  return command;
}

std::vector<HelpSection> KeyHelpSections() {
  std::vector<HelpSection> sections{{"Keys", {}}};
  std::string menu;
  for (const CommandRow& row : kRows) {
    switch (row.kind) {
      using enum CommandRowKind;
      case Menu:
        menu = PlainMenuText(row.text);
        break;
      case Item:
        if (row.keys) sections.front().lines.push_back({row.keys, menu + " > " + PlainMenuText(row.text)});
        break;
      case Key:
        sections.front().lines.push_back({row.keys, row.text});
        break;
      case Section:
        sections.push_back({row.text, {}});
        break;
      case Line:
        // Goes to the newest section; before the first Section row that is still Keys.
        sections.back().lines.push_back({row.keys, row.text});
        break;
      case MenuEnd:
      case Separator:
        break;
    }
  }
  return sections;
}

}  // namespace corvane
