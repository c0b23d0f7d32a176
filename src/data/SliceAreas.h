// SliceAreas: the area of every material in every slice of the current section
// and their sums (owned by the pile section analysis; filled by the slicing of
// the fibre-model set-up). The force routines multiply them by the slice
// stresses. Areas in square inches or square meters.
#pragma once
#include "data/CurrentSection.h"
#include "data/FArray.h"

namespace quirn {

struct SliceAreas_Block {
    FArray<double, kNumSlices> ConcreteArea;          // net concrete area of slice i (confined core less bars for kind 13)
    FArray<double, kNumSlices> CoverConcreteArea;     // unconfined cover concrete of slice i (confined kinds 12, 13)
    FArray<double, kNumSlices> ConfinedConcreteArea;  // confined core concrete of slice i (confined kinds 12, 13)
    FArray<double, kNumSlices> BarArea;               // bar or strand area in slice i
    FArray<double, kNumSlices> CasingArea;            // casing or steel-pipe ring area in slice i
    FArray<double, kNumSlices> CoreArea;              // steel of a pipe core, or the whole circle of a void, in slice i
    FArray<double, kNumSlices> CoreConcreteArea;      // concrete inside a filled core in slice i
    FArray<double, kNumSlices> HPSliceArea;           // H-section area in slice i
    double rd_TotalConcreteArea;       // sum of ConcreteArea
    double rd_TotalBarArea;            // sum of BarArea
    double rd_TotalCoreConcreteArea;   // sum of CoreConcreteArea
    double rd_TotalConfinedArea;       // sum of ConfinedConcreteArea (kind 13)
    double rd_TotalCoverArea;          // sum of CoverConcreteArea (kind 13)
    int i_HTopSlice;                   // first slice of the H section
    int i_HBottomSlice;                // last slice of the H section
    int i_CoreTopSlice;                // first slice of the core's outer circle
    int i_CoreBottomSlice;             // last slice of the core's outer circle
};
inline SliceAreas_Block SliceAreas;

} // namespace quirn
