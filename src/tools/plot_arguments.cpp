/*
 * Turns command-line words into a plot request, starting from a given document and applying the
 * options from left to right, so a later option overrides an earlier one. Small parsers check each
 * value's form and range, and the first failure abandons the whole request. With --file the
 * program parses the same arguments twice: once to learn the file's name, then again on top of the
 * loaded document.
 */
#include "tools/plot_arguments.h"

#include <charconv>
#include <string_view>

#include "engine/number_text.h"
#include "graph/canvas.h"
#include "graph/value_table.h"
#include "graph/curve_pen.h"
#include "text/field_rules.h"

namespace corvane {

const char* const kPlotUsage =
    "usage: corvane-plot [--file DOCUMENT] [--mode rect|param|polar] [--x MIN:MAX] [--y MIN:MAX]\n"
    "                    [--t START:STOP] [--size WxH] [--no-axes] [--grid] [--minor-grid]\n"
    "                    [--width 1|2|3] [--smooth] [--break] [--color N=RRGGBB]... [--back RRGGBB]\n"
    "                    [--axis RRGGBB] [--degrees] [--points] [--integral N:FROM:TO]\n"
    "                    [--table START:STEP:COUNT] [--eq TEXT...] [-o FILE]\n"
    "Draws up to eight equations (one --eq each, in slot order; parametric: x1 y1 x2 y2 ...)\n"
    "as the graph would show them and writes the picture (-o) as a 24-bit BMP file, or as a PNG\n"
    "file when FILE ends in .png.\n"
    "--file draws a .corvane document; the other options change its values, and --eq replaces\n"
    "its equations. One of --eq and --file is needed.\n"
    "--points prints the key points of the rectangular curves in the view, one a line:\n"
    "curve, kind, x, y, tab-separated.\n"
    "--integral prints the integral of equation N (1 to 8) from FROM to TO and its error\n"
    "estimate, tab-separated, and shades its area into the picture; exit status 1 when it\n"
    "does not converge.\n"
    "--table prints the first COUNT rows (at most 100000) of the table of values from START by\n"
    "STEP: a header line, then the parameter and each curve's value, tab-separated.\n"
    "One of -o, --points, --integral and --table is needed.\n"
    "--degrees: the equations' angles and the polar angle t in degrees.\n";

namespace {

// Splits at the first colon and demands a whole decimal number on both sides, so "1:2:3" fails
// because "2:3" is not a number. The decimal point is "." whatever the locale, and range is
// untouched on failure.
bool ParsePair(std::string_view text, ValueRange& range) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view first = text.substr(0, colon), second = text.substr(colon + 1);
  if (!IsDecimalNumber(first, '.') || !IsDecimalNumber(second, '.')) return false;
  range = {ParseDecimal(first), ParseDecimal(second)};
  return true;
}

// Declared ahead of its definition because the two parsers that follow already call it.
bool ParseWhole(std::string_view text, int base, int& value);

// N:FROM:TO with N from 1 to 8.
bool ParseIntegral(std::string_view text, std::optional<IntegralRequest>& integral) {
  // The first colon ends the slot number and the rest is an ordinary pair: "2:0:3.5" gives slot 1,
  // from 0, to 3.5. The slot is counted from 1 on the command line and from 0 in the request.
  const std::size_t colon = text.find(':');
  int slot = 0;
  ValueRange ends{};
  if (colon == std::string_view::npos || !ParseWhole(text.substr(0, colon), 10, slot) || slot < 1 ||
      slot > kEquationSlots || !ParsePair(text.substr(colon + 1), ends))
    return false;
  integral = IntegralRequest{slot - 1, ends.low, ends.high};
  return true;
}

// START:STEP:COUNT with COUNT from 0 to kValueTableRows.
bool ParseTable(std::string_view text, std::optional<TableRequest>& table) {
  // Here the last colon is the one that matters, since the count comes last: "0:0.5:10" splits
  // into the pair "0:0.5" and the count 10. ParseWhole refuses a sign, so count cannot be negative
  // and the cast to size_t is exact.
  const std::size_t colon = text.rfind(':');
  int count = 0;
  ValueRange pair{};
  if (colon == std::string_view::npos || !ParsePair(text.substr(0, colon), pair) ||
      !ParseWhole(text.substr(colon + 1), 10, count) || count > static_cast<int>(kValueTableRows))
    return false;
  table = TableRequest{pair.low, pair.high, static_cast<std::size_t>(count)};
  return true;
}

bool ParseWhole(std::string_view text, int base, int& value) {
  // from_chars would accept a minus sign for an int, so signs are refused up front.
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // Both conditions are needed: the error code catches overflow and text without digits, while the
  // end pointer catches trailing characters, as in "10x".
  return error == std::errc() && end == text.data() + text.size();
}

bool ParseSide(std::string_view text, int& side) {
  return ParseWhole(text, 10, side) && side >= 1 && side <= kMaxCanvasSide;
}

// For "640x480" the sides are "640" and "480"; in "640x480x2" the second side is "480x2" and
// fails. Width may already be changed when height fails, which does not matter because the caller
// then drops the request.
bool ParseSize(std::string_view text, int& width, int& height) {
  const std::size_t cross = text.find('x');
  return cross != std::string_view::npos && ParseSide(text.substr(0, cross), width) &&
         ParseSide(text.substr(cross + 1), height);
}

bool ParseColor(std::string_view text, Pixel& color) {
  int value = 0;
  // Exactly six hexadecimal digits are required, so the value is at most FFFFFF and fits an int.
  if (text.size() != 6 || !ParseWhole(text, 16, value)) return false;
  color = Pixel(value);
  return true;
}

bool ParseSlotColor(std::string_view text, GraphOptions& options) {
  int slot = 0;
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos || !ParseWhole(text.substr(0, equals), 10, slot) ||
      slot < 1 || slot > kEquationSlots) {
    return false;
  }
  // "3=FF0000" sets graphColors[2].
  return ParseColor(text.substr(equals + 1), options.graphColors[slot - 1]);
}

