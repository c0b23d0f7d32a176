// The OPTIONS block: option lines, next-line values and their range checks.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "../Block_Reset.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/UnusedOptionLines.h"
#include "data/WarningRegister.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Clears WarningRegister so that warning counts start from zero in each case.
class Options : public InputTest {
protected:
    void SetUp() override
    {
        InputTest::SetUp();
        Zero_Block(WarningRegister);
    }
    // Appends the closing "END OPTIONS" line to the body, reads the block and returns the status
    // left in RunState.
    int Read(const std::string& body)
    {
        Open_Input(body + "END OPTIONS\n");
        Read_Analysis_Options();
        return RunState.i_Error_Code;
    }
};

} // namespace

// An empty block resets ExtendPYCurvesMaximumDisp to 0. IUNITS and UseLRFD keep the values set
// before reading.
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

TEST_F(Options, LineWithAnOptionsKeywordButNotOneOfItsLinesIsInputError43)
{
    // Each of these would leave its option as it was: a typed value of
    // another case or spelling, a keyword of another case, extra or leading
    // blanks, a value on the keyword's own line.
    const struct {
        const char* line;
        // The substring the error text must contain: the accepted forms of that keyword.
        const char* forms;  // what the solution lists
    } cases[] = {
        {"Units USC", "          Units USCS\n          Units SI\n"},
        {"Loading Cyclic", "          Loading STATIC\n          Loading CYCLIC, then the number of load cycles on the next line\n"},
        {"Units  SI", "          Units SI\n"},
        {"units SI", "          Units SI\n"},
        {" Units SI", "          Units SI\n"},
        {"UseLRFD yes", "          UseLRFD YES\n          UseLRFD NO\n"},
        {"USELRFD YES", "          UseLRFD YES\n"},
        {"UseSoilMovement BOTH", "          UseSoilMovement ONE\n          UseSoilMovement ALL\n          UseSoilMovement NO\n"},
        {"NumberPileIncrements 100", "          NumberPileIncrements, then the number of pile increments on the next line\n"},
        {"ComputeEIOnly", "          ComputeEIOnly YES\n          ComputeEIOnly NO\n"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // IUNITS starts at 1, so a "Units SI" read after the bad line would show up as 2.
        AnalysisControl.IUNITS = 1;
        AnalysisOptions.b_CyclicLoading = kFalse;
        // The valid line before the bad one is read without error. Status 143 corresponds to Input
        // Data Error No. 43.
        EXPECT_EQ(Read(std::string("UseTipShear NO\n") + c.line + "\nUnits SI\n"), 143) << c.line;
        EXPECT_EQ(AnalysisControl.IUNITS, 1) << c.line;  // the block stopped at the line
        // The same problem text, quoting the bad line, and the accepted forms must appear in both
        // the report and the message stream.
        for (const std::string& text : {Report(), Messages()}) {
            EXPECT_TRUE(Contains(text, std::string("**** Input Data Error No. 43 ****\n\nProblem:  The OPTIONS line \"")
                                           + c.line + "\" is not one of the lines of the option"))
                << text;
            EXPECT_TRUE(Contains(text, c.forms)) << c.line << "\n" << text;
        }
        // The report also ends the run, naming the error code INP00043.
        EXPECT_TRUE(Contains(Report(), "Quirn ended prematurely due to input error number INP00043"));
    }
}

TEST_F(Options, LineThatIsNoOptionIsWarning3120WithItsLineNumber)
{
    EXPECT_EQ(Read("Units SI\nUseLFRD YES\n\n   \nDistributedLoading ONE\n"), 0);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3120), 2);  // blank lines pass unnoticed
    const UnusedOptionLines_Block& u = UnusedOptionLines;
    ASSERT_EQ(u.i_Number_of_Unused_Option_Lines, 2);
    EXPECT_EQ(u.i_Unused_Option_Line_Number(1), 2);
    EXPECT_EQ(u.c_Unused_Option_Line(1).trimmed(), "UseLFRD YES");
    EXPECT_EQ(u.i_Unused_Option_Line_Number(2), 5);
    EXPECT_EQ(u.c_Unused_Option_Line(2).trimmed(), "DistributedLoading ONE");
    EXPECT_TRUE(Contains(Messages(), "**** Warning No. 3120 ****\n\nLine 5 of the input data file, in the OPTIONS block, "
                                     "is not an option line and was not used:\nDistributedLoading ONE\n"));
}

TEST_F(Options, BlockKeywordBeforeEndOptionsIsInputError45)
{
    // The block keywords LOADING, "SOIL LAYERS" with trailing blanks, and END each give status
    // 145. The message says END OPTIONS is missing before that line.
    for (const char* line : {"LOADING", "SOIL LAYERS  ", "END"}) {
        TearDown();
        SetUp();
        EXPECT_EQ(Read(std::string("Units SI\n") + line + "\n1\n"), 145) << line;
        EXPECT_TRUE(Contains(Messages(), "END OPTIONS\n          is missing before it.")) << line;
    }
}

