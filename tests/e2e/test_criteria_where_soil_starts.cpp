// Every p-y criterion where the soil starts: at the ground surface on the
// pile head (depth 0), at a ground surface below the pile head with a node on
// it, and at the top of a layer under 5 m of sand (with and without the
// layering correction). Each layer starts with every value that may be zero
// at a layer top set to zero (strength, modulus, J, test values, a user
// curve of no resistance), and once more with values above zero. Each
// problem runs in US customary and in SI input (fresh processes): no output
// shows a value that is not a number or infinite, and both systems give the
// same deflections, moments, soil reactions and printed curves to 1e-6.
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

// One soil layer as it starts at the top of the profile or of a lower layer:
// the items of its top and bottom lines (SI units, kinds as in Soil_Layer).
struct Criterion_Case {
    const char* name;
    int code;
    const char* kinds;
    std::vector<double> top, bottom;
    double cycles = 0.0;
    std::vector<std::pair<double, double>> top_points = {}, bottom_points = {};
    bool interface_only = false;   // the top values are refused away from a layer interface
};

const std::vector<std::pair<double, double>> kNoResistance = {{0.0, 0.0}, {0.01, 0.0}, {0.1, 0.0}};
const std::vector<std::pair<double, double>> kUserCurve = {{0.0, 0.0}, {0.005, 40.0}, {0.05, 80.0}};

