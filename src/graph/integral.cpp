/*
 * Halves intervals taken from a priority queue, the largest error estimate first. Each interval
 * takes 15 values of the function, which the weights turn into a value, an error and an integral
 * of |f|. Running totals of these three decide when to stop; the queue is then drained and the
 * result summed afresh from its pieces. A run that gives up earlier reports no convergence, but
 * still the evaluations it spent.
 */
#include "graph/integral.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <queue>
#include <vector>

namespace corvane {
namespace {

// The Kronrod nodes on [-1, 1] from the outside in (the odd ones are the Gauss nodes), then 0,
// with their weights, and the Gauss weights of the odd nodes and of 0.
constexpr std::array<double, 8> kNodes{0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
                                       0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
                                       0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
                                       0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kKronrodWeights{
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204, 0.104790010322250183839876322541518,
    0.140653259715525918745189590510238, 0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr std::array<double, 4> kGaussWeights{0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
                                              0.381830050505118944950369775488975, 0.417959183673469387755102040816327};
constexpr std::size_t kPointsPerPiece = 15;

struct Piece {
  double from, to;
  double value, error;
  double absolute;  // the integral of |f| over the piece, by the same rule
  bool operator<(const Piece& other) const { return error < other.error; }
};

// The 15 nodes of [from, to]: the pairs centre -+ half * node, then the centre.
void PlaceNodes(double from, double to, std::span<double> xs) {
  const double centre = from / 2 + to / 2, half = to / 2 - from / 2;  // no overflow near the doubles' limit
  for (std::size_t i = 0; i < 7; ++i) {
    // Mirrored nodes sit side by side, the outermost pair first, and Measure relies on that order.
    // On [0, 2] centre and half are both 1, so xs[0] is about 0.0085 and xs[1] about 1.9915.
    xs[2 * i] = centre - half * kNodes[i];
    xs[2 * i + 1] = centre + half * kNodes[i];
  }
  xs[14] = centre;
}

// QUADPACK's qk15 on the values at PlaceNodes's nodes.
Piece Measure(double from, double to, std::span<const double> ys) {
  // half keeps its sign, so a reversed interval gives a negated value, while width keeps the error
  // and the integral of |f| from going negative.
  const double half = to / 2 - from / 2, width = std::fabs(half);
  const double centreValue = ys[14];
  double kronrod = kKronrodWeights[7] * centreValue, gauss = kGaussWeights[3] * centreValue;
  double absolute = kKronrodWeights[7] * std::fabs(centreValue);
  for (std::size_t i = 0; i < 7; ++i) {
    const double pair = ys[2 * i] + ys[2 * i + 1];
    kronrod += kKronrodWeights[i] * pair;
    absolute += kKronrodWeights[i] * (std::fabs(ys[2 * i]) + std::fabs(ys[2 * i + 1]));
    // i = 1, 3, 5 take Gauss weights 0, 1, 2; the centre's, weight 3, is already in the sum.
    if (i % 2 == 1) gauss += kGaussWeights[i / 2] * pair;
  }
  // The Kronrod weights add up to 2, the length of [-1, 1], so half the sum is the mean of f;
  // spread then measures the integral of |f - mean|.
  const double mean = kronrod / 2;
  double spread = kKronrodWeights[7] * std::fabs(centreValue - mean);
  for (std::size_t i = 0; i < 7; ++i)
    spread += kKronrodWeights[i] * (std::fabs(ys[2 * i] - mean) + std::fabs(ys[2 * i + 1] - mean));
  spread *= width;
  absolute *= width;
  double error = std::fabs((kronrod - gauss) * half);
  // A small difference between the rules shrinks further: at a millionth of spread it becomes
  // (2e-4)^1.5, about 2.8e-6 of spread, and at 1e-8 about 2.8e-9. From 1/200 of spread upward the
  // error is the whole spread. The test for 0 avoids dividing by it.
  if (spread != 0 && error != 0) error = spread * std::min(1.0, std::pow(200 * error / spread, 1.5));
  // Rounding sets a floor under the error, left out where the floor itself would sink below the
  // normal doubles.
  if (absolute > DBL_MIN / (50 * DBL_EPSILON)) error = std::max(50 * DBL_EPSILON * absolute, error);
  return {from, to, kronrod * half, error, absolute};
}

// Neumaier's sum of the pieces' values: thousands of pieces add no error of their own.
double SumOfValues(const std::vector<Piece>& pieces) {
  double sum = 0, lost = 0;
  for (const Piece& piece : pieces) {
    const double next = sum + piece.value;
    // Subtracting from the larger operand recovers what rounding dropped: with sum 1e16 and value
    // 1, next stays 1e16 and the 1 goes to lost.
    lost += std::fabs(sum) >= std::fabs(piece.value) ? (sum - next) + piece.value : (piece.value - next) + sum;
    sum = next;
  }
  return sum + lost;
}

class Integrator {
 public:
  explicit Integrator(const BatchFunction& f) : f_(f) {}

  Integral run(double from, double to) {
    Integral result;
    std::array<double, 2 * kPointsPerPiece> xs{}, ys{};
    if (!measure(from, to, std::span(xs).first(kPointsPerPiece), std::span(ys).first(kPointsPerPiece))) return done(result);
    double value = pieces_.top().value, error = pieces_.top().error, absolute = pieces_.top().absolute;
    // Written as a negation so that an error that is not a number keeps the loop going instead of
    // passing as converged.
    while (!(error <= tolerance(value, absolute))) {
      // Checked before the batch is asked for: 15 evaluations and then 30 per halving stop at
      // 99975, since 100005 would exceed the limit.
      if (evaluations_ + 2 * kPointsPerPiece > kMaxIntegralEvaluations) return done(result);
      const Piece worst = pieces_.top();
      const double middle = worst.from / 2 + worst.to / 2;
      if (middle == worst.from || middle == worst.to) return done(result);  // the piece is two doubles wide
      pieces_.pop();
      const auto first = std::span(xs).first(kPointsPerPiece), second = std::span(xs).last(kPointsPerPiece);
      PlaceNodes(worst.from, middle, first);
      PlaceNodes(middle, worst.to, second);
      if (!evaluate(xs, ys)) return done(result);
      const Piece left = Measure(worst.from, middle, std::span(ys).first(kPointsPerPiece));
      const Piece right = Measure(middle, worst.to, std::span(ys).last(kPointsPerPiece));
      // Updating by differences spares a pass over all pieces at each halving. The rounding this
      // gathers touches only the decision to stop.
      value += left.value + right.value - worst.value;
      error += left.error + right.error - worst.error;
      absolute += left.absolute + right.absolute - worst.absolute;
      pieces_.push(left);
      pieces_.push(right);
    }
    std::vector<Piece> all;
    double errors = 0;
    for (; !pieces_.empty(); pieces_.pop()) {
      all.push_back(pieces_.top());
      errors += all.back().error;
    }
    result.value = SumOfValues(all);
    result.error = errors;
    // Values near the doubles' limit can overflow the sums.
    result.converged = std::isfinite(result.value) && std::isfinite(result.error);
    return done(result);
  }

 private:
  static double tolerance(double value, double absolute) {
    // For sin over a full period the value is about 0 but the integral of |f| is 4, so the second
    // limit allows 4e-13. Its share must stay above Measure's floor of about 1.1e-14, or such
    // integrals could not converge.
    return std::max(kIntegralRelativeTolerance * std::fabs(value), kIntegralRoundOffShare * absolute);
  }

  bool measure(double from, double to, std::span<double> xs, std::span<double> ys) {
    PlaceNodes(from, to, xs);
    if (!evaluate(xs, ys)) return false;
    pieces_.push(Measure(from, to, ys));
    return true;
  }

  // False where a value is not finite.
  bool evaluate(std::span<const double> xs, std::span<double> ys) {
    evaluations_ += xs.size();
    f_(xs, ys);
    return std::all_of(ys.begin(), ys.end(), [](double y) { return std::isfinite(y); });
  }

  Integral done(Integral result) const {
    result.evaluations = evaluations_;
    return result;
  }

  // Held by reference, so the function must outlive the Integrator.
  const BatchFunction& f_;
  std::priority_queue<Piece> pieces_;
  std::size_t evaluations_ = 0;
};

}  // namespace

Integral Integrate(const BatchFunction& f, double from, double to) {
  if (!std::isfinite(from) || !std::isfinite(to)) return {};
  // Equal ends converge without a call to f, even where f is undefined there.
  if (from == to) return {true, 0, 0, 0};
  return Integrator(f).run(from, to);
}

}  // namespace corvane
