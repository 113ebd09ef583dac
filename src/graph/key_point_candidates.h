#pragma once
// Where the key points of one curve, or of the difference of two, may lie: brackets read off its
// values at the sample xs (the canvas's columns), for the bracket rule to narrow.
#include <cstddef>
#include <span>
#include <vector>

namespace corvane {

enum class CandidateType {
  ExactZero,     // a sample where the value is 0, alone
  ZeroRunStart,  // a run of zeros begins after a finite value that is not 0
  SignChange,    // finite values of opposite signs at neighbouring samples
  Edge,          // a finite value beside one that is not a number: where the curve begins or ends
  Infinite,      // an infinite value between samples that are not infinite
  Minimum,       // a fall followed by a rise (level steps between them skipped)
  Maximum,       // a rise followed by a fall
  YIntercept,
};

struct Candidate {
  CandidateType type;
  std::size_t sample;  // where it was seen, for the order of refinement
  // The bracket, with the values at its ends: for ExactZero and Infinite the neighbouring samples
  // (the sample itself at an end of the row).
  double low, high, lowValue, highValue;
  // An extremum's sample inside the bracket; the zero's or the infinite value's sample.
  double inside = 0, insideValue = 0;
};

// Every candidate of the values at xs, by sample. A sample whose x is not a number takes no part.
std::vector<Candidate> FindCandidates(std::span<const double> xs, std::span<const double> values);

// The sign changes of the values at xs: brackets between samples of opposite signs with at most one
// sample between them that is 0 or no number (a second derivative at an inflection), each a
// SignChange candidate, by sample.
std::vector<Candidate> FindSignChanges(std::span<const double> xs, std::span<const double> values);

// The most candidates FindCandidates gives for that many samples: at each one a point of its own
// (exact zero, zero run, infinite value), one with the next sample (sign change, edge) and the end
// of an extremum bracket.
constexpr std::size_t MaxCandidates(std::size_t samples) { return 3 * samples; }

}  // namespace corvane
