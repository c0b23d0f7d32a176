// The echo as a whole: the order of its sections, the unit words of each unit
// system, the decimal comma, EI-only runs and the LRFD loading.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Echo_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/CurrentSection.h"
#include "data/DistributedLoadProfiles.h"
#include "data/LRFDInput.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/PileHeadLoading.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/RunFiles.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SpecialAnalysisControl.h"
#include "data/TipResistanceCurves.h"
#include "report/File_Units.h"

using namespace quirn;
using namespace echo_test;

namespace {

// The fixture adds a helper that switches every optional block of the echo on for the order test.
class EchoDriver : public EchoTest {
protected:
    // Every optional block switched on, with valid data.
    void Switch_On_Every_Block()
    {
        // Each block also gets valid values: 100 cycles, multipliers at 0 and 50 ft, a p-y depth
        // of 10 ft, and rising second points on the tip curves. Their first points stay 0 after
        // SetUp.
        AnalysisOptions.ComputeKmatrix = kTrue;
        AnalysisOptions.ComputePushover = kTrue;
        AnalysisOptions.ComputePileBuckling = kTrue;
        AnalysisOptions.UsePYModifiers = kTrue;
        AnalysisOptions.b_UseSoilMovementONE = kTrue;
        AnalysisOptions.b_CyclicLoading = kTrue;
        AnalysisOptions.b_UseDistributedLoadingONE = kTrue;
        AnalysisOptions.UseTipShear = kTrue;
        AnalysisOptions.UseTipMoment = kTrue;
        PYCurveState.PrintPYCurves = 1;
        PileSolutionScalars.rd_NumberOfCycles = 100.0;
        SpecialAnalysisControl.i_KmatrixPoints = 10;
        SpecialAnalysisControl.i_PushoverPoints = 5;
        SpecialAnalysisControl.i_BucklingLoads = 5;
        PYModifierTable.i_Num_PY_Modifiers = 2;
        PYModifierTable.XPYModifier(1) = 0.0;
        PYModifierTable.XPYModifier(2) = 50.0;
        // Only the second point of each profile is set; the first point keeps the zero from SetUp.
        SoilMovementProfiles.i_SoilMovementPoints(0) = 2;
        SoilMovementProfiles.SoilMovementDepth(2, 0) = 10.0;
        DistributedLoadProfiles.i_DistLoadPoints(0) = 2;
        DistributedLoadProfiles.DistLoadDepth(2, 0) = 120.0;
        TipResistanceCurves.i_TipShearPoints = 2;
        TipResistanceCurves.TipShearDisp(2) = 1.0;
        TipResistanceCurves.i_TipMomentPoints = 2;
        TipResistanceCurves.TipRotation(2) = 0.01;
        PYOutputDepths.i_Number_of_PY_Depths = 1;
        PYOutputDepths.PY_Output_Record(1).rd_PY_Depth = 10.0;
    }
};

// These are the report headings in the order they must appear; the order test looks up each one in
// turn with Position.
const char* const kSectionOrder[] = {
    "Problem Title",
    "Program Options and Settings",
    "Pile Structural Properties and Geometry",
    "Control Data for Pile-head Stiffness Computations",
    "Control Data for Pushover Analysis",
    "Control Data for Pile Buckling Analysis",
    "Ground Slope and Pile Batter Angles",
    "Soil and Rock Layering Information",
    "p-y Modification Factors for Group Action",
    "Lateral Soil Movements Applied to All Load Cases",
    "Cyclic Loading Type",
    "Distributed Lateral Loading Used For All Load Cases",
    "Pile-head Loading and Pile-head Fixity Conditions",
    "Shear Resistance Curve at Pile Tip",
    "Moment Resistance Curve at Pile Tip",
    "Specified Depths for Output of p-y Curves",
};

} // namespace

