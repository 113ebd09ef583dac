#pragma once
// Where a rectangular curve jumps across a pole instead of running on: break curves at jumps
// leaves out the piece there.
#include <cstddef>
#include <span>

namespace corvane {

// Whether the piece between the samples i - 1 and i leaves the view in opposite directions: one of
// its ends lies outside yMin..yMax, and it runs against the curve on both sides, the steps before
// and after it going the other way (as at a pole of tan or 1/x, never along a steep but continuous
// curve). A side without a finite step is left out; with neither, there is no jump.
bool IsJump(std::span<const double> ys, std::size_t i, double yMin, double yMax);

}  // namespace corvane
