#pragma once
// The table of values of the plotted curves at the parameters start + i * step, i from 0 to
// kValueTableRows - 1, each computed from its index: in the rectangular mode the columns x, y1,
// y2, ...; in the parametric mode t, x1, y1, x2, y2, ...; in the polar mode t, r1, r2, ... A value
// is not a number where its curve is not defined. Rows are computed when asked for, a batch of
// them per column at a time.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "graph/equation_function.h"

namespace corvane {

class Graph;

constexpr std::size_t kValueTableRows = 100000;
constexpr int kValueTableDigits = 10;

class ValueTable {
 public:
  // The graph's plotted curves in its mode, compiled once.
  explicit ValueTable(const Graph& graph);

  const std::vector<std::string>& headers() const { return headers_; }
  std::size_t columns() const { return headers_.size(); }

  // The parameter of a row.
  static double Parameter(double start, double step, std::size_t row);
  // Rows first to first + count - 1, one after the other, columns() values each.
  void Rows(double start, double step, std::size_t first, std::size_t count, std::vector<double>& values);

 private:
  std::vector<std::string> headers_;
  std::vector<std::unique_ptr<EquationFunction>> curves_;  // a column each, after the parameter's
  std::vector<double> parameters_, results_;
};

// How a table is written out: the cells' separator, the numbers as the window shows them (ten
// significant digits) or in the shortest text that reads back the same, the lines' end.
struct TableFormat {
  char separator;
  bool shortestNumbers;
  const char* lineEnd;
};
inline constexpr TableFormat kTableCopyFormat{'\t', false, "\r\n"};
inline constexpr TableFormat kTableCsvFormat{',', true, "\r\n"};
inline constexpr TableFormat kTablePrintFormat{'\t', true, "\n"};

// A cell as the window shows it: ten significant digits, "undefined" for no number.
std::string TableCellText(double value);

// The header line and then the rows given, in their order.
std::string TableText(ValueTable& table, double start, double step, std::span<const std::size_t> rows,
                      const TableFormat& format);

// What Follow view takes for the step: a twentieth of the view's width rounded to 1, 2 or 5 times
// a power of ten (1 for a width that is no positive number).
double FollowStep(double width);

}  // namespace corvane
