// The input echo driver: writes the opening of the report and echoes every
// input block in a fixed order, in the units of the input, then makes the
// closing input checks (Input Data Errors 17 to 22). Errors found inside the
// sections do not stop the echo; the run driver ends the run afterwards.
#include "echo/Echo.h"

#include "analyses/Special_Analyses.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/CurrentSection.h"
#include "data/PYCurveState.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"

namespace quirn {

void Echo_Input_Data()
{
    const AnalysisOptions_Block& opt = AnalysisOptions;
    CurrentSection.Pi = 3.141592653589793;
    Out(UNIT_RUNMSG) << "Output of input data begun" << Endl << Endl;

    Write_Report_Banner();
    Write_Date_And_Time();
    Echo_Problem_Title();
    Echo_Program_Options();
    Echo_Pile_Sections();

    if (AnalysisControl.i_Analysis_Type != AnalysisControl.i_Analysis_EIOnly) {
        if (Flag_Set(opt.ComputeKmatrix)) Echo_Kmatrix_Control();
        if (Flag_Set(opt.ComputePushover)) Echo_Pushover_Control();
        if (Flag_Set(opt.ComputePileBuckling)) Echo_Buckling_Control();
        Echo_Slope_And_Batter();
        Echo_Soil_Layers();
        if (Flag_Set(opt.UsePYModifiers)) Echo_PY_Modifiers();
        Echo_Soil_Movements();
        if (Flag_Set(opt.b_CyclicLoading)) {
            Echo_Cyclic_Loading();
        } else {
            Echo_Static_Loading();
        }
        Echo_Distributed_Loads();
        if (Flag_Set(opt.UseLRFD)) {
            Compute_LRFD_Loads();
        } else {
            Echo_Pile_Head_Loading();
        }
        if (Flag_Set(opt.UseTipShear)) Echo_Tip_Shear_Curve();
        if (Flag_Set(opt.UseTipMoment)) Echo_Tip_Moment_Curve();
        if (PYCurveState.PrintPYCurves == 1) Echo_PY_Output_Depths();
    }

    // A closing check that fails ends the echo at once, without the
    // completion line; errors of the sections above leave it to complete.
    if (!Check_Closing_Input_Data()) return;

    Out(UNIT_RUNMSG) << "Output of input data completed" << Endl << Endl;
}

} // namespace quirn
