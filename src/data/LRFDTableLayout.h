// LRFDTableLayout: the column list, value width and gap of the LRFD
// performance table (owned by the LRFD performance check; set by the summary
// before each call). A column code outside 1..15 prints nothing and no gap.
#pragma once
#include "data/FArray.h"

namespace quirn {

struct LRFDTableLayout_Block {
    FArray<int, 16> i_LRFDColumns;   // column codes in printing order (entries 1..15 are read)
    int i_LRFDColumnWidth;           // width of the value columns (12)
    int i_LRFDColumnGap;             // blanks before every column but the first (1 wide, 4 narrow)
};
inline LRFDTableLayout_Block LRFDTableLayout;

} // namespace quirn
