// AxialThrustTable: the ascending distinct axial thrust levels for which every
// pile section's moment-curvature curves are computed (owned by the input
// reader; the LRFD load preparation and the section analysis rewrite it).
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxThrusts = 100;

struct AxialThrustTable_Block {
    FArray<double, kMaxThrusts> AxialThrust;  // thrust levels, ascending without repeats, kips (USCS) or kN (SI)
    int i_Number_of_Thrusts;                  // number of levels in use
};
inline AxialThrustTable_Block AxialThrustTable;

} // namespace quirn
