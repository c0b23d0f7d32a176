// Placeholder of the input echo until it is built: only the closing check of
// the pile-property points, so that a run without input data ends as it must.
#include "data/PilePropertyPoints.h"
#include "echo/Echo.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "run/Pending.h"

namespace quirn {

QUIRN_PENDING void Echo_Input_Data()
{
    const int n = PilePropertyPoints.i_NumPileProps;
    if (n < 2 || n > 40) {
        for (int u : {UNIT_RUNMSG, UNIT_REPORT})
            Out(u) << Endl << Endl << "**** Input Data Error No. 17 ****" << Endl << Endl
                   << "The number of pile property points is outside the range 2 to 40." << Endl;
        Record_Fatal_Error("INP00017", 117);
        return;
    }
    Refuse_Unavailable("the echo of input data");
}

} // namespace quirn
