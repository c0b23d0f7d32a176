// Every p-y criterion where the soil starts: at the ground surface on the
// pile head (depth 0), at a ground surface below the pile head with a node on
// it, at the top of a layer under 5 m of sand (with and without the
// layering correction), and under 5 m of layers that add no overburden
// (frozen soil, loess without unit weight), where the average unit weight is
// zero at the layer top. Each layer starts with every value that may be zero
// at a layer top set to zero (strength, modulus, J, test values, a user
// curve of no resistance), and once more with values above zero. Each
// problem runs in US customary and in SI input (fresh processes): no output
// shows a value that is not a number or infinite, and both systems give the
// same deflections, moments, soil reactions and printed curves to 1e-6.
// Where the soil starts without overburden (and so, for most criteria, with
// no ultimate resistance or initial slope), every printed value of the curve
// block and every printed point is the limit of those printed just below,
// and for the sands the limits are checked against their closed forms.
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
    // Sands with a unit weight at the top and the default k.
    {"SandWeight", 6, "g-k", {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}},
    {"SandWeightCyclic", 6, "g-k", {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, 20.0},
    {"APISandWeight", 7, "g-k", {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}},
    {"APISandWeightCyclic", 7, "g-k", {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, 20.0},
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
enum Position { AtPileHead, BelowPileHead, UnderSand, UnderSandLayering, UnderFrozenSoil, UnderWeightlessLoess };
const char* const kPositionNames[] = {"AtPileHead",      "BelowPileHead",  "UnderSand",
                                      "UnderSandLayering", "UnderFrozenSoil", "UnderWeightlessLoess"};
constexpr int kPositions = 6;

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
    // Layers that add no overburden: frozen soil, and loess without unit
    // weight (with the layering correction).
    if (where == UnderFrozenSoil) {
        top = 5.0;
        P.layers.push_back({18, 0.0, 5.0, {}, {}, ""});
    }
    if (where == UnderWeightlessLoess) {
        top = 5.0;
        P.layers.push_back({14, 0.0, 5.0, {0.0, 3000.0}, {0.0, 3000.0}, "gs"});
        P.layering_correction = true;
        P.cycles = std::min(P.cycles, 10.0);   // the loess criterion holds for 1 to 10 cycles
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

// Sand, API sand and massive rock divide by the average unit weight from
// the ground surface: a layer of them without unit weight at its top, under
// layers without any, is refused by the input.
bool Refused_Without_Overburden(const Criterion_Case& c, Position where)
{
    const bool weightless_above = where == UnderFrozenSoil || where == UnderWeightlessLoess;
    return weightless_above && (c.code == 6 || c.code == 7 || c.code == 13) && c.top[0] == 0.0;
}

class CriterionWhereSoilStarts : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CriterionWhereSoilStarts, FiniteAndAlikeInBothUnitSystems)
{
    const Criterion_Case& c = kCases[std::get<0>(GetParam())];
    const Position where = static_cast<Position>(std::get<1>(GetParam()));
    const Problem P = Problem_For(c, where);
    const Run_Result us = Run_Problem(P, true), si = Run_Problem(P, false);
    if (Refused_Without_Overburden(c, where)) {
        // No unit weight from the ground surface down to the layer's top:
        // the input refuses the layer (Input Data Error 36).
        for (const Run_Result* r : {&us, &si}) {
            EXPECT_EQ(r->status, 136) << Tail(r->messages);
            EXPECT_TRUE(Contains(r->report, "**** Input Data Error No. 36 ****"));
        }
        return;
    }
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
                                            ::testing::Range(0, kPositions)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kCases[std::get<0>(info.param)].name) + "_" +
                                    kPositionNames[std::get<1>(info.param)];
                         });

// ---------------------------------------------------------------------------
// Where the soil starts without overburden: every printed value is the limit
// of the values just below.

// One printed value of a curve block (a value line, or the y or p of a
// point of a curve table), with the number of decimals it is printed with
// (-1 in exponent form).
struct Printed_Item {
    std::string label;
    double value;
    int decimals;
};

