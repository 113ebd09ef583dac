// The Graph menu's Integral and Clear Integral: the dialog, the readout in the status bar's part 1
// and the area shaded into the canvas.
#include "app/win/application.h"
#include "app/win/integral_dialog.h"
#include "graph/integral_area.h"

namespace corvane {
namespace {

constexpr const char* kNeedsACurve = "An integral needs a plotted rectangular equation.";

}  // namespace

void Application::Integrate() {
  trace("Integral");
  if (graphState.options.graphMode != GraphMode::Rectangular || PlottedCurves(graphState).empty()) {
    MessageBoxA(frame, kNeedsACurve, "Integral", MB_OK | MB_ICONINFORMATION);
    return;
  }
  const std::optional<IntegralChoice> choice = IntegralDialog(graphState, traceCursor).Run(frame);
  if (!choice) return;
  const corvane::Integral result = IntegrateCurve(graphState, choice->curve, choice->from, choice->to);
  graphState.integralArea.reset();
  if (result.converged)
    graphState.integralArea = IntegralArea{choice->curve, graphState.equationTexts[choice->curve], choice->from, choice->to};
  graphState.Replot();
  ShowGraph();
  integralReadout = IntegralReadout(choice->curve, choice->from, choice->to, result);
  SetStatusText(StatusPart::Readout, integralReadout);
}

void Application::ClearIntegral() {
  graphState.integralArea.reset();
  graphState.Replot();
  ShowGraph();
}

// After a replot: a readout whose area went (its equation or the mode changed, or Clear Integral)
// goes too; one that did not converge has no area and goes at the next replot.
void Application::FollowIntegral() {
  if (graphState.integralArea || integralReadout.empty()) return;
  integralReadout.clear();
  SetStatusText(StatusPart::Readout, traceCursor.Readout(graphState));
}

}  // namespace corvane
