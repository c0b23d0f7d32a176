// Placeholders of the p-y criteria not built yet: a layer that needs one
// stops the run with a message naming its soil keyword, so no layer is ever
// left out of the analysis silently. A built criterion replaces its
// placeholder at link time.
#include <string>

#include "run/Error_Stop.h"
#include "run/Pending.h"
#include "soil/PY_Criteria.h"

namespace quirn {

namespace {
void Refuse_Criterion(const char* keyword)
{
    Refuse_Unavailable((std::string("the p-y curves of soil layers of type \"") + keyword + "\"").c_str());
}
} // namespace

QUIRN_PENDING void Compute_PY_SoftClay(int&) { Refuse_Criterion("SoftClay"); }
QUIRN_PENDING void Compute_PY_SoftClyJ(int&) { Refuse_Criterion("SoftClyJ"); }
QUIRN_PENDING void Compute_PY_StfClyBW(int&) { Refuse_Criterion("StfClyBW"); }
QUIRN_PENDING void Compute_PY_StfClyAW(int&) { Refuse_Criterion("StfClyAW"); }
QUIRN_PENDING void Compute_PY_StfClyAK(int&) { Refuse_Criterion("StfClyAK"); }
QUIRN_PENDING void Compute_PY_Sand(int&) { Refuse_Criterion("Sand"); }
QUIRN_PENDING void Compute_PY_APISand(int&) { Refuse_Criterion("API Sand"); }

} // namespace quirn
