// The run loop of single evaluations, instantiated once for every caller of evaluate.
#include "engine/expression.h"
#include "engine/run.h"

namespace corvane {

template ScalarLanes Run(const Step* first, ScalarLanes lanes);

}  // namespace corvane
