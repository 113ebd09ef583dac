#pragma once
// The definite integral of f from one x to another by adaptive Gauss–Kronrod quadrature (the
// 7-point Gauss rule inside the 15-point Kronrod rule, QUADPACK's error estimate): the piece with
// the largest error estimate is halved until the estimate of the whole is within
// kIntegralRelativeTolerance of the value, or within the round-off level of the sum
// (kIntegralRoundOffShare of the integral of |f|, for integrals that cancel to about 0).
#include <cstddef>
#include <functional>
#include <span>

namespace corvane {

constexpr std::size_t kMaxIntegralEvaluations = 100000;
constexpr double kIntegralRelativeTolerance = 1e-12;
constexpr double kIntegralRoundOffShare = 1e-13;

struct Integral {
  bool converged = false;  // false: "does not converge", and value says nothing
  double value = 0;
  double error = 0;        // the estimate of |value - the true integral|
  std::size_t evaluations = 0;
};

// ys receives f at each of xs (as long as xs).
using BatchFunction = std::function<void(std::span<const double> xs, std::span<double> ys)>;

// Converges only where every value of f it asks for is finite, the ends are finite and the
// tolerance is met within kMaxIntegralEvaluations evaluations. From > to gives the negated
// integral from to to from; equal ends give 0.
Integral Integrate(const BatchFunction& f, double from, double to);

}  // namespace corvane
