// The soil layering echo (layer blocks, notes, warnings, unit-weight checks,
// summary table) and the pile section echo (diameter table, section lines).
#include <gtest/gtest.h>

#include <string>

#include "Echo_Test_Support.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "data/WarningRegister.h"

using namespace quirn;
using namespace echo_test;

namespace {

// Both fixtures add nothing to EchoTest; they only give the soil tests and the section tests their
// own suite names.
class EchoSoil : public EchoTest {};
class EchoSections : public EchoTest {};

// Soil-type codes of the keyword table.
enum { SOFT_CLAY = 1, STIFF_CLAY_BW = 3, SAND = 6, LIQ_SAND = 8, HYBRID_SAND = 9, WEAK_ROCK = 10, PIEDMONT = 12,
       MASS_ROCK = 13, USER_PY = 17, FROZEN = 18 };

} // namespace

// Layer 2 is frozen soil, whose criterion writes no block, so the report jumps from layer 1 to
// layer 3, and the echo rewrites each layer top to the bottom above it: 25 becomes 20. With the
// tip at 50 ft, the lowest bottom of 60 gives the 10.000 ft extension line.
TEST_F(EchoSoil, LayerWithoutACriterionLeavesAGapAndLayerTopsBecomeContiguous)
{
    Set_Valid_Lateral_Problem();
    Set_Layer(1, SOFT_CLAY, 0.0, 20.0, 110.0);
    Set_Layer(2, FROZEN, 25.0, 40.0, 110.0);  // its top is not yet the bottom above
    Set_Layer(3, SAND, 40.0, 60.0, 115.0);
    // Layer L keeps its top in row 2L-1 and its bottom in row 2L, so rows 5 and 6 are layer 3.
    SoilLayerTable.SoilPhi(5) = 30.0;
    SoilLayerTable.SoilPhi(6) = 32.0;
    EXPECT_EQ(Run_Echo(), 0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTop(2), 20.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTop(4), 60.0);  // the slot after the last layer too
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "The soil profile is modelled using 3 layers\n\n"));
    EXPECT_TRUE(Contains(rpt, "\n\nLayer 3 is sand, p-y criteria by Reese et al., 1974\n\n"));
    EXPECT_FALSE(Contains(rpt, "Layer 2 "));
    // Layer 1 ends with its closing empty line and layer 3 follows at once.
    EXPECT_TRUE(Contains(rpt, "Epsilon-50 at bottom of layer                       =     0.010000\n\n\nLayer 3"));
    EXPECT_TRUE(Contains(rpt, "   NOTE: Default values for subgrade k will be computed for this layer.\n\n"));
    EXPECT_TRUE(Contains(rpt, " (Depth of the lowest soil layer extends 10.000 ft below the pile tip)\n\n"));
}

// With the tip at 50 ft, a lowest bottom of 45 prints 45 - 50 = -5.000; the echo still writes the
// line but returns 118 instead of 0.
TEST_F(EchoSoil, LowestLayerAboveTheTipGivesANegativeExtension)
{
    Set_Valid_Lateral_Problem();
    SoilLayerTable.XLayerBottom(1) = 45.0;
    EXPECT_EQ(Run_Echo(), 118);
    EXPECT_TRUE(Contains(Report(), " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)\n"));
}

// The depth limit is 6 m, which is about 19.685 ft in US units, so 19.68 passes and 19.69 is
// warned. Hybrid sand takes the same check, shown at 7 m. Warning 354 is counted once per warned
// run.
TEST_F(EchoSoil, LiquefiedSandDeeperThanSixMetresIsWarned)
{
    struct Case {
        int units;
        int code;
        double bottom;
        bool warned;
    } cases[] = {
        {2, LIQ_SAND, 6.0, false},
        {2, LIQ_SAND, 6.001, true},
        {1, LIQ_SAND, 19.68, false},
        {1, LIQ_SAND, 19.69, true},
        {2, HYBRID_SAND, 7.0, true},
    };
    for (const Case& c : cases) {
        // Each case restarts the fixture so that the shared tables set by the previous case cannot
        // carry over.
        TearDown();
        SetUp();
        Set_Valid_Lateral_Problem();
        Use_Units(c.units);
        PYCurveState.rd_PileLength = 5.0;
        Set_Layer(1, c.code, 0.0, c.bottom, c.units == 1 ? 110.0 : 18.0);
        // Row 1 is the top of layer 1; row 2, its bottom, keeps 0, which makes the echo write the
        // top and bottom strength lines instead of the SPT lines.
        SoilLayerTable.SoilResidualSu(1) = 5.0;
        Run_Echo();
        const std::string rpt = Report();
        EXPECT_EQ(WarningRegister.i_Warning_Count(354), c.warned ? 1 : 0) << c.bottom;
        EXPECT_EQ(Contains(rpt, "for using the p-y criteria for liquefied sand."), c.warned) << c.bottom;
        if (c.code == HYBRID_SAND) {
            // Residual strength 0 at the bottom but 5 at the top: the strength pair.
            EXPECT_TRUE(Contains(rpt, "   Residual Strength at top of layer "));
            EXPECT_FALSE(Contains(rpt, "SPT (N1)60-cs at top of layer"));
        }
    }
}

