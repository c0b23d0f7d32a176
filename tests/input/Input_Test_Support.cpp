// Support for the input-reader tests (see Input_Test_Support.h).
#include "Input_Test_Support.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LRFDInput.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/PileHeadLoading.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/ProblemTitle.h"
#include "data/RunState.h"
#include "data/SoilMovementProfiles.h"
#include "data/SpecialAnalysisControl.h"
#include "data/TipResistanceCurves.h"
#include "report/File_Units.h"
#include "../Block_Reset.h"
#include "../e2e/Run_In_Child.h"

namespace quirn_test {

using namespace quirn;

namespace {



} // namespace

// Zeroes each block and then sets the few fields that must not be zero: the unit codes 1 and 2,
// the analysis codes 2 and 3, and the full-report flag.
void Reset_Input_Blocks()
{
    Zero_Block(AnalysisOptions);
    Zero_Block(AnalysisControl);
    Zero_Block(AxialThrustTable);
    Zero_Block(DistributedLoadProfiles);
    Zero_Block(LRFDInput);
    Zero_Block(PYCurveState);
    Zero_Block(PYModifierTable);
    Zero_Block(PYOutputDepths);
    Zero_Block(PileHeadLoading);
    Zero_Block(PileSolutionScalars);
    Zero_Block(ProblemTitle);
    Zero_Block(RunState);
    Zero_Block(SoilMovementProfiles);
    Zero_Block(SpecialAnalysisControl);
    Zero_Block(TipResistanceCurves);
    // i_NumSections lies outside the zeroed blocks, so it is set back by hand.
    i_NumSections = 0;
    AnalysisControl.i_USCS = 1;
    AnalysisControl.i_SI = 2;
    AnalysisControl.i_Analysis_EIOnly = 2;
    AnalysisControl.i_Analysis_Lateral = 3;
    AnalysisOptions.b_PrintFullReport = kTrue;
}

// Each test gets a new folder from mkdtemp, and the report and message units are opened for
// writing before any reader runs.
void InputTest::SetUp()
{
    char tmpl[] = "/tmp/quirn_input_XXXXXX";
    const char* d = mkdtemp(tmpl);
    ASSERT_NE(d, nullptr);
    dir_ = d;
    Reset_Input_Blocks();
    ASSERT_TRUE(Out(UNIT_REPORT).open_write(dir_ + "/report.txt"));
    ASSERT_TRUE(Out(UNIT_RUNMSG).open_write(dir_ + "/msgs.txt"));
}

// The input unit is closed as well, since Open_Input or Open_Fixture may have opened it; then the
// whole folder is removed.
void InputTest::TearDown()
{
    Out(UNIT_INPUT).close();
    Out(UNIT_REPORT).close();
    Out(UNIT_RUNMSG).close();
    std::system(("rm -rf '" + dir_ + "'").c_str());
}

// Each call writes input.txt again in the test's folder and opens it for reading.
void InputTest::Open_Input(const std::string& text)
{
    const std::string path = dir_ + "/input.txt";
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(Out(UNIT_INPUT).open_read(path));
}

void InputTest::Open_Fixture(const std::string& name)
{
    ASSERT_TRUE(Out(UNIT_INPUT).open_read(std::string(QUIRN_SOURCE_DIR) + "/tests/input/fixtures/" + name)) << name;
}

// The unit is closed before the file is read, so the text written so far is in the file.
std::string InputTest::Report()
{
    Out(UNIT_REPORT).close();
    return quirn_test::Read_File(dir_ + "/report.txt");
}

std::string InputTest::Messages()
{
    Out(UNIT_RUNMSG).close();
    return quirn_test::Read_File(dir_ + "/msgs.txt");
}

} // namespace quirn_test
