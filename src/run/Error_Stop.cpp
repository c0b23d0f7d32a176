// The error stop: the closing line of a fatal error and the run status; the
// warning register's recording of one warning.
#include "run/Error_Stop.h"

#include <cstdlib>
#include <string>

#include "data/FText.h"
#include "data/RunState.h"
#include "data/WarningRegister.h"
#include "report/File_Units.h"

namespace quirn {

void Record_Fatal_Error(const char* code_text, int number)
{
    std::string code = FText<8>(code_text ? code_text : "").str();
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
