// SpecialAnalysisControl: control values of the pile-head stiffness matrix,
// pushover and buckling analyses (owned by the input reader), given in
// internal units (in, lb, lb-in or m, kN, kN-m) and never converted.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxSpecialPoints = 101;        // points of a special analysis the input is checked against
constexpr int kPushoverListStorage = 204;     // storage behind the user list of pushover deflections

struct SpecialAnalysisControl_Block {
    FArray<double, 3> KmatrixCaseLoads;        // load case 1's two conditions and thrust, written by the driver
    double rd_KmatrixMaxDeflection;            // maximum pile-head displacement of stiffness method 2, in or m
    double rd_KmatrixMaxRotation;              // maximum pile-head rotation of stiffness method 2, rad
    double rd_PushoverMaxDeflection;           // largest pushover pile-head deflection, in or m
    double rd_PushoverMinDeflection;           // smallest pushover pile-head deflection, in or m
    double rd_PushoverAxialThrust;             // axial thrust of the pushover runs, lb or kN
    FArray<double, kPushoverListStorage> PushoverDeflections;  // user list of pushover pile-head deflections, in or m
    double rd_BucklingShear;                   // pile-head shear of the buckling runs, lb or kN
    double rd_BucklingMoment;                  // pile-head moment of the buckling runs (fixity 0), lb-in or kN-m
    double rd_BucklingSlope;                   // pile-head slope of the buckling runs (fixity 1), rad
    double rd_BucklingRotStiffness;            // pile-head rotational stiffness (fixity 2), lb-in/rad or kN-m/rad
    double rd_BucklingMaxCompression;          // largest axial compression of the buckling runs, lb or kN
    double rd_BucklingMinCompression;          // smallest axial compression of the buckling runs, lb or kN
    int i_KmatrixMethod;                       // 0 loads of case 1, 1 maximum displacements of case 1, 2 user maxima
    int i_KmatrixPoints;                       // number of stiffness-matrix points (at most 101)
    int i_KmatrixDistribution;                 // 0 logarithmic, 1 arithmetic point distribution
    int i_PushoverFixity;                      // 0 free head, 1 fixed head, 2 both
    int i_PushoverPoints;                      // number of pushover points (at most 101)
    int i_PushoverDistribution;                // 0 logarithmic, 1 arithmetic, 2 user list
    int i_BucklingFixity;                      // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int i_BucklingLoads;                       // number of axial loads of the buckling analysis (at most 101)
};
inline SpecialAnalysisControl_Block SpecialAnalysisControl;

} // namespace quirn
