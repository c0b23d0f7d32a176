// A pile standing wholly in liquefied sand, under each of the five head
// conditions: the curves of both liquefied-sand criteria start with zero
// slope (p = A (B y)^C, C > 1), so at rest no node has support, yet the soil
// resists as soon as the pile moves. The analysis starts from the moduli at a small trial deflection and
// solves; its results agree with a second, unrelated solution of the same
// curves (Independent_Pile_Model: beam elements and Newton-Raphson on the
// tangent, the curves coded from their published formulas). A soil that
// resists at no deflection still leaves the pile without lateral support.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Independent_Pile_Model.h"
#include "Pile_Problem_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;

// Steel pipe, 610 mm outside diameter, 12.7 mm wall, 10 m long, its head at
// the ground surface, in one layer of liquefied sand 12 m deep with an
// effective unit weight of 10 kN/m3; for the hybrid criterion a residual
// strength of 15 kPa and e50 0.01 (blow count 10).
const double kB = 0.610, kWall = 0.0127, kLength = 10.0, kE = 2.0e8, kGamma = 10.0;
const double kSr = 15.0, kE50 = 0.01;

double Inertia() { return kPi / 64.0 * (std::pow(kB, 4) - std::pow(kB - 2.0 * kWall, 4)); }

Problem Liquefied_Pile(int code, const std::vector<double>& shears, bool length_trials = false)
{
    Problem P;
    P.title = "Steel pipe wholly in liquefied sand";
    P.E = kE;
    P.sections = {{kLength, kB, kWall}};
    if (code == 8) P.layers = {{8, 0.0, 12.0, {kGamma}, {kGamma}, "g"}};
    else P.layers = {{9, 0.0, 12.0, {kGamma, 10.0, kSr, kE50}, {kGamma, 10.0, kSr, kE50}, "g-c-"}};
    for (double v : shears) P.loads.push_back({1, v, 0.0, 0.0, length_trials});
    return P;
}

PY_Curve Curve_8(double z, const void*) { return Liquefied_Sand_Curve(z, kB); }
PY_Curve Curve_9(double z, const void*) { return Hybrid_Liquefied_Sand_Curve(z, kGamma, kSr, kE50, kB); }

Pile_Solution Independent(int code, double shear)
{
    Pile_Problem P;
    P.length = kLength;
    P.EI = kE * Inertia();
    P.elements = 400;
    P.head_shear = shear;
    P.curve_at = code == 8 ? Curve_8 : Curve_9;
    // Newton needs stiffness to start from: the curves have none at rest.
    P.start_deflection = 0.01;
    return Solve_Independent_Pile(P);
}

const std::vector<double> kShears = {1.0, 20.0, 60.0};   // kN

} // namespace

// With 100 increments (0.1 m) the finite differences of the engine and the
// beam elements agree within 0.5 % on the head deflection and the largest
// moment: the discretisation error, of order (h/T)^2 with T = (EI/Es)^(1/4)
// the relative stiffness length, is small for a pile this stiff against
// this soft a soil (T is several meters).
TEST(LiquefiedPileStart, HeadShearSolvesAsTheIndependentSolutionForBothCriteria)
{
    for (int code : {8, 9}) {
        const Run_Result R = Run_Problem(Liquefied_Pile(code, kShears), false);
        EXPECT_EQ(R.status, 0) << "code " << code << "\n" << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
        EXPECT_FALSE(Contains(R.report, "no lateral support"));
        for (size_t i = 0; i < kShears.size(); ++i) {
            SCOPED_TRACE("code " + std::to_string(code) + ", V " + Num(kShears[i]) + " kN");
            const int lc = static_cast<int>(i) + 1;
            ASSERT_EQ(R.completed.at(lc), 1);
            const std::vector<Node_Result>& n = R.nodes.at(lc);
            ASSERT_EQ(n.size(), 101u);
            const Pile_Solution s = Independent(code, kShears[i]);
            ASSERT_TRUE(s.converged);
            EXPECT_GT(s.head_deflection, 0.0);
            if (std::getenv("QUIRN_SHOW_COMPARISON"))
                std::printf("code %d V %g: y %.6g / %.6g  Mmax %.6g / %.6g\n", code, kShears[i], n.front().y,
                            s.head_deflection, Largest_Moment(n), s.max_moment);
            EXPECT_NEAR(n.front().y, s.head_deflection, 0.005 * s.head_deflection);
            EXPECT_NEAR(Largest_Moment(n), s.max_moment, 0.005 * s.max_moment);
            // The engine's soil reactions balance the head shear (the tip
            // node carries half a spacing, as in the equations).
            double force = 0.0;
            for (size_t k = 0; k < n.size(); ++k) force += (k == 0 || k + 1 == n.size() ? 0.5 : 1.0) * n[k].p * 0.1;
            EXPECT_NEAR(-force, kShears[i], 0.01 * kShears[i]);
        }
    }
}

