// The OPTIONS block: unit system, analysis type, option flags and the
// numeric controls of the run, read up to "END OPTIONS", with the range
// checks of the pile increments, iterations limit, deflection limit and
// convergence tolerance.
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/FText.h"
#include "data/PileSolutionScalars.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

const char* const kBlock = "OPTIONS";

// A YES/NO option line pair acting on one flag.
struct FlagLine {
    const char* yes;
    const char* no;
    Logical AnalysisOptions_Block::*flag;
};

const FlagLine kFlagLines[] = {
    {"UseLRFD YES", "UseLRFD NO", &AnalysisOptions_Block::UseLRFD},
    {"UseLayeringCorrection YES", "UseLayeringCorrection NO", &AnalysisOptions_Block::UseLayeringCorrection},
    {"UseinSoilsofSameType YES", "UseinSoilsofSameType NO", &AnalysisOptions_Block::UseinSoilsofSameType},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement YES",
     "UseOpppositeDirectionLoadforBatterandSoilMovement NO",
     &AnalysisOptions_Block::UseOpppositeDirectionLoadforBatterandSoilMovement},
    {"UseTipShear YES", "UseTipShear NO", &AnalysisOptions_Block::UseTipShear},
    {"UseTipMoment YES", "UseTipMoment NO", &AnalysisOptions_Block::UseTipMoment},
    {"ComputeKmatrix YES", "ComputeKmatrix NO", &AnalysisOptions_Block::ComputeKmatrix},
    {"ComputePushover YES", "ComputePushover NO", &AnalysisOptions_Block::ComputePushover},
    {"ComputePileBuckling YES", "ComputePileBuckling NO", &AnalysisOptions_Block::ComputePileBuckling},
    {"PrintNarrowReport YES", "PrintNarrowReport NO", &AnalysisOptions_Block::PrintNarrowReport},
    {"ComputeShearCapacity YES", "ComputeShearCapacity NO", &AnalysisOptions_Block::ComputeShearCapacity},
};

// A ONE/ALL/NO option line triple choosing a profile for all load cases, one
// per load case, or none.
struct ProfileChoiceLine {
    const char* one;
    const char* all;
    const char* no;
    Logical AnalysisOptions_Block::*flag_one;   // one profile applies to all load cases
    Logical AnalysisOptions_Block::*flag_all;   // every load case has its own profile
};

const ProfileChoiceLine kProfileChoiceLines[] = {
    {"UseDistributedLoading ONE", "UseDistributedLoading ALL", "UseDistributedLoading NO",
     &AnalysisOptions_Block::b_UseDistributedLoadingONE, &AnalysisOptions_Block::b_UseDistributedLoadingALL},
    {"UseSoilMovement ONE", "UseSoilMovement ALL", "UseSoilMovement NO", &AnalysisOptions_Block::b_UseSoilMovementONE,
     &AnalysisOptions_Block::b_UseSoilMovementALL},
};

std::string Trim_Trailing_Blanks(const std::string& s)
{
    size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

// Reads the value line that follows an option line; false after a fatal error.
bool Read_Int_Value(int& v)
{
    return Read_Statement(kBlock, {v});
}

bool Read_Real_Value(double& v)
{
    return Read_Statement(kBlock, {v});
}

void Check_Pile_Increments()
{
    const int n = AnalysisControl.NumberPileIncrements;
    if (n < 40) {
        for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
            Out(unit) << "**** Input Data Error No. 55 ****" << Endl << Endl
                      << "Problem:  The number of pile increments is less than 40." << Endl << Endl
                      << "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."
                      << Endl;
        }
        Record_Fatal_Error("INP00055", 155);
    } else if (n > 500) {
        for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
            Out(unit) << "**** Input Data Error No. 56 ****" << Endl << Endl
                      << "Problem:  The number of pile increments is more than 500." << Endl << Endl
                      << "Solution: Limit the number of pile increments to 500 or less." << Endl;
        }
        Record_Fatal_Error("INP00056", 156);
    }
}

