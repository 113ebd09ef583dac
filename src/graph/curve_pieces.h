#pragma once
// How finely the adaptive plotter of the curve modes may halve the parameter range.

namespace corvane {

constexpr int kMaxTraceDepth = 10;
// The finest pieces the subdivision makes: three intervals, each halved kMaxTraceDepth times.
constexpr int kCurvePieces = 3 << kMaxTraceDepth;

}  // namespace corvane