// An Epsilon-50 of 0 at the top only is enough for the default-value note, written after the
// bottom line. A subgrade k of 0 at the top with 100 at the bottom gives no note and prints both
// rows.
TEST_F(EchoSoil, NotesFollowTheirTests)
{
    Set_Valid_Lateral_Problem();
    Set_Layer(1, SOFT_CLAY, 0.0, 20.0, 110.0);
    SoilLayerTable.SoilE50(1) = 0.0;  // top 0, bottom 0.01: the note
    SoilLayerTable.SoilE50(2) = 0.01;
    Set_Layer(2, STIFF_CLAY_BW, 20.0, 60.0, 110.0);
    SoilLayerTable.SoilE50(3) = 0.005;
    SoilLayerTable.KLayerTop(2) = 0.0;  // k 0 at the top, 100 at the bottom: no note
    SoilLayerTable.KLayerBottom(2) = 100.0;
    Run_Echo();
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "=     0.010000\n\n   NOTE: Default values for Epsilon-50 will be computed for this layer.\n\n\n"
                              "Layer 2 is stiff clay with water-induced erosion"));
    EXPECT_FALSE(Contains(rpt, "Default values for subgrade k"));
    EXPECT_TRUE(Contains(rpt, "   Subgrade k at bottom of layer                       ="));
}

TEST_F(EchoSoil, UnitWeightChecksNameTheLayersOfTheExtremes)
{
    Set_Valid_Lateral_Problem();
    Set_Layer(1, SOFT_CLAY, 0.0, 20.0, 120.0);
    Set_Layer(2, SAND, 20.0, 40.0, 120.0);
    // Layer 2 bottom is row 4; layer 3 bottom, row 6 of the rock, is 160.
    SoilLayerTable.SoilGamma(4) = 20.0;  // the limit counts as outside
    Set_Layer(3, MASS_ROCK, 40.0, 60.0, 140.0);
    SoilLayerTable.SoilGamma(5) = 160.0;
    SoilLayerTable.i_HBRockType(5) = 35;
    Run_Echo();
    const std::string rpt = Report(), msg = Messages();
    // The soil minimum, 20 in layer 2, and the rock maximum, 160 in layer 3, each name their
    // layer. Layer 1, which holds 120 at top and bottom, is never named. The messages file words
    // the same limits with "or" instead of "to".
    EXPECT_TRUE(Contains(rpt, "Values entered for effective unit weights of soil were outside the limits of \n"
                              "20 pcf to 140 pcf.\n\n"
                              "The minimum input value, in layer   2, for effective unit weight = 20.00 pcf\n\n"
                              "This data may be erroneous. Please check your data.\n"));
    EXPECT_TRUE(Contains(rpt, "50 pcf to 150 pcf.\n\n"
                              "The maximum input value, in layer   3, for effective unit weight = 160.00 pcf\n\n"
                              "This data may be erroneous."));
    EXPECT_FALSE(Contains(rpt, "The maximum input value, in layer   1"));
    EXPECT_TRUE(Contains(msg, "**** Warning - Possible Input Data Error ****\n\n"
                              "Values entered for effective unit weights of soil were outside the limits of \n"
                              "20 pcf or 140 pcf.\n\n"));
    EXPECT_EQ(WarningRegister.i_Number_of_Warnings, 0);  // the checks only inform
}

