// The input checks of the echo: each bad input ends with its numbered error,
// its text in the run-message file and the report, and its status; the
// closing checks stop the echo before its completion line, the checks inside
// the sections let it run on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Echo_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "data/TipResistanceCurves.h"

using namespace quirn;
using namespace echo_test;

namespace {

// The empty subclass only gives these tests their own suite name over the shared fixture.
class EchoChecks : public EchoTest {};

// A status of 0 means no error is expected; otherwise the status is 100 plus the error number, and
// text must appear in both files.
struct CheckCase {
    const char* name;
    std::function<void()> spoil;  // makes the valid problem invalid
    int status;
    const char* text;            // a line of the error text (both files)
    bool completes;              // the echo still writes its completion line
};

} // namespace

TEST_F(EchoChecks, EachBadInputEndsWithItsNumberedError)
{
    const CheckCase cases[] = {
        {"one property point", [] { PilePropertyPoints.i_NumPileProps = 1; }, 117,
         "The number of points to define the pile properties is 2 to 40, not the input value of 1\n\n"
         "The number of input values for pile diameter = 1 \nPlease add the properties for the tip of the pile.\n",
         false},
        {"41 property points", [] { PilePropertyPoints.i_NumPileProps = 41; }, 117,
         "not the input value of 41\n\n", false},
        {"pile below the soil", [] { PYCurveState.rd_PileLength = 61.0; }, 118,
         "Problem: The depth at the bottom of the lowermost soil layer is   0.6000E+02\n"
         "         This depth is higher than the tip of the pile at   0.6100E+02.\n",
         false},
        {"no soil layer", [] { SoilLayerTable.i_Number_of_Layers = 0; }, 118,
         "lowermost soil layer is   0.0000E+00\n", false},
        {"unit weight below the ground", [] { SoilLayerTable.XGammaPoint(1) = 2.0; }, 119,
         "is located at       2.0000 below the top of the pile.\nThe ground surface is located at       0.0000.\n",
         false},
        {"unit weight above the ground",
         [] {
             // The ground is at 2 ft and the first unit-weight row at 1.5, above it, which gives
             // Error 20. The layer top moves to the ground so that only that row lies above it.
             PileSolutionScalars.rd_Ground_Surface_Depth = 2.0;
             SoilLayerTable.XGammaPoint(1) = 1.5;
             SoilLayerTable.XLayerTop(1) = 2.0;
         },
         120,
         "Problem:  The first depth of the soil profile is located at 1.5000\n          below the top of the pile.\n"
         "          The ground surface is elevation is located at 2.0000.\n",
         false},
        {"p-multipliers start below the ground",
         [] {
             // Multipliers that start at 1.0, below the ground at 0, raise no error. The empty
             // text is found in any file, and the echo completes.
             AnalysisOptions.UsePYModifiers = kTrue;
             PYModifierTable.i_Num_PY_Modifiers = 2;
             PYModifierTable.XPYModifier(1) = 1.0;
             PYModifierTable.XPYModifier(2) = 50.0;
             PileSolutionScalars.rd_Ground_Surface_Depth = 0.0;
         },
         0, "", true},
        {"p-multipliers start above the ground",
         [] {
             // The first multiplier depth 0 lies above the ground at 1.0, which gives Error 21.
             // The unit-weight row and the layer top move down to the ground so that only the
             // multiplier is out of place.
             AnalysisOptions.UsePYModifiers = kTrue;
             PYModifierTable.i_Num_PY_Modifiers = 1;
             PYModifierTable.XPYModifier(1) = 0.0;
             PileSolutionScalars.rd_Ground_Surface_Depth = 1.0;
             SoilLayerTable.XGammaPoint(1) = 1.0;
             SoilLayerTable.XLayerTop(1) = 1.0;
         },
         121, "          located at   0.0000E+00 below the top of the pile.\n", false},
        {"cyclic loading of 1.5 cycles",
         [] {
             // 1.5 cycles is echoed as 1 and stops the echo with Error 22. In the next two cases,
             // 6000 cycles and NaN (echoed as 0) give Error 28 and the echo completes.
             AnalysisOptions.b_CyclicLoading = kTrue;
             PileSolutionScalars.rd_NumberOfCycles = 1.5;
         },
         122, "loading was specified as            1 (must range from 2 to 5000).\n", false},
        {"cyclic loading of 6000 cycles",
         [] {
             AnalysisOptions.b_CyclicLoading = kTrue;
             PileSolutionScalars.rd_NumberOfCycles = 6000.0;
         },
         128, "are outside the valid range of 2 to 5,000.\n\n", true},
        {"cycles not a number",
         [] {
             AnalysisOptions.b_CyclicLoading = kTrue;
             PileSolutionScalars.rd_NumberOfCycles = std::nan("");
         },
         128, "Number of cycles of loading = 0\n", true},
        {"zero pile width", [] { PilePropertyPoints.BPileProp(2) = 0.0; }, 127,
         "Problem:  Zero values for one of the following values were entered for \n", true},
        {"pile width not a number", [] { PilePropertyPoints.BPileProp(1) = std::nan(""); }, 127,
         "          one or more values of pile diameter.\n", true},
        {"p-y depth above the ground",
         [] {
             // A depth of -1 lies above the pile head, which gives Error 29.
             PYCurveState.PrintPYCurves = 1;
             PYOutputDepths.i_Number_of_PY_Depths = 1;
             PYOutputDepths.PY_Output_Record(1).rd_PY_Depth = -1.0;
         },
         129, "**** Input Data Error No. 29 ****\n\n", true},
        {"p-y depth below the tip",
         [] {
             // Depth 10 is accepted, but point 2 at 55 lies below the tip at 50 ft, so the text
             // names point 2 and both depths.
             PYCurveState.PrintPYCurves = 1;
             PYOutputDepths.i_Number_of_PY_Depths = 2;
             PYOutputDepths.PY_Output_Record(1).rd_PY_Depth = 10.0;
             PYOutputDepths.PY_Output_Record(2).rd_PY_Depth = 55.0;
         },
         130,
         "Problem:  Printing of a p-y curve was specified below the pile tip.\n\n\n"
         "Solution:  Specify printing depths only for depths above the pile tip.\n\n\n"
         "Input Point 2 at 55.00 ft was not printed because it is below the pile tip, at 50.00 ft\n",
         true},
        {"tip moment curve not increasing",
         [] {
             // The rotations run 0, 0.01, 0.005; point 1 stays 0 after SetUp. The fall at point 3
             // gives Error 40.
             AnalysisOptions.UseTipMoment = kTrue;
             TipResistanceCurves.i_TipMomentPoints = 3;
             TipResistanceCurves.TipRotation(2) = 0.01;
             TipResistanceCurves.TipRotation(3) = 0.005;
         },
         140, "           error at point 3.\n\n", true},
        {"tip shear curve not starting at 0",
         [] {
             // The first displacement is 0.1 rather than 0, so the error is reported at point 1.
             AnalysisOptions.UseTipShear = kTrue;
             TipResistanceCurves.i_TipShearPoints = 3;
             TipResistanceCurves.TipShearDisp(1) = 0.1;
             TipResistanceCurves.TipShearDisp(2) = 0.5;
             TipResistanceCurves.TipShearDisp(3) = 0.5;
         },
         150, "           error at point 1.\n\n", true},
        {"tip shear curve with a repeated displacement",
         [] {
             // The first displacement is 0 this time, but the repeated 0.5 at point 3 is refused,
             // so the displacements must rise strictly.
             AnalysisOptions.UseTipShear = kTrue;
             TipResistanceCurves.i_TipShearPoints = 3;
             TipResistanceCurves.TipShearDisp(2) = 0.5;
             TipResistanceCurves.TipShearDisp(3) = 0.5;
         },
         150, "           error at point 3.\n\n", true},
    };
    // TearDown deletes the previous case's directory and SetUp makes a fresh one, so no case sees
    // another case's blocks or files.
    for (const CheckCase& c : cases) {
        TearDown();
        SetUp();
        Set_Valid_Lateral_Problem();
        c.spoil();
        EXPECT_EQ(Run_Echo(), c.status) << c.name;
        const std::string rpt = Report(), msg = Messages();
        // Only the last 3000 characters of the report are printed on a failure, which keeps the
        // message readable.
        EXPECT_TRUE(Contains(rpt, c.text)) << c.name << "\n" << rpt.substr(rpt.size() > 3000 ? rpt.size() - 3000 : 0);
        EXPECT_TRUE(Contains(msg, c.text)) << c.name << "\n" << msg;
        // The error number is status - 100; for 118 it is 18. This gives the header "**** Input
        // Data Error No. 18 ****" and the code INP00018, zero-padded to five digits by %05d.
        if (c.status > 0) {
            const int n = c.status - 100;
            const std::string header = "**** Input Data Error No. " + std::to_string(n) + " ****";
            EXPECT_TRUE(Contains(rpt, header)) << c.name;
            EXPECT_TRUE(Contains(msg, header)) << c.name;
            char code[16];
            std::snprintf(code, sizeof code, "INP%05d", n);
            EXPECT_TRUE(Contains(rpt, std::string("Quirn ended prematurely due to input error number ") + code))
                << c.name;
        }
        // Closing checks stop the echo before its completion line, while checks inside the
        // sections let it finish.
        EXPECT_EQ(Contains(msg, "Output of input data completed"), c.completes) << c.name;
    }
}