TEST_F(EchoDriver, EveryBlockIsEchoedInItsOrder)
{
    Set_Valid_Lateral_Problem();
    Switch_On_Every_Block();
    // The report is printed when the status is not 0, which shows the error that stopped the echo.
    EXPECT_EQ(Run_Echo(), 0) << Report();
    // The echo leaves Pi in CurrentSection at full double precision.
    EXPECT_DOUBLE_EQ(CurrentSection.Pi, 3.141592653589793);
    const std::string rpt = Report();
    // Each heading must sit after the one before it. Because last starts at 0, even the first
    // heading must lie past the start of the report.
    size_t last = 0;
    for (const char* heading : kSectionOrder) {
        const size_t at = Position(rpt, heading);
        ASSERT_NE(at, std::string::npos) << heading;
        EXPECT_GT(at, last) << heading;
        last = at;
    }
    // Cyclic loading is on, so the static-loading heading must not appear.
    EXPECT_FALSE(Contains(rpt, "Static Loading Type"));
    EXPECT_TRUE(Contains(Messages(), "Output of input data completed"));
}

TEST_F(EchoDriver, UnitWordsFollowTheUnitSystem)
{
    struct Case {
        int units;
        const char* length_line;
        const char* tolerance_unit;
        const char* weight_unit;
        const char* load_heading;
    } cases[] = {
        {1, " ft", "E-04 in", " pcf", "Force, lbs"},
        {2, " m", "E-04 m", " kN/m3", "Force, kN"},
    };
    // Each unit system runs in a fresh fixture, so words from the first case cannot remain in the
    // second.
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        Set_Valid_Lateral_Problem();
        Use_Units(c.units);
        AnalysisControl.ConvergenceTolerance = 1.0e-5;
        Run_Echo();
        const std::string rpt = Report();
        const std::string length = Line_Starting(rpt, "   Length of section");
        // The line's tail is compared with the expected unit, taken at the unit's own length, such
        // as " ft" against " m".
        EXPECT_EQ(length.substr(length.size() - std::string(c.length_line).size()), c.length_line) << length;
        EXPECT_TRUE(Contains(Line_Starting(rpt, " - Deflection tolerance for convergence"), c.tolerance_unit));
        const std::string cohesion = Line_Starting(rpt, "   Undrained cohesion at top of layer");
        EXPECT_EQ(cohesion.substr(cohesion.size() - 3), std::string(c.units == 1 ? "psf" : "kPa")) << cohesion;
        const std::string gamma = Line_Starting(rpt, "   Effective unit weight at top of layer");
        EXPECT_EQ(gamma.substr(gamma.size() - std::string(c.weight_unit).size()), c.weight_unit) << gamma;
        EXPECT_TRUE(Contains(rpt, c.load_heading));
        // From column 55 the line reads "=       50.000 ft". In SI the unit "m " carries a
        // trailing space, which keeps the width of "ft".
        EXPECT_EQ(Line_Starting(rpt, "Total length of pile").substr(55), "=       50.000 " + std::string(c.units == 1 ? "ft" : "m "));
    }
}

TEST_F(EchoDriver, CommaModeWritesDecimalCommas)
{
    Set_Valid_Lateral_Problem();
    // The decimal comma and the comma mode word are set together for this run.
    Set_Decimal_Comma(true);
    RunFiles.c_Decimal_Mode = "COMMA";
    Run_Echo();
    const std::string rpt = Report();
    // The number at the same column now reads 50,000. The ground slope line must hold no '.' at
    // all.
    EXPECT_EQ(Line_Starting(rpt, "Total length of pile").substr(55), "=       50,000 ft");
    EXPECT_TRUE(Contains(rpt, " - Output files use decimal commas to denote decimal symbols."));
    EXPECT_TRUE(Contains(Line_Starting(rpt, " - Deflection tolerance for convergence"), "0,1000E-04"));
    EXPECT_FALSE(Contains(Line_Starting(rpt, "Ground Slope Angle"), "."));
}

