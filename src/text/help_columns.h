#pragma once
// Help's lists of keys, mouse actions and modes: a term and what it does, in two columns, for a
// fixed-pitch font.
#include <string>
#include <vector>

namespace corvane {

struct HelpLine {
  std::string term;  // "Ctrl+E", "Wheel"
  std::string text;  // what it does
};

struct HelpSection {
  std::string title;
  std::vector<HelpLine> lines;
};

// Each section after an empty line: its title with a colon, then its lines, every text starting
// in one column for all sections (two spaces after the longest term, at least minimumColumn).
// Lines end in CR LF, as the Help box's edit field needs.
std::string FormatHelpSections(const std::vector<HelpSection>& sections, std::size_t minimumColumn);

}  // namespace corvane