void Check_Iterations_Limit()
{
    const int n = AnalysisControl.IterationsLimit;
    if (n >= 30 && n <= 1000) return;
    const char* tail = n < 30 ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    Out(UNIT_REPORT) << "***** Input Data Error No. 81 *****" << Endl << Endl
                     << "Problem: Input value for iterations limit = " << Format_I(n, 0) << tail << Endl
                     << "Solution:  Correct input value to be between 30 and 1000 iterations." << Endl << Endl << Endl;
    Record_Fatal_Error("INP00081", 181);
}

void Check_Deflection_Limit()
{
    if (AnalysisControl.MaxDeflectionLimit > 0.0) return;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << "**** Input Data Error No. 75 ****" << Endl << Endl
                  << "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero." << Endl
                  << "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters."
                  << Endl << Endl;
    }
    Record_Fatal_Error("INP00075", 175);
}

// Input Data Error 37: the per-node tables print node 1 and every k-th node,
// so the increment k must be 1 or more.
void Check_Print_Increment()
{
    const int k = PileSolutionScalars.i_PrintIncrement;
    if (k >= 1) return;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << "**** Input Data Error No. 37 ****" << Endl << Endl
                  << "Problem:  The print increment after PrintSummaryOnly NO is " << Format_I(k, 0) << "." << Endl
                  << "Solution: Give a print increment of 1 or more (1 prints every node)." << Endl << Endl;
    }
    Record_Fatal_Error("INP00037", 137);
}

void Write_Tolerance_Error(const char* header, const char* text, const char* advice, const char* code, int number)
{
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << Endl << header << Endl << Endl << text << Endl << advice << Endl << Endl;
    }
    Record_Fatal_Error(code, number);
}