TEST_F(EchoDriver, EIOnlyRunEchoesOnlyTheStructureAndChecksThePropertyPoints)
{
    Set_Valid_Lateral_Problem();
    AnalysisControl.i_Analysis_Type = 2;
    // No layers would stop a lateral run with Error 18, but an EI-only run does not echo the soil.
    SoilLayerTable.i_Number_of_Layers = 0;  // would be Error 18 in a lateral run
    EXPECT_EQ(Run_Echo(), 0);
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, " - Compute nonlinear bending properties of pile only"));
    EXPECT_TRUE(Contains(rpt, "Pile Structural Properties and Geometry"));
    EXPECT_FALSE(Contains(rpt, "Analysis Control Options:"));
    EXPECT_FALSE(Contains(rpt, "Soil and Rock Layering Information"));
    EXPECT_FALSE(Contains(rpt, "Pile-head Loading"));
    EXPECT_TRUE(Contains(Messages(), "Output of input data completed"));

    // The second half skips Set_Valid_Lateral_Problem, so zero property points give Error 17 even
    // in an EI-only run.
    TearDown();
    SetUp();
    AnalysisControl.i_Analysis_Type = 2;
    PilePropertyPoints.i_NumPileProps = 0;
    EXPECT_EQ(Run_Echo(), 117);
}

TEST_F(EchoDriver, LRFDLoadingIsEchoedByTheLRFDPreparation)
{
    // The LRFD loads come from LRFDInput: one load group and one combination with load factor
    // 1.25.
    Set_Valid_Lateral_Problem();
    AnalysisOptions.UseLRFD = kTrue;
    LRFDInput.i_Number_of_LRFD_Loads = 1;
    LRFDInput.i_LRFDLoadType(1) = 1;
    LRFDInput.LRFDGroupHorizontal(1) = 1000.0;
    LRFDInput.i_LRFDDistPoints(1) = 0;
    LRFDInput.i_Number_of_LRFD_Combinations = 1;
    LRFDInput.LRFDLoadFactor(1, 1) = 1.25;
    LRFDInput.LRFDPhiFlexure(1) = 0.9;
    LRFDInput.LRFDPhiShear(1) = 0.9;
    EXPECT_EQ(Run_Echo(), 0);
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "Unfactored Loading Groups for LRFD Analysis"));
    EXPECT_TRUE(Contains(rpt, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:"));
    // With LRFD on, the ordinary pile-head loading section is not written.
    EXPECT_FALSE(Contains(rpt, "Pile-head Loading and Pile-head Fixity Conditions"));
}

TEST_F(EchoDriver, LoadCaseLinesKeepTheirColumns)
{
    Set_Valid_Lateral_Problem();
    // Loads 2 to 4 are added to the valid first load; each type gives its own kind of line,
    // checked below.
    PileHeadLoading.i_Number_of_Loads = 4;
    PileHeadLoading.LoadType(2) = 6;  // no line at all
    PileHeadLoading.LoadType(3) = 4;
    PileHeadLoading.ComputeYtopVsLength(3) = kTrue;
    PileHeadLoading.LoadType(4) = 2;
    PileHeadLoading.ComputeYtopVsLength(4) = kTrue;
    Run_Echo();
    const std::string rpt = Report();
    const std::string c1 = Line_Starting(rpt, "   1     1     V = ");
    ASSERT_FALSE(c1.empty());
    // The columns are fixed. Characters 31 to 41 hold the first unit and "M = " (or "S = " for
    // type 2), characters 54 to 63 the second unit, and from character 79 nine spaces and then
    // Yes, No or N.A.
    EXPECT_EQ(c1.substr(31, 11), " lbs   M = ");
    EXPECT_EQ(c1.substr(54, 10), " in-lbs   ");
    EXPECT_EQ(c1.substr(79), std::string(9, ' ') + " No");
    // A load of type 6 writes no line at all, so no line starts with its number.
    EXPECT_TRUE(Line_Starting(rpt, "   2 ").empty());
    const std::string c3 = Line_Starting(rpt, "   3     4     y = ");
    EXPECT_EQ(c3.substr(31, 11), " in    M = ");
    EXPECT_EQ(c3.substr(79), std::string(9, ' ') + " N.A.");
    const std::string c4 = Line_Starting(rpt, "   4     2     V = ");
    EXPECT_EQ(c4.substr(38, 4), "S = ");
    EXPECT_EQ(c4.substr(54, 10), " in/in    ");
    EXPECT_EQ(c4.substr(79), std::string(9, ' ') + " Yes");
}