// The printed values of the curve blocks of a report, in file order; notes
// holds the text lines of the blocks.
std::vector<Printed_Item> Printed_Items(const std::string& report, std::vector<std::string>& notes)
{
    std::vector<Printed_Item> items;
    size_t from = report.find("p-y Curves Reported for Specified Depths");
    size_t to = report.find("Computed Values of Pile Loading and Deflection", from);
    if (from == std::string::npos) return items;
    std::istringstream in(report.substr(from, to == std::string::npos ? std::string::npos : to - from));
    auto decimals = [](const std::string& t) {
        if (t.find('E') != std::string::npos) return -1;
        const size_t dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    std::string line;
    std::getline(in, line);   // the heading
    while (std::getline(in, line)) {
        if (line.size() > 57 && line.compare(55, 2, "= ") == 0) {
            std::istringstream v(line.substr(57));
            std::string token;
            v >> token;
            char* end = nullptr;
            const double x = std::strtod(token.c_str(), &end);
            std::string label = line.substr(0, 55);
            label.erase(label.find_last_not_of(' ') + 1);
            if (end != token.c_str() && *end == '\0') items.push_back({label, x, decimals(token)});
            else notes.push_back(line);
            continue;
        }
        std::istringstream pt(line);
        std::string y, p, extra;
        char* ey = nullptr;
        char* ep = nullptr;
        if (pt >> y >> p && !(pt >> extra)) {
            const double yv = std::strtod(y.c_str(), &ey), pv = std::strtod(p.c_str(), &ep);
            if (*ey == '\0' && *ep == '\0' && ey != y.c_str() && ep != p.c_str()) {
                items.push_back({"y", yv, decimals(y)});
                items.push_back({"p", pv, decimals(p)});
                continue;
            }
        }
        if (line.find_first_not_of(' ') != std::string::npos && line.find("-----") == std::string::npos &&
            line.find("y, meters") == std::string::npos)
            notes.push_back(line);
    }
    return items;
}

// The values of the value lines of a report with the given label (the
// text before column 56, blanks trimmed), in file order.
std::vector<double> Block_Values(const std::string& report, const std::string& label)
{
    std::vector<double> out;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.size() <= 57 || line.compare(55, 2, "= ") != 0) continue;
        std::string head = line.substr(0, 55);
        head.erase(head.find_last_not_of(' ') + 1);
        if (head == label) out.push_back(std::strtod(line.c_str() + 57, nullptr));
    }
    return out;
}

const double kBelow = 1.0e-5;   // m: the depths just below, top + kBelow and top + 2 kBelow

