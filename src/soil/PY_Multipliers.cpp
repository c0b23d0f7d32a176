// Group-action p-multiplier and y-multiplier at a depth, linear between the
// points of the modifier table; a repeated depth makes a step, and at the step
// the value below it applies. Outside the table, with fewer than two points,
// or with the option off, both multipliers are 1.0. A depth on a table point
// (within the depth tolerance) takes that point's value.
#include "data/AnalysisOptions.h"
#include "data/PYModifierTable.h"
#include "run/Depth_Compare.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

double Multiplier_at_Depth(const FArray<double, kMaxPYModifiers>& V, double z)
{
    const auto& X = PYModifierTable.XPYModifier;
    int m = PYModifierTable.i_Num_PY_Modifiers;
    if (m > kMaxPYModifiers) m = kMaxPYModifiers;
    if (!Is_True(AnalysisOptions.UsePYModifiers) || m < 2) return 1.0;
    const double tol = fn_Depth_Tolerance();
    if (Depth_Is_Above(z, X(1), tol) || Depth_Is_Below(z, X(m), tol)) return 1.0;
    int i = m;
    for (int k = 2; k <= m; ++k) {
        if (!Depth_Is_Below(z, X(k), tol)) { i = k; break; }
    }
    if (Depth_Is_On(z, X(m), tol)) return V(i);
    if (Depth_Is_On(z, X(i), tol)) return X(i + 1) == X(i) ? V(i + 1) : V(i);
    const double span = X(i) - X(i - 1);
    if (span <= 0.0) return V(i);
    return V(i - 1) + (V(i) - V(i - 1)) * (z - X(i - 1)) / span;
}

} // namespace

double fn_PMult_at_Depth_X(double z) { return Multiplier_at_Depth(PYModifierTable.PMultiplier, z); }

double fn_YMult_at_Depth_X(double z) { return Multiplier_at_Depth(PYModifierTable.YMultiplier, z); }

} // namespace quirn
