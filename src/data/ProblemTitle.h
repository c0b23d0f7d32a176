// ProblemTitle: the five title lines of the input (owned by the input reader).
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

struct ProblemTitle_Block {
    FArray<FText<256>, 5> c_Title_Line;  // title lines 1..5, 256 characters, blank-filled
};
inline ProblemTitle_Block ProblemTitle;

} // namespace quirn
