// Whole lateral analyses through LGO (each in a fresh child process) of piles
// whose every boundary falls exactly on a node: the ground surface, the layer
// interfaces, a section change, the points of a distributed-load profile, of
// a soil-movement profile and of the p-y multiplier table, the p-y output
// depths, and a layer interface at the pile tip. Node positions are computed
// as (i - 1) h and come out a few units in the last place off the boundary
// they lie on, to one side in US customary units and maybe to the other in
// SI; the same physical problem written in both unit systems with exact
// factors must still give the same head deflection and largest moment, and
// a node on the ground surface must carry its soil spring (the result equals
// that of a ground surface a nanometre higher).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Pile_Problem_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

// A depth as a user types it: the decimal of 12 significant digits nearest
// to k h (so 15 x 0.12 is typed 1.8, not 1.7999999999999998).
double Typed(double v)
{
    std::ostringstream s;
    s.precision(12);
    s << v;
    return std::stod(s.str());
}

void Expect_Relative(double a, double b, double rel, const std::string& what)
{
    EXPECT_NEAR(a, b, rel * std::fabs(b)) << what << ": " << Num(a) << " against " << Num(b);
}

// Both runs solved every case and agree in head deflection and largest
// moment to the relative tolerance.
void Expect_Same_Pile_Response(const Run_Result& a, const Run_Result& b, size_t cases, double rel)
{
    ASSERT_EQ(a.status, 0) << a.report.substr(a.report.size() > 3000 ? a.report.size() - 3000 : 0);
    ASSERT_EQ(b.status, 0) << b.report.substr(b.report.size() > 3000 ? b.report.size() - 3000 : 0);
    for (int lc = 1; lc <= static_cast<int>(cases); ++lc) {
        SCOPED_TRACE("load case " + std::to_string(lc));
        EXPECT_EQ(a.completed.at(lc), 1);
        EXPECT_EQ(b.completed.at(lc), 1);
        ASSERT_EQ(a.nodes.at(lc).size(), b.nodes.at(lc).size());
        Expect_Relative(a.nodes.at(lc).front().y, b.nodes.at(lc).front().y, rel, "head deflection");
        Expect_Relative(Largest_Moment(a.nodes.at(lc)), Largest_Moment(b.nodes.at(lc)), rel, "largest moment");
    }
}

// ---------------------------------------------------------------------------
// The 12 m pile of 100 increments with the ground surface 1.8 m below the
// head: node 16 lies on the ground surface (15 x 0.12 computes to
// 1.7999999999999998).

Problem Pile_In_Soft_Clay(double ground)
{
    Problem P;
    P.sections = {{12.0, 0.610, 0.0127}};
    P.layers = {{1, ground, 20.0, {8.0, 20.0, 0.01}, {8.0, 20.0, 0.01}, "gc-"}};
    P.loads = {{1, 100.0, 50.0, 0.0}, {2, 150.0, 0.0, 0.0}};
    return P;
}

TEST(BoundaryOnNode, ANodeOnTheGroundSurfaceCarriesItsSoilSpring)
{
    const Run_Result on = Run_Problem(Pile_In_Soft_Clay(1.8), false);
    const Run_Result above = Run_Problem(Pile_In_Soft_Clay(1.8 - 1.0e-9), false);
    // A ground surface a nanometre higher leaves node 16 in the soil by any
    // rule: the results agree to the print precision of the plot records.
    Expect_Same_Pile_Response(on, above, 2, 1.0e-6);
    // Node 16 reacts; node 15, above the ground, does not.
    ASSERT_EQ(on.nodes.at(1).size(), 101u);
    EXPECT_NEAR(on.nodes.at(1)[15].x, 1.8, 1e-9);
    EXPECT_GT(std::fabs(on.nodes.at(1)[15].p), 1.0);
    EXPECT_EQ(on.nodes.at(1)[14].p, 0.0);
    // The same pile in US customary units.
    Expect_Same_Pile_Response(Run_Problem(Pile_In_Soft_Clay(1.8), true), on, 2, 1.0e-5);
}

// A pile of two sections, 4.4 m and 8.8 m, whose length adds up to
// 13.200000000000001 m, in soil down to 13.2 m: the tip lies on the bottom of
// the profile, not below it, in both unit systems; the section change lies
// on node 41 and the ground surface on node 11.
TEST(BoundaryOnNode, ATipOnTheBottomOfTheSoilProfileLiesWithinIt)
{
    Problem P;
    P.increments = 120;
    P.sections = {{4.4, 0.610, 0.0127}, {8.8, 0.610, 0.0095}};
    P.layers = {{1, 1.1, 6.6, {8.0, 20.0, 0.01}, {8.0, 40.0, 0.01}, "gc-"},
                {6, 6.6, 13.2, {9.0, 32.0, 16300.0}, {9.0, 34.0, 16300.0}, "g-k"}};
    P.loads = {{1, 120.0, 0.0, 0.0}};
    const Run_Result si = Run_Problem(P, false), us = Run_Problem(P, true);
    Expect_Same_Pile_Response(us, si, 1, 1.0e-5);
}

