#pragma once
// The logarithmic derivatives of the gamma function, which its derivatives are made of:
// gamma' = gamma * digamma, digamma' = trigamma. NaN at the poles (0, -1, -2, ...) and for NaN.
namespace corvane {

double Digamma(double x);
double Trigamma(double x);

}  // namespace corvane