class CriterionLimitWhereSoilStarts : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The curve printed where the layer starts, and those printed 0.01 mm and
// 0.02 mm below (each in a run of its own, since some criteria carry values
// from one printed depth to the next): every value of the first is, within
// its printed digits and the step between the other two, their
// straight-line extrapolation to the layer top (values grow in proportion
// to, or as a power of, the depth below the top), the blocks have the same
// lines and notes, and nothing printed is not a number. A value that is not
// the limit differs by far more: an exponent of 0 or 0 / 0 where it tends
// to 1.6, a curve of another type, a lower bound where the limit is larger.
TEST_P(CriterionLimitWhereSoilStarts, PrintedValuesAreTheLimitsOfThoseJustBelow)
{
    Criterion_Case c = kCases[std::get<0>(GetParam())];
    const Position where = static_cast<Position>(std::get<1>(GetParam()));
    const bool at_surface = where == AtPileHead || where == BelowPileHead;
    // The average unit weight at the ground surface is the first unit weight
    // above zero: a layer starting there keeps its unit weight, so that the
    // average is the same at the surface and just below.
    if (at_surface && c.top[0] == 0.0) c.top[0] = c.bottom[0];
    std::vector<Printed_Item> items[3];
    std::vector<std::string> notes[3];
    for (int j = 0; j < 3; ++j) {
        Problem P = Problem_For(c, where);
        P.py_depths = {P.layers[at_surface ? 0 : 1].top + j * kBelow};
        const Run_Result r = Run_Problem(P, false);
        ASSERT_LE(r.status, 0) << Tail(r.messages);
        ASSERT_FALSE(Text_Shows_Non_Finite_Value(r.report)) << Non_Finite_Lines(r.report);
        items[j] = Printed_Items(r.report, notes[j]);
        ASSERT_FALSE(items[j].empty());
    }
    ASSERT_EQ(items[0].size(), items[1].size());
    ASSERT_EQ(items[1].size(), items[2].size());
    EXPECT_EQ(notes[0], notes[1]);
    for (size_t k = 0; k < items[0].size(); ++k) {
        const Printed_Item &a = items[0][k], &b = items[1][k], &d = items[2][k];
        ASSERT_EQ(a.label, b.label);
        // The straight line through the two values below, at the top; a
        // value that vanishes as a power of the depth below the top departs
        // from it by less than the step between the two.
        const double limit = 2.0 * b.value - d.value;
        const double digits = a.decimals >= 0 ? 1.5 * std::pow(10.0, -a.decimals) : 0.0;
        EXPECT_NEAR(a.value, limit,
                    digits + 1e-4 * std::max(std::fabs(b.value), std::fabs(d.value)) + std::fabs(d.value - b.value))
            << a.label << " (item " << k + 1 << "): " << a.value << " where the values below are " << b.value
            << ", " << d.value;
    }
}