// Two soft clay layers use only the Effective, Undrained and E50 columns, so the header line stops
// after E50.
TEST_F(EchoSoil, SummaryShowsOnlyTheColumnsTheLayersUse)
{
    Set_Valid_Lateral_Problem();
    Set_Layer(1, SOFT_CLAY, 0.0, 30.0, 110.0);
    Set_Layer(2, SOFT_CLAY, 30.0, 60.0, 110.0);
    Run_Echo();
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "\n" + std::string(24, ' ') + "Summary of Input Soil Properties\n"));
    const std::string l1 = Line_Starting(rpt, "Layer         Soil Type");
    EXPECT_EQ(l1, "Layer         Soil Type          Layer      Effective    Undrained       E50      ");
    // The search starts at the summary so that no earlier report line starting with "  2 " is
    // taken for the row.
    const std::string summary = rpt.substr(Position(rpt, "Summary of Input Soil Properties"));
    const std::string row = Line_Starting(summary, "  2 ");
    // The soil type name is split over two lines: "Soft" on the row and "Clay" on the line below.
    EXPECT_EQ(row.substr(0, 27), "  2            Soft        ");
    EXPECT_TRUE(Contains(rpt, "\n               Clay        "));
}

TEST_F(EchoSoil, NarrowReportHasNoSummary)
{
    Set_Valid_Lateral_Problem();
    AnalysisOptions.PrintNarrowReport = kTrue;
    Run_Echo();
    EXPECT_FALSE(Contains(Report(), "Summary of Input Soil Properties"));
}

// Curve 1 sits at depth 0, the top of the layer, and curve 2 at 60, its bottom.
TEST_F(EchoSoil, UserCurvesArePrintedPointByPoint)
{
    Set_Valid_Lateral_Problem();
    Set_Layer(1, USER_PY, 0.0, 60.0, 110.0);
    UserPYCurves.XUserPYCurve(1) = 0.0;
    UserPYCurves.XUserPYCurve(2) = 60.0;
    UserPYCurves.i_Num_UserPY_Points(1) = 2;
    UserPYCurves.UserPYDeflection(1, 2) = 1.0;
    UserPYCurves.UserPYResistance(1, 2) = 100.0;
    // A curve with zero points still writes its heading and dashes, followed at once by the blank
    // lines.
    UserPYCurves.i_Num_UserPY_Points(2) = 0;
    Run_Echo();
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "\n\nUser-specified p-y curve at top of layer 1 at depth = 0.0000 ft\n\n"
                              "Point                y                     p     \n"
                              " No.              inches                lb/inch  \n"
                              "-----          ------------          ------------\n"
                              "  1"));
    EXPECT_TRUE(Contains(rpt, "User-specified p-y curve at bottom of layer 1 at depth = 60.0000 ft\n\n"
                              "Point                y                     p     \n"
                              " No.              inches                lb/inch  \n"
                              "-----          ------------          ------------\n\n\n"));
}

// A diameter of 0.6 m prints as 600.00 in the millimetre column of the table but in metres on the
// section's own line; the shear line ends in kN.
TEST_F(EchoSections, SIDiametersAreMillimetresInTheTableAndMetresInTheSectionLines)
{
    Set_Valid_Lateral_Problem();
    Use_Units(2);
    PilePropertyPoints.BPileProp(1) = 0.6;
    PilePropertyPoints.BPileProp(2) = 0.6;
    PileSectionRecords(1).rd_SectionDiameter = 0.6;
    PileSectionRecords(1).rd_ShearCapacityTop = -5.0;
    Set_Layer(1, SOFT_CLAY, 0.0, 60.0, 18.0);
    Run_Echo();
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "               meters         millimeters \n"));
    EXPECT_TRUE(Contains(rpt, "\n  1             0.000            600.00\n"));
    const std::string d = Line_Starting(rpt, "   Shaft Diameter");
    EXPECT_EQ(d.substr(d.size() - 2), " m");
    const std::string v = Line_Starting(rpt, "   Shear capacity of section");
    EXPECT_EQ(v.substr(v.size() - 3), " kN");
    EXPECT_FALSE(Contains(v, "-"));  // a negative capacity is shown as 0
}

