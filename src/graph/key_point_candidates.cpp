#include "graph/key_point_candidates.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace corvane {
namespace {

bool OppositeSigns(double p, double q) { return (p > 0 && q < 0) || (p < 0 && q > 0); }

// -1, 0 or 1; differences within the rounding of the values count as flat.
int SlopeSign(double from, double to) {
  const double difference = to - from;
  if (std::fabs(difference) <= 4 * DBL_EPSILON * std::max(std::fabs(from), std::fabs(to))) return 0;
  return difference > 0 ? 1 : -1;
}

class Scan {
 public:
  Scan(std::span<const double> xs, std::span<const double> values) : xs_(xs), values_(values) {}

  std::vector<Candidate> run() {
    for (std::size_t i = 0; i < count(); ++i) {
      if (!std::isnan(xs_[i])) atSample(i);
    }
    addExtrema();
    std::stable_sort(out_.begin(), out_.end(),
                     [](const Candidate& p, const Candidate& q) { return p.sample < q.sample; });
    return std::move(out_);
  }

 private:
  std::size_t count() const { return values_.size(); }
  bool valid(std::size_t i) const { return i < count() && !std::isnan(xs_[i]); }
  // The value at a neighbouring sample, or nothing that could pair with another.
  double value(std::size_t i) const { return valid(i) ? values_[i] : NAN; }

  void atSample(std::size_t i) {
    const double v = values_[i];
    const double before = i > 0 ? value(i - 1) : NAN, after = value(i + 1);
    if (v == 0) {
      if (before != 0 && after != 0) addBetweenNeighbours(CandidateType::ExactZero, i);
      else if (before != 0 && std::isfinite(before)) add(CandidateType::ZeroRunStart, i, i - 1, i);
    } else if (std::isinf(v) && !std::isinf(before) && !std::isinf(after)) {
      addBetweenNeighbours(CandidateType::Infinite, i);
    }
    if (!valid(i + 1)) return;
    if (std::isfinite(v) && std::isfinite(after) && OppositeSigns(v, after)) {
      add(CandidateType::SignChange, i, i, i + 1);
    } else if ((std::isfinite(v) && std::isnan(after)) || (std::isnan(v) && std::isfinite(after))) {
      add(CandidateType::Edge, i, i, i + 1);
    }
  }

  Candidate& add(CandidateType type, std::size_t sample, std::size_t low, std::size_t high) {
    out_.push_back({type, sample, xs_[low], xs_[high], values_[low], values_[high]});
    return out_.back();
  }

  // A point of its own at sample i, bracketed by its neighbours.
  void addBetweenNeighbours(CandidateType type, std::size_t i) {
    Candidate& c = add(type, i, i > 0 && valid(i - 1) ? i - 1 : i, valid(i + 1) ? i + 1 : i);
    c.inside = xs_[i];
    c.insideValue = values_[i];
  }

  // A rise followed by a fall (level steps between them skipped) brackets a maximum, and the other
  // way round a minimum, between the sample before the last rise and the sample after the fall.
  void addExtrema() {
    int lastSign = 0;
    std::size_t lastStepStart = 0;  // the sample where the last rise or fall began
    for (std::size_t i = 0; i + 1 < count(); ++i) {
      if (!valid(i) || !valid(i + 1) || !std::isfinite(values_[i]) || !std::isfinite(values_[i + 1])) {
        lastSign = 0;
        continue;
      }
      const int sign = SlopeSign(values_[i], values_[i + 1]);
      if (sign == 0) continue;
      if (lastSign != 0 && sign != lastSign) {
        const std::size_t top = lastStepStart + 1;
        Candidate& c = add(lastSign > 0 ? CandidateType::Maximum : CandidateType::Minimum, top, lastStepStart, i + 1);
        c.inside = xs_[top];
        c.insideValue = values_[top];
      }
      lastSign = sign;
      lastStepStart = i;
    }
  }

  std::span<const double> xs_, values_;
  std::vector<Candidate> out_;
};

}  // namespace

std::vector<Candidate> FindCandidates(std::span<const double> xs, std::span<const double> values) {
  return Scan(xs, values).run();
}

std::vector<Candidate> FindSignChanges(std::span<const double> xs, std::span<const double> values) {
  std::vector<Candidate> found;
  const auto usable = [&](std::size_t i) { return !std::isnan(xs[i]) && std::isfinite(values[i]) && values[i] != 0; };
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    if (!usable(i)) continue;
    // The next sample, or the one after a sample that is 0 or no number.
    std::size_t j = i + 1;
    if (!usable(j) && j + 1 < values.size() && !std::isnan(xs[j])) ++j;
    if (usable(j) && OppositeSigns(values[i], values[j]))
      found.push_back({CandidateType::SignChange, i, xs[i], xs[j], values[i], values[j]});
  }
  return found;
}

}  // namespace corvane
