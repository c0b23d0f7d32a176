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

namespace quirn_test {

using namespace quirn;

namespace {

std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Blocks can be large; assign from a zeroed static copy rather than a
// temporary on the stack.
template <typename Block>
void Zero(Block& b)
{
    static const Block zero{};
    b = zero;
}

} // namespace

void Reset_Input_Blocks()
{
    Zero(AnalysisOptions);
    Zero(AnalysisControl);
    Zero(AxialThrustTable);
    Zero(DistributedLoadProfiles);
    Zero(LRFDInput);
    Zero(PYCurveState);
    Zero(PYModifierTable);
    Zero(PYOutputDepths);
    Zero(PileHeadLoading);
    Zero(PileSolutionScalars);
    Zero(ProblemTitle);
    Zero(RunState);
    Zero(SoilMovementProfiles);
    Zero(SpecialAnalysisControl);
    Zero(TipResistanceCurves);
    i_NumSections = 0;
    AnalysisControl.i_USCS = 1;
    AnalysisControl.i_SI = 2;
    AnalysisControl.i_Analysis_EIOnly = 2;
    AnalysisControl.i_Analysis_Lateral = 3;
    AnalysisOptions.b_PrintFullReport = kTrue;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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

void InputTest::TearDown()
{
    Out(UNIT_INPUT).close();
    Out(UNIT_REPORT).close();
    Out(UNIT_RUNMSG).close();
    std::system(("rm -rf '" + dir_ + "'").c_str());
}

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

std::string InputTest::Report()
{
    Out(UNIT_REPORT).close();
    return Slurp(dir_ + "/report.txt");
}

std::string InputTest::Messages()
{
    Out(UNIT_RUNMSG).close();
    return Slurp(dir_ + "/msgs.txt");
}

} // namespace quirn_test
