// Position-to-boundary comparisons with a tolerance scaled by the node
// spacing (see Depth_Compare.h).
#include "run/Depth_Compare.h"

#include <cmath>

#include "data/PileSolutionScalars.h"

namespace quirn {

namespace {

constexpr double kSpacingFraction = 1.0e-6;   // tolerance as a fraction of the node spacing

} // namespace

double fn_Depth_Tolerance()
{
    const double h = PileSolutionScalars.rd_Increment_Length;
    return kSpacingFraction * (h > 0.0 ? h : 1.0);
}

bool Depth_Is_On(double z, double boundary) { return std::fabs(z - boundary) <= fn_Depth_Tolerance(); }

bool Depth_Is_Above(double z, double boundary) { return z < boundary - fn_Depth_Tolerance(); }

bool Depth_Is_Below(double z, double boundary) { return z > boundary + fn_Depth_Tolerance(); }

double fn_Depth_Onto(double z, double boundary) { return Depth_Is_On(z, boundary) ? boundary : z; }

} // namespace quirn
