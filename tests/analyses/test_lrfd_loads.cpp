// LRFD load preparation: totals by load type, factored loads of each
// combination against hand sums of factor times load, the batter transform,
// the distinct thrust levels with each combination's index, and the echo.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LRFD_Test_Support.h"
#include "analyses/Special_Analyses.h"

using namespace quirn;
using namespace lrfd_test;

namespace {

class LRFDLoads : public LRFDTest {
protected:
    void Group(int g, int type, double h, double m, double v)
    {
        LRFDInput.i_LRFDLoadType(g) = type;
        LRFDInput.LRFDGroupHorizontal(g) = h;
        LRFDInput.LRFDGroupMoment(g) = m;
        LRFDInput.LRFDGroupVertical(g) = v;
        if (g > LRFDInput.i_Number_of_LRFD_Loads) LRFDInput.i_Number_of_LRFD_Loads = g;
    }
    // Combination i with factors of load types 1..13 given as pairs (t, f).
    void Combination(int i, std::initializer_list<std::pair<int, double>> factors, double phi_f, double phi_v,
                     const char* name)
    {
        for (auto& tf : factors) LRFDInput.LRFDLoadFactor(tf.first, i) = tf.second;
        LRFDInput.LRFDPhiFlexure(i) = phi_f;
        LRFDInput.LRFDPhiShear(i) = phi_v;
        LRFDInput.LRFDCombinationName(i) = name;
        if (i > LRFDInput.i_Number_of_LRFD_Combinations) LRFDInput.i_Number_of_LRFD_Combinations = i;
    }
    // Dead, live and wind groups, a second dead-load group and a group of an
    // unknown type; four combinations, the last two alike.
    void Set_Problem()
    {
        Group(1, 1, 1000.0, 20000.0, 50000.0);
        Group(2, 2, 400.0, 5000.0, 10000.0);
        Group(3, 5, 600.0, 0.0, 0.0);
        Group(4, 1, 200.0, 0.0, 10000.0);
        Group(5, 14, 99999.0, 99999.0, 99999.0);
        Combination(1, {{1, 1.25}, {2, 1.75}}, 0.9, 0.75, "Strength I");
        Combination(2, {{2, 1.75}, {5, -0.5}}, 0.7, 0.75, "Live and reversed wind");
        Combination(3, {{1, 1.5}}, 0.9, 0.9, "Dead only");
        Combination(4, {{1, 1.5}}, 0.9, 0.9, "Dead only again");
    }
};

TEST_F(LRFDLoads, TotalsByLoadTypeAndFactoredLoadsMatchHandSums)
{
    Set_Problem();
    Compute_LRFD_Loads();
    const LRFDLoadTypeTotals_Block& T = LRFDLoadTypeTotals;
    EXPECT_DOUBLE_EQ(T.LRFDTotalHorizontal(1), 1200.0);
    EXPECT_DOUBLE_EQ(T.LRFDTotalMoment(1), 20000.0);
    EXPECT_DOUBLE_EQ(T.LRFDTotalVertical(1), 60000.0);
    EXPECT_EQ(T.i_LRFDTotalCount(1), 2);
    EXPECT_EQ(T.i_LRFDTotalCount(5), 1);
    // The group of an unknown type enters no total.
    double all = 0.0;
    for (int t = 1; t <= 100; ++t) all += T.LRFDTotalHorizontal(t);
    EXPECT_DOUBLE_EQ(all, 1200.0 + 400.0 + 600.0);

    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    // 1.25 DL + 1.75 LL
    EXPECT_DOUBLE_EQ(L.LRFDFactoredShear(1), 1.25 * 1200.0 + 1.75 * 400.0);
    EXPECT_DOUBLE_EQ(L.LRFDFactoredMoment(1), 1.25 * 20000.0 + 1.75 * 5000.0);
    EXPECT_DOUBLE_EQ(L.LRFDFactoredAxial(1), 1.25 * 60000.0 + 1.75 * 10000.0);
    // A negative factor still enters the sums.
    EXPECT_DOUBLE_EQ(L.LRFDFactoredShear(2), 1.75 * 400.0 - 0.5 * 600.0);
    EXPECT_DOUBLE_EQ(L.LRFDFactoredMoment(2), 1.75 * 5000.0);
    EXPECT_DOUBLE_EQ(L.LRFDFactoredAxial(2), 1.75 * 10000.0);
    EXPECT_DOUBLE_EQ(L.LRFDFactoredAxial(3), 90000.0);
}

TEST_F(LRFDLoads, ThrustLevelsAreSortedDistinctAndIndexed)
{
    Set_Problem();
    AxialThrustTable.i_Number_of_Thrusts = 5;  // the reader's table from the unfactored loads
    Compute_LRFD_Loads();
    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    // Thrusts P / phi_f in lbs: 92500 / 0.9, 17500 / 0.7 = 25000, 90000 / 0.9 = 100000 twice.
    ASSERT_EQ(L.i_Number_of_LRFD_Thrusts, 3);
    EXPECT_DOUBLE_EQ(L.LRFDAxialThrust(1), 25.0);  // kips
    EXPECT_DOUBLE_EQ(L.LRFDAxialThrust(2), 100.0);
    EXPECT_DOUBLE_EQ(L.LRFDAxialThrust(3), 92500.0 / 0.9 / 1000.0);
    EXPECT_EQ(L.i_LRFD_Thrust_Index(1), 3);
    EXPECT_EQ(L.i_LRFD_Thrust_Index(2), 1);
    EXPECT_EQ(L.i_LRFD_Thrust_Index(3), 2);
    EXPECT_EQ(L.i_LRFD_Thrust_Index(4), 2);
    EXPECT_EQ(AxialThrustTable.i_Number_of_Thrusts, 3);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(AxialThrustTable.AxialThrust(k), L.LRFDAxialThrust(k));

    // The echo lists the levels in lbs.
    const std::vector<std::string> lines = Report_Lines();
    const int head = Find_Line(lines, "Number of Unique Axial Thrust Values = 3");
    ASSERT_GE(head, 0);
    EXPECT_EQ(lines[head + 4], "   1       25000.000");
    EXPECT_EQ(lines[head + 5], "   2      100000.000");
    EXPECT_EQ(lines[head + 6], "   3      102777.778");
}

TEST_F(LRFDLoads, SIThrustLevelsStayInKilonewtons)
{
    AnalysisControl.IUNITS = 2;
    Group(1, 1, 10.0, 5.0, 450.0);
    Combination(1, {{1, 1.0}}, 0.9, 0.9, "Service");
    Compute_LRFD_Loads();
    ASSERT_EQ(LRFDFactoredLoads.i_Number_of_LRFD_Thrusts, 1);
    EXPECT_DOUBLE_EQ(LRFDFactoredLoads.LRFDAxialThrust(1), 500.0);
    EXPECT_EQ(LRFDFactoredLoads.i_LRFD_Thrust_Index(1), 1);
    const std::string rpt = Report_Text();
    EXPECT_TRUE(Contains(rpt, "Factored Moment           =                     5.00 kN-m\n"));
    EXPECT_TRUE(Contains(rpt, "      Type              kN           kN-M           kN           Loads   \n"));
}

TEST_F(LRFDLoads, BatterTurnsHorizontalAndVerticalLoadsIntoShearAndAxialForce)
{
    const double batter = 10.0 * 3.141592653589793 / 180.0;
    PYCurveState.PileBatter = batter;
    Group(1, 1, 1000.0, 3000.0, 50000.0);
    Combination(1, {{1, 1.0}}, 0.9, 0.9, "Battered");
    Compute_LRFD_Loads();
    const double shear = 1000.0 * std::cos(batter) + 50000.0 * std::sin(batter);
    const double axial = -1000.0 * std::sin(batter) + 50000.0 * std::cos(batter);
    EXPECT_NEAR(LRFDFactoredLoads.LRFDFactoredShear(1), shear, 1e-9);
    EXPECT_NEAR(LRFDFactoredLoads.LRFDFactoredAxial(1), axial, 1e-9);
    EXPECT_DOUBLE_EQ(LRFDFactoredLoads.LRFDFactoredMoment(1), 3000.0);
    // The thrust level comes from the transformed axial force.
    EXPECT_NEAR(LRFDFactoredLoads.LRFDAxialThrust(1), axial / 0.9 / 1000.0, 1e-12);

    const std::vector<std::string> lines = Report_Lines();
    EXPECT_GE(Find_Line(lines, "Factored Loads Transformed for Pile Batter by Load Combination:"), 0);
    EXPECT_GE(Find_Line(lines, "Pile PileBatter =  10.000 degrees"), 0);
    EXPECT_GE(Find_Line(lines, "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736"), 0);
    EXPECT_GE(Find_Line(lines, "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848"), 0);
    const int row = Find_Line(lines, "        1       ", Find_Line(lines, "  Combination         Shear Force"));
    ASSERT_GE(row, 0);
    // The name follows the last value directly.
    EXPECT_EQ(Trim_Right(lines[row]).substr(73), "Battered");
}

TEST_F(LRFDLoads, NoBatterNoTransform)
{
    PYCurveState.PileBatter = 0.9e-6;
    Group(1, 1, 1000.0, 0.0, 50000.0);
    Combination(1, {{1, 1.0}}, 0.9, 0.9, "Plumb");
    Compute_LRFD_Loads();
    EXPECT_DOUBLE_EQ(LRFDFactoredLoads.LRFDFactoredShear(1), 1000.0);
    EXPECT_DOUBLE_EQ(LRFDFactoredLoads.LRFDFactoredAxial(1), 50000.0);
    EXPECT_FALSE(Contains(Report_Text(), "Transformed for Pile Batter"));
}

TEST_F(LRFDLoads, EchoOfGroupsTotalsFactorsAndFactoredLoads)
{
    Set_Problem();
    Compute_LRFD_Loads();
    const std::vector<std::string> lines = Report_Lines();

    // Groups: a group of an unknown type has no type text.
    EXPECT_GE(Find_Line(lines, "   1    Dead Load   (DL)       1000.00      20000.00      50000.00        0"), 0);
    EXPECT_GE(Find_Line(lines, "   5" + std::string(4, ' ') + "      99999.00      99999.00      99999.00        0"), 0);
    // Totals by type: two dead-load groups summed.
    EXPECT_GE(Find_Line(lines, "Dead Loads   (DL)       1200.00      20000.00      60000.00         2"), 0);
    EXPECT_GE(Find_Line(lines, "Special      (Sp)          0.00          0.00          0.00         0"), 0);

    // Factor summary: zero and negative factors shown as dashes.
    const int f2 = Find_Line(lines, "  2 ", Find_Line(lines, "Summary of Load and Resistance Factors:"));
    ASSERT_GE(f2, 0);
    EXPECT_EQ(lines[f2].substr(0, 4 + 5 * 7), "  2     --    1.75    --     --     -- ");
    EXPECT_EQ(Trim_Right(lines[f2].substr(4 + 13 * 7)), "   0.70   0.75   Live and reversed wind");
    EXPECT_EQ(lines[f2].size(), 4u + 15 * 7 + 3 + 256);  // the name in its full length

    // Per-combination detail: the first term of a combination without dead
    // load begins with " +"; a negative factor is not printed.
    EXPECT_GE(Find_Line(lines, "Factored Load =  1.25*DL + 1.75*LL "), 0);
    EXPECT_GE(Find_Line(lines, "Factored Load =  + 1.75*LL "), 0);
    const int c2 = Find_Line(lines, "Factored Load Combination No. 2");
    ASSERT_GE(c2, 0);
    EXPECT_EQ(lines[c2 + 5], "Structural Resistance Factor for Flexure = 0.700");
    EXPECT_EQ(lines[c2 + 6], "Structural Resistance Factor for Shear   = 0.750");
    EXPECT_EQ(lines[c2 + 8], "Factored Load =  + 1.75*LL ");
    EXPECT_EQ(lines[c2 + 10], "Factored Horizontal Force =                   400.00 lbs");
    EXPECT_EQ(lines[c2 + 11], "Factored Vertical Force   =                 17500.00 lbs");
    EXPECT_EQ(lines[c2 + 12], "Factored Moment           =                  8750.00 in-lbs");

    // Totals of factored loads, wide: with the name.
    const int t1 = Find_Line(lines, "        1       ", Find_Line(lines, "Totals of Factored Loads by Load Combination:"));
    ASSERT_GE(t1, 0);
    EXPECT_EQ(Trim_Right(lines[t1]),
              "        1                   2200.00           33750.00           92500.00   Strength I");
}

TEST_F(LRFDLoads, NarrowReportLeavesOutTheFactorSummaryAndTheNames)
{
    Set_Problem();
    AnalysisOptions.PrintNarrowReport = kTrue;
    Compute_LRFD_Loads();
    const std::vector<std::string> lines = Report_Lines();
    EXPECT_LT(Find_Line(lines, "Summary of Load and Resistance Factors:"), 0);
    const int t1 = Find_Line(lines, "        1       ", Find_Line(lines, "Totals of Factored Loads by Load Combination:"));
    ASSERT_GE(t1, 0);
    EXPECT_EQ(lines[t1], "        1                   2200.00           33750.00           92500.00");
    EXPECT_GE(Find_Line(lines, "   Combination       Horiz. Force          Moment           Vert. Force  "), 0);
    // The per-combination detail stays.
    EXPECT_GE(Find_Line(lines, "Factored Load Combination No. 4"), 0);
}

TEST_F(LRFDLoads, EveryCallStartsFromClearedTotals)
{
    Set_Problem();
    Compute_LRFD_Loads();
    Compute_LRFD_Loads();
    EXPECT_DOUBLE_EQ(LRFDLoadTypeTotals.LRFDTotalHorizontal(1), 1200.0);
    EXPECT_EQ(LRFDLoadTypeTotals.i_LRFDTotalCount(1), 2);
    EXPECT_DOUBLE_EQ(LRFDFactoredLoads.LRFDFactoredShear(1), 2200.0);
}

} // namespace