namespace {

// The five pile-head conditions of the same pile: shear 20 kN with no moment
// (1), with no slope (2) and with a rotational restraint of 5,000 kN-m per
// radian (3); a head deflection of 20 mm with no moment (4) and with no
// slope (5).
const double kRestraint = 5000.0, kHeldDeflection = 0.02;
const Head_Load kEveryHeadCondition[5] = {{1, 20.0, 0.0, 0.0},
                                          {2, 20.0, 0.0, 0.0},
                                          {3, 20.0, kRestraint, 0.0},
                                          {4, kHeldDeflection, 0.0, 0.0},
                                          {5, kHeldDeflection, 0.0, 0.0}};

Pile_Solution Independent(int code, const Head_Load& load)
{
    Pile_Problem P;
    P.length = kLength;
    P.EI = kE * Inertia();
    P.elements = 400;
    P.curve_at = code == 8 ? Curve_8 : Curve_9;
    P.start_deflection = 0.01;
    P.fixed_head = load.type == 2 || load.type == 5;
    if (load.type <= 3) P.head_shear = load.c1;
    else P.prescribed_head_deflection = true, P.head_deflection = load.c1;
    if (load.type == 3) P.head_rotational_stiffness = load.c2;
    return Solve_Independent_Pile(P);
}

} // namespace

// Every head condition starts from the trial deflection (the prescribed
// deflection and slope of condition 5 hold the pile without it) and solves
// as the independent solution of the same head condition: the head shear
// (applied, or the reaction of a held deflection), the head deflection and
// moment and the largest moment. Before the trial start covered condition 4,
// its first solution had no support and the run ended with Runtime Error 11.
TEST(LiquefiedPileStart, EveryHeadConditionSolvesAsTheIndependentSolution)
{
    for (int code : {8, 9}) {
        Problem P = Liquefied_Pile(code, {});
        P.loads.assign(std::begin(kEveryHeadCondition), std::end(kEveryHeadCondition));
        const Run_Result R = Run_Problem(P, false);
        ASSERT_EQ(R.status, 0) << "code " << code << "\n" << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
        const std::vector<Plot_Record> head = Plot_Records(R.plot, "Line 13");
        ASSERT_EQ(head.size(), 5u);
        for (int lc = 1; lc <= 5; ++lc) {
            const Head_Load& load = kEveryHeadCondition[lc - 1];
            SCOPED_TRACE("code " + std::to_string(code) + ", head condition " + std::to_string(load.type));
            ASSERT_EQ(R.completed.at(lc), 1);
            const std::vector<Node_Result>& n = R.nodes.at(lc);
            ASSERT_EQ(n.size(), 101u);
            ASSERT_EQ(head[lc - 1].values.size(), 5u);
            const double shear = head[lc - 1].values[0];
            const Pile_Solution s = Independent(code, load);
            ASSERT_TRUE(s.converged);
            if (std::getenv("QUIRN_SHOW_COMPARISON"))
                std::printf("code %d type %d: V %.6g / %.6g  y %.6g / %.6g  M0 %.6g / %.6g  Mmax %.6g / %.6g\n", code,
                            load.type, shear, s.head_shear, n.front().y, s.head_deflection, n.front().M,
                            s.head_moment, Largest_Moment(n), s.max_moment);
            EXPECT_NEAR(shear, s.head_shear, 0.005 * std::fabs(s.head_shear));
            EXPECT_NEAR(n.front().y, s.head_deflection, 0.005 * std::fabs(s.head_deflection));
            EXPECT_NEAR(std::fabs(n.front().M), std::fabs(s.head_moment), 0.005 * s.max_moment);
            EXPECT_NEAR(Largest_Moment(n), s.max_moment, 0.005 * s.max_moment);
        }
    }
}

// The trial deflection is a fraction of the pile width, the same physical
// length in both unit systems: the same pile in US customary units gives the
// same results.
TEST(LiquefiedPileStart, SameResultsInUSCustomaryUnits)
{
    for (int code : {8, 9}) {
        SCOPED_TRACE(code);
        const Run_Result si = Run_Problem(Liquefied_Pile(code, {20.0}), false);
        const Run_Result us = Run_Problem(Liquefied_Pile(code, {20.0}), true);
        ASSERT_EQ(si.status, 0);
        ASSERT_EQ(us.status, 0);
        const std::vector<Node_Result>&a = si.nodes.at(1), &b = us.nodes.at(1);
        ASSERT_EQ(a.size(), b.size());
        for (size_t k = 0; k < a.size(); k += 10) {
            EXPECT_NEAR(b[k].y, a[k].y, 1e-6 * std::fabs(a[0].y));
            EXPECT_NEAR(b[k].M, a[k].M, 1e-6 * Largest_Moment(a));
        }
    }
}

// The special analyses that start their cases with a pass of the p-y curves
// at rest start them from the trial deflection too: the head deflection
// against pile length is computed, and its full-length trial is the case.
TEST(LiquefiedPileStart, DeflectionAgainstLengthTrialsSolve)
{
    const Run_Result R = Run_Problem(Liquefied_Pile(8, {20.0}, true), false);
    ASSERT_EQ(R.status, 0) << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
    ASSERT_GE(R.length_trials.size(), 2u);
    EXPECT_NEAR(R.length_trials[0][0], kLength, 1e-9);
    EXPECT_NEAR(R.length_trials[0][1], R.nodes.at(1).front().y, 1e-6 * R.nodes.at(1).front().y);
}

// A hybrid layer whose residual strength is zero (no input strength, blow
// count below 5) resists at no deflection: the pile has no lateral support.
TEST(LiquefiedPileStart, SoilThatResistsAtNoDeflectionLeavesNoLateralSupport)
{
    Problem P = Liquefied_Pile(9, {20.0});
    P.layers[0].top_items = P.layers[0].bottom_items = {kGamma, 4.0, 0.0, 0.0};
    const Run_Result R = Run_Problem(P, false);
    EXPECT_EQ(R.status, 211);
    EXPECT_TRUE(Contains(R.report, "Problem:  The pile has no lateral support"));
}
