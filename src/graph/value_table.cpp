/*
 * Turns the plotted curves into a grid of numbers and that grid into text. The constructor
 * compiles a function for each column after the parameter's. Rows then runs a batch of parameters
 * through each function in turn, and TableText asks Rows for such batches and writes the cells out
 * line by line. Rows reuses parameters_ and results_ as working buffers, so two calls on one table
 * must not overlap. FollowStep stands apart and derives a round step from a view's width.
 */
#include "graph/value_table.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "graph/graph.h"
#include "graph/plot_check.h"
#include "graph/readout_text.h"
#include "graph/trace_cursor.h"

namespace corvane {
namespace {

// Rows computed together when a text is made of many.
constexpr std::size_t kTextBatch = 1024;

void AddColumn(std::vector<std::string>& headers, std::vector<std::unique_ptr<EquationFunction>>& curves,
               std::string header, const std::string& text, const Graph& graph) {
  auto curve = std::make_unique<EquationFunction>(graph);
  // A text that does not compile gives a column of undefined values.
  if (!curve->compile(text)) curve->compile("0/0");
  // Header and function are added together, which keeps headers_ exactly one longer than curves_;
  // Rows relies on that when it takes curves_[column - 1].
  headers.push_back(std::move(header));
  curves.push_back(std::move(curve));
}

}  // namespace

ValueTable::ValueTable(const Graph& graph) {
  const GraphMode mode = graph.options.graphMode;
  headers_.push_back(ModeVariable(mode));
  const auto& texts = graph.equationTexts;
  for (const int curve : PlottedCurves(graph)) {
    const std::string number = std::to_string(curve + 1);
    switch (mode) {
      case GraphMode::Rectangular:
        AddColumn(headers_, curves_, "y" + number, texts[curve], graph);
        break;
      case GraphMode::Parametric:
        // A curve number counts pairs here, so curve 1 reads texts 2 and 3 and is headed x2, y2.
        AddColumn(headers_, curves_, "x" + number, texts[2 * curve], graph);
        AddColumn(headers_, curves_, "y" + number, texts[2 * curve + 1], graph);
        break;
      case GraphMode::Polar:
        AddColumn(headers_, curves_, "r" + number, texts[curve], graph);
        break;
    }
  }
}

double ValueTable::Parameter(double start, double step, std::size_t row) {
  // Multiplying, rather than adding step row after row, keeps rounding errors from piling up and
  // gives a row the same parameter in whichever batch it falls.
  return start + static_cast<double>(row) * step;
}

void ValueTable::Rows(double start, double step, std::size_t first, std::size_t count, std::vector<double>& values) {
  const std::size_t width = columns();
  values.resize(count * width);
  parameters_.resize(count);
  results_.resize(count);
  // values is laid out row by row, so a row's parameter sits at i * width and its curves follow
  // it.
  for (std::size_t i = 0; i < count; ++i) values[i * width] = parameters_[i] = Parameter(start, step, first + i);
  for (std::size_t column = 1; column < width; ++column) {
    curves_[column - 1]->at(parameters_, results_);
    for (std::size_t i = 0; i < count; ++i) values[i * width + column] = results_[i];
  }
}

std::string TableCellText(double value) { return SignificantText(value, kValueTableDigits); }

std::string TableText(ValueTable& table, double start, double step, std::span<const std::size_t> rows,
                      const TableFormat& format) {
  std::string text;
  const auto endLine = [&] { text += format.lineEnd; };
  for (std::size_t column = 0; column < table.columns(); ++column) {
    if (column > 0) text += format.separator;
    text += table.headers()[column];
  }
  endLine();
  std::vector<double> values;
  const std::size_t width = table.columns();
  // Rows 3, 4, 5, 9 take two passes: a run of three, then a run of one. A repeated or descending
  // index just ends the run, so the caller's order is kept.
  for (std::size_t done = 0; done < rows.size();) {
    // A run of consecutive rows at a time, computed in one batch.
    std::size_t run = 1;
    while (done + run < rows.size() && run < kTextBatch && rows[done + run] == rows[done] + run) ++run;
    table.Rows(start, step, rows[done], run, values);
    for (std::size_t i = 0; i < run; ++i) {
      for (std::size_t column = 0; column < width; ++column) {
        if (column > 0) text += format.separator;
        const double value = values[i * width + column];
        // Values that are not finite go through TableCellText in either format.
        text += format.shortestNumbers && std::isfinite(value) ? ShortestText(value) : TableCellText(value);
      }
      endLine();
    }
    done += run;
  }
  return text;
}

double FollowStep(double width) {
  const double share = width / 20;
  // Written as a negation so that NaN is caught along with zero and negative widths, before log10
  // sees them.
  if (!(share > 0) || !std::isfinite(share)) return 1;
  int exponent = static_cast<int>(std::floor(std::log10(share)));
  const double mantissa = share / std::pow(10.0, exponent);
  int digit = mantissa < 1.5 ? 1 : mantissa < 3.5 ? 2 : mantissa < 7.5 ? 5 : 10;
  // A width of 160 gives a share of 8, which rounds up to 10 and becomes 1e1, so the step is 10.
  if (digit == 10) {
    digit = 1;
    ++exponent;
  }
  // Read from its decimal text, so that 0.2 is the double nearest 0.2.
  const std::string text = std::to_string(digit) + "e" + std::to_string(exponent);
  double step = 1;
  std::from_chars(text.data(), text.data() + text.size(), step);
  return step;
}

}  // namespace corvane
