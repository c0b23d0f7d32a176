// Placeholders of the group-action multiplier lookups until they are built:
// without p-y modifiers both multipliers are 1.0; a run that asks for the
// modifiers is refused rather than run without them.
#include "data/AnalysisOptions.h"
#include "run/Error_Stop.h"
#include "run/Pending.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

QUIRN_PENDING double fn_PMult_at_Depth_X(double)
{
    if (Is_True(AnalysisOptions.UsePYModifiers)) Refuse_Unavailable("group-action p-multipliers");
    return 1.0;
}

QUIRN_PENDING double fn_YMult_at_Depth_X(double)
{
    if (Is_True(AnalysisOptions.UsePYModifiers)) Refuse_Unavailable("group-action y-multipliers");
    return 1.0;
}

} // namespace quirn
