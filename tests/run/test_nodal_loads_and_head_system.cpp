// Nodal distributed loads and soil movements from depth profiles (a load
// profile running past the tip loads the pile down to the tip only), the
// LRFD nodal load tables, and the small dense solver of the pile-head system.
#include <gtest/gtest.h>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"

#include <cmath>
#include <limits>
#include <string>

#include "Pile_Test_Setup.h"
#include "../e2e/Run_In_Child.h"
#include "data/LRFDInput.h"
#include "data/LRFDNodalLoads.h"
#include "data/UnitLabels.h"
#include "run/Load_Case_Loop.h"
#include "run/Nodal_Loads.h"
#include "run/Pile_Solution.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// Profile 0 of the given points (depth, load per unit length), switched on.
void Set_Load_Profile(std::initializer_list<std::pair<double, double>> pts)
{
    AnalysisOptions.b_UseDistributedLoadingONE = kTrue;  // "UseDistributedLoading ONE"
    int k = 0;
    for (const auto& pt : pts) {
        ++k;
        DistributedLoadProfiles.DistLoadDepth(k, 0) = pt.first;
        DistributedLoadProfiles.DistLoadValue(k, 0) = pt.second;
    }
    DistributedLoadProfiles.i_DistLoadPoints(0) = k;
}

// A 100-in pile with nodes every 10 in and profile 0 of the given points.
void Set_Profile(std::initializer_list<std::pair<double, double>> pts)
{
    Elastic_Pile p;
    p.length = 100.0;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    Set_Load_Profile(pts);
}

double Load_At(double x)
{
    int prof = 0;
    return fn_Distributed_Load_at_Depth_X(x, prof);
}

} // namespace

class NodalLoads : public Pile_Units {};

TEST_F(NodalLoads, ProfileAveragedOverTheTributaryLength)
{
    // Uniform over the whole pile: q at every node, head and tip included.
    Set_Profile({{0.0, 5.0}, {100.0, 5.0}});
    for (double x : {0.0, 10.0, 50.0, 100.0}) EXPECT_NEAR(Load_At(x), 5.0, 1e-12) << x;
    // Uniform down to an interior node: half the load at that node, none below.
    Set_Profile({{0.0, 5.0}, {40.0, 5.0}});
    EXPECT_NEAR(Load_At(30.0), 5.0, 1e-12);
    EXPECT_NEAR(Load_At(40.0), 2.5, 1e-12);
    EXPECT_EQ(Load_At(50.0), 0.0);
    // A step at 42 (8 above, 2 below): node 40 averages 8 over 7 in and 2 over 3 in.
    Set_Profile({{0.0, 8.0}, {42.0, 8.0}, {42.0, 2.0}, {100.0, 2.0}});
    EXPECT_NEAR(Load_At(40.0), (8.0 * 7.0 + 2.0 * 3.0) / 10.0, 1e-12);
    // A profile starting exactly at the end of a node's interval gives it nothing.
    Set_Profile({{45.0, 5.0}, {100.0, 5.0}});
    EXPECT_EQ(Load_At(40.0), 0.0);
    EXPECT_NEAR(Load_At(50.0), 5.0, 1e-12);
}

// A distributed load whose profile runs on past the pile tip loads the pile
// only down to the tip. A 1200 in pile with nodes every 12 in: w(z) = 10 +
// 0.01 z lb/in from the head down to 2400 in (twice the pile length), or to
// 3 in past the tip (inside the tip's own half spacing, were it not cut at
// the tip).
TEST_F(NodalLoads, ProfilePastTheTipLoadsTheTipNodeOverTheHalfSpacingAboveTheTip)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    const double L = p.length, h = L / p.increments;
    auto w = [](double z) { return 10.0 + 0.01 * z; };
    for (double end : {2.0 * L, L + 3.0}) {
        SCOPED_TRACE(end);
        Set_Load_Profile({{0.0, w(0.0)}, {end, w(end)}});
        // The mean of a straight line over [L - h/2, L] is its value at L - h/4.
        EXPECT_NEAR(Load_At(L), w(L - 0.25 * h), 1e-12 * w(L));
        EXPECT_NEAR(Load_At(L - h), w(L - h), 1e-12 * w(L));
        EXPECT_NEAR(Load_At(0.0), w(0.25 * h), 1e-12 * w(L));
    }
}

