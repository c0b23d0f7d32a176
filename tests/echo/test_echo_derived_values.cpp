// Input values the echo completes for the later phases: the repaired
// convergence tolerance, the list of p-y output depths, the Hoek-Brown
// constant of massive-rock layers and the missing column of user
// moment-curvature curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Echo_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/PilePropertyPoints.h"
#include "data/PYCurveState.h"
#include "data/PYOutputDepths.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"

using namespace quirn;
using namespace echo_test;

namespace {

class EchoDerived : public EchoTest {
protected:
    void Set_Depths(std::initializer_list<double> depths)
    {
        PYCurveState.PrintPYCurves = 1;
        int k = 0;
        for (double d : depths) PYOutputDepths.PY_Output_Record(++k).rd_PY_Depth = d;
        PYOutputDepths.i_Number_of_PY_Depths = k;
    }
};

// Six pile-property points for three sections of 36 in, 50 ft in all.
void PilePropertyPoints_Set_Six()
{
    PilePropertyPoints.i_NumPileProps = 6;
    const double depth[6] = {0.0, 10.0, 10.0, 20.0, 20.0, 50.0};
    for (int i = 1; i <= 6; ++i) {
        PilePropertyPoints.XPileProp(i) = depth[i - 1];
        PilePropertyPoints.BPileProp(i) = 36.0;
    }
}

// Hoek-Brown constants mi of the named rock types, codes 1..42, as published
// for the classes sedimentary (1..15), metamorphic (16..25) and igneous (26..42).
const int kPublishedMi[42] = {12, 20, 7,  4,  21, 9,  18, 10, 7,  17, 7,  6,  12, 8,  10, 26, 28, 19, 9,  19, 29,
                              7,  20, 10, 7,  19, 25, 25, 19, 25, 15, 25, 16, 27, 32, 29, 20, 19, 25, 20, 25, 13};

} // namespace

TEST_F(EchoDerived, ConvergenceToleranceOfZeroIsRepairedWithItsNote)
{
    struct Case {
        int units;
        double given;
        double kept;
        const char* note;
    } cases[] = {
        {1, 0.0, 1.0e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n"},
        {1, -2.0, 1.0e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)\n\n"},
        {2, 0.0, 2.54e-8, "(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)\n\n"},
        {1, 1.0e-5, 1.0e-5, nullptr},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Set_Valid_Lateral_Problem();
        Use_Units(c.units);
        AnalysisControl.ConvergenceTolerance = c.given;
        EXPECT_EQ(Run_Echo(), 0);
        EXPECT_DOUBLE_EQ(AnalysisControl.ConvergenceTolerance, c.kept) << c.given;
        const std::string rpt = Report();
        // The tolerance line shows the value as given.
        EXPECT_TRUE(Contains(Line_Starting(rpt, " - Deflection tolerance for convergence"),
                             c.given == 0.0 ? "0.0000E+00" : (c.given < 0 ? "-0.2000E+01" : "0.1000E-04")));
        if (c.note) {
            EXPECT_TRUE(Contains(rpt, std::string(" - Print using wide report formats\n") + c.note + "\n\n\n"));
        } else {
            EXPECT_FALSE(Contains(rpt, "reset by program"));
        }
    }
}

TEST_F(EchoDerived, ToleranceIsRepairedInEIOnlyRunsToo)
{
    Set_Valid_Lateral_Problem();
    AnalysisControl.i_Analysis_Type = 2;
    AnalysisControl.ConvergenceTolerance = 0.0;
    EXPECT_EQ(Run_Echo(), 0);
    EXPECT_DOUBLE_EQ(AnalysisControl.ConvergenceTolerance, 1.0e-6);
}

TEST_F(EchoDerived, ValidOutputDepthsAreKeptInOrder)
{
    Set_Valid_Lateral_Problem();
    PileSolutionScalars.rd_Ground_Surface_Depth = 2.0;
    SoilLayerTable.XGammaPoint(1) = 2.0;
    SoilLayerTable.XLayerTop(1) = 2.0;
    Set_Depths({2.0, 30.0, 10.0, 50.0});  // at the ground surface, inside, inside, at the tip
    EXPECT_EQ(Run_Echo(), 0);
    EXPECT_EQ(PYOutputDepths.i_Number_of_PY_Depths, 4);
    EXPECT_EQ(PYCurveState.PrintPYCurves, 1);
    const double expected[] = {2.0, 30.0, 10.0, 50.0};
    for (int k = 1; k <= 4; ++k) EXPECT_DOUBLE_EQ(PYOutputDepths.PY_Output_Record(k).rd_PY_Depth, expected[k - 1]);
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "Lateral load-transfer (p-y) curves are computed and output at 4 depths.\n"));
    EXPECT_TRUE(Contains(rpt, "  2                30.000                     28.000\n"));
    EXPECT_TRUE(Contains(rpt, "Depth of ground surface below top of pile = 2.0000 ft\n"));
}