const Criterion_Case kCases[] = {
    // Clays: no unit weight and no strength at the top (the first point of a
    // layer may have none), Epsilon-50 and k left to their defaults, J of 0.
    {"SoftClay", 1, "gc-", {0.0, 0.0, 0.0}, {8.0, 40.0, 0.0}},
    {"SoftClayCyclic", 1, "gc-", {0.0, 0.0, 0.0}, {8.0, 40.0, 0.0}, 20.0},
    {"SoftClayStrength", 1, "gc-", {8.0, 10.0, 0.02}, {8.0, 40.0, 0.01}},
    {"SoftClyJ", 2, "gc--", {0.0, 0.0, 0.0, 0.0}, {8.0, 40.0, 0.0, 0.5}},
    {"SoftClyJCyclic", 2, "gc--", {0.0, 0.0, 0.0, 0.0}, {8.0, 40.0, 0.0, 0.5}, 20.0},
    {"SoftClyJStrength", 2, "gc--", {8.0, 10.0, 0.02, 0.25}, {8.0, 40.0, 0.01, 0.5}},
    {"StfClyBW", 3, "gc-k", {0.0, 0.0, 0.0, 0.0}, {9.0, 150.0, 0.0, 0.0}},
    {"StfClyBWCyclic", 3, "gc-k", {0.0, 0.0, 0.0, 0.0}, {9.0, 150.0, 0.0, 0.0}, 20.0},
    {"StfClyBWStrength", 3, "gc-k", {9.0, 100.0, 0.005, 100000.0}, {9.0, 150.0, 0.005, 100000.0}},
    {"StfClyAW", 4, "gc-", {0.0, 0.0, 0.0}, {9.0, 150.0, 0.0}},
    {"StfClyAWCyclic", 4, "gc-", {0.0, 0.0, 0.0}, {9.0, 150.0, 0.0}, 20.0},
    {"StfClyAWStrength", 4, "gc-", {9.0, 100.0, 0.005}, {9.0, 150.0, 0.005}},
    {"StfClyAK", 5, "gc-k", {0.0, 0.0, 0.0, 0.0}, {9.0, 150.0, 0.0, 0.0}},
    {"StfClyAKCyclic", 5, "gc-k", {0.0, 0.0, 0.0, 0.0}, {9.0, 150.0, 0.0, 0.0}, 20.0},
    {"StfClyAKStrength", 5, "gc-k", {9.0, 100.0, 0.005, 100000.0}, {9.0, 150.0, 0.005, 100000.0}},
    // Sands: k left to the default, and given.
    {"Sand", 6, "g-k", {0.0, 35.0, 0.0}, {9.0, 35.0, 0.0}},
    {"SandCyclic", 6, "g-k", {0.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, 20.0},
    {"SandModulus", 6, "g-k", {9.0, 35.0, 20000.0}, {9.0, 35.0, 20000.0}},
    {"APISand", 7, "g-k", {0.0, 35.0, 0.0}, {9.0, 35.0, 0.0}},
    {"APISandCyclic", 7, "g-k", {0.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, 20.0},
    {"APISandModulus", 7, "g-k", {9.0, 35.0, 20000.0}, {9.0, 35.0, 20000.0}},
    {"LiqSand", 8, "g", {0.0}, {9.0}},
    // Hybrid liquefied sand: no blow count and no residual strength at the top.
    {"HyLiqSnd", 9, "g-c-", {0.0, 0.0, 0.0, 0.0}, {9.0, 10.0, 0.0, 0.0}},
    {"HyLiqSndResidual", 9, "g-c-", {9.0, 10.0, 5.0, 0.01}, {9.0, 10.0, 10.0, 0.01}},
    // Rocks: the strength of weak rock may be zero only at a layer interface
    // (elsewhere the criterion refuses it with Input Data Error 62).
    {"WeakRock", 10, "gss--", {0.0, 2000.0, 400000.0, 0.0, 0.0005}, {20.0, 3000.0, 500000.0, 50.0, 0.0005}},
    {"WeakRockNoStrength", 10, "gss--", {0.0, 0.0, 400000.0, 0.0, 0.0005}, {20.0, 3000.0, 500000.0, 50.0, 0.0005},
     0.0, {}, {}, true},
    {"VuggyLS", 11, "gs", {0.0, 8000.0}, {20.0, 10000.0}},
    {"MassRock", 13, "gs---ss", {0.0, 5000.0, 1.0, 0.25, 50.0, 0.0, 500000.0}, {20.0, 5000.0, 1.0, 0.25, 50.0, 0.0, 500000.0}},
    {"MassRockNoStrengthIndex", 13, "gs---ss", {0.0, 5000.0, 1.0, 0.25, 0.0, 0.0, 500000.0}, {20.0, 5000.0, 1.0, 0.25, 0.0, 0.0, 500000.0}},
    {"MassRockIntact", 13, "gs---ss", {0.0, 5000.0, 1.0, 0.25, 50.0, 1000000.0, 0.0}, {20.0, 5000.0, 1.0, 0.25, 50.0, 1000000.0, 0.0}},
    // Field-test and cone soils: no test value at the top.
    {"Piedmont", 12, "g--sss", {0.0, 1.0, 0.0, 0.0, 0.0, 0.0}, {9.0, 1.0, 20.0, 0.0, 0.0, 0.0}},
    {"PiedmontCone", 12, "g--sss", {0.0, 2.0, 0.0, 0.0, 0.0, 0.0}, {9.0, 2.0, 0.0, 5000.0, 0.0, 0.0}},
    {"KSLoess", 14, "gs", {0.0, 0.0}, {9.0, 5000.0}},
    {"KSLoessCone", 14, "gs", {9.0, 2000.0}, {9.0, 5000.0}},
    // Cemented c-phi soil: no cohesion at the top, and cohesion with no
    // initial slope (k z = 0) at the ground surface.
    {"CemSilt", 15, "gc--k", {0.0, 0.0, 30.0, 0.0, 0.0}, {9.0, 50.0, 30.0, 0.0, 0.0}},
    {"CemSiltCyclic", 15, "gc--k", {0.0, 0.0, 30.0, 0.0, 0.0}, {9.0, 50.0, 30.0, 0.0, 0.0}, 20.0},
    {"CemSiltCohesion", 15, "gc--k", {9.0, 20.0, 30.0, 0.0, 0.0}, {9.0, 50.0, 30.0, 0.0, 0.0}},
    {"CemSiltCohesionCyclic", 15, "gc--k", {9.0, 20.0, 30.0, 0.0, 0.0}, {9.0, 50.0, 30.0, 0.0, 0.0}, 20.0},
    {"CemSiltModulus", 15, "gc--k", {9.0, 20.0, 30.0, 0.0, 30000.0}, {9.0, 50.0, 30.0, 0.0, 30000.0}},
    {"ElastSG", 16, "gk", {0.0, 0.0}, {9.0, 20000.0}},
    {"UserPY", 17, "g-", {0.0, 3.0}, {9.0, 3.0}, 0.0, kNoResistance, kUserCurve},
    {"UserPYCurve", 17, "g-", {9.0, 3.0}, {9.0, 3.0}, 0.0, kUserCurve, kUserCurve},
};

// Where the layer starts.
enum Position { AtPileHead, BelowPileHead, UnderSand, UnderSandLayering };
const char* const kPositionNames[] = {"AtPileHead", "BelowPileHead", "UnderSand", "UnderSandLayering"};

// A 10 m steel pipe with a lateral shear at the head, in the criterion's
// layer, 3 m thick, over stiff clay that carries the pile whatever the
// criterion; curves printed where the layer starts and 0.5 or 1 m below. The
// pipe is 24 in (0.6096 m) across, so no step of the layering correction's
// march (0.01 m) falls on the depth 4.5 b where the fits of the sand
// coefficient A change over.
Problem Problem_For(const Criterion_Case& c, Position where)
{
    Problem P;
    P.title = std::string(c.name) + " " + kPositionNames[where];
    P.cycles = c.cycles;
    P.sections = {{10.0, 0.6096, 0.0127}};
    P.loads = {{1, 20.0, 0.0, 0.0}};
    double top = 0.0;
    if (where == BelowPileHead) top = 1.0;
    if (where == UnderSand || where == UnderSandLayering) {
        top = 5.0;
        P.layers.push_back({7, 0.0, 5.0, {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, "g-k"});
        P.layering_correction = where == UnderSandLayering;
    }
    Soil_Layer L{c.code, top, top + 3.0, c.top, c.bottom, c.kinds};
    L.top_points = c.top_points;
    L.bottom_points = c.bottom_points;
    P.layers.push_back(L);
    P.layers.push_back({4, top + 3.0, 12.0, {9.0, 150.0, 0.005}, {9.0, 150.0, 0.005}, "gc-"});
    P.py_depths = {top, top + (where == AtPileHead ? 0.5 : 1.0)};
    return P;
}

// The largest magnitude of one quantity over a list.
template <class T, class F>
double Largest(const std::vector<T>& v, F f)
{
    double m = 0.0;
    for (const T& e : v) m = std::max(m, std::fabs(f(e)));
    return m;
}

// The lines of a text that show a value that is not a number or infinite.
std::string Non_Finite_Lines(const std::string& text)
{
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);)
        if (Text_Shows_Non_Finite_Value(line)) out += line + "\n";
    return out;
}

// The last lines of a text (a run's messages), for the failure message.
std::string Tail(const std::string& text, size_t lines = 12)
{
    size_t at = text.size();
    for (size_t n = 0; n <= lines && at != std::string::npos && at > 0; ++n) at = text.rfind('\n', at - 1);
    return at == std::string::npos ? text : text.substr(at + 1);
}

// Liquefied sand prints its curves at deflections of its own in each unit
// system (steps of 0.125 in, or of a few millimetres): its printed points are
// not compared, the pile response is.
bool Same_Printed_Deflections(int code) { return code != 8; }

// Every criterion gives one response in both unit systems (the weak rock's
// exponent 1.333 included: its Y_A is evaluated in pounds and inches).
bool Same_In_Both_Systems(int) { return true; }

class CriterionWhereSoilStarts : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CriterionWhereSoilStarts, FiniteAndAlikeInBothUnitSystems)
{
    const Criterion_Case& c = kCases[std::get<0>(GetParam())];
    const Position where = static_cast<Position>(std::get<1>(GetParam()));
    const Problem P = Problem_For(c, where);
    const Run_Result us = Run_Problem(P, true), si = Run_Problem(P, false);
    if (c.interface_only && (where == AtPileHead || where == BelowPileHead)) {
        // Away from an interface the criterion refuses the value.
        for (const Run_Result* r : {&us, &si}) {
            EXPECT_GT(r->status, 100) << Tail(r->messages);
            EXPECT_TRUE(Contains(r->report, "**** Input Data Error No. ")) << Tail(r->messages);
            EXPECT_FALSE(Text_Shows_Non_Finite_Value(r->report)) << Non_Finite_Lines(r->report);
        }
        EXPECT_EQ(us.status, si.status);
        return;
    }

