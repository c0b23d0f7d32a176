// PileHeadLoading: the pile-head load cases (owned by the input reader). The
// input fills cases 1..100; the special analyses use the further entries for
// their own runs (the stiffness-matrix and pushover series hold up to 204).
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kInputLoadCases = 100;      // load cases the input may give
constexpr int kHeadLoadStorage = 204;   // entries per case array

struct PileHeadLoading_Block {
    FArray<double, kHeadLoadStorage> Condition1;        // shear (types 1..3, lb or kN) or deflection (4, 5; in or m)
    FArray<double, kHeadLoadStorage> Condition2;        // moment (1, 4), slope (2, 5; rad) or rotational stiffness (3, moment per radian)
    FArray<double, kHeadLoadStorage> AxialThrustForce;  // axial thrust of the case, lb or kN; also the EI-only thrust values
    FArray<int, kHeadLoadStorage> LoadType;             // 1 shear+moment, 2 shear+slope, 3 shear+rot. stiffness, 4 defl.+moment, 5 defl.+slope
    int i_Number_of_Loads;                                 // number of load cases
    FArray<Logical, kHeadLoadStorage> ComputeYtopVsLength;  // compute pile-head deflection versus pile length after the case
};
inline PileHeadLoading_Block PileHeadLoading;

} // namespace quirn
