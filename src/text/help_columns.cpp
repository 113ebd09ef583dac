/*
 * Lays out help text in two passes: the first finds the column that fits the terms of all
 * sections, the second pads each term up to it, so the padding is never negative.
 */
#include "text/help_columns.h"

#include <algorithm>

namespace corvane {

std::string FormatHelpSections(const std::vector<HelpSection>& sections, std::size_t minimumColumn) {
  std::size_t column = minimumColumn;
  for (const HelpSection& section : sections)
    for (const HelpLine& line : section.lines) column = std::max(column, line.term.size() + 2);
  std::string text;
  for (const HelpSection& section : sections) {
    text += "\r\n" + section.title + ":\r\n";
    for (const HelpLine& line : section.lines)
      text += line.term + std::string(column - line.term.size(), ' ') + line.text + "\r\n";
  }
  return text;
}

}  // namespace corvane