// Head deflection versus pile length: the trial lengths 95 %, 90 % and 85 %
// of the 12 m pile put the tip on the layer interfaces at 11.4 m, 10.8 m and
// 10.2 m (nodes computed as (i - 1) L / 100 of the shortened pile).
TEST(BoundaryOnNode, TrialTipsOnLayerInterfacesGiveTheSameCurveInBothUnitSystems)
{
    Problem P;
    P.sections = {{12.0, 0.610, 0.0127}};
    P.layers = {{1, 1.8, 10.2, {8.0, 20.0, 0.01}, {8.0, 40.0, 0.01}, "gc-"},
                {4, 10.2, 10.8, {9.5, 60.0, 0.007}, {9.5, 60.0, 0.007}, "gc-"},
                {1, 10.8, 11.4, {8.0, 40.0, 0.01}, {8.0, 40.0, 0.01}, "gc-"},
                {4, 11.4, 20.0, {9.5, 80.0, 0.007}, {9.5, 80.0, 0.007}, "gc-"}};
    Head_Load load{1, 100.0, 0.0, 0.0};
    load.length_trials = true;
    P.loads = {load};
    const Run_Result si = Run_Problem(P, false), us = Run_Problem(P, true);
    Expect_Same_Pile_Response(us, si, 1, 1.0e-5);
    ASSERT_GE(si.length_trials.size(), 4u);
    ASSERT_EQ(us.length_trials.size(), si.length_trials.size());
    for (size_t j = 0; j < si.length_trials.size(); ++j) {
        SCOPED_TRACE("trial " + std::to_string(j + 1));
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(us.length_trials[j][k], si.length_trials[j][k], 1e-5 * std::fabs(si.length_trials[j][k]));
    }
}

// ---------------------------------------------------------------------------
// Every boundary on a node. With n increments of h, the boundaries lie at
// whole multiples of n/20 nodes: ground surface 3n/20; layer interfaces
// 6n/20, 10n/20 and 14n/20; a section change at 8n/20; a layer interface at
// the tip; a distributed load with a step at 2n/20 ending at 4n/20; a soil
// movement profile at 3n/20, 6n/20 and 10n/20; p-y multipliers with a step
// at 6n/20; p-y curves printed at the ground surface, two interfaces and
// the tip.

Problem Every_Boundary_On_A_Node(int n, double h, bool curves)
{
    auto at = [&](int twentieths) { return Typed(twentieths * n / 20 * h); };
    Problem P;
    P.increments = n;
    const double tip = at(20);
    P.sections = {{at(8), 0.610, 0.0127}, {Typed(tip - at(8)), 0.610, 0.0095}};
    P.layers = {
        {1, at(3), at(6), {8.0, 20.0, 0.01}, {8.0, 30.0, 0.01}, "gc-"},                 // soft clay
        {6, at(6), at(10), {9.0, 32.0, 16300.0}, {9.0, 34.0, 16300.0}, "g-k"},          // Reese sand
        {4, at(10), at(14), {9.5, 60.0, 0.007}, {9.5, 80.0, 0.007}, "gc-"},             // stiff clay, no free water
        {7, at(14), tip, {10.0, 36.0, 24400.0}, {10.0, 36.0, 24400.0}, "g-k"},          // API sand
        {16, tip, Typed(tip + 3.0), {10.0, 30000.0}, {10.0, 30000.0}, "gk"},            // elastic subgrade below the tip
    };
    P.loads = {{1, 150.0, 60.0, 500.0}, {2, 200.0, 0.0, 0.0}};
    P.distributed = {{0.0, 5.0}, {at(2), 5.0}, {at(2), 2.0}, {at(4), 0.0}};
    P.movement = {{at(3), 0.020}, {at(6), 0.010}, {at(10), 0.0}};
    P.modifiers = {{at(3), 0.8, 1.0}, {at(6), 0.8, 1.0}, {at(6), 0.9, 1.0}, {at(10), 1.0, 1.0}};
    if (curves) P.py_depths = {at(3), at(6), at(10), tip};
    return P;
}

struct Geometry {
    int increments;
    double spacing;   // m
};

class EveryBoundaryOnANode : public ::testing::TestWithParam<Geometry> {};

