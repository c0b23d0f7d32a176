// The OPTIONS block: unit system, analysis type, option flags and the
// numeric controls of the run, read up to "END OPTIONS", with the range
// checks of the pile increments, iterations limit, deflection limit and
// convergence tolerance. A line that is no option line never passes
// unnoticed: a line meant for an option but not written as one of its lines
// ends the run, any other line is a warning.
#include <cctype>
#include <string>
#include <vector>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/FText.h"
#include "data/PileSolutionScalars.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/RunState.h"
#include "data/UnusedOptionLines.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

const char* const kBlock = "OPTIONS";

// Option lines that set one flag each, by pairs: the line with YES sets it
// true, the line with NO false.
struct FlagOption {
    const char* keyword;
    Logical AnalysisOptions_Block::*flag;
};

const FlagOption kFlagOptions[] = {
    {"UseLRFD", &AnalysisOptions_Block::UseLRFD},
    {"UseLayeringCorrection", &AnalysisOptions_Block::UseLayeringCorrection},
    {"UseinSoilsofSameType", &AnalysisOptions_Block::UseinSoilsofSameType},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement",
     &AnalysisOptions_Block::UseOpppositeDirectionLoadforBatterandSoilMovement},
    {"UseTipShear", &AnalysisOptions_Block::UseTipShear},
    {"UseTipMoment", &AnalysisOptions_Block::UseTipMoment},
    {"ComputeKmatrix", &AnalysisOptions_Block::ComputeKmatrix},
    {"ComputePushover", &AnalysisOptions_Block::ComputePushover},
    {"ComputePileBuckling", &AnalysisOptions_Block::ComputePileBuckling},
    {"PrintNarrowReport", &AnalysisOptions_Block::PrintNarrowReport},
    {"ComputeShearCapacity", &AnalysisOptions_Block::ComputeShearCapacity},
};

// Option lines that choose a profile for all load cases (ONE), one per load
// case (ALL) or none (NO).
struct ProfileChoiceOption {
    const char* keyword;
    Logical AnalysisOptions_Block::*flag_one;   // one profile applies to all load cases
    Logical AnalysisOptions_Block::*flag_all;   // every load case has its own profile
};

const ProfileChoiceOption kProfileChoiceOptions[] = {
    {"UseDistributedLoading", &AnalysisOptions_Block::b_UseDistributedLoadingONE,
     &AnalysisOptions_Block::b_UseDistributedLoadingALL},
    {"UseSoilMovement", &AnalysisOptions_Block::b_UseSoilMovementONE, &AnalysisOptions_Block::b_UseSoilMovementALL},
};

// The other option lines, each written exactly as here; where a value
// follows on the next line, what it is.
struct OtherOptionLine {
    const char* line;
    const char* next_line;  // nullptr: no value line follows
};

const OtherOptionLine kOtherOptionLines[] = {
    {"Units USCS", nullptr},
    {"Units SI", nullptr},
    {"ComputeEIOnly YES", nullptr},
    {"ComputeEIOnly NO", nullptr},
    {"Loading STATIC", nullptr},
    {"Loading CYCLIC", "the number of load cycles"},
    {"UsePYModifiers YES", nullptr},
    {"UsePYModifiers NO", nullptr},
    {"NumberPileIncrements", "the number of pile increments"},
    {"IterationsLimit", "the iterations limit"},
    {"MaxDeflectionLimit", "the limiting pile-head deflection"},
    {"ConvergenceTolerance", "the convergence tolerance"},
    {"PrintPYCurves YES", nullptr},
    {"PrintPYCurves NO", nullptr},
    {"ExtendPYCurvesMaximumDisp YES", nullptr},
    {"ExtendPYCurvesMaximumDisp NO", nullptr},
    {"PrintSummaryOnly YES", nullptr},
    {"PrintSummaryOnly NO", "the print increment of the node tables"},
    {"ComputeInteraction YES", "the design code: AASHTO, ACI318 or Eurocode2"},
    {"ComputeInteraction NO", nullptr},
};

