// NodeShearCapacity: the nominal shear capacity at the pile nodes of
// elastic-plastic sections (type 12): the section's top value, or for a tapered
// section the value interpolated between top and bottom (owned by the pile
// section analysis; read by the LRFD performance check). Written only for
// nodes of elastic-plastic sections; numbered as the pile-node arrays.
#pragma once
#include "data/FArray.h"
#include "data/NodeMomentCapacity.h"

namespace quirn {

// The block is the array itself: NodeShearCapacity(i), lb (USCS) or kN (SI).
struct NodeShearCapacity_Block : FArray<double, kCapacityNodes> {};
inline NodeShearCapacity_Block NodeShearCapacity;

} // namespace quirn
