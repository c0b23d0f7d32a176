// LRFDNodalLoads: the unfactored distributed lateral load of every LRFD load
// type averaged over the tributary length of each node, and the names of the
// load types (owned by run control; rebuilt for every LRFD load case).
#pragma once
#include "data/FArray.h"
#include "data/FText.h"
#include "data/LRFDInput.h"

namespace quirn {

struct LRFDNodalLoads_Block {
    FArray2<double, 505, kLRFDLoadTypes> LRFDNodalDistLoad;  // load per length of type t at node i (lb/in or kN/m)
    FArray<FText<30>, kLRFDLoadTypes> LRFDLoadTypeName;       // name of load type t
};
inline LRFDNodalLoads_Block LRFDNodalLoads;

} // namespace quirn
