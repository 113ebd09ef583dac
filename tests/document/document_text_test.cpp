// The document file's text: what the writer writes, that every value reads back to the bit, and
// one clear problem with its line for each kind of bad file.
#include "document/document_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace corvane {
namespace {

// Builds documents and hand-written texts, passes them through DocumentText and ReadDocument, and
// compares what comes out. ReadDocument gives either a Document or a DocumentError; Read unwraps
// the first and records a test failure for the second, so a round trip can hand its result
// straight to SameDocument. EveryValueChanged supplies documents full of awkward values, and
// SameDocument adds the comparison of bits that == on doubles cannot give. For refusals, a BadFile
// pairs a text with the exact line and message expected, and one parameterized test runs them all.
std::uint64_t Bits(double value) { return std::bit_cast<std::uint64_t>(value); }

// Equal documents whose numbers also agree bit for bit (== takes -0 for 0).
testing::AssertionResult SameDocument(const Document& read, const Document& expected) {
  // This has to come first: the loop over the variables indexes expected by the size of read,
  // which stays in bounds because unequal documents have already returned.
  if (!(read == expected)) return testing::AssertionFailure() << "the documents differ";
  // A lost minus sign on a zero passes ==, since -0.0 == 0.0, but the two differ in the sign bit
  // and so fail here.
  const std::pair<double, double> numbers[] = {
      {read.x.low, expected.x.low}, {read.x.high, expected.x.high}, {read.y.low, expected.y.low},
      {read.y.high, expected.y.high}, {read.t.low, expected.t.low}, {read.t.high, expected.t.high},
      {read.zoomFactor, expected.zoomFactor}};
  for (const auto& [got, wanted] : numbers)
    if (Bits(got) != Bits(wanted)) return testing::AssertionFailure() << got << " is not bit for bit " << wanted;
  // The values alone are compared by bits; the slider ranges of the variables rest on the ==
  // above.
  for (std::size_t i = 0; i < read.variables.size(); ++i)
    if (Bits(read.variables[i].value) != Bits(expected.variables[i].value))
      return testing::AssertionFailure() << "variable " << i + 1 << " is not bit for bit";
  return testing::AssertionSuccess();
}

// A refusal is recorded with ADD_FAILURE, which does not stop the test and, unlike FAIL, may be
// used in a function that returns a value. The caller then goes on with a default document, so a
// further mismatch may follow the real message.
Document Read(std::string_view text) {
  const DocumentReading reading = ReadDocument(text);
  if (const auto* error = std::get_if<DocumentError>(&reading)) {
    ADD_FAILURE() << "refused: " << DescribeDocumentError(*error);
    return {};
  }
  return std::get<Document>(reading);
}

std::string WithHeader(std::string_view lines) { return std::string(kDocumentHeader) + "\n" + std::string(lines); }

// Comparing the whole text pins the order of the keys, the CRLF line ends and the defaults of
// everything not set here. Nothing is hidden and there are no variables, so their keys must be
// absent too.
TEST(DocumentText, WritesEveryKeyInItsOrderAndLeavesOutEmptyEquations) {
  Document document;
  document.equations[0] = "sin(x)";
  // Indexes count from 0 and keys from 1, so index 2 is written as equation 3. The empty equation
  // between them leaves a gap in the numbering instead of moving this one up.
  document.equations[2] = "x^2/10";
  // The sum 0.1 + 0.2 is not the double nearest to 0.3; it needs all 17 digits of
  // 0.30000000000000004 to read back unchanged, while -2.5 stays short.
  document.x = {-2.5, 0.1 + 0.2};
  EXPECT_EQ(DocumentText(document),
            "Corvane graph 1\r\n"
            "mode = rectangular\r\n"
            "equation 1 = sin(x)\r\n"
            "equation 3 = x^2/10\r\n"
            "x range = -2.5 0.30000000000000004\r\n"
            "y range = -10 10\r\n"
            "t range = -10 10\r\n"
            "zoom factor = 1.5\r\n"
            "color 1 = #FF0000\r\n"
            "color 2 = #00FF00\r\n"
            "color 3 = #0000FF\r\n"
            "color 4 = #FF00FF\r\n"
            "color 5 = #00FFFF\r\n"
            "color 6 = #FFFF00\r\n"
            "color 7 = #007FFF\r\n"
            "color 8 = #FF7F00\r\n"
            "background color = #FFFFFF\r\n"
            "axis color = #000000\r\n"
            "axes = on\r\n"
            "grid = off\r\n"
            "line width = 1\r\n"
            "smooth curves = off\r\n"
            "break at jumps = off\r\n"
            "minor grid = off\r\n"
            "angles = radians\r\n");
}

// The text is the bare header without a line break, so this also shows that the last line needs no
// line end and that a missing key leaves its default in place.
TEST(DocumentText, ADocumentWithoutValuesIsTheFirstRunsGraph) {
  EXPECT_TRUE(SameDocument(Read(kDocumentHeader), Document{}));
}

// Numbers a careless writer or reader would change: the shortest text must read back to the bit.
const double kTrickyNumbers[] = {0.1,
                                 1.0 / 3,
                                 -0.0,
                                 5e-324,
                                 -2.2250738585072014e-308,
                                 2.2250738585072009e-308,
                                 std::numeric_limits<double>::max(),
                                 -std::numeric_limits<double>::max(),
                                 1e15 + 0.3,
                                 123456789012345678.0,
                                 -9.999999999999999e22};

// The first is the next double above 1, the smallest the reader can take, as it refuses 1 itself;
// the last is the largest finite double.
const double kZoomFactors[] = {1.0000000000000002, 1.5, 3.141592653589793, 1e308,
                               std::numeric_limits<double>::max()};

// The smallest increasing range that starts or ends at number.
ValueRange IncreasingRangeAt(double number) {
  // The neighbouring double gives a range of the least possible width, so an error in the last
  // digit of either end would make the ends equal or swap them, or at least change the bits.
  const double above = std::nextafter(number, std::numeric_limits<double>::infinity());
  // Above the largest double comes infinity, which the reader refuses. In that case number becomes
  // the upper end and its neighbour towards zero the lower one.
  return std::isfinite(above) ? ValueRange{number, above} : ValueRange{std::nextafter(number, 0.0), number};
}

// Moves the options, ranges and equations off their defaults, so that a key the writer or reader
// forgets shows up as a difference. The values must also obey the reader's rules, or the round
// trip would end in a refusal.
Document EveryValueChanged(double number, double zoomFactor) {
  Document document;
  document.options.graphMode = GraphMode::Polar;
  // Black and white are the two ends of the range, and values such as 0x00FF01 and 0x010203 need
  // their leading zeros to keep six digits.
  document.options.graphColors = {0x000000, 0xFFFFFF, 0x123456, 0xABCDEF, 0x00FF01, 0x7F8081, 0xFEDCBA, 0x010203};
  document.options.backColor = 0x0A0B0C;
  document.options.axisColor = 0xC0FFEE;
  document.options.showAxes = false;
  document.options.showGrid = true;
  document.options.lineWidth = 3;
  document.options.smoothCurves = document.options.breakAtJumps = document.options.minorGrid = true;
  document.options.angleUnit = AngleUnit::Degrees;
  // These are texts that parsing could damage: an empty one whose key is left out, an equals sign
  // within the value, a # that does not start the line, a tab, characters of two to four bytes,
  // and the longest length allowed, 999.
  document.equations = {"sin(t)", "", "a=2", "r=f(t) # not a comment", "cos(t)\t+1", "\xC3\xA9t\xC3\xA9",
                        "\xE6\xBC\xA2\xE5\xAD\x97 \xF0\x9F\x98\x80", std::string(999, 't')};
  // x and y must have their first number below the second, hence the helper. Negating number for y
  // puts the opposite sign through the same path.
  document.x = IncreasingRangeAt(number);
  document.y = IncreasingRangeAt(-number);
  // t may run in either direction, so for 0.1 it goes from 0.1 down to -0.1. With number 0 the
  // second end is -0.0, which the comparison of bits tells from 0.
  document.t = {number, -number};
  document.zoomFactor = zoomFactor;
  // Bit 0 stands for curve 1, so the set bits 0, 1, 4 and 7 hide curves 1, 2, 5 and 8.
  document.hiddenCurves = 0b10010011;
  // Entries 0 and 1 are the rectangular and parametric equations. Entry 2, polar, must stay empty
  // because polar is the mode shown: it would not be written and so could not read back equal.
  document.modeEquations[0] = {"x^2", "", "", "", "", "", "", "a*x"};
  document.modeEquations[1] = {"cos(t)", "sin(t)", "", "", "", "", "", std::string(999, 't')};
  // Each range is stretched to contain its value, because reading widens a range that does not and
  // the documents would then differ. For 0.1 the range is -1 to 1; for the largest double it is -1
  // up to that number.
  document.variables = {{"a", number, {std::min(number, -1.0), std::max(number, 1.0)}},
                        {"pi", 3, {-10, 10}},
                        {"speed_2", -number, {std::min(-number, -1.0), std::max(-number, 1.0)}}};
  return document;
}

// The numbers and the zoom factors are varied in two separate loops, each holding the other fixed,
// so a failure points at one value, which SCOPED_TRACE adds to the message.
TEST(DocumentText, EveryValueReadsBackBitForBit) {
  for (const double number : kTrickyNumbers) {
    SCOPED_TRACE(number);
    const Document document = EveryValueChanged(number, kZoomFactors[0]);
    EXPECT_TRUE(SameDocument(Read(DocumentText(document)), document));
  }
  for (const double zoomFactor : kZoomFactors) {
    SCOPED_TRACE(zoomFactor);
    // With number 0 the negated fields hold -0.0, so these rounds check the sign of zero as well.
    const Document document = EveryValueChanged(0, zoomFactor);
    EXPECT_TRUE(SameDocument(Read(DocumentText(document)), document));
  }
}

// The values of the exploring tools: hidden curves by their numbers, the other modes' equations
// (the mode shown has its own keys), the variables with their slider ranges.
TEST(DocumentText, WritesTheHiddenCurvesTheOtherModesEquationsAndTheVariables) {
  Document document;
  document.options.graphMode = GraphMode::Parametric;
  // Bits 1 and 6 are curves 2 and 7, which is how the key must list them.
  document.hiddenCurves = (1u << 1) | (1u << 6);
  document.modeEquations[0][0] = "sin(x)";
  // This entry belongs to the parametric mode, the one shown, whose equations live in
  // document.equations. The text must not reach the file.
  document.modeEquations[1][0] = "not written: the mode shown has its equations";
  // Entry 2 is polar and index 3 is its fourth equation, hence the key polar equation 4.
  document.modeEquations[2][3] = "t/2";
  document.variables = {{"a", 2.5, {-10, 10}}, {"k", -0.1, {-0.5, 3}}};
  const std::string text = DocumentText(document);
  for (const char* line : {"hidden curves = 2 7\r\n", "rectangular equation 1 = sin(x)\r\n", "polar equation 4 = t/2\r\n",
                           "variable 1 = a 2.5 -10 10\r\n", "variable 2 = k -0.1 -0.5 3\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  // The line for the mode also contains the word parametric, so the search is for the start of an
  // equation key.
  EXPECT_EQ(text.find("parametric equation"), std::string::npos);
  EXPECT_EQ(text.find("variable 3"), std::string::npos);
  EXPECT_EQ(DocumentText(Document{}).find("hidden curves"), std::string::npos) << "nothing hidden: no key";
  Document read = Read(text);
  // The unwritten entry reads back empty, so it is cleared in the original before the two are
  // compared.
  document.modeEquations[1][0].clear();
  EXPECT_TRUE(SameDocument(read, document));
  // A value outside its range widens it, as in the program.
  EXPECT_EQ(Read(WithHeader("variable 1 = a 25 -10 10\n")).variables,
            (std::vector<RangedVariable>{{"a", 25, {-10, 25}}}));
}

// Compares the mode alone; a name that the writer and the reader spell differently would fail here
// for that mode.
TEST(DocumentText, EachModeReadsBack) {
  for (const GraphMode mode : {GraphMode::Rectangular, GraphMode::Parametric, GraphMode::Polar}) {
    Document document;
    document.options.graphMode = mode;
    EXPECT_EQ(Read(DocumentText(document)).options.graphMode, mode);
  }
}

TEST(DocumentText, ControlCharactersOfAnEquationAreWrittenAsSpaces) {
  Document document;
  // The literal is split after \x01 because a hex escape takes in all hex digits that follow, and
  // the 1 would become part of it.
  document.equations[0] = "sin(x)\r\n+\x01" "1";
  Document expected;
  // Each control character becomes one space: two for the CR and LF, one for \x01. Written as they
  // are, the line break would end the line early and the rest would be read as a line of its own.
  expected.equations[0] = "sin(x)  + 1";
  EXPECT_TRUE(SameDocument(Read(DocumentText(document)), expected));
}

// What a person editing the file may write, and newer versions' keys.
TEST(DocumentText, SkipsCommentsBlankLinesAndUnknownKeysAndTakesBlanksAroundKeysAndValues) {
  // The text starts with a UTF-8 byte order mark, has blanks after the header, mixes LF with CRLF
  // and ends without a line break. Unknown keys are skipped whatever their value, even an empty
  // one.
  const Document read = Read(
      "\xEF\xBB\xBF"
      "Corvane graph 1  \n"
      "# a comment = with an equals sign\n"
      "   # an indented comment\n"
      "\n"
      "  \t \n"
      "line style = dashed and anything else\n"
      "mode=parametric\n"
      "  equation 1\t=\t cos(t)  \n"
      "equation 2 = sin(t)\r\n"
      "x range =   -1    2\n"
      "future key =\n"
      "axes = off");
  // Everything not assigned below keeps its default, so an ignored line that had an effect after
  // all would make the comparison fail.
  Document expected;
  expected.options.graphMode = GraphMode::Parametric;
  expected.options.showAxes = false;
  expected.equations[0] = "cos(t)";
  expected.equations[1] = "sin(t)";
  expected.x = {-1, 2};
  EXPECT_TRUE(SameDocument(read, expected));
}

TEST(DocumentText, ReadsNumbersInExponentFormAndColorsInLowerCase) {
  // The exponent may be written with e or E and with a sign: -1e3 is -1000 and 2.5E+2 is 250.
  const Document read = Read(WithHeader("y range = -1e3 2.5E+2\nt range = 10 -10\nzoom factor = 2e0\ncolor 8 = #abcdef\n"));
  EXPECT_EQ(read.y, (ValueRange{-1000, 250}));
  EXPECT_EQ(read.t, (ValueRange{10, -10}));  // t may run backwards
  EXPECT_EQ(read.zoomFactor, 2);
  EXPECT_EQ(read.options.graphColors[7], 0xABCDEFu);
}

// The error is compared whole, line number and wording, so rewording a message in the reader means
// changing the case here as well.
struct BadFile {
  const char* name;
  std::string text;
  DocumentError error;
};
// GoogleTest finds this overload through the namespace of the type and prints the short name in
// place of the struct's contents.
void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }

class DocumentTextRefuses : public testing::TestWithParam<BadFile> {};

TEST_P(DocumentTextRefuses, WithTheLineAndWhatIsWrong) {
  const DocumentReading reading = ReadDocument(GetParam().text);
  const auto* error = std::get_if<DocumentError>(&reading);
  // Must be an ASSERT: the next check dereferences error, which is null when the text was read as
  // a document.
  ASSERT_NE(error, nullptr) << "opened";
  EXPECT_EQ(*error, GetParam().error);
}

std::string Header() { return std::string(kDocumentHeader) + "\r\n"; }

INSTANTIATE_TEST_SUITE_P(
    Files, DocumentTextRefuses,
    testing::Values(
        BadFile{"Empty", "", {0, "the file is empty"}},
        BadFile{"OtherText", "hello\nmode = polar\n", {1, "this is not a Corvane graph"}},
        BadFile{"HeaderNotFirst", "\nCorvane graph 1\n", {1, "this is not a Corvane graph"}},
        BadFile{"NewerVersion", "Corvane graph 2\r\nmode = polar\r\n",
                {1, "this is a Corvane graph of version 2, which this version of Corvane cannot read"}},
        BadFile{"HeaderWithGarbage", "Corvane graph 1x\n", {1, "this is not a Corvane graph"}},
        BadFile{"NoEquals", Header() + "mode polar\n", {2, "this line is not of the form key = value"}},
        BadFile{"KeyTwice", Header() + "x range = 0 1\n\nx range = 0 2\n", {4, "x range is given a second time"}},
        BadFile{"Mode", Header() + "mode = Polar\n", {2, "mode: \"Polar\" is not rectangular, parametric or polar"}},
        BadFile{"XReversed", Header() + "x range = 2 1\n", {2, "x range: the first number must be below the second"}},
        BadFile{"YEmpty", Header() + "y range = 1 1\n", {2, "y range: the first number must be below the second"}},
        BadFile{"XOneNumber", Header() + "x range = 5\n", {2, "x range: \"5\" is not two numbers"}},
        BadFile{"XThreeNumbers", Header() + "x range = 1 2 3\n", {2, "x range: \"1 2 3\" is not two numbers"}},
        BadFile{"XNotANumber", Header() + "x range = -10 nan\n", {2, "x range: \"-10 nan\" is not two numbers"}},
        BadFile{"XInfinite", Header() + "x range = -inf 10\n", {2, "x range: \"-inf 10\" is not two numbers"}},
        BadFile{"XOverflows", Header() + "x range = -1e309 10\n", {2, "x range: \"-1e309 10\" is not two numbers"}},
        BadFile{"XComma", Header() + "x range = -1,5 2\n", {2, "x range: \"-1,5 2\" is not two numbers"}},
        BadFile{"XHexadecimal", Header() + "x range = 0x10 20\n", {2, "x range: \"0x10 20\" is not two numbers"}},
        BadFile{"TGarbage", Header() + "t range = a b\n", {2, "t range: \"a b\" is not two numbers"}},
        BadFile{"ZoomOne", Header() + "zoom factor = 1\n", {2, "zoom factor: \"1\" is not a number above 1"}},
        BadFile{"ZoomWord", Header() + "zoom factor = big\n", {2, "zoom factor: \"big\" is not a number above 1"}},
        BadFile{"ZoomInfinite", Header() + "zoom factor = inf\n", {2, "zoom factor: \"inf\" is not a number above 1"}},
        BadFile{"ColorName", Header() + "color 3 = red\n", {2, "color 3: \"red\" is not a color like #FF0000"}},
        BadFile{"ColorShort", Header() + "background color = #12345\n",
                {2, "background color: \"#12345\" is not a color like #FF0000"}},
        BadFile{"ColorDigits", Header() + "axis color = #12345G\n",
                {2, "axis color: \"#12345G\" is not a color like #FF0000"}},
        BadFile{"Switch", Header() + "grid = yes\n", {2, "grid: \"yes\" is neither on nor off"}},
        BadFile{"LineWidthFour", Header() + "line width = 4\n", {2, "line width: \"4\" is not a line width of 1, 2 or 3"}},
        BadFile{"LineWidthWord", Header() + "line width = thin\n",
                {2, "line width: \"thin\" is not a line width of 1, 2 or 3"}},
        BadFile{"SmoothSwitch", Header() + "smooth curves = 1\n", {2, "smooth curves: \"1\" is neither on nor off"}},
        BadFile{"AnglesWord", Header() + "angles = grad\n", {2, "angles: \"grad\" is neither radians nor degrees"}},
        BadFile{"AnglesNumber", Header() + "angles = 1\n", {2, "angles: \"1\" is neither radians nor degrees"}},
        BadFile{"HiddenCurveNine", Header() + "hidden curves = 1 9\n",
                {2, "hidden curves: \"1 9\" is not a list of the curves 1 to 8"}},
        BadFile{"HiddenCurveWord", Header() + "hidden curves = all\n",
                {2, "hidden curves: \"all\" is not a list of the curves 1 to 8"}},
        BadFile{"VariableName", Header() + "variable 1 = sin 1 -10 10\n",
                {2, "variable 1: \"sin\" is no name a variable may have"}},
        BadFile{"VariableNumbers", Header() + "variable 2 = a 1 -10\n",
                {2, "variable 2: \"a 1 -10\" is not a name, a value, Min and Max"}},
        BadFile{"VariableValue", Header() + "variable 3 = a inf -10 10\n",
                {2, "variable 3: \"a inf -10 10\" is not a name and three numbers"}},
        BadFile{"VariableRange", Header() + "variable 4 = a 1 10 -10\n", {2, "variable 4: Min must be below Max"}},
        BadFile{"ModeEquationTooLong", Header() + "polar equation 2 = " + std::string(1000, 't') + "\n",
                {2, "polar equation 2: longer than 999 characters"}},
        BadFile{"EquationTooLong", Header() + "equation 8 = " + std::string(1000, 'x') + "\n",
                {2, "equation 8: longer than 999 characters"}},
        BadFile{"LongValueQuotedInPart", Header() + "mode = " + std::string(60, 'p') + "\n",
                {2, "mode: \"" + std::string(40, 'p') + "...\" is not rectangular, parametric or polar"}},
        BadFile{"NotUtf8", Header() + "mode = polar\nequation 1 = caf\xE9\n", {3, "this line is not UTF-8 text"}},
        BadFile{"Overlong", Header() + "# \xC0\xAF\n", {2, "this line is not UTF-8 text"}},
        BadFile{"Surrogate", Header() + "equation 1 = \xED\xA0\x80\n", {2, "this line is not UTF-8 text"}},
        BadFile{"CutCharacter", Header() + "equation 1 = \xE6\xBC", {2, "this line is not UTF-8 text"}},
        BadFile{"NulByte", Header() + std::string("equation 1 = x\0y\n", 17), {2, "this line holds a control character"}},
        BadFile{"LoneCarriageReturn", Header() + "equation 1 = x\ry\n", {2, "this line holds a control character"}},
        BadFile{"Delete", Header() + "# \x7F\n", {2, "this line holds a control character"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit counts characters, not bytes: 999 characters of three bytes make 2997 bytes and are
// still accepted.
TEST(DocumentText, AnEquationOf999CharactersOfSeveralBytesEachIsRead) {
  std::string equation;
  for (int i = 0; i < 999; ++i) equation += "\xE2\x82\xAC";
  EXPECT_EQ(Read(WithHeader("equation 1 = " + equation)).equations[0], equation);
}

TEST(DocumentText, ReadsAFileOfExactlyOneMebibyteAndRefusesOneByteMore) {
  std::string text = WithHeader("mode = polar\n");
  // One such line is 2 + 100 + 1 = 103 bytes, so when the loop ends fewer than 103 bytes are left
  // to fill.
  const std::string comment = "# " + std::string(100, '-') + "\n";
  while (text.size() + comment.size() <= kDocumentByteLimit) text += comment;
  // The # and the line break take two bytes and the dots fill the rest: with 7 bytes left there
  // are 5 dots. At least 2 bytes must be left, as the subtraction is unsigned; keep this in mind
  // when changing the lines above.
  text += "#" + std::string(kDocumentByteLimit - text.size() - 2, '.') + "\n";
  // Checks the padding itself, since the test says nothing about the limit unless the size matches
  // it exactly.
  ASSERT_EQ(text.size(), kDocumentByteLimit);
  EXPECT_EQ(Read(text).options.graphMode, GraphMode::Polar);

  const DocumentReading reading = ReadDocument(text + "\n");
  const auto* error = std::get_if<DocumentError>(&reading);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(*error, (DocumentError{0, "the file is larger than 1 MiB"}));
}

TEST(DescribeDocumentError, NamesTheLineOrSpeaksOfTheWholeFile) {
  EXPECT_EQ(DescribeDocumentError({4, "x range: the first number must be below the second"}),
            "Line 4: x range: the first number must be below the second.");
  EXPECT_EQ(DescribeDocumentError({0, "the file is larger than 1 MiB"}), "The file is larger than 1 MiB.");
}

}  // namespace
}  // namespace corvane
