// SectionMomentCapacity: the nominal moment capacity of every pile section at
// every axial thrust level (owned by the pile section analysis), read by the
// LRFD performance check and the buckling analysis. Unlike the curves it is
// kept in in-lb in US customary runs (the in-kip value times 1000); kN-m in SI.
// Indexed (s, k): section s = 1..20, thrust level k = 1..100.
#pragma once
#include "data/FArray.h"
#include "data/SectionMEITables.h"

namespace quirn {

// The block is the table itself: SectionMomentCapacity(s, k), in-lb or kN-m.
struct SectionMomentCapacity_Block : FArray2<double, kMEISections, kMEIThrusts> {};
inline SectionMomentCapacity_Block SectionMomentCapacity;

} // namespace quirn