// The same pile under a head shear of 10,000 lb and a uniform 20 lb/in from
// the head to 2400 in: the nodal loads over their tributary lengths add up
// to 20 lb/in times the 1200 in of pile (24,000 lb), and the soil reactions
// of the converged solution balance that and the head shear.
TEST_F(NodalLoads, PileUnderAProfilePastTheTipCarriesTheLoadOfItsOwnLengthOnly)
{
    Elastic_Pile p;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    Set_Load_Profile({{0.0, 20.0}, {2.0 * p.length, 20.0}});
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const double h = PileSolutionScalars.rd_Increment_Length;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    double sum_p = 0.0, sum_w = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double trib = (i == 1 || i == N) ? h / 2.0 : h;
        sum_p += PileNodeArrays.P_Node(i) * trib;
        sum_w += PileNodeArrays.W_Node(i) * trib;
    }
    const double applied = 20.0 * p.length;
    EXPECT_NEAR(sum_w, applied, 1e-9 * applied);
    // Head shear + loads + soil reactions = 0; the statics of a converged
    // solution hold far closer than the tip node's half spacing of load
    // (120 lb, 0.35 % of the total).
    EXPECT_NEAR(10000.0 + applied + sum_p, 0.0, 1e-5 * (10000.0 + applied));
}

namespace {

// The soil movement at the 11 nodes of a pile of 100 length units (len: 1
// for inches, 0.0254 for meters) with nodes every 10 units, from profile 3
// of the three points d (depths) and m (movements).
void Soil_Movement_At_Nodes(int units, double len, const double (&d)[3], const double (&m)[3])
{
    Elastic_Pile p;
    p.length = 100.0 * len;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    AnalysisControl.IUNITS = units;
    SoilMovementProfiles.i_SoilMovementPoints(3) = 3;
    for (int k = 1; k <= 3; ++k) {
        SoilMovementProfiles.SoilMovementDepth(k, 3) = d[k - 1];
        SoilMovementProfiles.SoilMovementValue(k, 3) = m[k - 1];
    }
    for (int i = 1; i <= 11; ++i) PileNodeArrays.X_Node(i) = 10.0 * len * (i - 1);
    int n = 11, prof = 3;
    Compute_Soil_Movement_at_Nodes(n, prof);
}

} // namespace

TEST_F(NodalLoads, SoilMovementInterpolatedInsideItsProfileOnly)
{
    Soil_Movement_At_Nodes(1, 1.0, {20.0, 20.000001, 60.0}, {1.0, 3.0, 0.0});
    EXPECT_EQ(PileNodeArrays.Ysoil_Node(2), 0.0);    // 10 in: above the profile
    EXPECT_EQ(PileNodeArrays.Ysoil_Node(3), 2.0);    // 20 in: two points closer than 1e-5, their mean
    EXPECT_NEAR(PileNodeArrays.Ysoil_Node(5), 1.5, 1e-5);  // 40 in
    EXPECT_EQ(PileNodeArrays.Ysoil_Node(7), 0.0);    // 60 in: the last point's movement
    EXPECT_EQ(PileNodeArrays.Ysoil_Node(8), 0.0);    // below the profile
}

// Two profile points closer than 1e-5 in (2.54e-7 m) are a step, in both
// unit systems: points 2.54e-8 m apart are one, and a node on them takes
// their mean; points 1e-6 m apart (3.9e-5 in) are not, and a node on the
// first takes its movement.
TEST_F(NodalLoads, SoilMovementStepIsTheSameLengthInBothUnitSystems)
{
    Soil_Movement_At_Nodes(2, 0.0254, {0.508, 0.508 + 2.54e-8, 1.524}, {0.0254, 0.0762, 0.0});
    EXPECT_NEAR(PileNodeArrays.Ysoil_Node(3), 0.0508, 1e-15);
    Soil_Movement_At_Nodes(2, 0.0254, {0.508, 0.508001, 1.524}, {0.0254, 0.0762, 0.0});
    EXPECT_EQ(PileNodeArrays.Ysoil_Node(3), 0.0254);
}

