// Special-analysis routines not yet built: each refuses the run visibly.
#include "analyses/Special_Analyses.h"
#include "run/Error_Stop.h"
#include "run/Pending.h"

namespace quirn {

QUIRN_PENDING void Compute_Stiffness_Matrix() { Refuse_Unavailable("the pile-head stiffness matrix"); }
QUIRN_PENDING void Write_Stiffness_Matrix() {}
QUIRN_PENDING void Compute_Ytop_vs_Pile_Length(int&) { Refuse_Unavailable("pile-head deflection versus pile length"); }
QUIRN_PENDING void Compute_Pushover() { Refuse_Unavailable("the pushover analysis"); }
QUIRN_PENDING void Compute_Pile_Buckling() { Refuse_Unavailable("the pile buckling analysis"); }

} // namespace quirn