bool ParseLineWidth(std::string_view text, int& width) {
  return ParseWhole(text, 10, width) && width >= kMinLineWidth && width <= kMaxLineWidth;
}

bool ParseMode(std::string_view text, GraphMode& mode) {
  if (text == "rect") mode = GraphMode::Rectangular;
  else if (text == "param") mode = GraphMode::Parametric;
  else if (text == "polar") mode = GraphMode::Polar;
  else return false;
  return true;
}

}  // namespace

std::optional<PlotRequest> ParsePlotArguments(const std::vector<std::string>& arguments, const Document& start) {
  PlotRequest request;
  request.document = start;
  // These references point into the request itself, so each option edits the document that is
  // returned, while start stays unchanged.
  Document& document = request.document;
  GraphOptions& options = document.options;
  int equations = 0;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Handled apart from the switches below because it clears its option while they set theirs.
    if (option == "--no-axes") {
      options.showAxes = false;
      continue;
    }
    // The switches without a value.
    bool* const flag = option == "--grid"         ? &options.showGrid
                       : option == "--minor-grid" ? &options.minorGrid
                       : option == "--smooth"     ? &options.smoothCurves
                       : option == "--break"      ? &options.breakAtJumps
                                                  : nullptr;
    if (flag) {
      *flag = true;
      continue;
    }
    if (option == "--points") {
      request.points = true;
      continue;
    }
    if (option == "--degrees") {
      options.angleUnit = AngleUnit::Degrees;
      continue;
    }
    // Every other option takes the next argument as it is, even when it starts with '-'.
    if (i + 1 >= arguments.size()) return std::nullopt;
    // Advancing i consumes the value, so the loop does not read it again as an option; an equation
    // such as "-x" therefore works after --eq.
    const std::string& value = arguments[++i];
    bool valid = true;
    if (option == "--mode") valid = ParseMode(value, options.graphMode);
    else if (option == "--x") valid = ParsePair(value, document.x);
    else if (option == "--y") valid = ParsePair(value, document.y);
    else if (option == "--t") valid = ParsePair(value, document.t);
    else if (option == "--size") valid = ParseSize(value, request.width, request.height);
    else if (option == "--width") valid = ParseLineWidth(value, options.lineWidth);
    else if (option == "--color") valid = ParseSlotColor(value, options);
    else if (option == "--back") valid = ParseColor(value, options.backColor);
    else if (option == "--axis") valid = ParseColor(value, options.axisColor);
    else if (option == "-o") valid = !(request.output = value).empty();
    else if (option == "--file") valid = !(request.documentFile = value).empty();
    else if (option == "--integral") valid = ParseIntegral(value, request.integral);
    else if (option == "--table") valid = ParseTable(value, request.table);
    else if (option == "--eq" && equations < kEquationSlots) {
      // The first --eq empties all slots, so equations of the starting document do not remain
      // behind the new ones.
      if (equations == 0) document.equations = {};
      document.equations[equations++] = value;
    } else {
      // Unknown options end up here, and so does an --eq once the slots are full.
      valid = false;
    }
    if (!valid) return std::nullopt;
  }
  request.equationsGiven = equations > 0;
  // This waits until the loop is done because the options may come in any order. An equation or a
  // document must supply the input, and at least one kind of output must be requested.
  if ((equations == 0 && request.documentFile.empty()) || (request.output.empty() && !request.points && !request.integral && !request.table))
    return std::nullopt;
  return request;
}

}  // namespace corvane