    for (const Run_Result* r : {&us, &si}) {
        const char* sys = r == &us ? "US customary" : "SI";
        EXPECT_LE(r->status, 0) << sys << "\n" << Tail(r->messages);
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(r->report)) << sys << " report\n" << Non_Finite_Lines(r->report);
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(r->plot)) << sys << " plot\n" << Non_Finite_Lines(r->plot);
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(r->messages)) << sys << " messages\n" << Non_Finite_Lines(r->messages);
        ASSERT_EQ(r->curves.size(), 2u) << sys;
        ASSERT_EQ(r->completed.size(), 1u) << sys;
    }
    // Some warnings have a number of their own in each system.
    EXPECT_EQ(us.status < 0, si.status < 0) << us.status << " " << si.status;
    if (!Same_In_Both_Systems(c.code)) return;
    EXPECT_EQ(us.completed, si.completed);

    // The pile response, node by node.
    const std::vector<Node_Result>& nu = us.nodes.at(1);
    const std::vector<Node_Result>& ns = si.nodes.at(1);
    ASSERT_EQ(nu.size(), ns.size());
    const double ymax = Largest(ns, [](const Node_Result& n) { return n.y; });
    const double mmax = Largest(ns, [](const Node_Result& n) { return n.M; });
    const double pmax = Largest(ns, [](const Node_Result& n) { return n.p; });
    ASSERT_GT(ymax, 0.0);
    for (size_t i = 0; i < ns.size(); ++i) {
        EXPECT_NEAR(nu[i].y, ns[i].y, 1e-6 * ymax) << "node " << i + 1;
        EXPECT_NEAR(nu[i].M, ns[i].M, 1e-6 * mmax) << "node " << i + 1;
        EXPECT_NEAR(nu[i].p, ns[i].p, 1e-6 * pmax) << "node " << i + 1;
    }

    // The printed curves, point by point.
    if (!Same_Printed_Deflections(c.code)) return;
    for (size_t k = 0; k < si.curves.size(); ++k) {
        EXPECT_NEAR(us.curve_depths[k], si.curve_depths[k], 1e-6 * si.curve_depths[k]);
        const auto& cu = us.curves[k];
        const auto& cs = si.curves[k];
        ASSERT_EQ(cu.size(), cs.size()) << "curve " << k + 1;
        const double y = Largest(cs, [](const std::pair<double, double>& q) { return q.first; });
        const double p = Largest(cs, [](const std::pair<double, double>& q) { return q.second; });
        for (size_t j = 0; j < cs.size(); ++j) {
            EXPECT_NEAR(cu[j].first, cs[j].first, 1e-6 * y) << "curve " << k + 1 << " point " << j + 1;
            EXPECT_NEAR(cu[j].second, cs[j].second, 1e-6 * p) << "curve " << k + 1 << " point " << j + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCriterion, CriterionWhereSoilStarts,
                         ::testing::Combine(::testing::Range(0, int(sizeof kCases / sizeof kCases[0])),
                                            ::testing::Range(0, 4)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kCases[std::get<0>(info.param)].name) + "_" +
                                    kPositionNames[std::get<1>(info.param)];
                         });

