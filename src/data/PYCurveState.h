// PYCurveState: pile geometry, mode switches and the working values of the
// p-y curve being computed (owned by the p-y criteria frame; all values
// persist for the process).
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxPYOutputDepths = 100;
constexpr int kMaxLayerSlots = 80;

struct PYCurveState_Block {
    // Pile geometry, written by the input reader and the driver.
    double rd_PileLength;     // pile length below the head, ft or m as read (in or m after conversion)
    double GroundSlope;       // ground slope, rad
    double PileBatter;        // pile batter, rad
    double EffectiveSlope;    // GroundSlope - PileBatter, rad
    // Working values of the curve being computed (criteria keep what they use).
    double rd_PY_Width;       // pile width b at the evaluation point, in or m
    double rd_PY_Cu;          // undrained shear strength at the point, psi or kPa
    double rd_PY_Avg_Cu;      // average shear strength of the wedge resistance, psi or kPa
    double rd_PY_Avg_Gamma;   // average effective unit weight to the point, pci or kN/m3
    double rd_PY_Phi_Degrees; // friction angle, degrees
    double rd_PY_Phi;         // friction angle, rad
    double rd_PY_Alpha;       // half the friction angle, rad
    double rd_PY_Beta;        // 45 degrees plus half the friction angle, rad
    double rd_PY_K0;          // coefficient of earth pressure at rest
    double rd_PY_Ka;          // active earth pressure coefficient
    double rd_PY_Kp;          // passive term tan^2(beta)
    double rd_SoftClayJ;      // J of the soft-clay criterion, 0.5 set at start-up
    double rd_PY_J;           // J used by the current curve
    double rd_PY_Depth;       // depth of the point below the ground surface, in or m
    double rd_PY_Test_Value;  // in-situ test value at the point (blow count, cone, dilatometer, pressuremeter)
    int i_PY_Test_Type;       // in-situ test type 1..4 of the test value
    int i_PY_Top_Row;         // top soil-property row (2L-1) of the test value
    int i_PY_Bottom_Row;      // bottom soil-property row (2L) of the test value
    int i_PYDirection;        // direction of the curve being built: 1 positive, 2 negative, 0 before a call
    int i_PYNumDirections;    // directions to build: 1, or 2 in curve mode on sloping ground
    int i_RockLayersAbove;    // rock-type layers met so far in the pass (solution mode), 1/0 in curve mode
    FArray<Logical, kMaxLayerSlots> b_LayerBelowRock;    // layer lies below a rock-type layer
    FArray<double, kMaxPYOutputDepths> XPYOutputDepth;   // vertical depth of p-y output depth i below the pile head, internal units
    FArray<double, kMaxPYOutputDepths> YMaxAtPYDepth;    // largest computed deflection at output depth i
    int PrintPYCurves;                // mode switch of the criteria: 0 solution, 1 curve mode; also the print option
    int ExtendPYCurvesMaximumDisp;    // 1: print curves after the load cases, stretched to the largest deflection
};
inline PYCurveState_Block PYCurveState;

} // namespace quirn
