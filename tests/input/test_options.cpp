// The OPTIONS block: option lines, next-line values and their range checks.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

class Options : public InputTest {
protected:
    int Read(const std::string& body)
    {
        Open_Input(body + "END OPTIONS\n");
        Read_Analysis_Options();
        return RunState.i_Error_Code;
    }
};

} // namespace

TEST_F(Options, EndOptionsAloneClearsOnlyTheExtendSwitch)
{
    AnalysisControl.IUNITS = 2;
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    AnalysisOptions.UseLRFD = kTrue;
    EXPECT_EQ(Read(""), 0);
    EXPECT_EQ(PYCurveState.ExtendPYCurvesMaximumDisp, 0);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
    EXPECT_EQ(AnalysisOptions.UseLRFD, kTrue);
    EXPECT_TRUE(Contains(Messages(), "Reading analysis options\n"));
}

TEST_F(Options, LinesAreComparedExactly)
{
    AnalysisControl.IUNITS = 1;
    EXPECT_EQ(Read("Units  SI\nunits SI\n Units SI\nOPTIONS\nTITLE\n"), 0);
    EXPECT_EQ(AnalysisControl.IUNITS, 1);
    TearDown();
    SetUp();
    EXPECT_EQ(Read("Units SI   \n"), 0);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
}

TEST_F(Options, FlagsAndValues)
{
    EXPECT_EQ(Read("Units SI\nUseLRFD YES\nComputeEIOnly NO\nLoading CYCLIC\n20\nUsePYModifiers YES\n"
                   "UseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\nComputePushover YES\n"
                   "ComputePileBuckling YES\nPrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\n"
                   "PrintSummaryOnly NO\n5\nPrintNarrowReport YES\nUseTipShear YES\nUseTipMoment NO\n"
                   "UseOpppositeDirectionLoadforBatterandSoilMovement NO\nComputeInteraction YES\nACI318 more words\n"),
              0);
    const AnalysisOptions_Block& ao = AnalysisOptions;
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
    EXPECT_EQ(AnalysisControl.i_Analysis_Type, 3);
    EXPECT_EQ(ao.UseLRFD, kTrue);
    EXPECT_EQ(ao.b_CyclicLoading, kTrue);
    EXPECT_DOUBLE_EQ(PileSolutionScalars.rd_NumberOfCycles, 20.0);
    EXPECT_EQ(ao.UsePYModifiers, kTrue);
    EXPECT_EQ(PYModifierTable.i_Num_PY_Modifiers, 1);
    EXPECT_EQ(ao.b_UseDistributedLoadingONE, kFalse);
    EXPECT_EQ(ao.b_UseDistributedLoadingALL, kTrue);
    EXPECT_EQ(ao.b_UseSoilMovementONE, kTrue);
    EXPECT_EQ(ao.b_UseSoilMovementALL, kFalse);
    EXPECT_EQ(ao.ComputeKmatrix, kTrue);
    EXPECT_EQ(ao.ComputePushover, kTrue);
    EXPECT_EQ(ao.ComputePileBuckling, kTrue);
    EXPECT_EQ(PYCurveState.PrintPYCurves, 1);
    EXPECT_EQ(ao.b_PrintPYCurves, kTrue);
    EXPECT_EQ(PYCurveState.ExtendPYCurvesMaximumDisp, 1);
    EXPECT_EQ(ao.PrintSummaryOnly, kFalse);
    EXPECT_EQ(ao.b_PrintFullReport, kTrue);
    EXPECT_EQ(PileSolutionScalars.i_PrintIncrement, 5);
    EXPECT_EQ(ao.PrintNarrowReport, kTrue);
    EXPECT_EQ(ao.UseTipShear, kTrue);
    EXPECT_EQ(ao.UseTipMoment, kFalse);
    EXPECT_EQ(ao.UseOpppositeDirectionLoadforBatterandSoilMovement, kFalse);
    EXPECT_EQ(ao.ComputeInteraction, kTrue);
    EXPECT_EQ(AnalysisControl.i_InteractionCode, 2);
}

TEST_F(Options, PrintSummaryOnlyYesTakesNoValueLine)
{
    EXPECT_EQ(Read("PrintSummaryOnly YES\nUnits SI\n"), 0);
    EXPECT_EQ(AnalysisOptions.PrintSummaryOnly, kTrue);
    EXPECT_EQ(AnalysisOptions.b_PrintFullReport, kFalse);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
}

TEST_F(Options, UsePYModifiersNoClearsTheCount)
{
    PYModifierTable.i_Num_PY_Modifiers = 7;
    EXPECT_EQ(Read("UsePYModifiers NO\n"), 0);
    EXPECT_EQ(PYModifierTable.i_Num_PY_Modifiers, 0);
}

TEST_F(Options, RangeChecks)
{
    const struct {
        const char* body;
        int status;
        const char* text;
    } cases[] = {
        {"NumberPileIncrements\n40\n", 0, ""},
        {"NumberPileIncrements\n500\n", 0, ""},
        {"NumberPileIncrements\n39\n", 155, "Problem:  The number of pile increments is less than 40."},
        {"NumberPileIncrements\n501\n", 156, "Problem:  The number of pile increments is more than 500."},
        {"IterationsLimit\n30\n", 0, ""},
        {"IterationsLimit\n1000\n", 0, ""},
        {"IterationsLimit\n29\n", 181, "Problem: Input value for iterations limit = 29 and is less than 30 iteractions\n"},
        {"MaxDeflectionLimit\n0\n", 175, "cannot be less than or equal to zero."},
        {"MaxDeflectionLimit\n1.0e-30\n", 0, ""},
        {"Units USCS\nConvergenceTolerance\n1.0e-15\n", 0, ""},
        {"Units USCS\nConvergenceTolerance\n0.1\n", 0, ""},
        {"Units USCS\nConvergenceTolerance\n0.11\n", 166, "**** Input Data Error No. 66 ****"},
        {"Units USCS\nConvergenceTolerance\n1.0e-21\n", 165, "too small (less than 1E-10 inches)."},
        {"Units SI\nConvergenceTolerance\n0.003\n", 168, "too large (more than 2.54E-3 meters). "},
        {"Units SI\nConvergenceTolerance\n1.0e-22\n", 167, "2.54E-7 meters."},
        {"ConvergenceTolerance\n50\n", 0, ""},                  // no unit system yet: not tested
        {"ConvergenceTolerance\n0.11\nUnits USCS\n", 0, ""},    // tested with the unit system set so far
        {"NumberPileIncrements\n100.0\n", 191, "OPTIONS data is not a number"},
        {"NumberPileIncrements\n", 191, "OPTIONS data is not a number of the required kind: \"END\""},
        {"ComputeInteraction YES\nUnknown\n", 199, "ComputeInteraction YES"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        EXPECT_EQ(Read(c.body), c.status) << c.body;
        EXPECT_TRUE(Contains(Report(), c.text)) << c.body;
    }
}

TEST_F(Options, ErrorStopsTheBlockAtOnce)
{
    EXPECT_EQ(Read("NumberPileIncrements\n10\nUnits SI\n"), 155);
    EXPECT_EQ(AnalysisControl.IUNITS, 0);
}

TEST_F(Options, MissingEndOptionsIsAReadFailure)
{
    Open_Input("Units SI\nLOADING\n1\n");
    Read_Analysis_Options();
    EXPECT_EQ(RunState.i_Error_Code, 191);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
}
