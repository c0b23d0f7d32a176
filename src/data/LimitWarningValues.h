// LimitWarningValues: for each limit that the text of a strength warning of
// the soil and rock criteria names in kPa, the recorded strength that lies
// nearest it (owned by the soil criteria; read by the warning summary).
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kLimitWarningFigures = 12;   // limits named by the texts, numbered from 1

struct LimitWarningValues_Block {
    FArray<Logical, kLimitWarningFigures> b_Value_Recorded;  // a strength beyond the limit was recorded (-1 true)
    FArray<double, kLimitWarningFigures> rd_Nearest_Value;    // the recorded strength nearest the limit, kPa
};
inline LimitWarningValues_Block LimitWarningValues;

} // namespace quirn
