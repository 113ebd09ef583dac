// The Help box shows resources/help.txt exactly as stored, so its bytes are checked here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/builtins.h"

namespace corvane {
namespace {

std::string ReadHelpFile() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources" / "help.txt";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The summary of the original language opens the text as it always did.
const std::vector<std::string> kFirstLines = {
    "Builtin Functions:",
    "",
    "abs(x)         return absolute value of x",
    "floor(x)       return highest integer value less than or equal to x",
    "ceil(x)        return lowest integer value greater than or equal to x",
    "mod(x,y)       return remainder of x divided by y",
    "sqrt(x)        return the square root of x, same as x^0.5",
    "log(x)         natural logarithm of x",
    "exp(x)         e to the x power",
    "sin(x)         sine of x",
    "cos(x)         cosine of x",
    "tan(x)         tangent of x",
    "arcsin(x)      arcsine of x",
    "arccos(x)      arccosine of x",
    "arctan(x)      arctangent of x",
    "arctan2(y,x)   arctangent of y/x corrected for quadrant",
    "sinh(x)        hyperbolic sine of x",
    "cosh(x)        hyperbolic cosine of x",
    "tanh(x)        hyperbolic tangent of x",
    "pi()           constant for Pi",
};

// Splits at every CR LF; anything after the last one is returned as a last, unterminated line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  if (start != text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The lines from the one after title up to the first empty one.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& title) {
  auto first = std::find(lines.begin(), lines.end(), title);
  EXPECT_NE(first, lines.end()) << title;
  if (first == lines.end()) return {};
  if (++first != lines.end() && first->empty()) ++first;  // the functions' title has an empty line after it
  return {first, std::find(first, lines.end(), std::string())};
}

TEST(HelpText, OpensWithTheOriginalSummaryAndEndsEveryLineWithCarriageReturnAndLineFeed) {
  const std::string text = ReadHelpFile();
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_GE(lines.size(), kFirstLines.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + kFirstLines.size()), kFirstLines);
  EXPECT_EQ(lines.back(), "=       equals (assignment)");
  EXPECT_TRUE(text.ends_with("\r\n"));
  EXPECT_EQ(text.find_first_of(std::string("\0\t", 2)), std::string::npos);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 72u) << line;  // the box has no horizontal scroll bar
}

TEST(HelpText, PadsNamesToTheirColumn) {
  // Functions and constants are described from column 15, operators from column 8.
  const auto lines = SplitLines(ReadHelpFile());
  const auto checkColumn = [](const std::string& text, std::size_t column) {
    ASSERT_GT(text.size(), column) << text;
    EXPECT_NE(text[column], ' ') << text;
    EXPECT_EQ(text[column - 1], ' ') << text;
  };
  const auto functions = Section(lines, "Builtin Functions:");
  EXPECT_GT(functions.size(), 36u);
  for (const std::string& line : functions) checkColumn(line, 15);
  for (const std::string& line : Section(lines, "Constants (variables that start with these values):")) checkColumn(line, 15);
  const auto operators = Section(lines, "Operators from highest precedence to least:");
  EXPECT_EQ(operators.size(), 9u);
  for (const std::string& line : operators) checkColumn(line, 8);
}

TEST(HelpText, NamesEveryFunctionAliasConstantAndComparison) {
  const std::string text = ReadHelpFile();
  const auto lines = SplitLines(text);
  const auto functions = Section(lines, "Builtin Functions:");
  for (const Builtin& builtin : Builtins()) {
    const std::string call = std::string(builtin.name) + "(";
    EXPECT_TRUE(std::any_of(functions.begin(), functions.end(), [&](const std::string& line) { return line.starts_with(call); }))
        << builtin.name;
  }
  // Each alias as a word of the sentence that names them, or with a line of its own (ln).
  const std::size_t others = text.find("Other names:");
  ASSERT_NE(others, std::string::npos);
  const std::string sentence = text.substr(others, text.find("\r\n\r\n", others) - others);
  for (const BuiltinAlias& alias : BuiltinAliases()) {
    const std::string name(alias.alias);
    bool named = text.find("\r\n" + name + "(") != std::string::npos;
    for (const char* after : {",", " ", "."}) named = named || sentence.find(" " + name + after) != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
  for (const BuiltinConstant& constant : BuiltinConstants())
    EXPECT_NE(text.find("\r\n" + std::string(constant.name) + "   "), std::string::npos) << constant.name;
  for (const char* words : {"< <=", "> >=", "== !=", "1<x<3", "x^-1", "2x", "1e3", "Degrees", "RAD or DEG"})
    EXPECT_NE(text.find(words), std::string::npos) << words;
}

}  // namespace
}  // namespace corvane