// The first word of a line (after any leading blanks).
std::string First_Word(const std::string& line)
{
    size_t a = line.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    size_t b = line.find_first_of(" \t", a);
    return line.substr(a, b == std::string::npos ? std::string::npos : b - a);
}

bool Same_Ignoring_Case(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (std::toupper((unsigned char)a[k]) != std::toupper((unsigned char)b[k])) return false;
    return true;
}

// One option line written exactly, with what its value line holds where one
// follows.
struct OptionLineForm {
    std::string line;
    const char* next_line;  // nullptr: no value line follows
};

// Every option line, in the order of the tables (built only when a line is
// to be reported).
std::vector<OptionLineForm> All_Option_Lines()
{
    std::vector<OptionLineForm> lines;
    for (const FlagOption& f : kFlagOptions)
        for (const char* v : {" YES", " NO"}) lines.push_back({std::string(f.keyword) + v, nullptr});
    for (const ProfileChoiceOption& c : kProfileChoiceOptions)
        for (const char* v : {" ONE", " ALL", " NO"}) lines.push_back({std::string(c.keyword) + v, nullptr});
    for (const OtherOptionLine& o : kOtherOptionLines) lines.push_back({o.line, o.next_line});
    return lines;
}

// An option line whose keyword is right (in any case, after any blanks) but
// which is not one of that option's lines: a value the option does not
// have, a value written in another case, a keyword in another case, extra
// blanks or words, or a value on the keyword's line where it belongs on the
// next (Input Data Error 43). The option would otherwise be left as it was.
void Report_Bad_Option_Value(const std::string& line, const std::string& keyword)
{
    std::vector<std::string> forms;
    for (const OptionLineForm& o : All_Option_Lines()) {
        if (First_Word(o.line) != keyword) continue;
        std::string form = o.line;
        if (o.next_line) form += ", then " + std::string(o.next_line) + " on the next line";
        forms.push_back(form);
    }
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        OutUnit& u = Out(unit);
        u << Endl << "**** Input Data Error No. 43 ****" << Endl << Endl
          << "Problem:  The OPTIONS line \"" << line << "\" is not one of the lines of the option " << keyword << "."
          << Endl
          << "Solution: Write the option as one of these lines, exactly as shown (the same case, one blank, no"
          << Endl << "          leading blank):" << Endl;
        for (const std::string& f : forms) u << "          " << f << Endl;
        u << Endl;
    }
    Record_Fatal_Error("INP00043", 143);
}

// A block keyword or END inside OPTIONS: the line END OPTIONS is missing, and
// every block after it would be passed over (Input Data Error 45).
void Report_Options_Not_Closed(const std::string& line)
{
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << Endl << "**** Input Data Error No. 45 ****" << Endl << Endl
                  << "Problem:  The line \"" << line << "\" stands inside the OPTIONS block: the line END OPTIONS"
                  << Endl << "          is missing before it." << Endl
                  << "Solution: Close the OPTIONS block with the line END OPTIONS." << Endl << Endl;
    }
    Record_Fatal_Error("INP00045", 145);
}

// A line that is no option line and does not begin with an option's keyword
// (warning 3120): noted in the run messages at once and kept for the warning
// summary, where the report gives all its warnings.
void Note_Unused_Option_Line(const std::string& line)
{
    const int number = Input_Line_Number();
    Out(UNIT_RUNMSG) << Endl << "**** Warning No. 3120 ****" << Endl << Endl
                     << "Line " << Format_I(number, 0)
                     << " of the input data file, in the OPTIONS block, is not an option line and was not used:"
                     << Endl << line << Endl << Endl;
    UnusedOptionLines_Block& u = UnusedOptionLines;
    const int n = u.i_Number_of_Unused_Option_Lines + 1;
    if (n <= kMaxUnusedOptionLines) {
        u.i_Unused_Option_Line_Number(n) = number;
        u.c_Unused_Option_Line(n) = line;
    }
    u.i_Number_of_Unused_Option_Lines = n;
    Record_Warning(-3120);
}

