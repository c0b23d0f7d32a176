// Entry point LGO: one call runs one complete analysis. It sets the start-up
// state, reads the run-control file "NAMES.DAT", opens the four files, runs
// the phases in order (input, echo, conversion to internal units, then either
// the moment-curvature computations alone or the lateral analysis with its
// load cases, summaries and special analyses), writes the end-of-run lines
// and the run times, closes the files and returns the status.
#include "run/LGO.h"

#include <chrono>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

#include "analyses/LRFD_Checks.h"
#include "analyses/Special_Analyses.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/LRFDInput.h"
#include "data/LoadCaseResults.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/PYCurveState.h"
#include "data/RunFiles.h"
#include "data/RunState.h"
#include "data/ElastoPlasticCurves.h"
#include "data/SoilLayerTable.h"
#include "data/SpecialAnalysisControl.h"
#include "data/WarningRegister.h"
#include "echo/Echo.h"
#include "input/Input_Reader.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"
#include "run/Load_Case_Loop.h"
#include "run/Pile_Nodes.h"
#include "run/Process_Start_State.h"
#include "section/Section_Analysis.h"
#include "section/Section_Code_Constants.h"
#include "soil/Layering_Correction.h"
#include "soil/PY_Criteria.h"
#include "soil/Soil_Type_Names.h"

