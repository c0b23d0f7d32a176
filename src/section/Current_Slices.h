// The slices in use of the current section and the curvature of its current
// point, shared by the material laws, the slice geometry, the prestress
// strains and the section resultants.
#pragma once

#include "data/CurrentSection.h"
#include "data/MomentCurvatureResults.h"

// The loops over the slices of the material laws and the section sums are
// compiled twice, for the x86-64 baseline and for AVX2, and the processor
// takes the AVX2 build when it has it: twice the slices in one instruction.
// AVX2 brings no fused multiply-add, so every slice gets the same operations
// in the same order, and the same bits, either way (QUIRN_BASELINE_ONLY
// builds the baseline alone).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(QUIRN_BASELINE_ONLY)
#define QUIRN_SLICE_LOOPS __attribute__((target_clones("avx2", "default")))
#else
#define QUIRN_SLICE_LOOPS
#endif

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
