// The error stop: the place in the input file of an error found while the
// input is read, the closing line of a fatal error and the run status; the
// warning register's recording of one warning.
#include "run/Error_Stop.h"

#include <cstdlib>
#include <string>

#include "data/FText.h"
#include "data/RunState.h"
#include "data/UnusedOptionLines.h"
#include "data/WarningRegister.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"

namespace quirn {

void Record_Fatal_Error(const char* code_text, int number)
{
    std::string code = FText<8>(code_text ? code_text : "").str();
    // An input error found by the reader names the line it stands on, after
    // the error's own text (nothing is written once the reader is done).
    if (number >= 100 && number <= 199) Write_Input_Location();
    OutUnit& rpt = Out(UNIT_REPORT);
    if (number >= 1 && number <= 199) {
        rpt << Endl << Endl << "Quirn ended prematurely due to input error number " << code << Endl;
    } else if (number >= 200) {
        rpt << Endl << Endl << "Quirn ended prematurely due to runtime error number " << code << Endl;
    }
    if (number == 125) {
        rpt << Endl << "**** Input Data Error No. 25 ****" << Endl << Endl
            << "Length of input file is 0 bytes. No analysis can be performed." << Endl;
    }
    RunState.i_Error_Code = number;
}

void Record_Warning(int code)
{
    // A number outside the register cannot be counted; keep the register intact.
    if (code < -kMaxWarningNumber || code > kMaxWarningNumber || code == 0) return;
    int k = std::abs(code);
    int n = WarningRegister.i_Warning_Count(k);
    if (n < kWarningCountCap) {
        WarningRegister.i_Warning_Count(k) = n + 1;
        WarningRegister.i_Number_of_Warnings = n + 1;
        WarningRegister.i_Warning_List(n + 1) = code;
    } else {
        WarningRegister.i_Number_of_Warnings = n;
    }
}

void Clear_Load_Case_Warnings()
{
    WarningRegister.i_Warning_Count.fill(0);
    WarningRegister.b_Warning_Printed.fill(kFalse);
    // OPTIONS lines passed over by the reader and a p-y multiplier table too
    // short to apply concern the whole run, not one load case: their
    // warnings stand in every case's count.
    const int unused = UnusedOptionLines.i_Number_of_Unused_Option_Lines;
    for (int k = 1; k <= unused && k <= kWarningCountCap; ++k) Record_Warning(-3120);
    if (PY_Modifier_Table_Not_Applied()) Record_Warning(-kWarnPYModifiersNotApplied);
}

void Refuse_Unavailable(const char* capability)
{
    const std::string text = std::string("The engine cannot analyse ") + capability + ".";
    Out(UNIT_RUNMSG) << Endl << "**** Internal Error ****" << Endl << Endl << text << Endl
                     << "No results were computed for it." << Endl;
    Out(UNIT_REPORT) << Endl << "**** Internal Error ****" << Endl << Endl << text << Endl
                     << "No results were computed for it." << Endl;
    Record_Fatal_Error("RUN00999", 999);
}

} // namespace quirn
