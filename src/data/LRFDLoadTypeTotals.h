// LRFDLoadTypeTotals: the unfactored pile-head loads of all LRFD load groups
// summed by load type (owned by the LRFD load preparation; cleared at the start
// of every preparation). Load types 1..13: DL, LL, EQ, IM, W, HW, Ice, Hs, Lr,
// Rn, Sn, Tm, Sp; room for 100.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kLRFDTypeSlots = 100;   // storage per load type (types 1..13 used)

struct LRFDLoadTypeTotals_Block {
    FArray<double, kLRFDTypeSlots> LRFDTotalHorizontal;   // sum of the horizontal pile-head forces of type t (lb or kN)
    FArray<double, kLRFDTypeSlots> LRFDTotalMoment;       // sum of the pile-head moments of type t (in-lb or kN-m)
    FArray<double, kLRFDTypeSlots> LRFDTotalVertical;     // sum of the vertical forces of type t (lb or kN)
    FArray<int, kLRFDTypeSlots> i_LRFDTotalCount;         // number of load groups of type t
};
inline LRFDLoadTypeTotals_Block LRFDLoadTypeTotals;

} // namespace quirn