// Each case gives its option lines, an accessor for the field the lines set, and the value
// expected. Some options take their value from the next line: the cycle count, pile increments,
// limits, tolerance, print increment and interaction code. ComputeEIOnly YES gives analysis type 2
// and NO gives 3. AASHTO gives interaction code 1 and Eurocode2 gives 3. A later line overrides an
// earlier one for the same option.
TEST_F(Options, EveryOptionLineStillActs)
{
    const struct {
        const char* lines;
        int (*value)();
        int expected;
    } cases[] = {
        {"Units USCS\n", [] { return AnalysisControl.IUNITS; }, 1},
        {"Units SI\n", [] { return AnalysisControl.IUNITS; }, 2},
        {"UseLRFD YES\n", [] { return AnalysisOptions.UseLRFD; }, kTrue},
        {"UseLRFD NO\n", [] { return AnalysisOptions.UseLRFD; }, kFalse},
        {"UseLayeringCorrection YES\n", [] { return AnalysisOptions.UseLayeringCorrection; }, kTrue},
        {"UseLayeringCorrection NO\n", [] { return AnalysisOptions.UseLayeringCorrection; }, kFalse},
        {"UseinSoilsofSameType YES\n", [] { return AnalysisOptions.UseinSoilsofSameType; }, kTrue},
        {"UseinSoilsofSameType NO\n", [] { return AnalysisOptions.UseinSoilsofSameType; }, kFalse},
        {"UseOpppositeDirectionLoadforBatterandSoilMovement YES\n",
         [] { return AnalysisOptions.UseOpppositeDirectionLoadforBatterandSoilMovement; }, kTrue},
        {"UseOpppositeDirectionLoadforBatterandSoilMovement NO\n",
         [] { return AnalysisOptions.UseOpppositeDirectionLoadforBatterandSoilMovement; }, kFalse},
        {"ComputeEIOnly YES\n", [] { return AnalysisControl.i_Analysis_Type; }, 2},
        {"ComputeEIOnly NO\n", [] { return AnalysisControl.i_Analysis_Type; }, 3},
        {"Loading STATIC\n", [] { return AnalysisOptions.b_CyclicLoading; }, kFalse},
        {"Loading CYCLIC\n50\n", [] { return (int)PileSolutionScalars.rd_NumberOfCycles; }, 50},
        {"UsePYModifiers YES\n", [] { return PYModifierTable.i_Num_PY_Modifiers; }, 1},
        {"UsePYModifiers NO\n", [] { return AnalysisOptions.UsePYModifiers; }, kFalse},
        {"UseTipShear YES\n", [] { return AnalysisOptions.UseTipShear; }, kTrue},
        {"UseTipShear NO\n", [] { return AnalysisOptions.UseTipShear; }, kFalse},
        {"UseTipMoment YES\n", [] { return AnalysisOptions.UseTipMoment; }, kTrue},
        {"UseTipMoment NO\n", [] { return AnalysisOptions.UseTipMoment; }, kFalse},
        {"UseDistributedLoading ONE\n", [] { return AnalysisOptions.b_UseDistributedLoadingONE; }, kTrue},
        {"UseDistributedLoading ALL\n", [] { return AnalysisOptions.b_UseDistributedLoadingALL; }, kTrue},
        {"UseDistributedLoading NO\n", [] { return AnalysisOptions.b_UseDistributedLoadingALL; }, kFalse},
        {"UseSoilMovement ONE\n", [] { return AnalysisOptions.b_UseSoilMovementONE; }, kTrue},
        {"UseSoilMovement ALL\n", [] { return AnalysisOptions.b_UseSoilMovementALL; }, kTrue},
        {"UseSoilMovement NO\n", [] { return AnalysisOptions.b_UseSoilMovementONE; }, kFalse},
        {"ComputeKmatrix YES\n", [] { return AnalysisOptions.ComputeKmatrix; }, kTrue},
        {"ComputeKmatrix NO\n", [] { return AnalysisOptions.ComputeKmatrix; }, kFalse},
        {"ComputePushover YES\n", [] { return AnalysisOptions.ComputePushover; }, kTrue},
        {"ComputePushover NO\n", [] { return AnalysisOptions.ComputePushover; }, kFalse},
        {"ComputePileBuckling YES\n", [] { return AnalysisOptions.ComputePileBuckling; }, kTrue},
        {"ComputePileBuckling NO\n", [] { return AnalysisOptions.ComputePileBuckling; }, kFalse},
        {"NumberPileIncrements\n120\n", [] { return AnalysisControl.NumberPileIncrements; }, 120},
        {"IterationsLimit\n70\n", [] { return AnalysisControl.IterationsLimit; }, 70},
        {"MaxDeflectionLimit\n3\n", [] { return (int)AnalysisControl.MaxDeflectionLimit; }, 3},
        {"ConvergenceTolerance\n2.0\n", [] { return (int)AnalysisControl.ConvergenceTolerance; }, 2},
        {"PrintPYCurves YES\n", [] { return PYCurveState.PrintPYCurves; }, 1},
        {"PrintPYCurves NO\n", [] { return AnalysisOptions.b_PrintPYCurves; }, kFalse},
        {"ExtendPYCurvesMaximumDisp YES\n", [] { return PYCurveState.ExtendPYCurvesMaximumDisp; }, 1},
        {"ExtendPYCurvesMaximumDisp YES\nExtendPYCurvesMaximumDisp NO\n",
         [] { return PYCurveState.ExtendPYCurvesMaximumDisp; }, 0},
        {"PrintSummaryOnly YES\n", [] { return AnalysisOptions.PrintSummaryOnly; }, kTrue},
        {"PrintSummaryOnly NO\n7\n", [] { return PileSolutionScalars.i_PrintIncrement; }, 7},
        {"PrintNarrowReport YES\n", [] { return AnalysisOptions.PrintNarrowReport; }, kTrue},
        {"PrintNarrowReport NO\n", [] { return AnalysisOptions.PrintNarrowReport; }, kFalse},
        {"ComputeShearCapacity YES\n", [] { return AnalysisOptions.ComputeShearCapacity; }, kTrue},
        {"ComputeShearCapacity NO\n", [] { return AnalysisOptions.ComputeShearCapacity; }, kFalse},
        {"ComputeInteraction YES\nAASHTO\n", [] { return AnalysisControl.i_InteractionCode; }, 1},
        {"ComputeInteraction YES\nEurocode2\n", [] { return AnalysisControl.i_InteractionCode; }, 3},
        {"ComputeInteraction NO\n", [] { return AnalysisOptions.ComputeInteraction; }, kFalse},
        // Trailing blanks do not count.
        {"Units SI   \n", [] { return AnalysisControl.IUNITS; }, 2},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // Start from the opposite of every flag, so each line must act.
        AnalysisOptions.UseLRFD = AnalysisOptions.UseLayeringCorrection = AnalysisOptions.UseinSoilsofSameType = kTrue;
        AnalysisOptions.UseOpppositeDirectionLoadforBatterandSoilMovement = AnalysisOptions.UseTipShear = kTrue;
        AnalysisOptions.UseTipMoment = AnalysisOptions.ComputeKmatrix = AnalysisOptions.ComputePushover = kTrue;
        AnalysisOptions.ComputePileBuckling = AnalysisOptions.PrintNarrowReport = kTrue;
        AnalysisOptions.ComputeShearCapacity = AnalysisOptions.ComputeInteraction = kTrue;
        AnalysisOptions.b_UseDistributedLoadingALL = AnalysisOptions.b_UseSoilMovementONE = kTrue;
        AnalysisOptions.UsePYModifiers = AnalysisOptions.b_PrintPYCurves = AnalysisOptions.b_CyclicLoading = kTrue;
        // Status 0 and no warning 3120 show that the line was taken as an option line.
        EXPECT_EQ(Read(c.lines), 0) << c.lines;
        EXPECT_EQ(c.value(), c.expected) << c.lines;
        EXPECT_EQ(WarningRegister.i_Warning_Count(3120), 0) << c.lines;
    }
}

