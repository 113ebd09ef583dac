#pragma once
// The menus, accelerators and Help lines of resources/command_table.def, as the program reads them.
#include <span>
#include <vector>

#include "text/help_columns.h"

namespace corvane {

enum class CommandRowKind { Menu, MenuEnd, Item, Separator, Key, Section, Line };

// One row of the table. text: the menu's or item's text, a key's help or a section's title; keys:
// the key's text (an item's or key's) or a help line's term; command: an accelerator's command id.
struct CommandRow {
  CommandRowKind kind;
  int id;
  const char* text;
  const char* keys;
  int command;
};

std::span<const CommandRow> CommandTable();

// The menu item that an accelerator's command stands for (Ctrl+E's 40011 is Export's 40001); any
// other id comes back as it is.
int MenuItemOfCommand(int command);

// Help's sections after the language summary: the menus' keys and the other accelerators ("Ctrl+E"
// "File > Export"), then the table's own sections.
std::vector<HelpSection> KeyHelpSections();

}  // namespace corvane