// Nodes computed as (i - 1) h that lie on profile points a few units in the
// last place off them: 15 x 0.12 = 1.7999999999999998 below the first point
// at 1.8, 3 x 0.1 = 0.30000000000000004 beyond the last point at 0.3. Both
// take the point's movement.
TEST_F(NodalLoads, SoilMovementAtProfilePointsComputedWithRoundOff)
{
    struct Case {
        double length;
        int increments;
        double d[3], m[3];
        int node;          // the node on a profile point
        int point;         // that point
        double expected;   // its movement
    };
    const Case cases[] = {
        {12.0, 100, {1.8, 3.6, 6.0}, {2.0, 1.0, 0.5}, 16, 1, 2.0},    // on the first point
        {12.0, 100, {1.8, 3.6, 6.0}, {2.0, 1.0, 0.5}, 31, 2, 1.0},    // on an inner point
        {10.0, 100, {0.1, 0.2, 0.3}, {1.0, 0.8, 0.5}, 4, 3, 0.5},     // on the last point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("node " + std::to_string(c.node));
        Elastic_Pile p;
        p.length = c.length;
        p.increments = c.increments;
        Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
        SoilMovementProfiles.i_SoilMovementPoints(0) = 3;
        for (int k = 1; k <= 3; ++k) {
            SoilMovementProfiles.SoilMovementDepth(k, 0) = c.d[k - 1];
            SoilMovementProfiles.SoilMovementValue(k, 0) = c.m[k - 1];
        }
        const double h = c.length / c.increments;
        int n = c.increments + 1, prof = 0;
        for (int i = 1; i <= n; ++i) PileNodeArrays.X_Node(i) = (i - 1) * h;
        ASSERT_NE(PileNodeArrays.X_Node(c.node), c.d[c.point - 1]);
        Compute_Soil_Movement_at_Nodes(n, prof);
        EXPECT_NEAR(PileNodeArrays.Ysoil_Node(c.node), c.expected, 1e-12);
        EXPECT_EQ(PileNodeArrays.Ysoil_Node(c.node == 4 ? 5 : 15), 0.0);   // off the profile
    }
}

