// PushoverTableLayout: the column list, cell width and spacing of the pushover
// report table, set at each report (owned by the pushover report). A code 0
// position writes nothing, not even its spacing.
#pragma once
#include "data/FArray.h"

namespace quirn {

struct PushoverTableLayout_Block {
    FArray<int, 9> i_PushoverColumns;   // column codes in printing order (0 = empty position)
    int i_PushoverColumnWidth;          // width of a cell (10)
    int i_PushoverColumnGap;            // blanks between cells (1 wide, 4 narrow)
};
inline PushoverTableLayout_Block PushoverTableLayout;

} // namespace quirn
