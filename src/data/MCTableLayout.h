// MCTableLayout: the column list, value width and gap of the moment-curvature
// table of the current section (owned by the section report; set by the table
// heading for the section's kind, steel type and report layout). Slot i holds
// a column code 1..14, or 0 for an empty slot.
#pragma once
#include "data/FArray.h"

namespace quirn {

struct MCTableLayout_Block {
    FArray<int, 14> MCColumnCodes;   // column code of slot i (0 = empty slot)
    int MCColumnWidth;               // field width of a numeric column (13 wide, 16 narrow)
    int MCColumnGap;                 // blanks after a column (1 wide, 3 narrow)
};
inline MCTableLayout_Block MCTableLayout;

} // namespace quirn
