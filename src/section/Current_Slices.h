// The slices in use of the current section and the curvature of its current
// point, shared by the material laws, the slice geometry, the prestress
// strains and the section resultants.
#pragma once

#include "data/CurrentSection.h"
#include "data/MomentCurvatureResults.h"

namespace quirn {

// Slices of the current section, limited to the slice table.
inline int Slice_Count()
{
    const int n = CurrentSection.NumSlices;
    return n > kNumSlices ? kNumSlices : n;
}

// Curvature of the current point (curve point i_CurvePoint of thrust level
// i_ThrustLevel); 0 before any point has been set.
inline double Current_Curvature()
{
    const CurrentSection_Block& cs = CurrentSection;
    const int j = cs.i_CurvePoint;
    const int k = cs.i_ThrustLevel;
    if (j < 1 || j > kMEICurvePoints || k < 1 || k > kMEIThrusts) return 0.0;
    return MomentCurvatureResults.MCCurvature(j, k);
}

} // namespace quirn
