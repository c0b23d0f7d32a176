// Support for the input echo tests (see Echo_Test_Support.h).
#include "Echo_Test_Support.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/DistributedLoadProfiles.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/PileHeadLoading.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/ProblemTitle.h"
#include "data/RunFiles.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SpecialAnalysisControl.h"
#include "data/TipResistanceCurves.h"
#include "data/UnitLabels.h"
#include "data/UserPYCurves.h"
#include "data/WarningRegister.h"
#include "echo/Echo.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "soil/Soil_Type_Names.h"
#include "../Block_Reset.h"
#include "../e2e/Run_In_Child.h"

using quirn_test::Zero_Block;

namespace echo_test {

using namespace quirn;

namespace {



} // namespace

// Each test gets its own temporary directory and starts from cleared blocks with the fixed codes,
// soil-type names and unit words rebuilt. The report and run-message units are then opened on
// files inside that directory. Tests that loop over cases call TearDown and SetUp themselves, so
// every case starts from this same state.
void EchoTest::SetUp()
{
    // mkdtemp replaces the six X characters in place, so the template must be a writable array and
    // not a string literal. A null result ends the test here, before dir_ is used.
    char tmpl[] = "/tmp/quirn_echo_XXXXXX";
    const char* d = mkdtemp(tmpl);
    ASSERT_NE(d, nullptr);
    dir_ = d;

    // The blocks are cleared so that values set by an earlier test or case in the same process
    // cannot reach the next one. i_NumSections lives outside these blocks, so it is reset on its
    // own.
    Zero_Block(AnalysisOptions);
    Zero_Block(AnalysisControl);
    Zero_Block(DistributedLoadProfiles);
    Zero_Block(PYCurveState);
    Zero_Block(PYModifierTable);
    Zero_Block(PYOutputDepths);
    Zero_Block(PileHeadLoading);
    Zero_Block(PilePropertyPoints);
    Zero_Block(PileSectionRecords);
    Zero_Block(PileSolutionScalars);
    Zero_Block(ProblemTitle);
    Zero_Block(RunFiles);
    Zero_Block(RunState);
    Zero_Block(SoilLayerTable);
    Zero_Block(SoilMovementProfiles);
    Zero_Block(SpecialAnalysisControl);
    Zero_Block(TipResistanceCurves);
    Zero_Block(UnitLabels);
    Zero_Block(UserPYCurves);
    Zero_Block(WarningRegister);
    i_NumSections = 0;
    // The clearing above also zeroes these codes. They are restored so that the tests can compare
    // IUNITS and i_Analysis_Type with them, for example i_Analysis_Type 3 for the lateral problem
    // and 2 for an EI-only run.
    AnalysisControl.i_USCS = 1;
    AnalysisControl.i_SI = 2;
    AnalysisControl.i_Analysis_EIOnly = 2;
    AnalysisControl.i_Analysis_Lateral = 3;
    Build_Soil_Type_Names();
    Use_Units(1);
    // The run files are placed inside dir_, and the mode and version words are fixed so the report
    // text stays the same from run to run.
    RunFiles.c_Decimal_Mode = "POINT";
    RunFiles.c_Version_Stamp = "1.0.0";
    RunFiles.c_Input_File = dir_ + "/input.txt";
    RunFiles.c_Report_File = dir_ + "/report.txt";
    RunFiles.c_Plot_File = dir_ + "/plot.txt";
    RunFiles.c_RunMsg_File = dir_ + "/msgs.txt";
    // Decimal points are the default here. The comma test switches commas on, and TearDown
    // switches them off again so they cannot carry into a later test.
    Set_Decimal_Comma(false);
    // ASSERT in SetUp stops the test when a file cannot be opened, before any echo output is lost.
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(dir_ + "/report.txt"));
    ASSERT_TRUE(Out(UNIT_RUNMSG).open_write(dir_ + "/msgs.txt"));
}

void EchoTest::TearDown()
{
    // Both units are closed before the directory is deleted, and the decimal comma is reset
    // because it is not part of the cleared blocks.
    Out(UNIT_REPORT).close();
    Out(UNIT_RUNMSG).close();
    Set_Decimal_Comma(false);
    // The single quotes keep the directory path as one argument to rm.
    std::system(("rm -rf '" + dir_ + "'").c_str());
}

void EchoTest::Use_Units(int units)
{
    // The echo reads the code while the report uses the unit words, so both are set for the same
    // system; setting IUNITS alone would leave the words of the earlier system.
    AnalysisControl.IUNITS = units;
    Set_Unit_Labels(units);
}

