#pragma once
// The directions (cos t, sin t) of the polar plotter's parameters, kept from curve to curve and
// replot to replot: every curve of a replot, and every replot of a drag or a slider's move, traces
// the same parameters, and computing their cosines and sines took a third of a polar replot.
#include <vector>

#include "engine/builtins.h"

namespace corvane {

struct Direction {
  double cos, sin;
};

// cos t and sin t, t in unit: with t in degrees a quarter turn is exact.
Direction PolarDirection(double t, AngleUnit unit);

// A memo of PolarDirection with one entry per finest piece end of the parameter range, each
// holding the t it was computed for: a t the entry does not hold is computed and takes the entry,
// so the memo gives exactly what PolarDirection gives, for any t.
class PolarDirections {
 public:
  // Empties the memo when the range or the unit differs from the last call's.
  void Prepare(double tStart, double tStop, AngleUnit unit);
  Direction At(double t);

 private:
  struct Entry {
    double t;
    Direction direction;
  };
  std::vector<Entry> entries_;
  double tStart_ = 0, tStop_ = 0;
  double entriesPerUnit_ = 0;  // from t less tStart to the place of its entry
  AngleUnit unit_ = AngleUnit::Radians;
};

}  // namespace corvane
