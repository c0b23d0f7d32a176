// SliceForces: the axial force of every material in every slice of the
// current section, slice stress times slice area (owned by the pile section
// analysis). Compression positive, kips (US customary) or kN (SI).
#pragma once
#include "data/CurrentSection.h"
#include "data/FArray.h"

namespace quirn {

struct SliceForces_Block {
    FArray<double, kNumSlices> ConcreteForce;          // ConcreteStress x ConcreteArea
    FArray<double, kNumSlices> CoverConcreteForce;     // CoverConcreteStress x CoverConcreteArea (kinds 12, 13)
    FArray<double, kNumSlices> ConfinedConcreteForce;  // ConfinedConcreteStress x ConfinedConcreteArea (kinds 12, 13)
    FArray<double, kNumSlices> CoreConcreteForce;      // CoreConcreteStress x CoreConcreteArea
    FArray<double, kNumSlices> BarForce;               // BarStress x BarArea
    FArray<double, kNumSlices> CasingForce;            // CasingStress x CasingArea
    FArray<double, kNumSlices> InsertForce;            // InsertStress x CoreArea (core slices) or x HPSliceArea (H slices)
};
inline SliceForces_Block SliceForces;

} // namespace quirn
