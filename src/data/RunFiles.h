// RunFiles: the decimal mode, the build's version text and the names of the
// four files of a run, as read from "NAMES.DAT" (owned by run control).
#pragma once
#include "data/FText.h"

namespace quirn {

struct RunFiles_Block {
    FText<5> c_Decimal_Mode;      // "COMMA" or "POINT": decimal mark of the report and run-message files
    FText<11> c_Version_Stamp;    // the build's version text, printed in the report banner
    FText<256> c_Input_File;      // input data file ("NAMES.DAT" line 1)
    FText<256> c_Report_File;     // output report file (line 2)
    FText<256> c_Plot_File;       // plot output file (line 3)
    FText<256> c_RunMsg_File;     // run-message file (line 4)
};
inline RunFiles_Block RunFiles;

} // namespace quirn
