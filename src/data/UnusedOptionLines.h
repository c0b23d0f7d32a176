// UnusedOptionLines: the lines of the OPTIONS blocks of the input file being
// read that matched no option line and were passed over with warning 3120;
// the warning summary lists them (owned by the input reader).
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

constexpr int kMaxUnusedOptionLines = 20;  // lines kept for the warning summary

struct UnusedOptionLines_Block {
    int i_Number_of_Unused_Option_Lines;                                // OPTIONS lines passed over in this input (may exceed the table)
    FArray<int, kMaxUnusedOptionLines> i_Unused_Option_Line_Number;     // line number of each kept line in the input file
    FArray<FText<256>, kMaxUnusedOptionLines> c_Unused_Option_Line;     // the kept line as read, cut to 256 characters
};
inline UnusedOptionLines_Block UnusedOptionLines;

} // namespace quirn
