// LengthTrialResults: the pile-head deflection versus pile length trials of
// the load case being analysed (owned by that analysis; overwritten for every
// load case that runs it). At most 20 trials are stored per case.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kLengthTrialSlots = 100;   // storage of the trial arrays and the per-case counts

struct LengthTrialResults_Block {
    FArray<int, kLengthTrialSlots> i_Number_of_Length_Trials;   // trials kept for load case lc
    FArray<double, kLengthTrialSlots> PileLength_Trial;         // pile length of trial j (in or m)
    FArray<double, kLengthTrialSlots> Ytop_Trial;               // pile-head deflection of trial j (in or m)
    FArray<double, kLengthTrialSlots> Mmax_Trial;               // moment of largest magnitude along the pile, signed (in-lb or kN-m)
    FArray<double, kLengthTrialSlots> Vmax_Trial;               // shear of largest magnitude along the pile, signed (lb or kN)
};
inline LengthTrialResults_Block LengthTrialResults;

} // namespace quirn