TEST_F(EchoSections, SectionTypesWriteTheirOwnLines)
{
    Set_Valid_Lateral_Problem();
    i_NumSections = 4;
    PilePropertyPoints.i_NumPileProps = 8;
    for (int i = 1; i <= 8; ++i) {
        // The eight points pair up into four sections of 12.5 each: i = 1..8 gives 0, 12.5, 12.5,
        // 25, 25, 37.5, 37.5, 50, so each section's bottom shares a depth with the next section's
        // top.
        PilePropertyPoints.XPileProp(i) = 50.0 * ((i - 1) / 2 + (i % 2 == 0)) / 4.0;
        PilePropertyPoints.BPileProp(i) = 24.0;
    }
    // Type 0 writes "rectangular concrete pile", type 3 with core type 5 writes no type line, type
    // 11 with shape 6 writes the pole lines, and type 12 writes "elastic pile with a specified
    // moment capacity".
    PileSectionRecords(1).i_SectionType = 0;
    PileSectionRecords(2).i_SectionType = 3;
    PileSectionRecords(2).i_CoreType = 5;  // no type line
    PileSectionRecords(3).i_SectionType = 11;
    PileSectionRecords(3).i_ElasticShape = 6;  // embedded pole
    PileSectionRecords(3).rd_ElasticE = 4.0e6;
    PileSectionRecords(3).rd_ElasticInertiaTop = 100.0;
    PileSectionRecords(4).i_SectionType = 12;
    PileSectionRecords(4).i_ElasticShape = 0;
    PileSectionRecords(4).rd_ShearCapacityBottom = 50.0;
    Run_Echo();
    const std::string rpt = Report();
    EXPECT_TRUE(Contains(rpt, "Pile Section No. 1:\n\n   Section 1 is a rectangular concrete pile\n"
                              "   Length of section "));
    EXPECT_TRUE(Contains(rpt, "Pile Section No. 2:\n\n   Length of section"));
    EXPECT_TRUE(Contains(rpt, "   Section Diameter"));
    const std::string ei = Line_Starting(rpt, "   Computed EI at top of section");
    // E = 4.0e6 times I = 100 is 4.0e8, which the line may print either with an E+09 exponent or
    // in full.
    EXPECT_TRUE(Contains(ei, "E+09 lbs-in^2") || Contains(ei, "400000000")) << ei;
    EXPECT_TRUE(Contains(Line_Starting(rpt, "   Elastic modulus of pole"), "lbs/in^2"));
    EXPECT_TRUE(Contains(rpt, "   Section 4 is an elastic pile with a specified moment capacity\n"
                              "   Shear Capacity at top of section"));
    const std::string bottom = Line_Starting(rpt, "   Shear Capacity at bottom of section");
    // The bottom capacity line is expected not to show the 50 set on the record.
    EXPECT_FALSE(Contains(bottom, "50")) << bottom;
}

// The limits of plausible unit weights (20 and 140 pcf for soil, 50 and 150
// pcf for rock) are the same in SI: a unit weight a billionth inside a limit
// passes and one a billionth outside it is reported, in both unit systems.
TEST_F(EchoSoil, UnitWeightLimitsAreTheSameInBothUnitSystems)
{
    // One pcf is about 0.15709 kN/m3, so the soil limit of 20 pcf is about 3.142 kN/m3.
    const double pcf = 4.4482216152605e-3 / (0.3048 * 0.3048 * 0.3048);   // kN/m3 per pcf, exact
    // rock chooses which layer carries the tested value, and low marks a lower limit, for which
    // the value below is the outside one.
    struct Limit { bool rock; double limit; bool low; } limits[] = {
        {false, 20.0, true}, {false, 140.0, false}, {true, 50.0, true}, {true, 150.0, false}};
    for (const Limit& l : limits) {
        for (int side : {-1, 1}) {
            const bool outside = l.low ? side < 0 : side > 0;
            for (int units : {1, 2}) {
                SCOPED_TRACE(std::to_string(l.limit) + (side < 0 ? " pcf, below, units " : " pcf, above, units ")
                             + std::to_string(units));
                // For example, 140 pcf above gives 140 × (1 + 1e-9) = 140.00000014 in US units,
                // and the same factor times the conversion in SI.
                const double value = l.limit * (1.0 + side * 1.0e-9) * (units == 2 ? pcf : 1.0);
                const double clay = 110.0 * (units == 2 ? pcf : 1.0);
                TearDown();
                SetUp();
                Use_Units(units);
                Set_Valid_Lateral_Problem();
                // The layer that is not under test gets an in-range value: clay 110 pcf while rock
                // is tested, rock 130 pcf while soil is tested. This way only the tested value can
                // trigger the block.
                Set_Layer(1, SOFT_CLAY, 0.0, 20.0, l.rock ? clay : value);
                Set_Layer(2, WEAK_ROCK, 20.0, 60.0, l.rock ? value : 130.0 * (units == 2 ? pcf : 1.0));
                // Rows 3 and 4 are the top and bottom of layer 2, the weak rock, and get a value
                // per unit system.
                for (int r = 3; r <= 4; ++r) SoilLayerTable.SoilCu(r) = units == 2 ? 2000.0 : 300.0;
                Run_Echo();
                EXPECT_EQ(Contains(Report(), "were outside the limits of"), outside);
            }
        }
    }
}
