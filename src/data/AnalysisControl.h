// AnalysisControl: the numeric options and named codes of a run: unit
// system, analysis type, iteration controls (owned by the input reader).
#pragma once

namespace quirn {

struct AnalysisControl_Block {
    double ConvergenceTolerance;  // largest nodal deflection change accepted as convergence, in (USCS) or m (SI)
    double MaxDeflectionLimit;    // pile-head deflection that ends a load case, in or m
    int i_InteractionCode;        // 1 AASHTO, 2 ACI318, 3 Eurocode2; nothing reads it
    int i_Analysis_Type;          // 2 EI only, 3 lateral with nonlinear EI, 0 lateral with elastic EI (no ComputeEIOnly line)
    int i_Analysis_EIOnly;        // constant 2, set at start-up
    int i_Analysis_Lateral;       // constant 3, set at start-up
    int i_AxialThrustOption;      // first value of the AXIAL THRUST LOADING block
    int IUNITS;                   // unit system: 1 US customary, 2 SI, 0 when no Units line was given
    int i_USCS;                   // constant 1, set at start-up
    int i_SI;                     // constant 2, set at start-up
    int IterationsLimit;          // most iterations of one load case, 30..1000
    int NumberPileIncrements;     // number of pile increments, 40..500
};
inline AnalysisControl_Block AnalysisControl;

// Unit-system and analysis-type codes (the start-up copies them into the
// named constants of AnalysisControl).
constexpr int kUnitsUSCS = 1;
constexpr int kUnitsSI = 2;
constexpr int kAnalysisEIOnly = 2;
constexpr int kAnalysisLateral = 3;

} // namespace quirn
