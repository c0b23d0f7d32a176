// TipResistanceCurves: the pile-tip shear and moment resistance curves
// (owned by the input reader), in internal units, never converted.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxTipCurvePoints = 52;

struct TipResistanceCurves_Block {
    FArray<double, kMaxTipCurvePoints> TipShearForce;  // tip shear force of point i, lb or kN
    FArray<double, kMaxTipCurvePoints> TipShearDisp;   // tip displacement of point i, in or m
    int i_TipShearPoints;                                  // points of the tip shear curve
    FArray<double, kMaxTipCurvePoints> TipMoment;      // tip moment of point i, lb-in or kN-m
    FArray<double, kMaxTipCurvePoints> TipRotation;    // tip rotation of point i, rad
    int i_TipMomentPoints;                                 // points of the tip moment curve
};
inline TipResistanceCurves_Block TipResistanceCurves;

} // namespace quirn
