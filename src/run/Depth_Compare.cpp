// Position-to-boundary comparisons with a tolerance scaled by the node
// spacing (see Depth_Compare.h).
#include "run/Depth_Compare.h"

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"

namespace quirn {

namespace {

constexpr double kSpacingFraction = 1.0e-6;   // tolerance as a fraction of the node spacing

} // namespace

double fn_Depth_Tolerance()
{
    // The node spacing from the pile length: the spacing rd_Increment_Length
    // whenever nodes are placed, and already in the units of the input while
    // the input is echoed, before any node exists.
    const int increments = AnalysisControl.NumberPileIncrements;
    const double length = PYCurveState.rd_PileLength;
    const double h = (increments > 0 && length > 0.0) ? length / increments : 1.0;
    return kSpacingFraction * h;
}

} // namespace quirn
