// LRFDPerformance: per pile section and LRFD combination the developed and
// factored moment and shear, their fractions, the nodes of the largest ratios,
// and the critical combinations of the run (owned by the LRFD performance
// check; read by the critical-case report). Indexed (s, i): section s = 1..20,
// combination i = 1..100.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kLRFDSections = 20;       // pile sections
constexpr int kLRFDCombinations = 100;  // LRFD combinations

struct LRFDPerformance_Block {
    FArray2<double, kLRFDSections, kLRFDCombinations> LRFDDevMoment;       // developed moment, signed (in-lb or kN-m)
    FArray2<double, kLRFDSections, kLRFDCombinations> LRFDFactMomentCap;   // factored moment capacity (in-lb or kN-m)
    FArray2<double, kLRFDSections, kLRFDCombinations> LRFDMomentFraction;  // |developed / factored moment|; 0 for an elastic section
    FArray2<double, kLRFDSections, kLRFDCombinations> LRFDDevShear;        // developed shear, signed (lb or kN)
    FArray2<double, kLRFDSections, kLRFDCombinations> LRFDFactShearCap;    // factored shear capacity (lb or kN)
    FArray2<double, kLRFDSections, kLRFDCombinations> LRFDShearFraction;   // |developed / factored shear|; 0 for an elastic section
    FArray2<int, kLRFDSections, kLRFDCombinations> LRFDNodeMaxMoment;      // node of the largest moment ratio (tapered type 12), else 0
    FArray2<int, kLRFDSections, kLRFDCombinations> LRFDNodeMaxShear;       // node of the largest shear ratio; 1 unless a node scan sets it
    int i_Number_of_LRFD_Failures;       // FAIL entries printed by the last check
    int i_LRFD_Crit_Moment_Case;         // combination of the largest moment fraction
    int i_LRFD_Crit_Moment_Section;      // section of the largest moment fraction
    int i_LRFD_Crit_Shear_Case;          // combination of the largest shear fraction
    int i_LRFD_Crit_Shear_Section;       // section of the largest shear fraction
};
inline LRFDPerformance_Block LRFDPerformance;

} // namespace quirn
