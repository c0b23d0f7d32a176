// The profile and control blocks: tip curves, slope and batter, p-y
// multipliers, printed p-y curve depths and the special-analysis controls.
#include <gtest/gtest.h>

#include <string>

#include "Input_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/RunState.h"
#include "data/SpecialAnalysisControl.h"
#include "data/TipResistanceCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"

using namespace quirn;
using namespace quirn_test;

namespace {

class Profiles : public InputTest {
protected:
    // Returns the next input line, or the marker text "<end of file>" when the read status is not
    // READ_OK, so a test can check both which line a block stopped before and that a block used up
    // the whole input.
    std::string Next_Line()
    {
        std::string line;
        if (Read_Input_Line(line) != READ_OK) return "<end of file>";
        return line;
    }
};

} // namespace

TEST_F(Profiles, TipShearCurve)
{
    // The count line is followed by numbered points of displacement and force; the reader takes
    // exactly two point lines and stops before END.
    Open_Input("2\n1 0.0 0.0\n2 0.5 1000.0\nEND\n");
    Read_Tip_Shear_Curve();
    EXPECT_EQ(TipResistanceCurves.i_TipShearPoints, 2);
    EXPECT_DOUBLE_EQ(TipResistanceCurves.TipShearDisp(2), 0.5);
    EXPECT_DOUBLE_EQ(TipResistanceCurves.TipShearForce(2), 1000.0);
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_TRUE(Contains(Messages(), "Reading tip shear data"));
}

// A zero count reads no point lines, and the progress message is written only when there are
// points to read.
TEST_F(Profiles, TipCurveWithoutPointsWritesNoProgressLine)
{
    Open_Input("0\nEND\n");
    Read_Tip_Moment_Curve();
    EXPECT_EQ(Next_Line(), "END");
    EXPECT_FALSE(Contains(Messages(), "Reading tip moment data"));
}

TEST_F(Profiles, TipCurveBeyondStorageIsRefused)
{
    // The count 53 is refused before any point line is read. The status is 100 plus the input
    // error number, so 192 stands for Input Data Error No. 92, the storage-limit error the other
    // blocks also use.
    Open_Input("53\n");
    Read_Tip_Moment_Curve();
    EXPECT_EQ(RunState.i_Error_Code, 192);
}

TEST_F(Profiles, SlopeAndBatterInRadians)
{
    // Both values are read in degrees and stored in radians: 10° is π/18 ≈ 0.174533 and 4° ≈
    // 0.069813. The effective slope is their difference, 6° ≈ 0.104720.
    Open_Input("10\n4\n");
    Read_Batter_And_Slope();
    EXPECT_DOUBLE_EQ(PYCurveState.GroundSlope, 0.17453292519943295);
    EXPECT_DOUBLE_EQ(PYCurveState.PileBatter, 0.06981317007977318);
    EXPECT_NEAR(PYCurveState.EffectiveSlope, 0.10471975511965977, 1e-16);
}

TEST_F(Profiles, ModifiersReadOnlyWithTheOption)
{
    // With UsePYModifiers off, only the count line is consumed and the count of 2 is stored. No
    // point is stored and the first point line is still next.
    Open_Input("2\n1 0.0 0.5 1.0\n2 10.0 0.8 1.0\n");
    Read_PY_Modifiers();
    EXPECT_EQ(PYModifierTable.i_Num_PY_Modifiers, 2);
    EXPECT_DOUBLE_EQ(PYModifierTable.XPYModifier(2), 0.0);
    EXPECT_EQ(Next_Line(), "1 0.0 0.5 1.0");

    // TearDown then SetUp gives the second half a fresh fixture. With the option now set, both
    // point lines are read and stored, which leaves nothing to read.
    TearDown();
    SetUp();
    AnalysisOptions.UsePYModifiers = kTrue;
    Open_Input("2\n1 0.0 0.5 1.0\n2 10.0 0.8 1.0\n");
    Read_PY_Modifiers();
    EXPECT_DOUBLE_EQ(PYModifierTable.XPYModifier(2), 10.0);
    EXPECT_DOUBLE_EQ(PYModifierTable.PMultiplier(2), 0.8);
    EXPECT_EQ(Next_Line(), "<end of file>");
}

TEST_F(Profiles, ModifierCountBeyondTableIsRefusedEvenWithTheOptionOff)
{
    // The count is checked against the table size before the option is looked at, so 81 ends the
    // run with 92 and the stored count stays 0.
    Open_Input("81\n");
    Read_PY_Modifiers();
    EXPECT_EQ(RunState.i_Error_Code, 192);
    EXPECT_EQ(PYModifierTable.i_Num_PY_Modifiers, 0);
}

TEST_F(Profiles, OutputDepthsSortedWithoutNearRepeats)
{
    // Record 2 is filled before reading to show that the reader clears every record it writes: its
    // Y-value count and values are back to zero afterwards.
    PYCurveState.PrintPYCurves = 1;
    PYOutputDepths.PY_Output_Record(2).i_PY_Number_of_YValues = 4;
    PYOutputDepths.PY_Output_Record(2).PY_YValue(3) = 1.0;
    // The depths 10, 5, 5.0000005 and 20 come out sorted as 5, 10 and 20. The value 5.0000005 is
    // dropped as a repeat of 5, and the first of the two close values is the one kept.
    Open_Input("4\n1 10\n2 5\n3 5.0000005\n4 20\n");
    Read_PY_Output_Depths();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(PYOutputDepths.i_Number_of_PY_Depths, 3);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(1).rd_PY_Depth, 5.0);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(2).rd_PY_Depth, 10.0);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(3).rd_PY_Depth, 20.0);
    EXPECT_EQ(PYOutputDepths.PY_Output_Record(2).i_PY_Number_of_YValues, 0);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(2).PY_YValue(3), 0.0);
}

