// BucklingResults: the kept trials of the pile buckling analysis and the
// hyperbolic fit (y - y1)/(T - T1) = b + a (y - y1) of thrust T against
// pile-head deflection y, from which the buckling capacity T1 + 1/a is taken
// (owned by the buckling analysis). Storage for 101 trials.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kBucklingTrials = 101;

struct BucklingResults_Block {
    FArray<double, kBucklingTrials> Thrust_Buckling;   // axial thrust of trial j (lb or kN)
    FArray<double, kBucklingTrials> Ytop_Buckling;     // pile-head deflection of trial j (in or m)
    FArray<double, kBucklingTrials> Mmax_Buckling;     // moment of largest magnitude along the pile, signed (in-lb or kN-m)
    FArray<double, kBucklingTrials> Vmax_Buckling;     // shear of largest magnitude along the pile, signed (lb or kN)
    double rd_Buckling_a;          // slope a of the fit (1/lb or 1/kN)
    double rd_Buckling_b;          // intercept b of the fit (in/lb or m/kN)
    double rd_Buckling_Capacity;   // buckling capacity from the fit, limited by the trials and the axial capacity (lb or kN)
};
inline BucklingResults_Block BucklingResults;

} // namespace quirn