// Errors inside the sections do not stop the echo: the later sections are
// still written, and a closing check that fails afterwards gives the status.
TEST_F(EchoChecks, AnErrorInsideASectionLetsTheEchoRunOn)
{
    Set_Valid_Lateral_Problem();
    PilePropertyPoints.BPileProp(1) = -1.0;  // Input Data Error 27 in the pile sections
    PYCurveState.rd_PileLength = 70.0;        // Input Data Error 18 at the end
    EXPECT_EQ(Run_Echo(), 118);
    const std::string rpt = Report();
    // Error 27 appears before the soil section, so it is written inside the pile sections. Error
    // 18 appears after the loading section, so it comes from the closing checks.
    EXPECT_LT(Position(rpt, "**** Input Data Error No. 27 ****"), Position(rpt, "Soil and Rock Layering Information"));
    EXPECT_LT(Position(rpt, "Pile-head Loading and Pile-head Fixity Conditions"),
              Position(rpt, "**** Input Data Error No. 18 ****"));
    // The run-message file gets the text of Error 27 too.
    EXPECT_TRUE(Contains(Messages(), "**** Input Data Error No. 27 ****"));
}

TEST_F(EchoChecks, TipCurveEdgeCasesPass)
{
    // A single tip-shear point at 0, and a moment curve whose first moment is not 0, are both
    // accepted with status 0.
    Set_Valid_Lateral_Problem();
    AnalysisOptions.UseTipShear = kTrue;
    TipResistanceCurves.i_TipShearPoints = 1;  // one point at 0
    AnalysisOptions.UseTipMoment = kTrue;
    TipResistanceCurves.i_TipMomentPoints = 2;
    TipResistanceCurves.TipMoment(1) = 500.0;  // the first moment is not tested
    TipResistanceCurves.TipRotation(2) = 0.002;
    EXPECT_EQ(Run_Echo(), 0);
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "   1          0.000               0.000\n\n\n\n"));
    EXPECT_TRUE(Contains(rpt, "   2       0.002000               0.000\n"));
}

TEST_F(EchoChecks, MomentCurveErrorWordsDifferBetweenTheFiles)
{
    // Because point 1 has rotation 0.001 rather than 0, the curve gives Error 40. The line of the
    // error text is worded differently in the two files, and the test pins each wording, so
    // changing either text breaks this test.
    Set_Valid_Lateral_Problem();
    AnalysisOptions.UseTipMoment = kTrue;
    TipResistanceCurves.i_TipMomentPoints = 2;
    TipResistanceCurves.TipRotation(1) = 0.001;
    EXPECT_EQ(Run_Echo(), 140);
    EXPECT_TRUE(Contains(Messages(), "           increase in totation and magnitude.\n"));
    EXPECT_TRUE(Contains(Report(), "           increase in rotation and magnitude.\n"));
}