TEST_P(EveryBoundaryOnANode, GivesTheSameResponseInBothUnitSystems)
{
    const Geometry g = GetParam();
    const Problem P = Every_Boundary_On_A_Node(g.increments, g.spacing, true);
    const Run_Result si = Run_Problem(P, false), us = Run_Problem(P, true);
    Expect_Same_Pile_Response(us, si, P.loads.size(), 1.0e-5);
    // The printed p-y curves: the same depths and the same curves.
    ASSERT_EQ(si.curves.size(), P.py_depths.size());
    ASSERT_EQ(us.curves.size(), si.curves.size());
    for (size_t c = 0; c < si.curves.size(); ++c) {
        SCOPED_TRACE("p-y curve at " + Num(si.curve_depths[c]) + " m");
        EXPECT_NEAR(us.curve_depths[c], si.curve_depths[c], 1e-6 * si.curve_depths[c]);
        ASSERT_EQ(us.curves[c].size(), si.curves[c].size());
        double pmax = 0.0;
        for (const auto& pt : si.curves[c]) pmax = std::max(pmax, std::fabs(pt.second));
        for (size_t k = 0; k < si.curves[c].size(); ++k) {
            EXPECT_NEAR(us.curves[c][k].first, si.curves[c][k].first, 1e-5 * std::fabs(si.curves[c][k].first) + 1e-15);
            EXPECT_NEAR(us.curves[c][k].second, si.curves[c][k].second, 1e-5 * pmax) << "point " << k + 1;
        }
    }
}

// Names a geometry by its increments and spacing ("n100_h0_12").
std::string Geometry_Name(const ::testing::TestParamInfo<Geometry>& info)
{
    std::ostringstream s;
    s.precision(12);
    s << info.param.spacing;
    std::string h = s.str();
    std::replace(h.begin(), h.end(), '.', '_');
    return "n" + std::to_string(info.param.increments) + "_h" + h;
}

INSTANTIATE_TEST_SUITE_P(Geometries, EveryBoundaryOnANode,
                         ::testing::Values(Geometry{100, 0.12}, Geometry{140, 0.1}, Geometry{60, 0.35},
                                           Geometry{200, 0.07}),
                         Geometry_Name);

} // namespace

// ---------------------------------------------------------------------------
// A p-y curve printed at a depth on a layer interface: API sand from the pile
// head to 5 m over soft clay. A point on the interface belongs to the deeper
// layer, as a pile node there does, whether the depth is the deepest one
// asked for or a deeper one follows: 5 m alone and 5 m with 6 m give the
// same soft-clay curve. A pile whose tip lies on the interface ends in the
// sand, and so does its tip node: the curve at the tip is the sand's.

namespace {

Problem Sand_Over_Soft_Clay(double pile_length, std::vector<double> depths)
{
    Problem P;
    P.sections = {{pile_length, 0.6096, 0.0127}};
    P.layers = {{7, 0.0, 5.0, {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, "g-k"},
                {1, 5.0, 12.0, {8.0, 30.0, 0.01}, {8.0, 40.0, 0.01}, "gc-"}};
    P.loads = {{1, 50.0, 0.0, 0.0}};
    P.py_depths = depths;
    return P;
}

// The word of the "Line 7" record of each printed curve.
std::vector<std::string> Curve_Labels(const Run_Result& r)
{
    std::vector<std::string> out;
    for (const Plot_Record& rec : Plot_Records(r.plot, "Line 7:")) out.push_back(rec.label);
    return out;
}

} // namespace

TEST(BoundaryOnNode, ACurveOnALayerInterfaceComesFromTheDeeperLayer)
{
    std::vector<std::pair<double, double>> first;   // the curve at 5 m, SI
    for (bool us : {false, true}) {
        for (const std::vector<double>& depths : {std::vector<double>{5.0}, std::vector<double>{5.0, 6.0}}) {
            SCOPED_TRACE(std::string(us ? "US customary, " : "SI, ") + std::to_string(depths.size()) + " depths");
            const Run_Result r = Run_Problem(Sand_Over_Soft_Clay(10.0, depths), us);
            ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
            const std::vector<std::string> labels = Curve_Labels(r);
            ASSERT_EQ(labels.size(), depths.size());
            for (const std::string& label : labels) EXPECT_TRUE(Contains(label, "Soft clay")) << label;
            ASSERT_EQ(r.curves.size(), depths.size());
            if (first.empty()) first = r.curves[0];
            ASSERT_EQ(r.curves[0].size(), first.size());
            for (size_t k = 0; k < first.size(); ++k) {
                EXPECT_NEAR(r.curves[0][k].first, first[k].first, 1e-6 * first.back().first) << "point " << k + 1;
                EXPECT_NEAR(r.curves[0][k].second, first[k].second, 1e-6 * first.back().second) << "point " << k + 1;
            }
        }
    }
    for (bool us : {false, true}) {
        SCOPED_TRACE(us ? "tip on the interface, US customary" : "tip on the interface, SI");
        const Run_Result r = Run_Problem(Sand_Over_Soft_Clay(5.0, {4.0, 5.0}), us);
        ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
        const std::vector<std::string> labels = Curve_Labels(r);
        ASSERT_EQ(labels.size(), 2u);
        for (const std::string& label : labels) EXPECT_TRUE(Contains(label, "API sand")) << label;
    }
}
