// LRFDInput: the unfactored load groups and the factored load combinations of
// an LRFD run (owned by the input reader), stored as read.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

constexpr int kMaxLRFDLoads = 100;          // load groups
constexpr int kMaxLRFDCombinations = 100;   // load combinations
constexpr int kLRFDLoadTypes = 13;          // DL, LL, EQ, IM, W, HW, Ice, Hs, Lr, Rn, Sn, Tm, Sp
constexpr int kMaxLRFDDistPoints = 100;     // distributed-load points a group may give

struct LRFDInput_Block {
    FArray2<double, kLRFDLoadTypes, kMaxLRFDCombinations> LRFDLoadFactor;  // load factor of load type t in combination c
    FArray<double, kMaxLRFDCombinations> LRFDPhiFlexure;     // resistance factor for flexure of combination c (0.75 for <= 0)
    FArray<double, kMaxLRFDCombinations> LRFDPhiShear;       // resistance factor for shear of combination c (0.75 for <= 0)
    FArray<double, kMaxLRFDLoads> LRFDGroupHorizontal;       // unfactored horizontal pile-head force of group g, lb or kN
    FArray<double, kMaxLRFDLoads> LRFDGroupMoment;           // unfactored pile-head moment of group g, lb-in or kN-m
    FArray<double, kMaxLRFDLoads> LRFDGroupVertical;         // unfactored vertical (axial) force of group g, lb or kN
    FArray2<double, kMaxLRFDDistPoints, kMaxLRFDLoads> LRFDDistDepth;  // depth of distributed-load point j of group g, as read
    FArray2<double, kMaxLRFDDistPoints, kMaxLRFDLoads> LRFDDistValue;  // distributed load at the point, as read
    FArray<int, kMaxLRFDLoads> i_LRFDLoadType;               // load type of group g, 1..13
    FArray<int, kMaxLRFDLoads> i_LRFDDistPoints;             // distributed-load points of group g: 0 or 2..100
    int i_Number_of_LRFD_Loads;                              // number of load groups, 1..100
    int i_Number_of_LRFD_Combinations;                       // number of load combinations, 1..100
    FArray<FText<256>, kMaxLRFDCombinations> LRFDCombinationName;  // name of combination c
};
inline LRFDInput_Block LRFDInput;

} // namespace quirn