// Depths within 1e-6 ft (3.048e-7 m) of each other are one depth in both
// unit systems: 5 m and 5.0000002 m are, 7 m and 7.0000005 m (1.6e-6 ft
// apart) are not.
TEST_F(Profiles, OutputDepthRepeatsAreTheSameLengthInBothUnitSystems)
{
    PYCurveState.PrintPYCurves = 1;
    // IUNITS 2 makes the depths metres, so the repeat tolerance is 3.048e-7 m rather than 1e-6.
    AnalysisControl.IUNITS = 2;
    Open_Input("4\n1 5.0\n2 5.0000002\n3 7.0\n4 7.0000005\n");
    Read_PY_Output_Depths();
    EXPECT_EQ(RunState.i_Error_Code, 0);
    ASSERT_EQ(PYOutputDepths.i_Number_of_PY_Depths, 3);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(2).rd_PY_Depth, 7.0);
    EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(3).rd_PY_Depth, 7.0000005);
}

TEST_F(Profiles, OutputDepthsNotReadWithoutPrintedCurves)
{
    // PrintPYCurves is left at its fixture value, so the block reads nothing and the count line is
    // still next.
    Open_Input("1\n1 10\n");
    Read_PY_Output_Depths();
    EXPECT_EQ(Next_Line(), "1");
}

TEST_F(Profiles, StiffnessMatrixControl)
{
    // Five value lines are read in order: method, number of points, distribution, a fourth value
    // this test does not check, and maximum rotation.
    Open_Input("2\n150\n1\n0.5\n0.01\nEND\n");
    Read_Kmatrix_Control();
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(sc.i_KmatrixMethod, 2);
    EXPECT_EQ(sc.i_KmatrixPoints, 150);
    EXPECT_EQ(sc.i_KmatrixDistribution, 1);
    EXPECT_DOUBLE_EQ(sc.rd_KmatrixMaxRotation, 0.01);
    EXPECT_EQ(Next_Line(), "END");
    // The notice does not stop the run; the report is started again after the
    // input, so it also stays in the run-message file.
    const std::string notice = "**** INPUT ERROR ****\n\nProblem:  The number of point for K matrix  = 150 and exceeds the maximum of 101\n";
    // A point count above 101 is reported as an input error, yet the status stays 0 and all five
    // lines are still read.
    EXPECT_TRUE(Contains(Report(), notice));
    EXPECT_TRUE(Contains(Messages(), notice));
}

TEST_F(Profiles, PushoverControlLines)
{
    AnalysisOptions.ComputePushover = kTrue;
    // With leading values 1 and 2, the block reads a count and then that many deflection lines,
    // followed by the axial thrust line.
    Open_Input("1\n2\n4\n0.1\n0.2\n0.3\n0.4\n500\nEND\n");
    Read_Pushover_Control();
    EXPECT_EQ(SpecialAnalysisControl.i_PushoverPoints, 4);
    EXPECT_DOUBLE_EQ(SpecialAnalysisControl.PushoverDeflections(4), 0.4);
    EXPECT_DOUBLE_EQ(SpecialAnalysisControl.rd_PushoverAxialThrust, 500.0);
    EXPECT_EQ(Next_Line(), "END");

    TearDown();
    SetUp();
    AnalysisOptions.ComputePushover = kTrue;
    // With leading values 0 and 0, no deflection list is read. The lines after the third value are
    // the maximum deflection, the minimum deflection and the axial thrust.
    Open_Input("0\n0\n10\n2.0\n0.01\n500\nEND\n");
    Read_Pushover_Control();
    EXPECT_DOUBLE_EQ(SpecialAnalysisControl.rd_PushoverMaxDeflection, 2.0);
    EXPECT_DOUBLE_EQ(SpecialAnalysisControl.rd_PushoverMinDeflection, 0.01);
    EXPECT_EQ(Next_Line(), "END");
}

TEST_F(Profiles, PushoverListBeyondStorageIsRefused)
{
    AnalysisOptions.ComputePushover = kTrue;
    // The count 205 is refused before any deflection line is read. The message names the limit of
    // 101.
    Open_Input("1\n2\n205\n");
    Read_Pushover_Control();
    EXPECT_EQ(RunState.i_Error_Code, 192);
    EXPECT_TRUE(Contains(Messages(), "The number of pushover steps = 205 and exceeds the maximum of 101"));
}

TEST_F(Profiles, BucklingControlReadsEightLines)
{
    AnalysisOptions.ComputePileBuckling = kTrue;
    // Eight lines are read in order: fixity, number of loads, two values not checked here, slope,
    // a fifth value not checked, then minimum and maximum compression.
    Open_Input("1\n5\n100\n200\n0.01\n300\n10\n400\nEND\n");
    Read_Buckling_Control();
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    EXPECT_EQ(sc.i_BucklingFixity, 1);
    EXPECT_EQ(sc.i_BucklingLoads, 5);
    EXPECT_DOUBLE_EQ(sc.rd_BucklingSlope, 0.01);
    EXPECT_DOUBLE_EQ(sc.rd_BucklingMinCompression, 10.0);
    EXPECT_DOUBLE_EQ(sc.rd_BucklingMaxCompression, 400.0);
    EXPECT_EQ(Next_Line(), "END");
}

TEST_F(Profiles, SpecialBlocksWithTheirOptionOffReadNothing)
{
    // Neither ComputePushover nor ComputePileBuckling is set, so each reader returns without
    // taking a line.
    Open_Input("1\n");
    Read_Pushover_Control();
    Read_Buckling_Control();
    EXPECT_EQ(Next_Line(), "1");
}
