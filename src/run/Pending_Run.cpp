// Placeholders of run-control routines not yet built: each refuses the run visibly.
#include "run/Error_Stop.h"
#include "run/Load_Case_Loop.h"
#include "run/Pending.h"

namespace quirn {

QUIRN_PENDING int Run_Load_Case_Loop(double)
{
    Refuse_Unavailable("the load cases of the lateral analysis");
    return 0;
}

} // namespace quirn