void EchoTest::Set_Layer(int L, int code, double top, double bottom, double gamma)
{
    // The layer count only grows, so layers may be set in any order; setting layer 3 first gives a
    // count of 3. Each layer owns two unit-weight rows, 2L-1 at its top and 2L at its bottom. For
    // example, layer 2 uses rows 3 and 4, and both rows get the same gamma.
    SoilLayerTable.i_Number_of_Layers = std::max(SoilLayerTable.i_Number_of_Layers, L);
    SoilLayerTable.i_SoilLayer_py_Type(L) = code;
    SoilLayerTable.XLayerTop(L) = top;
    SoilLayerTable.XLayerBottom(L) = bottom;
    SoilLayerTable.XGammaPoint(2 * L - 1) = top;
    SoilLayerTable.XGammaPoint(2 * L) = bottom;
    SoilLayerTable.SoilGamma(2 * L - 1) = gamma;
    SoilLayerTable.SoilGamma(2 * L) = gamma;
}

void EchoTest::Set_Valid_Lateral_Problem()
{
    ProblemTitle.c_Title_Line(1) = "Echo test pile";
    // A lateral analysis whose drilled shaft takes its EI from its section analysis.
    AnalysisControl.i_Analysis_Type = 3;
    AnalysisControl.IterationsLimit = 100;
    AnalysisControl.ConvergenceTolerance = 1.0e-5;
    AnalysisControl.MaxDeflectionLimit = 100.0;
    AnalysisControl.NumberPileIncrements = 100;
    PileSolutionScalars.i_PrintIncrement = 1;
    // The pieces agree with each other: one 50 ft section, property points at 0 and 50 ft with a
    // 36 in width, a pile length of 50 and one layer down to 60 ft. Because the tip lies inside
    // the soil, every closing check passes and Run_Echo returns 0.
    i_NumSections = 1;
    PileSectionRecords(1).i_SectionType = 1;
    PileSectionRecords(1).rd_SectionLength = 50.0;
    PileSectionRecords(1).rd_SectionDiameter = 36.0;
    PilePropertyPoints.i_NumPileProps = 2;
    PilePropertyPoints.XPileProp(1) = 0.0;
    PilePropertyPoints.XPileProp(2) = 50.0;
    PilePropertyPoints.BPileProp(1) = 36.0;
    PilePropertyPoints.BPileProp(2) = 36.0;
    PYCurveState.rd_PileLength = 50.0;
    PileSolutionScalars.rd_Ground_Surface_Depth = 0.0;
    Set_Layer(1, 1, 0.0, 60.0, 110.0);
    // Like the unit weights, the cohesion and E50 entries are per row: row 1 is the top of layer 1
    // (500) and row 2 is its bottom (800).
    SoilLayerTable.SoilCu(1) = 500.0;
    SoilLayerTable.SoilCu(2) = 800.0;
    SoilLayerTable.SoilE50(1) = 0.01;
    SoilLayerTable.SoilE50(2) = 0.01;
    // One load of type 1 with Condition1 = 10000; the echo writes a type 1 load as a line of V and
    // M.
    PileHeadLoading.i_Number_of_Loads = 1;
    PileHeadLoading.LoadType(1) = 1;
    PileHeadLoading.Condition1(1) = 10000.0;
}

int EchoTest::Run_Echo()
{
    // Closing both units puts all the text on disk before Report or Messages read it. The status
    // is 0 when no check fails, and otherwise 100 plus the error number, for example 118 for Error
    // 18.
    Echo_Input_Data();
    Out(UNIT_REPORT).close();
    Out(UNIT_RUNMSG).close();
    return RunState.i_Error_Code;
}

std::string EchoTest::Report()
{
    Out(UNIT_REPORT).close();
    return quirn_test::Read_File(dir_ + "/report.txt");
}

std::string EchoTest::Messages()
{
    Out(UNIT_RUNMSG).close();
    return quirn_test::Read_File(dir_ + "/msgs.txt");
}

std::vector<std::string> EchoTest::Report_Lines()
{
    // Only lines ended by a newline are kept, so "a\nb" gives just {"a"}.
    std::vector<std::string> lines;
    const std::string text = Report();
    size_t start = 0;
    for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    return lines;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Position(const std::string& text, const std::string& part) { return text.find(part); }

// Unlike Report_Lines, a last line without a newline still counts. For the text "ab\ncd" and the
// prefix "c", the result is "cd".
std::string Line_Starting(const std::string& text, const std::string& prefix)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(start, nl - start);
        if (line.compare(0, prefix.size(), prefix) == 0) return line;
        start = nl + 1;
    }
    return "";
}

} // namespace echo_test