TEST_F(NodalLoads, LRFDGroupsOfOneTypeAddAndFactorsWeighTheTypes)
{
    Elastic_Pile p;
    p.length = 100.0;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    for (int i = 1; i <= 11; ++i) PileNodeArrays.X_Node(i) = 10.0 * (i - 1);
    LRFDInput = LRFDInput_Block{};
    LRFDInput.i_Number_of_LRFD_Loads = 3;
    const int type[3] = {1, 1, 2};
    const double q[3] = {2.0, 3.0, 10.0};
    for (int g = 1; g <= 3; ++g) {
        LRFDInput.i_LRFDLoadType(g) = type[g - 1];
        LRFDInput.i_LRFDDistPoints(g) = 2;
        LRFDInput.LRFDDistDepth(1, g) = 0.0;
        LRFDInput.LRFDDistDepth(2, g) = 100.0;
        LRFDInput.LRFDDistValue(1, g) = LRFDInput.LRFDDistValue(2, g) = q[g - 1];
    }
    LRFDInput.LRFDLoadFactor(1, 1) = 1.25;
    LRFDInput.LRFDLoadFactor(2, 1) = 1.75;
    Compute_LRFD_Distributed_Loads();
    for (int i : {1, 6, 11}) {
        EXPECT_NEAR(LRFDNodalLoads.LRFDNodalDistLoad(i, 1), 5.0, 1e-12) << i;
        EXPECT_NEAR(LRFDNodalLoads.LRFDNodalDistLoad(i, 2), 10.0, 1e-12) << i;
        int c = 1, ii = i;
        EXPECT_NEAR(fn_LRFD_Load_at_Node(ii, c), 1.25 * 5.0 + 1.75 * 10.0, 1e-12);
    }
    EXPECT_EQ(LRFDNodalLoads.LRFDLoadTypeName(1).trimmed(), "Dead Loads");
    EXPECT_EQ(LRFDNodalLoads.LRFDLoadTypeName(13).trimmed(), "Special Loads");
    const std::string rpt = Text(UNIT_REPORT);
    EXPECT_NE(rpt.find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"), std::string::npos);
    EXPECT_NE(rpt.find("Sums of Distributed Lateral Load Per Unit Length due to Live Loads"), std::string::npos);
    EXPECT_EQ(rpt.find("due to Earthquake Loads"), std::string::npos);
}

class HeadSystem : public Pile_Units {};

TEST_F(HeadSystem, SolvesARegularSystemAndRefusesASingularOne)
{
    RunState = RunState_Block{};
    // Column-stored: a[column][row].
    double a[5][5] = {{4, 1, 0, 0, 0}, {1, 4, 1, 0, 0}, {0, 1, 4, 1, 0}, {0, 0, 1, 4, 0}, {0, 0, 0, 0, 0}};
    double x[5] = {0, 0, 0, 0, 0};
    // Right-hand side of the solution (1, 2, 3, 4).
    double r[5] = {4 + 2, 1 + 8 + 3, 2 + 12 + 4, 3 + 16, 0};
    int n = 4;
    Solve_Gauss_Elimination(a, r, x, n);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(x[i], i + 1.0, 1e-12);

    // Two equal rows: the second pivot vanishes to round-off.
    double s[5][5] = {{1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 0}};
    double rs[5] = {1, 1, 1, 1, 0};
    Solve_Gauss_Elimination(s, rs, x, n);
    EXPECT_EQ(RunState.i_Error_Code, 211);
    std::string rpt = Text(UNIT_REPORT), msg = Text(UNIT_RUNMSG);
    EXPECT_NE(rpt.find("Problem:  Solution failed due to small pivot value in Gauss solver."), std::string::npos);
    EXPECT_NE(rpt.find("          Node number = 2"), std::string::npos);
    EXPECT_NE(rpt.find("[A] matrix "), std::string::npos);
    EXPECT_NE(msg.find("Problem:  Solution failed due to small pivot value."), std::string::npos);
}

// A head system with an entry that is not a finite number (the head rows
// divide by the bending stiffness at the head) has no solution: its unknowns
// are not numbers, for the load-case loop to report, and it is not taken for
// a small pivot.
TEST_F(HeadSystem, SystemWithANonFiniteEntryHasNoSolutionAndNoPivotError)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int entry = 0; entry < 3; ++entry) {
        RunState = RunState_Block{};
        double a[5][5] = {{1, 1, 0, 0, 0}, {-2, 1, 1, 0, 0}, {0, 0, 1, 1, 0}, {2, 0, 0, 1, 0}, {-1, 0, 0, 0, 1}};
        double r[5] = {1, 2, 3, 4, 5};
        double x[5] = {0, 0, 0, 0, 0};
        if (entry == 0) a[1][0] = inf;   // 2 - G/R1 with R1 = 0
        if (entry == 1) r[0] = -inf;     // 2 h^3 V / R1
        if (entry == 2) r[3] = nan;      // M h^2 / R1 with M = 0
        int n = 5;
        Solve_Gauss_Elimination(a, r, x, n);
        EXPECT_EQ(RunState.i_Error_Code, 0) << entry;
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(std::isnan(x[i])) << entry << " " << i;
    }
    EXPECT_FALSE(Contains(Text(UNIT_REPORT), "Runtime Error No. 11"));
}

// A small pivot met after an entry overflowed while the system was reduced:
// the listing cannot write that entry as a number and fills its field with
// asterisks (so does it for a solution that a system without one left), with
// a line that says so; no infinite or not-a-number value is printed.
TEST_F(HeadSystem, ListingAfterAnOverflowShowsNoNonFiniteValue)
{
    RunState = RunState_Block{};
    // Rows (1e287, 0, 1e300), (1e300, 0, 1e300), (0, 1, 0): reducing row 2
    // by 1e13 times row 1 overflows its third entry and leaves a zero pivot.
    double a[5][5] = {{1e287, 1e300, 0, 0, 0}, {0, 0, 1, 0, 0}, {1e300, 1e300, 0, 0, 0}, {0, 0, 0, 0, 0},
                      {0, 0, 0, 0, 0}};
    double r[5] = {1, 1, 1, 0, 0};
    double x[5] = {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0};
    int n = 3;
    Solve_Gauss_Elimination(a, r, x, n);
    EXPECT_EQ(RunState.i_Error_Code, 211);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        const std::string text = Text(unit);
        EXPECT_TRUE(Contains(text, "          Node number = 2\n")) << text;
        EXPECT_TRUE(Contains(text, "A[2,3] = ************     ")) << text;
        EXPECT_TRUE(Contains(text, "x{1} = ************\n")) << text;
        EXPECT_TRUE(Contains(text, "An entry filled with asterisks is not a finite number.\n")) << text;
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(text)) << text;
    }
}