namespace quirn {

const char* const kVersionStamp = "QUIRN 1.0.0";  // 11 characters, printed in the report banner

double Wall_Clock_Seconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Start-up defaults of every call, set on top of the process-start state
// that every data block has been given back (Return_To_Process_Start_State).
// The results cleared at every start-up (the warning counts, the nodal
// deflections and the per-case moments and shears) are zero in that state
// already. They are not written again: writing their zeros would bring about
// two hundred pages of tables into memory in every run, also in a small run
// that uses a few of them.
static void Set_Startup_State()
{
    Build_Soil_Type_Names();
    AnalysisControl.i_USCS = 1;
    AnalysisControl.i_SI = 2;
    AnalysisControl.i_Analysis_EIOnly = 2;
    AnalysisControl.i_Analysis_Lateral = 3;
    Set_Section_Code_Constants();

    PilePropertyPoints.i_NumPileProps = 0;
    RunState.i_Error_Code = 0;
    AnalysisOptions.PrintSummaryOnly = kFalse;
    AnalysisOptions.b_PrintFullReport = kTrue;
    AnalysisOptions.PrintNarrowReport = kFalse;
    AnalysisOptions.b_CyclicLoading = kFalse;
    RunState.ib_KMatrix_Running = 0;
    PYCurveState.rd_SoftClayJ = 0.5;

    SoilLayerTable.XLayerTopEq(1) = 0.0;
    for (int L = 2; L <= 40; ++L) {
        SoilLayerTable.XLayerTopEq(L) = -10000.0;
        PYCurveState.b_LayerBelowRock(L) = kFalse;
    }
}

// Reads one line of "NAMES.DAT" into name; a missing line (the end of the
// file) leaves the name blank. False when the line cannot be taken as a file
// name: a read error, a NUL character, or a name longer than its field
// (blanks past the field do not count), which cut would name another file.
static bool Read_Run_Control_Line(FILE* f, FText<256>& name)
{
    constexpr size_t kField = 256;
    std::string line;
    bool too_long = false, cr_beyond_field = false;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
        if (line.size() < kField) {
            line.push_back((char)c);
            continue;
        }
        // Past the field only blanks and the carriage return of a CRLF line end may follow.
        if (cr_beyond_field || (c != ' ' && c != '\r')) too_long = true;
        cr_beyond_field = c == '\r';
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    name = line;
    return !std::ferror(f) && !too_long && line.find('\0') == std::string::npos;
}

// Reads the four file names of "NAMES.DAT". Returns false when the run must
// end (the status is then recorded). A file of fewer than four lines leaves
// the missing names blank, which ends the run as a blank name does.
static bool Read_Run_Control_File()
{
    FILE* f = std::fopen("NAMES.DAT", "rb");
    if (!f) {
        Out(UNIT_RUNMSG) << Endl << Endl << "**** Runtime Error No. 2 ****" << Endl << Endl
                         << "Contents of file NAMES.DAT is corrupted." << Endl;
        Record_Fatal_Error("RUN00002", 202);
        return false;
    }
    static const char* const kReadError[4] = {
        "The name of the input data file is corrupted.",
        "The name of the output report file is corrupted.",
        "The name of the plot output file is corrupted.",
        "Name of runtime message file is corrupted"};
    FText<256>* names[4] = {&RunFiles.c_Input_File, &RunFiles.c_Report_File, &RunFiles.c_Plot_File,
                            &RunFiles.c_RunMsg_File};
    for (int n = 1; n <= 4; ++n) {
        if (!Read_Run_Control_Line(f, *names[n - 1])) {
            std::fclose(f);
            // Line n is the name of Runtime Error n + 2 (3 input, 4 report, 5 plot, 6 run messages).
            const int code = n + 2;
            Out(UNIT_RUNMSG) << Endl << Endl << "**** Runtime Error No. " << I(code) << " ****" << Endl << Endl
                             << kReadError[n - 1] << Endl;
            char text[9];
            std::snprintf(text, sizeof text, "RUN%05d", code);
            Record_Fatal_Error(text, 200 + code);
            return false;
        }
    }
    std::fclose(f);

    static const char* const kBlankName[4] = {
        "Input data filename information corrupted. No analysis was performed.",
        "Output filename information is corrupted. No analysis was performed.",
        "Plot output filename information is corrupted. No analysis was performed.",
        "Run message filename information is corrupted. No analysis performed."};
    for (int n = 1; n <= 4; ++n) {
        if (names[n - 1]->is_blank()) {
            Out(UNIT_CONSOLE) << "**** Runtime Error No. 17 ****" << Endl << Endl << kBlankName[n - 1] << Endl;
            Record_Fatal_Error("RUN00017", 217);
            return false;
        }
    }
    return true;
}

// The line that gives the system's reason for a failure of a file, when the
// system gave one.
static void Write_System_Reason(OutUnit& out, int error)
{
    if (error != 0) out << "Reason given by the system: " << std::strerror(error) << Endl;
}

// Opens the four files: the run messages first, so that a failure to open
// another file can be reported there. Returns false when the run must end.
// A file that cannot be opened is named with the system's reason (a missing
// folder, no permission, a name too long), since its name need not be at fault.
static bool Open_Run_Files()
{
    auto fail = [](int unit_for_text, int code, const char* text, int unit) {
        OutUnit& out = Out(unit_for_text);
        out << Endl << Endl << "**** Runtime Error No. " << I(code) << " ****" << Endl << Endl << text << Endl
            << "The file " << Out(unit).name() << " cannot be opened." << Endl;
        Write_System_Reason(out, Out(unit).system_error());
        char ctext[9];
        std::snprintf(ctext, sizeof ctext, "RUN%05d", code);
        Record_Fatal_Error(ctext, 200 + code);
        return false;
    };
    const std::string in = RunFiles.c_Input_File.trimmed(), rpt = RunFiles.c_Report_File.trimmed(),
                      plt = RunFiles.c_Plot_File.trimmed(), msg = RunFiles.c_RunMsg_File.trimmed();
    if (!Out(UNIT_RUNMSG).open_write(msg))
        return fail(UNIT_CONSOLE, 6, "Name of runtime message file is corrupted", UNIT_RUNMSG);
    if (!Out(UNIT_REPORT).open_write(rpt))
        return fail(UNIT_RUNMSG, 4, "The name of the output report file is corrupted.", UNIT_REPORT);
    if (!Out(UNIT_PLOT).open_write(plt))
        return fail(UNIT_RUNMSG, 5, "The name of the plot output file is corrupted.", UNIT_PLOT);
    if (!Out(UNIT_INPUT).open_read(in))
        return fail(UNIT_RUNMSG, 3, "The name of the input data file is corrupted.", UNIT_INPUT);
    return true;
}

static bool Input_File_Is_Empty()
{
    FILE* f = Out(UNIT_INPUT).file();
    long here = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return size == 0;
}

static void Make_Layers_Contiguous()
{
    int n = SoilLayerTable.i_Number_of_Layers;
    if (n > 40) n = 40;
    for (int k = 1; k <= n; ++k) SoilLayerTable.XLayerTop(k + 1) = SoilLayerTable.XLayerBottom(k);
    SoilLayerTable.XLayerTop(1) = PileSolutionScalars.rd_Ground_Surface_Depth;
}

static void Write_Plot_Line_2()
{
    Out(UNIT_PLOT) << I(i_NumSections, 5) << Tab(105) << "Line 2 : Total number of sections" << Endl;
}

// Moment-curvature computations alone. Returns false when an error ends the run.
static bool Run_EI_Only_Analysis(double& t1, bool& t1_set)
{
    Write_Plot_Line_2();
    const int saved_count = AxialThrustTable.i_Number_of_Thrusts;
    double saved[100];
    for (int k = 1; k <= 100; ++k) saved[k - 1] = AxialThrustTable.AxialThrust(k);
    const int nsec = i_NumSections;
    for (int s = 1; s <= nsec; ++s) {
        RunState.i_Current_Section = s;
        Out(UNIT_RUNMSG) << "Start computing nonlinear bending stiffness of EI only section " << I(s) << Endl;
        if (s == 1) {
            Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
            Out(UNIT_REPORT) << "Axial thrust force values were determined from input values" << Endl << Endl;
            Out(UNIT_REPORT) << "Number of Pile Sections Analyzed = " << I(nsec) << Endl << Endl;
        }
        Out(UNIT_REPORT) << "Pile Section No. " << I(s) << ":" << Endl << "-------------------" << Endl;
        if (AnalysisControl.i_AxialThrustOption < 2) {
            AxialThrustTable.i_Number_of_Thrusts = saved_count;
            for (int k = 1; k <= 100; ++k) AxialThrustTable.AxialThrust(k) = saved[k - 1];
        }
        Compute_Section_Properties();
        if (RunState.i_Error_Code > 0) return false;
        Out(UNIT_RUNMSG) << "Completed computing nonlinear bending stiffness of EI only section " << I(s) << Endl
                         << Endl;
    }
    t1 = Wall_Clock_Seconds();
    t1_set = true;
    return true;
}

// The lateral analysis of the pile. Returns false when an error ends the run;
// solved receives the number of load cases with a solution.
static bool Run_Lateral_Analysis(double& t1, bool& t1_set, int& solved)
{
    Make_Layers_Contiguous();
    Write_Plot_Line_2();

    // Nodes along the pile.
    const int nInc = AnalysisControl.NumberPileIncrements;
    if (nInc < 1 || nInc > 500) {
        // The input checks the increments; this only keeps a bad value
        // carried over from elsewhere from dividing by zero.
        Refuse_Unavailable("a pile with the given number of pile increments");
        return false;
    }
    const int N = nInc + 1;
    PileSolutionScalars.i_Number_of_Nodes = N;
    const double h = PYCurveState.rd_PileLength / nInc;
    PileSolutionScalars.rd_Increment_Length = h;
    for (int i = 1; i <= N; ++i) PileNodeArrays.X_Node(i) = (i - 1) * h;
    PileNodeArrays.X_Node(N) = PYCurveState.rd_PileLength;

    // The LRFD check needs every section's moment capacity, so an LRFD run
    // analyses its sections also when the pile keeps its elastic EI.
    const bool lrfd = Is_True(AnalysisOptions.UseLRFD);
    if (AnalysisControl.i_Analysis_Type == AnalysisControl.i_Analysis_Lateral || lrfd) {
        int nodes = N;
        Assign_Nodes_To_Sections(nodes);
        if (RunState.i_Error_Code > 0) return false;
        Write_Section_Heading("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
        if (Is_True(AnalysisOptions.ComputeInteraction))
            Out(UNIT_REPORT) << "Axial thrust force values were determined from input values" << Endl << Endl;
        else if (Is_True(AnalysisOptions.UseLRFD))
            Out(UNIT_REPORT) << "Axial thrust force values were determined from LRFD load combinations" << Endl
                             << Endl;
        else
            Out(UNIT_REPORT) << "Axial thrust force values were determined from pile-head loading conditions"
                             << Endl << Endl;
        const int nsec = i_NumSections;
        Out(UNIT_REPORT) << "Number of Pile Sections Analyzed = " << I(nsec) << Endl << Endl;
        for (int s = 1; s <= nsec; ++s) {
            RunState.i_Current_Section = s;
            Out(UNIT_REPORT) << "Pile Section No. " << I(s) << ":" << Endl << "-------------------" << Endl;
            Out(UNIT_RUNMSG) << "Starting computation of nonlinear bending stiffness for section " << I(s) << Endl
                             << Endl;
            Compute_Section_Properties();
            if (RunState.i_Error_Code > 0) return false;
            Out(UNIT_RUNMSG) << "Completed computation of nonlinear bending stiffness for section " << I(s)
                             << Endl << Endl;
        }
        t1 = Wall_Clock_Seconds();
        t1_set = true;
        if (lrfd && !Check_LRFD_Section_Capacities()) return false;
    }

    const double saved_length = PYCurveState.rd_PileLength;
    const int saved_print_py = PYCurveState.PrintPYCurves;
    PYCurveState.PrintPYCurves = 0;
    RunState.i_Number_of_Load_Cases = Is_True(AnalysisOptions.UseLRFD) ? LRFDInput.i_Number_of_LRFD_Combinations
                                                                        : PileHeadLoading.i_Number_of_Loads;
    PileHeadLoading.i_Number_of_Loads = RunState.i_Number_of_Load_Cases;

    Compute_Layering_Correction();

    PYCurveState.PrintPYCurves = saved_print_py;
    // An error found by the layering correction ends the run here, as it
    // said it would: the load cases clear the status as they start.
    if (RunState.i_Error_Code > 0) return false;
    if (PYCurveState.PrintPYCurves == 0) {
        Out(UNIT_PLOT) << "    0" << Tab(105) << "Line 6 : number of output p-y curves" << Endl;
    } else {
        int mode = PYCurveState.ExtendPYCurvesMaximumDisp;
        Report_PY_Curves_At_Output_Depths(mode);
        if (RunState.i_Error_Code > 0) return false;
        PYCurveState.PrintPYCurves = 0;
    }

    solved = Run_Load_Case_Loop(saved_length);
    if (RunState.i_Error_Code > 0) return false;

    Write_Results_Summary();
    Out(UNIT_RUNMSG) << "Completed Analysis of All Pile Loading Cases" << Endl;

    if (saved_print_py == 1) {
        if (PYCurveState.ExtendPYCurvesMaximumDisp == 1) {
            PYCurveState.PrintPYCurves = 1;
            int mode = 2;
            Report_PY_Curves_At_Output_Depths(mode);
        }
        PYCurveState.PrintPYCurves = 0;
    } else {
        PYCurveState.PrintPYCurves = saved_print_py;
    }

    const int saved_type = PileHeadLoading.LoadType(1);
    if (Is_True(AnalysisOptions.ComputeKmatrix)) {
        const double c1 = PileHeadLoading.Condition1(1), c2 = PileHeadLoading.Condition2(1),
                     p = PileHeadLoading.AxialThrustForce(1);
        SpecialAnalysisControl.KmatrixCaseLoads(1) = c1;
        SpecialAnalysisControl.KmatrixCaseLoads(2) = c2;
        SpecialAnalysisControl.KmatrixCaseLoads(3) = p;
        Out(UNIT_RUNMSG) << Endl << "Computing pile-head stiffness matrix components" << Endl << Endl;
        RunState.ib_KMatrix_Running = -1;
        Compute_Stiffness_Matrix();
        Write_Stiffness_Matrix();
        RunState.ib_KMatrix_Running = 0;
        PileHeadLoading.Condition1(1) = c1;
        PileHeadLoading.Condition2(1) = c2;
        PileHeadLoading.AxialThrustForce(1) = p;
        SpecialAnalysisControl.KmatrixCaseLoads(1) = c1;
        SpecialAnalysisControl.KmatrixCaseLoads(2) = c2;
        SpecialAnalysisControl.KmatrixCaseLoads(3) = p;
    }
    PileHeadLoading.LoadType(1) = saved_type;

    if (Is_True(AnalysisOptions.ComputePushover))
        Compute_Pushover();
    else
        Out(UNIT_PLOT) << I(0, 5) << I(0, 5) << I(0, 5) << Tab(105)
                       << "Line 16: Number pushover steps computed, pushover BC type" << Endl;

    if (Is_True(AnalysisOptions.ComputePileBuckling))
        Compute_Pile_Buckling();
    else
        Out(UNIT_PLOT) << I(0, 5) << E(0.0, 15, 7) << E(0.0, 15, 7) << Tab(105)
                       << "Line 18: Number of buckling points computed, Vtop, Mtop" << Endl;
    return true;
}

// A report, plot or run-message file that could not take what was written
// (a full disk) ends the run with Runtime Error 4, 5 or 6 naming the file; the
// text goes to the run-message file, or to the console when that file is the
// one that failed. An error recorded before keeps its status. The first
// failure is the one reported; returns the unit that received the text
// (-1: no file has failed).
static int Report_Write_Failure()
{
    const int unit = First_Failed_Output_Unit();
    if (unit == 0) return -1;
    static const char* const kWhat[3] = {"The output report file cannot be written.",
                                         "The plot output file cannot be written.",
                                         "The runtime message file cannot be written."};
    const int code = unit - UNIT_REPORT + 4;
    const int to = Out(UNIT_RUNMSG).write_failed() ? UNIT_CONSOLE : UNIT_RUNMSG;
    // The guess of a full disk only where the system's reason is one of
    // room, or is not known; any other reason (too many open files, an
    // input/output error) is given as the system gives it.
    const int error = Out(unit).system_error();
    const bool room = error == 0 || error == ENOSPC || error == EDQUOT || error == EFBIG;
    Out(to) << Endl << Endl << "**** Runtime Error No. " << I(code) << " ****" << Endl << Endl << kWhat[code - 4]
            << Endl << "The file " << Out(unit).name() << " could not take what was written"
            << (room ? " (is the disk full?)." : ".") << Endl;
    Write_System_Reason(Out(to), error);
    static const char* const kCodeText[3] = {"RUN00004", "RUN00005", "RUN00006"};
    if (RunState.i_Error_Code <= 0) Record_Fatal_Error(kCodeText[code - 4], 200 + code);
    return to;
}

// The units of the closing lines: the run messages, and the report when it
// is open (else its lines would repeat them where the run messages go).
static bool Takes_Closing_Lines(int unit) { return unit == UNIT_RUNMSG || Out(unit).connected(); }

// The end-of-run lines, the warning summary and the run times. Returns the status.
static int End_Run(double t0, double t1, bool t1_set, int solved, bool all_cases_count)
{
    for (int u : {UNIT_REPORT, UNIT_PLOT, UNIT_RUNMSG}) Out(u).flush();
    int sent_to = Report_Write_Failure();
    const int E = RunState.i_Error_Code;
    if (E >= 100 && E <= 199) {
        for (int u : {UNIT_RUNMSG, UNIT_REPORT})
            if (Takes_Closing_Lines(u))
                Out(u) << Endl << "The analysis ended due to input error No. " << I(E - 100) << "." << Endl << Endl;
    } else if (E >= 200 && E <= 299) {
        for (int u : {UNIT_RUNMSG, UNIT_REPORT})
            if (Takes_Closing_Lines(u))
                Out(u) << Endl << "The analysis ended due to runtime error No. " << I(E - 200) << "." << Endl << Endl;
    }

    // The warning line and summary follow the warnings counted in this run:
    // the latest count left by an earlier call in the process does not count.
    int W = 0;
    if (fn_Number_of_Warnings_Counted() > 0) {
        Out(UNIT_RUNMSG) << Endl << Endl
                         << "The analysis ended with one or more warning messages. See the output report file for more details."
                         << Endl << Endl << Endl;
        Write_Warning_Summary();
        if (WarningRegister.i_Number_of_Warnings == 1) {
            for (int k = 1; k <= kMaxWarningNumber; ++k)
                if (WarningRegister.i_Warning_Count(k) != 0) W = -k;
        } else if (WarningRegister.i_Number_of_Warnings > 1) {
            W = -300;
        }
    }

    int status = E;
    if (E == 0) {
        const bool all_solved = all_cases_count || solved == RunState.i_Number_of_Load_Cases;
        const char* text = all_solved ? "The analysis ended normally. "
                                      : "The analysis ended with one or more load cases with no solution. ";
        for (int u : {UNIT_RUNMSG, UNIT_REPORT}) Out(u) << Endl << text << Endl << Endl;
        status = all_solved ? W : -500;
    }

    const double mc = t1_set ? t1 - t0 : 0.0;
    Out(UNIT_RUNMSG) << "Runtime in moment-curvature computations = " << Strip_Blanks(Format_F(mc, 15, 3, Out(UNIT_RUNMSG).mark()))
                     << " seconds" << Endl;
    Out(UNIT_RUNMSG) << "Total runtime for analysis               = "
                     << Strip_Blanks(Format_F(Wall_Clock_Seconds() - t0, 15, 3, Out(UNIT_RUNMSG).mark()))
                     << " seconds" << Endl;
    // A failure that only the closing of a file reveals still ends the run
    // with its error, reported once; its text reaches the console when the
    // run-message file that was to hold it failed too.
    for (int u : {UNIT_INPUT, UNIT_REPORT, UNIT_PLOT}) Out(u).close();
    if (sent_to < 0) sent_to = Report_Write_Failure();
    Out(UNIT_RUNMSG).close();
    if (sent_to < 0 || (sent_to == UNIT_RUNMSG && Out(UNIT_RUNMSG).write_failed())) Report_Write_Failure();
    if (E <= 0 && RunState.i_Error_Code > 0) status = RunState.i_Error_Code;
    return status;
}

static void Run_Phases(double& t1, bool& t1_set, int& solved, bool& ei_only);

static int Run_Analysis(int interface_number, int decimal_mode)
{
    const double t0 = Wall_Clock_Seconds();
    if (interface_number != 10009) return 99;
    // Nothing of an earlier call in this process reaches this one: every
    // block and work area starts as in a new process, then the start-up
    // defaults apply.
    Return_To_Process_Start_State();
    RunFiles.c_Decimal_Mode = decimal_mode == 2 ? "COMMA" : "POINT";
    RunFiles.c_Version_Stamp = kVersionStamp;
    Set_Decimal_Comma(decimal_mode == 2);
    Set_Startup_State();

    double t1 = 0.0;
    bool t1_set = false;
    int solved = 0;
    bool ei_only = false;

    if (Read_Run_Control_File() && Open_Run_Files()) {
        if (Input_File_Is_Empty()) {
            Out(UNIT_RUNMSG) << Endl << Endl << "**** Input Data Error No. 25 ****" << Endl << Endl
                             << "Size of the input data file is 0 bytes. No analysis could be performed." << Endl
                             << Endl;
            Record_Fatal_Error("INP00025", 125);
        } else {
            Run_Phases(t1, t1_set, solved, ei_only);
        }
    }
    return End_Run(t0, t1, t1_set, solved, ei_only);
}

static void Run_Phases(double& t1, bool& t1_set, int& solved, bool& ei_only)
{
    // A file that does not begin with the tag is no input of this program:
    // it ends the run before anything of it is read.
    if (!Read_Input_Tag()) return;
    Read_Input_Data();
    if (RunState.i_Error_Code > 0) return;
    Out(UNIT_RUNMSG) << "Reading of input data completed" << Endl << Endl;

    if (AnalysisControl.IUNITS == AnalysisControl.i_USCS) RunState.b_UnitsConverted = kFalse;
    else if (AnalysisControl.IUNITS == AnalysisControl.i_SI) RunState.b_UnitsConverted = kTrue;
    Set_Unit_Labels(AnalysisControl.IUNITS);
    Out(UNIT_REPORT).rewind();

    Out(UNIT_PLOT) << I(AnalysisControl.i_Analysis_Type, 5) << I(AnalysisControl.IUNITS, 5)
                   << I(Is_True(AnalysisOptions.ComputeKmatrix) ? 1 : 0, 5) << Tab(105)
                   << "Line 1 : i_Analysis_Type, IUNITS, ib_ComputeKmatrix_1T0F" << Endl;
    Make_Layers_Contiguous();

    Echo_Input_Data();
    if (RunState.i_Error_Code > 0) return;

    if (AnalysisControl.IUNITS == AnalysisControl.i_USCS) Convert_Input_Units_USCS();
    else Convert_Input_Units_SI();
    if (RunState.i_Error_Code > 0) return;
    ElastoPlasticCurves.b_ElastoPlasticUsed = kFalse;

    if (AnalysisControl.i_Analysis_Type == 2) {
        ei_only = true;
        Run_EI_Only_Analysis(t1, t1_set);
    } else {
        Run_Lateral_Analysis(t1, t1_set, solved);
    }
}

} // namespace quirn

extern "C" int LGO(int interface_number, int decimal_mode)
{
    try {
        return quirn::Run_Analysis(interface_number, decimal_mode);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quirn: internal error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "quirn: internal error\n");
    }
    for (int u : {quirn::UNIT_INPUT, quirn::UNIT_REPORT, quirn::UNIT_PLOT, quirn::UNIT_RUNMSG}) quirn::Out(u).close();
    return 999;
}
