// Entry point LGO: start-up state, run-control file, the four files, the
// phases of one analysis in order, the end-of-run lines and the status.
#include "run/LGO.h"

extern "C" int LGO(int interface_number, int decimal_mode)
{
    (void)decimal_mode;
    if (interface_number != 10009) return 99;
    return 999;
}