// ---------------------------------------------------------------------------
// The limits themselves, by hand, in both unit systems.

const double kLineLoadUS = kPound / kInch;   // kN/m per lb/in

// A line load printed in the report, in kN/m.
double Line_Load(double printed, bool us) { return us ? printed * kLineLoadUS : printed; }

// The soft clays with no strength where they start. Matlock's ultimate
// resistance is min((3 + gamma z / c + J z / b) c b, 9 c b): the shallow
// resistance is 3 c b + gamma z b + J z c, which tends to gamma z b as c
// goes to 0, and the ultimate resistance to 0. At the ground surface (z = 0)
// the node has no soil resistance and the curve is p = 0; under 5 m of sand
// the printed shallow resistance is gamma' zeq b and the curve is p = 0.
TEST(CriterionWhereSoilStarts, SoftClayWithoutStrengthResistsNothingThere)
{
    const double b = 0.6096;
    for (int code : {1, 2}) {
        const bool with_J = code == 2;
        const Criterion_Case c = {"SoftClay", code, with_J ? "gc--" : "gc-",
                                  with_J ? std::vector<double>{8.0, 0.0, 0.0, 0.5} : std::vector<double>{8.0, 0.0, 0.0},
                                  with_J ? std::vector<double>{8.0, 40.0, 0.0, 0.5} : std::vector<double>{8.0, 40.0, 0.0}};
        const std::string pu_s = with_J ? "pu_s " : "Static pu_s for flat ground";
        const std::string pu_d = with_J ? "pu_d " : "Static pu_d for flat ground";
        const std::string pu = with_J ? "pu_static " : "Positive-y, static pu";
        for (Position where : {AtPileHead, UnderSand}) {
            for (bool us : {false, true}) {
                SCOPED_TRACE(std::string(with_J ? "SoftClyJ " : "SoftClay ") + kPositionNames[where] +
                             (us ? " US customary" : " SI"));
                const Run_Result r = Run_Problem(Problem_For(c, where), us);
                ASSERT_EQ(r.status, 0) << Tail(r.messages);
                ASSERT_EQ(r.curves.size(), 2u);
                for (const auto& point : r.curves[0]) EXPECT_EQ(point.second, 0.0);
                const std::vector<double> s = Report_Values(r.report, pu_s), d = Report_Values(r.report, pu_d),
                                          u = Report_Values(r.report, pu);
                ASSERT_EQ(s.size(), 2u);
                ASSERT_EQ(d.size(), 2u);
                ASSERT_EQ(u.size(), 2u);
                // gamma' zeq b: 0 at the ground surface; 9 kN/m3 x 5 m x b under the sand.
                const double shallow = where == AtPileHead ? 0.0 : 9.0 * 5.0 * b;
                EXPECT_NEAR(Line_Load(s[0], us), shallow, 1e-3);
                EXPECT_EQ(d[0], 0.0);
                EXPECT_EQ(u[0], 0.0);
                // The node on the ground surface has no soil resistance; the next one has.
                if (where == AtPileHead) {
                    EXPECT_EQ(r.nodes.at(1)[0].p, 0.0);
                    EXPECT_NE(r.nodes.at(1)[1].p, 0.0);
                }
            }
        }
    }
}