TEST_F(EchoDerived, NoDepthGivenSwitchesThePrintingOff)
{
    Set_Valid_Lateral_Problem();
    Set_Depths({});
    EXPECT_EQ(Run_Echo(), 0);
    EXPECT_EQ(PYCurveState.PrintPYCurves, 0);
    EXPECT_TRUE(Contains(Report(), "computed and output at 0 depths."));
}

TEST_F(EchoDerived, DepthsOutsideThePileAreRefused)
{
    struct Case {
        double ground, batter_degrees, depth;
        int status;
    } cases[] = {
        {0.0, 0.0, -1.0, 129},   // above the pile head
        {5.0, 0.0, 4.0, 129},    // above the ground surface
        {0.0, 0.0, 50.01, 130},  // below the tip
        {60.0, 0.0, 55.0, 130},  // ground below the tip: below the tip is tested first
        {0.0, 10.0, 49.5, 130},  // battered pile: tip at 50 cos 10 = 49.240
        {0.0, 10.0, 49.2, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Set_Valid_Lateral_Problem();
        PYCurveState.PileBatter = c.batter_degrees * 3.141592653589793 / 180.0;
        PileSolutionScalars.rd_Ground_Surface_Depth = c.ground;
        SoilLayerTable.XGammaPoint(1) = c.ground;
        Set_Depths({c.depth});
        EXPECT_EQ(Run_Echo(), c.status) << c.depth;
    }
    // The tip of the battered pile in the text of the error.
    TearDown();
    SetUp();
    Set_Valid_Lateral_Problem();
    PYCurveState.PileBatter = 10.0 * 3.141592653589793 / 180.0;
    Set_Depths({49.5});
    EXPECT_EQ(Run_Echo(), 130);
    EXPECT_TRUE(Contains(Report(), "Input Point 1 at 49.50 ft was not printed because it is below the pile tip, at 49.24 ft"));
}

// A depth that is not a number is dropped; the depths after it move up one
// slot and take their own lists of deflections with them.
TEST_F(EchoDerived, ADroppedDepthMovesTheLaterDepthsWithTheirDeflections)
{
    Set_Valid_Lateral_Problem();
    Set_Depths({5.0, std::nan(""), 20.0});
    PYOutputDepthRecord& third = PYOutputDepths.PY_Output_Record(3);
    third.i_PY_Number_of_YValues = 2;
    third.PY_YValue(1) = 0.25;
    third.PY_YValue(2) = 0.5;
    EXPECT_EQ(Run_Echo(), 0);
    EXPECT_EQ(PYOutputDepths.i_Number_of_PY_Depths, 2);
    const PYOutputDepthRecord& second = PYOutputDepths.PY_Output_Record(2);
    EXPECT_DOUBLE_EQ(second.rd_PY_Depth, 20.0);
    EXPECT_EQ(second.i_PY_Number_of_YValues, 2);
    EXPECT_DOUBLE_EQ(second.PY_YValue(1), 0.25);
    EXPECT_DOUBLE_EQ(second.PY_YValue(2), 0.5);
    EXPECT_EQ(PYOutputDepths.PY_Output_Record(1).i_PY_Number_of_YValues, 0);
    EXPECT_TRUE(Contains(Report(), "User-specified y-values for p-y curve 2 at 20.000 ft\n"));
}

TEST_F(EchoDerived, HoekBrownConstantOfEveryRockCodeEqualsTheTable)
{
    for (int code = 0; code <= 72; ++code) {
        TearDown();
        SetUp();
        Set_Valid_Lateral_Problem();
        Set_Layer(1, 13, 0.0, 60.0, 140.0);  // massive rock
        SoilLayerTable.i_HBRockType(1) = code;
        SoilLayerTable.i_HBRockType(2) = 1;  // the bottom row's code has no effect
        SoilLayerTable.SoilMi(1) = 99.0;     // left by an earlier analysis
        SoilLayerTable.SoilMi(2) = 99.0;
        Run_Echo();
        double mi = 0.0;
        if (code >= 1 && code <= 42) mi = kPublishedMi[code - 1];
        else if (code >= 43 && code <= 71) mi = code - 39;
        EXPECT_DOUBLE_EQ(SoilLayerTable.SoilMi(1), mi) << code;
        EXPECT_DOUBLE_EQ(SoilLayerTable.SoilMi(2), mi) << code;
        const std::string line = Line_Starting(Report(), "   The rock type is (");
        if (mi > 0.0) {
            const std::string tail = "mi = " + std::to_string((int)mi);
            ASSERT_GE(line.size(), tail.size()) << code;
            EXPECT_EQ(line.substr(line.size() - tail.size()), tail) << code;
            EXPECT_EQ(Contains(line, "(unclassified) User-defined"), code >= 43) << line;
        } else {
            EXPECT_TRUE(line.empty()) << code;
        }
    }
}

TEST_F(EchoDerived, RockTypeLineNamesClassRockAndConstant)
{
    Set_Valid_Lateral_Problem();
    Set_Layer(1, 13, 0.0, 60.0, 140.0);
    SoilLayerTable.i_HBRockType(1) = 35;
    Run_Echo();
    EXPECT_TRUE(Contains(Report(), "\n   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n\n\n"));
}

// Curves given as moment and EI get their curvature; curves given as moment
// and curvature get their EI. A zero divisor gives 0, never an infinite or
// undefined value, and a zero first EI takes the second point's value only
// when there is a second point.
TEST_F(EchoDerived, UserCurvesGetTheirMissingColumn)
{
    Set_Valid_Lateral_Problem();
    i_NumSections = 3;
    PilePropertyPoints_Set_Six();
    PileSectionRecord& mei = PileSectionRecords(1);
    mei.i_SectionType = 13;
    mei.b_UserMEI = kTrue;
    mei.i_NumUserCurves = 1;
    mei.UserCurvePoints(1) = 3;
    const double m[3] = {0.0, 1000.0, 2000.0}, ei[3] = {0.0, 5.0e6, 4.0e6};
    for (int j = 1; j <= 3; ++j) {
        mei.UserCurveMoment(j, 1) = m[j - 1];
        mei.UserCurveEI(j, 1) = ei[j - 1];
    }
    PileSectionRecord& mphi = PileSectionRecords(2);
    mphi.i_SectionType = 13;
    mphi.b_UserMCurvature = kTrue;
    mphi.i_NumUserCurves = 2;
    mphi.UserCurvePoints(1) = 3;
    const double phi[3] = {0.0, 2.0e-4, 5.0e-4};
    for (int j = 1; j <= 3; ++j) {
        mphi.UserCurveMoment(j, 1) = m[j - 1];
        mphi.UserCurveCurvature(j, 1) = phi[j - 1];
    }
    mphi.UserCurvePoints(2) = 1;             // a curve of one point (0, 0)
    mphi.UserCurveEI(2, 2) = 777.0;          // left by an earlier analysis
    PileSectionRecords(3).i_SectionType = 1;
    Run_Echo();

    EXPECT_EQ(mei.UserCurveCurvature(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(mei.UserCurveCurvature(2, 1), 1000.0 / 5.0e6);
    EXPECT_DOUBLE_EQ(mei.UserCurveCurvature(3, 1), 2000.0 / 4.0e6);
    EXPECT_DOUBLE_EQ(mphi.UserCurveEI(2, 1), 1000.0 / 2.0e-4);
    EXPECT_DOUBLE_EQ(mphi.UserCurveEI(3, 1), 2000.0 / 5.0e-4);
    EXPECT_DOUBLE_EQ(mphi.UserCurveEI(1, 1), mphi.UserCurveEI(2, 1));  // (0, 0) takes the second point's EI
    EXPECT_EQ(mphi.UserCurveEI(1, 2), 0.0);
    const std::string rpt = Report();
    EXPECT_FALSE(Contains(rpt, "Not-a-Number"));
    EXPECT_FALSE(Contains(rpt, "Infinity"));
    EXPECT_TRUE(Contains(rpt, "   Number of Moment-vs.-EI Points on Curve 1"));
    EXPECT_TRUE(Contains(rpt, "   Number of Moment-vs.-Curvature Points on Curve 2"));
    EXPECT_TRUE(Contains(rpt, "    No.              in-lbs                  lb-in2                  radians/inch   \n"));
}
