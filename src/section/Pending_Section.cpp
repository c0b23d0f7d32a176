// Section-analysis routines not yet built: each refuses the run visibly.
#include "run/Error_Stop.h"
#include "run/Pending.h"
#include "section/Section_Analysis.h"

namespace quirn {

QUIRN_PENDING void Compute_Section_Properties() { Refuse_Unavailable("the moment-curvature analysis of pile sections"); }

} // namespace quirn
