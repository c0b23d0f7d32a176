// PYModifierTable: the group-action p-multipliers and y-multipliers versus
// depth (owned by the soil profile subsystem, filled by the GROUPEFF block).
// They act only while AnalysisOptions.UsePYModifiers is set; outside the table
// both multipliers are 1.0.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxPYModifiers = 80;

struct PYModifierTable_Block {
    int i_Num_PY_Modifiers;                          // points in use (at most 80)
    FArray<double, kMaxPYModifiers> XPYModifier;     // depth of point i below the pile head, increasing; a repeated depth makes a step (ft/m, then in/m)
    FArray<double, kMaxPYModifiers> PMultiplier;     // p-multiplier at point i (-)
    FArray<double, kMaxPYModifiers> YMultiplier;     // y-multiplier at point i (-)
};
inline PYModifierTable_Block PYModifierTable;

} // namespace quirn
