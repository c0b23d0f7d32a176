// SectionMEITables: the moment-curvature-EI curve of every pile section at
// every axial thrust level, with its plastic-hinge point (owned by the pile
// section analysis). This is how nonlinear bending stiffness reaches the pile
// solution: the nodal EI update interpolates along these curves and between
// the two thrust levels that bracket the case's axial load.
// Section units: US customary kips and inches (moment in-kip, EI kip-in2,
// curvature rad/in), SI kN and meters (kN-m, kN-m2, rad/m). Entries beyond
// SectionCurvePoints keep whatever they last held.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMEISections = 20;       // pile sections
constexpr int kMEIThrusts = 100;       // axial thrust levels
constexpr int kMEICurvePoints = 150;   // points of one curve

struct SectionMEITables_Block {
    FArray3<double, kMEISections, kMEIThrusts, kMEICurvePoints> SectionCurvature;  // curvature of point j of section s at thrust level k, rising with j (rad/in or rad/m)
    FArray3<double, kMEISections, kMEIThrusts, kMEICurvePoints> SectionMoment;     // bending moment at that curvature (in-kip or kN-m)
    FArray3<double, kMEISections, kMEIThrusts, kMEICurvePoints> SectionEI;         // secant bending stiffness moment/curvature (kip-in2 or kN-m2)
    FArray2<int, kMEISections, kMEIThrusts> SectionCurvePoints;   // number of valid points of the curve of section s at level k
    FArray2<int, kMEISections, kMEIThrusts> SectionHingeFlag;     // 1 when the curve has a plastic-hinge point, else 0
    FArray2<int, kMEISections, kMEIThrusts> SectionHingePoint;    // number of the plastic-hinge point (3 on an elasto-plastic curve), else 0
};
inline SectionMEITables_Block SectionMEITables;

} // namespace quirn
