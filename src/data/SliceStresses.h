// SliceStresses: the stress of every material in every slice of the current
// section at the current trial state (owned by the pile section analysis;
// written by the concrete and steel stress-strain laws). Compression positive,
// ksi (US customary) or kPa (SI).
#pragma once
#include "data/CurrentSection.h"
#include "data/FArray.h"

namespace quirn {

struct SliceStresses_Block {
    FArray<double, kNumSlices> ConcreteStress;          // section concrete in slice i
    FArray<double, kNumSlices> CoverConcreteStress;     // unconfined cover concrete (confined kinds)
    FArray<double, kNumSlices> ConfinedConcreteStress;  // confined core concrete (confined kinds)
    FArray<double, kNumSlices> CoreConcreteStress;      // concrete inside the core
    FArray<double, kNumSlices> BarStress;               // bars or strands
    FArray<double, kNumSlices> CasingStress;            // casing or steel pipe
    FArray<double, kNumSlices> InsertStress;            // steel core or H section (no section has both)
};
inline SliceStresses_Block SliceStresses;

} // namespace quirn
