// The error stop and the warning register.
#pragma once

namespace quirn {

// Writes the closing line of a fatal error to the report and stores the status
// (100+N input error N with code "INP000NN", 200+N runtime error N with
// "RUN000NN", 999 internal error with "RUN00999") in RunState.i_Error_Code.
void Record_Fatal_Error(const char* code_text, int number);
// Counts one recording of a warning; the number is passed negated (-3030).
void Record_Warning(int code);
// Clears the warning counts and printed-once flags at the start of a load
// case; warnings about the input as a whole are counted again at once.
void Clear_Load_Case_Warnings();
// The end-of-run summary of the warnings still counted; leaves in
// i_Number_of_Warnings the number of distinct warning numbers counted.
void Write_Warning_Summary();
// The number of distinct warning numbers whose count is not zero (what the
// summary will report), without writing anything.
int fn_Number_of_Warnings_Counted();
// Refuses a run the engine cannot analyse (a state no input check should let
// through): an internal-error block in the run-message file and the report
// naming what cannot be analysed, then status 999.
void Refuse_Unavailable(const char* capability);

} // namespace quirn