// The tolerance is tested against the unit system set so far.
void Check_Convergence_Tolerance()
{
    const double tol = AnalysisControl.ConvergenceTolerance;
    if (AnalysisControl.IUNITS == 1) {
        const char* advice = "The recommended value for convergence tolerance is 0.00001 inches.";
        if (tol < 1.0e-20) {
            Write_Tolerance_Error("**** Input Data Error No. 65 ****",
                                  "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                                  advice, "INP00065", 165);
        } else if (tol > 0.1) {
            Write_Tolerance_Error("**** Input Data Error No. 66 ****",
                                  "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                                  advice, "INP00066", 166);
        }
    } else if (AnalysisControl.IUNITS == 2) {
        const char* advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
        if (tol < 2.54e-22) {
            Write_Tolerance_Error("**** Input Data Error No. 67 ****",
                                  "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                                  advice, "INP00067", 167);
        } else if (tol > 0.00254) {
            Write_Tolerance_Error("**** Input Data Error No. 68 ****",
                                  "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                                  advice, "INP00068", 168);
        }
    }
}

// "ComputeInteraction YES": the next line names the design code.
void Read_Interaction_Code(const std::string& option_line)
{
    std::string code;
    ReadResult r = Read_Free_Format_Text(code, 11);
    if (r != READ_OK) { Report_Read_Failure(r, kBlock); return; }
    const FText<11> name(code);
    if (name == "AASHTO") AnalysisControl.i_InteractionCode = 1;
    else if (name == "ACI318") AnalysisControl.i_InteractionCode = 2;
    else if (name == "Eurocode2") AnalysisControl.i_InteractionCode = 3;
    else {
        Out(UNIT_REPORT) << "INPUT ERROR - Unrecognized command for interaction code option" << Endl;
        Report_Unrecognized_Line(option_line);
    }
}

// Acts on one option line; lines that match nothing are passed over.
void Apply_Option_Line(const std::string& key)
{
    AnalysisOptions_Block& ao = AnalysisOptions;
    AnalysisControl_Block& ac = AnalysisControl;

    for (const FlagLine& f : kFlagLines) {
        if (key == f.yes) { ao.*(f.flag) = kTrue; return; }
        if (key == f.no) { ao.*(f.flag) = kFalse; return; }
    }
    for (const ProfileChoiceLine& c : kProfileChoiceLines) {
        if (key != c.one && key != c.all && key != c.no) continue;
        ao.*(c.flag_one) = key == c.one ? kTrue : kFalse;
        ao.*(c.flag_all) = key == c.all ? kTrue : kFalse;
        return;
    }

    if (key == "Units USCS") ac.IUNITS = 1;
    else if (key == "Units SI") ac.IUNITS = 2;
    else if (key == "ComputeEIOnly YES") ac.i_Analysis_Type = ac.i_Analysis_EIOnly;
    else if (key == "ComputeEIOnly NO") ac.i_Analysis_Type = ac.i_Analysis_Lateral;
    else if (key == "Loading STATIC") ao.b_CyclicLoading = kFalse;
    else if (key == "Loading CYCLIC") {
        ao.b_CyclicLoading = kTrue;
        Read_Real_Value(PileSolutionScalars.rd_NumberOfCycles);
    } else if (key == "UsePYModifiers YES") {
        ao.UsePYModifiers = kTrue;
        PYModifierTable.i_Num_PY_Modifiers = 1;
    } else if (key == "UsePYModifiers NO") {
        ao.UsePYModifiers = kFalse;
        PYModifierTable.i_Num_PY_Modifiers = 0;
    } else if (key == "NumberPileIncrements") {
        if (!Read_Int_Value(ac.NumberPileIncrements)) return;
        Options_Given.increments = true;
        Check_Pile_Increments();
    } else if (key == "IterationsLimit") {
        if (!Read_Int_Value(ac.IterationsLimit)) return;
        Options_Given.iterations = true;
        Check_Iterations_Limit();
    } else if (key == "MaxDeflectionLimit") {
        if (!Read_Real_Value(ac.MaxDeflectionLimit)) return;
        Options_Given.deflection_limit = true;
        Check_Deflection_Limit();
    } else if (key == "ConvergenceTolerance") {
        if (!Read_Real_Value(ac.ConvergenceTolerance)) return;
        Check_Convergence_Tolerance();
    } else if (key == "PrintPYCurves YES") {
        PYCurveState.PrintPYCurves = 1;
        ao.b_PrintPYCurves = kTrue;
    } else if (key == "PrintPYCurves NO") {
        PYCurveState.PrintPYCurves = 0;
        ao.b_PrintPYCurves = kFalse;
    } else if (key == "ExtendPYCurvesMaximumDisp YES") {
        PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    } else if (key == "PrintSummaryOnly YES") {
        ao.PrintSummaryOnly = kTrue;
        ao.b_PrintFullReport = kFalse;
    } else if (key == "PrintSummaryOnly NO") {
        ao.PrintSummaryOnly = kFalse;
        ao.b_PrintFullReport = kTrue;
        if (Read_Int_Value(PileSolutionScalars.i_PrintIncrement)) Check_Print_Increment();
    } else if (key == "ComputeInteraction YES") {
        ao.ComputeInteraction = kTrue;
        Read_Interaction_Code(key);
    } else if (key == "ComputeInteraction NO") {
        ao.ComputeInteraction = kFalse;
    }
}

} // namespace

void Read_Analysis_Options()
{
    Out(UNIT_RUNMSG) << "Reading analysis options" << Endl;
    PYCurveState.ExtendPYCurvesMaximumDisp = 0;
    std::string line;
    for (;;) {
        ReadResult r = Read_Input_Line(line);
        if (r != READ_OK) { Report_Read_Failure(r, kBlock); return; }
        const std::string key = Trim_Trailing_Blanks(line);
        if (key == "END OPTIONS") return;
        Apply_Option_Line(key);
        if (RunState.i_Error_Code > 0) return;
    }
}

} // namespace quirn