// A line that matched no option line: blank lines are passed over; anything
// else is reported, as an error where the line was meant for an option or a
// block, as a warning otherwise.
void Report_Unmatched_Option_Line(const std::string& line)
{
    const std::string word = First_Word(line);
    if (word.empty()) return;
    if (Is_Block_Keyword_Line(line)) {
        Report_Options_Not_Closed(line);
        return;
    }
    for (const OptionLineForm& o : All_Option_Lines()) {
        const std::string keyword = First_Word(o.line);
        if (Same_Ignoring_Case(word, keyword)) {
            Report_Bad_Option_Value(line, keyword);
            return;
        }
    }
    Note_Unused_Option_Line(line);
}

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

// The real controls of OPTIONS (number of cycles, deflection limit,
// convergence tolerance) have range checks of their own, which name their
// limits: any finite value reaches them.
bool Read_Real_Value(double& v)
{
    return Read_Statement(kBlock, {Any_Finite(v)});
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

// Acts on one option line; false when the line is none of the option lines.
bool Apply_Option_Line(const std::string& key)
{
    AnalysisOptions_Block& ao = AnalysisOptions;
    AnalysisControl_Block& ac = AnalysisControl;

    for (const FlagOption& f : kFlagOptions) {
        const std::string k = f.keyword;
        if (key == k + " YES") { ao.*(f.flag) = kTrue; return true; }
        if (key == k + " NO") { ao.*(f.flag) = kFalse; return true; }
    }
    for (const ProfileChoiceOption& c : kProfileChoiceOptions) {
        const std::string k = c.keyword;
        if (key != k + " ONE" && key != k + " ALL" && key != k + " NO") continue;
        ao.*(c.flag_one) = key == k + " ONE" ? kTrue : kFalse;
        ao.*(c.flag_all) = key == k + " ALL" ? kTrue : kFalse;
        return true;
    }

    if (key == "Units USCS" || key == "Units SI") {
        ac.IUNITS = key == "Units USCS" ? 1 : 2;
        Options_Given.units = true;
    } else if (key == "ComputeEIOnly YES") ac.i_Analysis_Type = ac.i_Analysis_EIOnly;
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
        if (!Read_Int_Value(ac.NumberPileIncrements)) return true;
        Options_Given.increments = true;
        Check_Pile_Increments();
    } else if (key == "IterationsLimit") {
        if (!Read_Int_Value(ac.IterationsLimit)) return true;
        Options_Given.iterations = true;
        Check_Iterations_Limit();
    } else if (key == "MaxDeflectionLimit") {
        if (!Read_Real_Value(ac.MaxDeflectionLimit)) return true;
        Options_Given.deflection_limit = true;
        Check_Deflection_Limit();
    } else if (key == "ConvergenceTolerance") {
        if (!Read_Real_Value(ac.ConvergenceTolerance)) return true;
        Check_Convergence_Tolerance();
    } else if (key == "PrintPYCurves YES") {
        PYCurveState.PrintPYCurves = 1;
        ao.b_PrintPYCurves = kTrue;
    } else if (key == "PrintPYCurves NO") {
        PYCurveState.PrintPYCurves = 0;
        ao.b_PrintPYCurves = kFalse;
    } else if (key == "ExtendPYCurvesMaximumDisp YES") {
        PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    } else if (key == "ExtendPYCurvesMaximumDisp NO") {
        PYCurveState.ExtendPYCurvesMaximumDisp = 0;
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
    } else {
        return false;
    }
    return true;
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
        if (!Apply_Option_Line(key)) Report_Unmatched_Option_Line(key);
        if (RunState.i_Error_Code > 0) return;
    }
}

} // namespace quirn
