// RunState: the run's status and the counters of the phase being run
// (owned by run control).
#pragma once
#include "data/FArray.h"

namespace quirn {

struct RunState_Block {
    int i_Error_Code;            // run status: 0 none, 100+N input error N, 200+N runtime error N, 999 internal
    int i_Current_Section;       // pile section being analysed (1-based)
    int i_Number_of_Load_Cases;  // load cases of the lateral analysis (LRFD combinations under UseLRFD)
    int i_Load_Case;             // load case being analysed (1-based)
    int i_KMatrix_Case;          // case of the pile-head stiffness-matrix runs
    int i_Dist_Load_Profile;     // distributed-load profile of the current case (0 serves all cases)
    int ib_KMatrix_Running;      // -1 while the stiffness-matrix analysis runs, else 0
    Logical b_UnitsConverted;    // input values are already in internal units
};
inline RunState_Block RunState;

} // namespace quirn