// Every case where the soil starts without overburden, but those that the
// input refuses.
std::vector<std::tuple<int, int>> Cases_Without_Overburden()
{
    std::vector<std::tuple<int, int>> v;
    for (int k = 0; k < int(sizeof kCases / sizeof kCases[0]); ++k) {
        for (Position where : {AtPileHead, BelowPileHead, UnderFrozenSoil, UnderWeightlessLoess}) {
            const bool at_surface = where == AtPileHead || where == BelowPileHead;
            if (Refused_Without_Overburden(kCases[k], where) || (kCases[k].interface_only && at_surface)) continue;
            v.emplace_back(k, int(where));
        }
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(EveryCriterion, CriterionLimitWhereSoilStarts, ::testing::ValuesIn(Cases_Without_Overburden()),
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

// Sand of 35 degrees, 9 kN/m3 and k = 20000 kN/m3 where it has no
// resistance, by hand from the published formulas (beta = 45 + phi / 2,
// Ka = tan^2(45 - phi / 2), Kp = tan^2 beta, K0 = 0.4; ym = b / 60,
// yu = 3 b / 80). Reese sand: ps = 0 makes m, C, Yk and Pk 0 / 0 formally;
// the curves just below have n = pm / (m ym) = B (yu - ym) / ((A - B) ym) for
// any ps. Under frozen soil (zeq / b = 8.2: A = 0.88, B = 0.5) they shrink
// to the origin: C, Yk, Pk and m tend to 0. At the ground surface (A = 2.83,
// B = 2.14) ps and k z both grow in proportion to the depth, at the rates
// gamma min(b (Kp - Ka), b flow) (the wedge and flow brackets at zero depth)
// and k, so Yk tends to (B ps_rate / ym^(1/n) / k)^(n / (n - 1)). API sand:
// p = A pu tanh(k z y / (A pu)) is 0 where pu is; its printed deflections
// step by pi / 8 A pu / (k z), which at the ground surface tends to
// pi / 8 x 3 x gamma b C2 / k (C2 = Kp - Ka below C3), and under frozen
// soil to 0. The comma run prints the same values with the decimal comma.
TEST(CriterionWhereSoilStarts, SandWithoutResistanceHasTheLimitsOfItsClosedForms)
{
    const double pi = 3.14159265358979323846, phi = 35.0 * pi / 180.0, beta = pi / 4.0 + phi / 2.0;
    const double gamma = 9.0, k = 20000.0, b = 0.6096, ym = b / 60.0, yu = 3.0 * b / 80.0;
    const double Ka = std::pow(std::tan(pi / 4.0 - phi / 2.0), 2), Kp = std::pow(std::tan(beta), 2);
    const double flow = Ka * (Kp * Kp * Kp * Kp - 1.0) + 0.4 * std::tan(phi) * Kp * Kp;
    const double C2 = Kp - Ka, C3 = Kp * Kp * (Kp + 0.4 * std::tan(phi)) - Ka;
    ASSERT_LT(C2, flow);
    ASSERT_LT(C2, C3);
    auto n_of = [&](double A, double B) { return B * (yu - ym) / ((A - B) * ym); };
    for (Position where : {AtPileHead, UnderFrozenSoil}) {
        const bool surface = where == AtPileHead;
        SCOPED_TRACE(kPositionNames[where]);
        // Reese sand.
        {
            const Criterion_Case c = {"SandModulus", 6, "g-k", {gamma, 35.0, k}, {gamma, 35.0, k}};
            const Run_Result r = Run_Problem(Problem_For(c, where), false);
            ASSERT_EQ(r.status, 0) << Tail(r.messages);
            const double n = surface ? n_of(2.83, 2.14) : n_of(0.88, 0.5);
            const std::vector<double> nv = Block_Values(r.report, "n = Pm/(m Ym)"),
                                      yk = Block_Values(r.report, "Yk = [c/(kx)]^(n/(n-1))"),
                                      C = Block_Values(r.report, "C = Pm/(Ym^(1/n))"),
                                      m = Block_Values(r.report, "m = (Pu-Pm)/(Yu-Ym)"),
                                      pk = Block_Values(r.report, "Pk");
            ASSERT_EQ(nv.size(), 2u);
            EXPECT_NEAR(nv[0], n, 1e-4);
            EXPECT_EQ(C[0], 0.0);
            EXPECT_EQ(m[0], 0.0);
            EXPECT_EQ(pk[0], 0.0);
            const double C_rate = 2.14 * gamma * b * C2 / std::pow(ym, 1.0 / n);
            EXPECT_NEAR(yk[0], surface ? std::pow(C_rate / k, n / (n - 1.0)) : 0.0, 1e-4);
            // The wedge grows more slowly than the flow: shallow controls.
            EXPECT_TRUE(Contains(r.report, "Ps = Pst (shallow controls)                            =        0.000"));
            for (const auto& point : r.curves[0]) EXPECT_EQ(point.second, 0.0);
        }
        // API sand.
        {
            const Criterion_Case c = {"APISandModulus", 7, "g-k", {gamma, 35.0, k}, {gamma, 35.0, k}};
            const Run_Result r = Run_Problem(Problem_For(c, where), false);
            ASSERT_EQ(r.status, 0) << Tail(r.messages);
            const double dy = surface ? pi / 8.0 * 3.0 * gamma * b * C2 / k : 0.0;
            ASSERT_EQ(r.curves[0].size(), 17u);
            for (size_t j = 0; j < 17; ++j) {
                EXPECT_NEAR(r.curves[0][j].first, j * dy, 1e-9 + 1e-6 * j * dy) << "point " << j + 1;
                EXPECT_EQ(r.curves[0][j].second, 0.0) << "point " << j + 1;
            }
        }
    }
    // The decimal comma: Reese sand under frozen soil.
    TempDir d;
    const Criterion_Case c = {"SandModulus", 6, "g-k", {gamma, 35.0, k}, {gamma, 35.0, k}};
    Write_File(d / "input.txt", Input_Text(Problem_For(c, UnderFrozenSoil), false));
    Write_Names(d.path);
    EXPECT_EQ(Run_LGO_In_Child(d.path, 10009, 2), 0);
    const std::string report = Read_File(d / "report.txt");
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(report)) << Non_Finite_Lines(report);
    EXPECT_TRUE(Contains(report, "n = Pm/(m Ym)                                          =       1,6447\n"));
    EXPECT_TRUE(Contains(report, "Yk = [c/(kx)]^(n/(n-1))                                =       0,0000 m\n"));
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
