// ElastoPlasticCurves: the four-point equivalent elasto-plastic curve of every
// pile section at every thrust level, which replaces the computed curve of a
// section that asks for it (owned by the pile section analysis). Indexed as
// SectionMEITables but with 4 points; section units (in-kip, kip-in2, rad/in
// or kN-m, kN-m2, rad/m).
#pragma once
#include "data/FArray.h"
#include "data/SectionMEITables.h"

namespace quirn {

constexpr int kEPCurvePoints = 4;   // points of an elasto-plastic curve

struct ElastoPlasticCurves_Block {
    FArray3<double, kMEISections, kMEIThrusts, kEPCurvePoints> EPCurvature;  // curvature of point i of section s at level k (rad/in or rad/m)
    FArray3<double, kMEISections, kMEIThrusts, kEPCurvePoints> EPMoment;     // moment at that point (in-kip or kN-m)
    FArray3<double, kMEISections, kMEIThrusts, kEPCurvePoints> EPEI;         // bending stiffness at that point (kip-in2 or kN-m2)
    FArray2<int, kMEISections, kMEIThrusts> EPNumPoints;                     // points of the curve, always 4 once written
    Logical b_ElastoPlasticUsed;   // some section's curves were replaced by elasto-plastic ones this run (-1 true); cleared before the sections
};
inline ElastoPlasticCurves_Block ElastoPlasticCurves;

} // namespace quirn