// ACI318 gives interaction code 2, and the words after it on the same line are accepted.
// PrintSummaryOnly NO sets b_PrintFullReport and takes print increment 5 from the next line. ALL
// clears ONE for distributed loading, and ONE clears ALL for soil movement.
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

// With YES no value line is read, so "Units SI" on the next line is read as an option and applied.
TEST_F(Options, PrintSummaryOnlyYesTakesNoValueLine)
{
    EXPECT_EQ(Read("PrintSummaryOnly YES\nUnits SI\n"), 0);
    EXPECT_EQ(AnalysisOptions.PrintSummaryOnly, kTrue);
    EXPECT_EQ(AnalysisOptions.b_PrintFullReport, kFalse);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
}

// UsePYModifiers NO resets a count of 7 to 0.
TEST_F(Options, UsePYModifiersNoClearsTheCount)
{
    PYModifierTable.i_Num_PY_Modifiers = 7;
    EXPECT_EQ(Read("UsePYModifiers NO\n"), 0);
    EXPECT_EQ(PYModifierTable.i_Num_PY_Modifiers, 0);
}

TEST_F(Options, RangeChecks)
{
    // Each case gives a block body, its expected status and a substring the report must contain.
    // An empty substring means any report passes.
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

// The value 10 gives status 155 right away. The following "Units SI" is never read, so IUNITS
// stays 0.
TEST_F(Options, ErrorStopsTheBlockAtOnce)
{
    EXPECT_EQ(Read("NumberPileIncrements\n10\nUnits SI\n"), 155);
    EXPECT_EQ(AnalysisControl.IUNITS, 0);
}

// End of file with no END OPTIONS line gives status 191. Options read before the end, such as
// "Units SI", remain applied.
TEST_F(Options, MissingEndOptionsIsAReadFailure)
{
    Open_Input("Units SI\nIterationsLimit\n100\n");
    Read_Analysis_Options();
    EXPECT_EQ(RunState.i_Error_Code, 191);
    EXPECT_EQ(AnalysisControl.IUNITS, 2);
}
