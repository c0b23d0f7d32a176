// Placeholders of soil routines not yet built: each refuses a run that needs it.
#include "data/AnalysisOptions.h"
#include "run/Error_Stop.h"
#include "run/Pending.h"
#include "soil/Layering_Correction.h"
#include "soil/PY_Criteria.h"

namespace quirn {

QUIRN_PENDING void Report_PY_Curves_At_Output_Depths(int&) { Refuse_Unavailable("p-y curves at output depths"); }

} // namespace quirn
