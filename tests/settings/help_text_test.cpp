// The Help box shows resources/help.txt exactly as stored, so its bytes are checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace corvane {
namespace {

std::string ReadHelpFile() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources" / "help.txt";
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<std::string> kHelpLines = {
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
    "",
    "Operators from highest precedence to least:",
    "( )     parenthesis and comma",
    "^       exponentiation",
    "+ -     unary plus and minus",
    "* /     multiplication and division",
    "+ -     addition and subtraction",
    "=       equals (assignment)",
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

TEST(HelpText, IsTheTwentyEightLinesEachEndedByCarriageReturnAndLineFeed) {
  const std::string text = ReadHelpFile();
  EXPECT_EQ(SplitLines(text), kHelpLines);
  EXPECT_TRUE(text.ends_with("\r\n"));
  EXPECT_EQ(text.size(), 999u);
  EXPECT_EQ(text.find_first_of(std::string("\0\t", 2)), std::string::npos);
}

TEST(HelpText, PadsNamesToTheirColumn) {
  // Functions are described from column 15, operators from column 8.
  const auto lines = SplitLines(ReadHelpFile());
  ASSERT_EQ(lines.size(), 28u);
  const auto checkColumn = [&](std::size_t line, std::size_t column) {
    const std::string& text = lines[line];
    ASSERT_GT(text.size(), column) << text;
    EXPECT_NE(text[column], ' ') << text;
    EXPECT_EQ(text[column - 1], ' ') << text;
  };
  for (std::size_t i = 2; i <= 19; ++i) checkColumn(i, 15);
  for (std::size_t i = 22; i <= 27; ++i) checkColumn(i, 8);
}

}  // namespace
}  // namespace corvane