// Cemented c-phi soil with cohesion from the ground surface. There the
// initial slope k zeq and the friction part are zero; just below, both grow
// in proportion to the depth while the cohesion part stays, so the curves
// tend to p = 0: a tri-linear curve whose straight start meets the falling
// piece at yu = 3 b / 80 (Ymu = yu), or, when the initial line reaches Pu
// only beyond yu, a bi-linear one with Yur = A Pu,phi / (k z). At 30 degrees
// (beta = 60, Ka = 1/3) the wedge term per unit depth is gamma' b (tan 60 /
// tan 30 - 1/3) = 8/3 gamma' b, less than the flow term, and A = 2.83, so
// Yur = 2.83 x 8/3 x 9 kN/m3 x b / k: 0.04141 m for k = 1000 kN/m3 (more
// than yu = 0.02286 m), 0.00056 m for the default k = 73290.7 kN/m3.
TEST(CriterionWhereSoilStarts, CementedSoilWithCohesionHasNoResistanceAtTheGroundSurface)
{
    const double b = 0.6096, yu = 3.0 * b / 80.0;
    for (double k : {1000.0, 0.0}) {
        const Criterion_Case c = {"CemSilt", 15, "gc--k", {9.0, 20.0, 30.0, 0.0, k}, {9.0, 50.0, 30.0, 0.0, k}};
        const double Yur = 2.83 * 8.0 / 3.0 * 9.0 * b / (k > 0.0 ? k : 73290.74);
        for (bool us : {false, true}) {
            SCOPED_TRACE(std::string(k > 0.0 ? "k given" : "default k") + (us ? " US customary" : " SI"));
            const Run_Result r = Run_Problem(Problem_For(c, AtPileHead), us);
            ASSERT_EQ(r.status, 0) << Tail(r.messages);
            ASSERT_EQ(r.curves.size(), 2u);
            for (const auto& point : r.curves[0]) EXPECT_EQ(point.second, 0.0);
            EXPECT_EQ(r.nodes.at(1)[0].p, 0.0);
            const double length = us ? kInch : 1.0;
            if (k > 0.0) {
                EXPECT_TRUE(Contains(r.report, "This is a type 3 (bi-linear) curve"));
                const std::vector<double> v = Report_Values(r.report, "Yur ");
                ASSERT_FALSE(v.empty());
                EXPECT_NEAR(v[0] * length, Yur, 1e-5 * length);
            } else {
                ASSERT_LT(Yur, yu);
                EXPECT_TRUE(Contains(r.report, "This is a type 2 (tri-linear) curve"));
                const std::vector<double> v = Report_Values(r.report, "Ymu ");
                ASSERT_FALSE(v.empty());
                EXPECT_NEAR(v[0] * length, yu, 1e-5 * length);
                const std::vector<double> p = Report_Values(r.report, "Pmu ");
                ASSERT_FALSE(p.empty());
                EXPECT_EQ(p[0], 0.0);
            }
        }
    }
}

} // namespace
