// SummaryTableLayout: the column list, value width and gap of the pile-head
// response summary table (owned by the summary). Code 0 prints nothing.
#pragma once
#include "data/FArray.h"

namespace quirn {

struct SummaryTableLayout_Block {
    FArray<int, 10> i_SummaryColumns;   // column codes in printing order
    int i_SummaryColumnWidth;           // width of the value columns (10 wide, 12 narrow; 14 or 13 for LRFD rows)
    int i_SummaryColumnGap;             // blanks before every column but the first (1 wide, 3 narrow, 2 LRFD rows)
};
inline SummaryTableLayout_Block SummaryTableLayout;

} // namespace quirn
