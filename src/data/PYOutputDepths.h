// PYOutputDepths: the depths at which p-y curves are printed (owned by the
// input reader), each with room for a list of deflections.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxPYDepths = 100;
constexpr int kMaxPYDepthYValues = 50;

struct PYOutputDepthRecord {
    double rd_PY_Depth;                              // depth below the pile head, ft or m as read (in after conversion)
    FArray<double, kMaxPYDepthYValues> PY_YValue;    // deflections of the printed curve, in or m
    int i_PY_Number_of_YValues;                      // number of deflections in use
    int i_PY_Record_Flag;                            // second integer of the record, 0 after the input
};

struct PYOutputDepths_Block {
    FArray<PYOutputDepthRecord, kMaxPYDepths> PY_Output_Record;  // output depth records 1..100
    int i_Number_of_PY_Depths;                                   // records in use
};
inline PYOutputDepths_Block PYOutputDepths;

} // namespace quirn
