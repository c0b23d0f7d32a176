// AnalysisOptions: the logical option flags of a run, set by the OPTIONS
// block (owned by the input reader). Each flag holds -1 (true) or 0 (false).
#pragma once
#include "data/FArray.h"

namespace quirn {

struct AnalysisOptions_Block {
    Logical b_UseDistributedLoadingONE;  // one distributed-load profile (profile 0) for all load cases
    Logical b_UseDistributedLoadingALL;  // one distributed-load profile per load case
    Logical UseOpppositeDirectionLoadforBatterandSoilMovement;  // batter and soil movement taken with the load direction reversed
    Logical b_UseSoilMovementONE;        // one soil-movement profile (profile 0) for all load cases
    Logical b_UseSoilMovementALL;        // one soil-movement profile per load case
    Logical ComputeKmatrix;              // compute the pile-head stiffness matrix
    Logical ComputePushover;             // run the pushover analysis
    Logical ComputePileBuckling;         // run the pile buckling analysis
    Logical ComputeShearCapacity;        // kept only; nothing reads it
    Logical ComputeInteraction;          // interaction-diagram mode: no thrust table after the input
    Logical b_PrintFullReport;           // detailed moment-curvature printing (opposite of PrintSummaryOnly)
    Logical PrintNarrowReport;           // narrow report layout
    Logical b_PrintPYCurves;             // logical twin of PrintPYCurves; nothing reads it
    Logical PrintSummaryOnly;            // leave out per-node tables and detailed section output
    Logical b_CyclicLoading;             // cyclic rather than static loading
    Logical UseLRFD;                     // load cases are the LRFD load combinations
    Logical UseLayeringCorrection;       // apply the layering correction
    Logical UseinSoilsofSameType;        // layering correction also between layers of the same type
    Logical UsePYModifiers;              // apply the group-action p- and y-multipliers
    Logical UseTipShear;                 // pile-tip shear spring from the tip shear curve
    Logical UseTipMoment;                // pile-tip moment spring from the tip moment curve
};
inline AnalysisOptions_Block AnalysisOptions;

} // namespace quirn
