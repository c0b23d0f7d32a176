// StiffnessMatrixValues: the pile-head stiffness terms of the stiffness-matrix
// analysis, one per case (owned by the stiffness-matrix analysis; written and
// read by its report). Cases 1..N give K22 and K32 (imposed deflection), cases
// N+1..2N give K23 and K33 (imposed rotation); storage for 204 cases.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kKmatrixCases = 204;

struct StiffnessMatrixValues_Block {
    FArray<double, kKmatrixCases> K22;   // head shear per head deflection, cases 1..N (lb/in or kN/m)
    FArray<double, kKmatrixCases> K32;   // head moment per head deflection, cases 1..N (in-lb/in or kN-m/m)
    FArray<double, kKmatrixCases> K23;   // head shear per head rotation, cases N+1..2N (lb/rad or kN/rad)
    FArray<double, kKmatrixCases> K33;   // head moment per head rotation, cases N+1..2N (in-lb/rad or kN-m/rad)
    int i_Kmatrix_Cases_Solved;          // cases 1..this were solved with a nonzero imposed head deflection or rotation
};
inline StiffnessMatrixValues_Block StiffnessMatrixValues;

} // namespace quirn
