// LRFDFactoredLoads: per LRFD load combination the factored pile-head shear,
// moment and axial force, and the sorted distinct axial-thrust levels of the
// combinations with each combination's place among them (owned by the LRFD
// load preparation). The load-case loop runs one case per combination with
// these loads; the section analysis computes its curves at LRFDAxialThrust.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kLRFDCases = 100;          // LRFD combinations
constexpr int kLRFDThrustLevels = 100;   // distinct thrust levels

struct LRFDFactoredLoads_Block {
    FArray<double, kLRFDCases> LRFDFactoredShear;    // factored pile-head shear normal to the pile axis of combination i (lb or kN)
    FArray<double, kLRFDCases> LRFDFactoredMoment;   // factored pile-head moment (in-lb or kN-m)
    FArray<double, kLRFDCases> LRFDFactoredAxial;    // factored force along the pile axis (lb or kN)
    FArray<double, kLRFDThrustLevels> LRFDAxialThrust;  // distinct thrust levels, strictly ascending (kips or kN)
    int i_Number_of_LRFD_Thrusts;                    // levels of LRFDAxialThrust in use (1 .. number of combinations)
    FArray<int, kLRFDCases> i_LRFD_Thrust_Index;     // position in LRFDAxialThrust of combination i's thrust level
};
inline LRFDFactoredLoads_Block LRFDFactoredLoads;

} // namespace quirn
