// MomentCurvatureResults: the moment-curvature curves of the current section,
// one per thrust level, with the per-point values the section report prints
// (owned by the pile section analysis). Point j = 1..150, thrust level
// k = 1..100. Section units: moment in-kip or kN-m, EI kip-in2 or kN-m2,
// curvature rad/in or rad/m, depths in or m, stresses ksi or kPa; strains
// dimensionless, compression positive. Entries beyond MCNumPoints(k) keep
// whatever they last held. The run marks are blank unless a point sets them.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"
#include "data/SectionMEITables.h"

namespace quirn {

constexpr int kMCEPPoints = 4;   // points of the elasto-plastic curve of a level

struct MomentCurvatureResults_Block {
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCCurvature;   // curvature of point j at level k
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMoment;      // bending moment at that curvature
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCEI;          // secant bending stiffness MCMoment / MCCurvature
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCNADepth;     // neutral-axis depth from the compression edge
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCTopStrain;   // strain of the extreme compression fibre
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCBotStrain;   // strain of the opposite fibre
    FArray<int, kMEIThrusts> MCNumPoints;                        // points computed for level k (1..150)
    FArray<double, kMEIThrusts> MCNominalMoment;                 // nominal moment capacity at level k
    FArray<double, kMEIThrusts> MCNominalMomentStrain;           // top-fibre strain at which it was taken (0.003 when interpolated)
    FArray<int, kMEIThrusts> MCFirstYieldPoint;                  // point at which the steel first yielded at level k, 0 if none
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMaxConcStress;    // report: largest concrete stress at the point
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMaxSteelStress;   // report: largest bar or strand stress
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMaxCasingStress;  // report: largest casing, pipe or total steel stress
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMaxCoreStress;    // report: largest core stress
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMaxConfStress;    // report: largest confined-concrete stress
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMaxCoverStress;   // report: largest cover-concrete stress
    FArray2<double, kMEICurvePoints, kMEIThrusts> MCMinBarStrain;     // report: smallest bar strain
    FArray2<FText<1>, kMEICurvePoints, kMEIThrusts> MCCrackMark;      // run mark "C" (concrete cracked), else blank
    FArray2<FText<1>, kMEICurvePoints, kMEIThrusts> MCTensionMark;    // run mark "T", else blank
    FArray2<FText<1>, kMEICurvePoints, kMEIThrusts> MCYieldMark;      // run mark "Y" or "Z" (steel yielded), else blank
    FArray2<double, kMCEPPoints, kMEIThrusts> MCEPCurvature;     // curvature of elasto-plastic point i at level k
    FArray2<double, kMCEPPoints, kMEIThrusts> MCEPEI;            // bending stiffness of elasto-plastic point i
    FArray2<double, kMCEPPoints, kMEIThrusts> MCEPMoment;        // moment of elasto-plastic point i
};
inline MomentCurvatureResults_Block MomentCurvatureResults;

} // namespace quirn
