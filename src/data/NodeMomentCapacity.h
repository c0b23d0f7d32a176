// NodeMomentCapacity: the plastic moment capacity at the pile nodes of
// elastic-plastic sections (type 12), interpolated along the section (owned by
// the pile section analysis). The nodal EI update compares a node's moment with
// it (dividing by 1000 in US customary runs); the LRFD check reads it too.
// Written only for nodes of elastic-plastic sections; other entries keep
// whatever they held. Numbered as the pile-node arrays.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kCapacityNodes = 505;   // same storage as the pile-node arrays

// The block is the array itself: NodeMomentCapacity(i), in-lb (USCS) or kN-m (SI).
struct NodeMomentCapacity_Block : FArray<double, kCapacityNodes> {};
inline NodeMomentCapacity_Block NodeMomentCapacity;

} // namespace quirn