namespace {

TEST_F(LRFDLoads, ThrustThatIsNotANumberStillGetsALevelIndex)
{
    // A flexure factor of zero never comes from the reader (it stores 0.75);
    // set by hand it makes the thrust of a zero axial force undefined, which
    // must neither break the sort nor leave an index outside the table.
    Group(1, 1, 100.0, 0.0, 0.0);
    Group(2, 2, 0.0, 0.0, 1000.0);
    Combination(1, {{2, 1.0}}, 0.9, 0.9, "Axial");
    Combination(2, {{1, 1.0}}, 0.0, 0.9, "Lateral, no factor");
    Combination(3, {{2, 2.0}}, 0.9, 0.9, "Twice axial");
    Compute_LRFD_Loads();
    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    ASSERT_EQ(L.i_Number_of_LRFD_Thrusts, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_GE(L.i_LRFD_Thrust_Index(i), 1);
        EXPECT_LE(L.i_LRFD_Thrust_Index(i), 3);
    }
    EXPECT_NEAR(L.LRFDAxialThrust(L.i_LRFD_Thrust_Index(1)), 1000.0 / 0.9 / 1000.0, 1e-12);
    EXPECT_NEAR(L.LRFDAxialThrust(L.i_LRFD_Thrust_Index(3)), 2000.0 / 0.9 / 1000.0, 1e-12);
    EXPECT_LT(L.i_LRFD_Thrust_Index(1), L.i_LRFD_Thrust_Index(3));
}

} // namespace
