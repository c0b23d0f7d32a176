// Frozen soil ("Frz Soil", a layer with no p-y criterion of its own) next to
// clay and rock: the strength at the interface is the neighbouring layer's,
// so no profile with frozen soil ends with Runtime Error 30 (stiff and soft
// clay over frozen soil, frozen soil in mid-profile, frozen soil over massive
// rock; the layering correction on and off; US customary and SI input). A
// p-y curve asked for on an interface is the deeper layer's, and the
// layering integral of a clay over frozen soil takes the clay's strength at
// its bottom (checked against the integral worked by hand). A lookup error
// that the layering correction still meets ends the run there, its depth
// printed in the run's units.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Pile_Problem_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kWidth = 0.6096;   // pile width, m

// The layers of the profiles (SI items; kinds as in Soil_Layer).
Soil_Layer Stiff_Clay(double top, double bottom)
{
    return {4, top, bottom, {9.0, 50.0, 0.005}, {9.0, 50.0, 0.005}, "gc-"};
}
Soil_Layer Soft_Clay(double top, double bottom)
{
    return {1, top, bottom, {8.0, 20.0, 0.01}, {8.0, 20.0, 0.01}, "gc-"};
}
Soil_Layer Frozen(double top, double bottom) { return {18, top, bottom, {}, {}, ""}; }
Soil_Layer Massive_Rock(double top, double bottom)
{
    return {13, top, bottom, {20.0, 5000.0, 1.0, 0.25, 50.0, 0.0, 500000.0},
            {20.0, 6000.0, 1.0, 0.25, 50.0, 0.0, 500000.0}, "gs---ss"};
}

// A 10 m steel pipe with a lateral shear at its head in the given profile,
// with p-y curves printed at the given depths.
Problem Pipe_In(const std::vector<Soil_Layer>& layers, const std::vector<double>& curves, bool layering)
{
    Problem P;
    P.sections = {{10.0, kWidth, 0.0127}};
    P.loads = {{1, 20.0, 0.0, 0.0}};
    P.layers = layers;
    P.py_depths = curves;
    P.layering_correction = layering;
    return P;
}

// The last lines of a run's messages, for a failure message.
std::string Tail(const std::string& text)
{
    const size_t at = text.size() > 1500 ? text.size() - 1500 : 0;
    return text.substr(at);
}

// The printed p-y curve whose depth is d (m; the plot file holds 7
// digits), or -1.
int Curve_At(const Run_Result& r, double d)
{
    for (size_t k = 0; k < r.curve_depths.size(); ++k)
        if (std::fabs(r.curve_depths[k] - d) < 1e-6 * d) return static_cast<int>(k);
    return -1;
}

// The line of the layering correction's table for layer L.
std::string Layering_Row(const std::string& report, int L)
{
    std::istringstream in(report);
    bool table = false;
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 5, "-----") == 0 && line.find("----------  ----------") != std::string::npos) {
            table = true;
            continue;
        }
        if (table && line.size() > 3 && std::atoi(line.substr(0, 3).c_str()) == L) return line;
    }
    return "";
}

struct Frozen_Profile {
    const char* name;
    std::vector<Soil_Layer> layers;
    std::vector<double> curves;   // m; a curve on an interface with frozen soil below prints nothing
    double frozen_top;            // the interface with frozen soil below, m
};

const Frozen_Profile kProfiles[] = {
    {"StiffClayOverFrozenSoil", {Stiff_Clay(0.0, 3.0), Frozen(3.0, 12.0)}, {1.5, 3.0}, 3.0},
    {"SoftClayOverFrozenSoil", {Soft_Clay(0.0, 3.0), Frozen(3.0, 12.0)}, {1.5, 3.0}, 3.0},
    {"FrozenSoilInMidProfile", {Stiff_Clay(0.0, 3.0), Frozen(3.0, 6.0), Soft_Clay(6.0, 12.0)}, {3.0, 6.0}, 3.0},
    // Sand above the frozen soil, so that the rock has overburden.
    {"FrozenSoilOverMassiveRock",
     {{7, 0.0, 1.0, {9.0, 35.0, 0.0}, {9.0, 35.0, 0.0}, "g-k"}, Frozen(1.0, 3.0), Massive_Rock(3.0, 12.0)},
     {1.0, 3.0, 4.0},
     1.0},
};

class FrozenSoilInterface : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(FrozenSoilInterface, RunsToItsEndWithoutRuntimeError30InBothUnitSystems)
{
    const Frozen_Profile& f = kProfiles[std::get<0>(GetParam())];
    const bool layering = std::get<1>(GetParam());
    const Problem P = Pipe_In(f.layers, f.curves, layering);
    const Run_Result us = Run_Problem(P, true), si = Run_Problem(P, false);
    for (const Run_Result* r : {&us, &si}) {
        SCOPED_TRACE(r == &us ? "US customary" : "SI");
        EXPECT_EQ(r->status, 0) << Tail(r->messages);
        EXPECT_FALSE(Contains(r->report, "Runtime Error")) << Tail(r->report);
        EXPECT_FALSE(Contains(r->report, "ended prematurely"));
        EXPECT_TRUE(Contains(r->report, "The analysis ended normally."));
        ASSERT_EQ(r->completed.size(), 1u);
        // The curve on the top of the frozen soil is the frozen soil's: none;
        // the others are printed.
        for (double d : f.curves) {
            if (d == f.frozen_top) {
                EXPECT_LT(Curve_At(*r, d), 0) << d;
            } else {
                EXPECT_GE(Curve_At(*r, d), 0) << d;
            }
        }
        EXPECT_FALSE(Text_Shows_Non_Finite_Value(r->report));
    }
    // One pile response in both systems.
    const std::vector<Node_Result>& nu = us.nodes.at(1);
    const std::vector<Node_Result>& ns = si.nodes.at(1);
    ASSERT_EQ(nu.size(), ns.size());
    for (size_t i = 0; i < ns.size(); ++i) EXPECT_NEAR(nu[i].y, ns[i].y, 1e-6 * std::fabs(ns[0].y)) << i;
}

INSTANTIATE_TEST_SUITE_P(Profiles, FrozenSoilInterface,
                         ::testing::Combine(::testing::Range(0, int(sizeof kProfiles / sizeof kProfiles[0])),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
                             return std::string(kProfiles[std::get<0>(info.param)].name) +
                                    (std::get<1>(info.param) ? "_LayeringCorrection" : "_TrueDepths");
                         });

// A curve asked for on the bottom of the frozen soil is the deeper layer's,
// with the strength of that layer's top: soft clay of 20 kPa (2.9 psi) and
// massive rock of 5000 kPa (725.2 psi).
TEST(FrozenSoilInterface, CurveOnTheBottomOfFrozenSoilIsTheDeeperLayers)
{
    const double kPaPerPsi = kPound / (kInch * kInch);
    struct Case {
        int profile;
        double depth;
        const char* title;
        const char* label;
        double strength_kpa;
    };
    for (const Case& c : {Case{2, 6.0, "p-y Curve Computed Using the Soft Clay Criteria", "Undrained cohesion", 20.0},
                          Case{3, 3.0, "p-y Curve Computed Using the Criteria for Massive Rock", "Uniaxial compressive strength", 5000.0}}) {
        for (bool us : {true, false}) {
            SCOPED_TRACE(std::string(kProfiles[c.profile].name) + (us ? " US customary" : " SI"));
            const Run_Result r = Run_Problem(Pipe_In(kProfiles[c.profile].layers, {c.depth}, false), us);
            ASSERT_EQ(r.status, 0) << Tail(r.messages);
            ASSERT_EQ(r.curves.size(), 1u);
            EXPECT_EQ(Curve_At(r, c.depth), 0);
            EXPECT_TRUE(Contains(r.report, c.title));
            const std::vector<double> v = Report_Values(r.report, c.label);
            ASSERT_FALSE(v.empty());
            EXPECT_NEAR(us ? v[0] * kPaPerPsi : v[0], c.strength_kpa, 1e-3 * c.strength_kpa);
        }
    }
}

// The layering integral F1 of a clay layer over frozen soil, 3 m thick, of
// constant strength c and unit weight gamma: its ultimate resistance
// c b (3 + gamma z / c + 0.5 z / b) stays below 9 c b, so F1 is the integral
// of a straight line, 3 c b H + gamma b H^2 / 2 + 0.5 c H^2 / 2, which
// Simpson's rule gives exactly when the last point takes the clay's strength.
TEST(FrozenSoilInterface, LayeringIntegralOfClayOverFrozenSoilTakesTheClaysStrengthAtItsBottom)
{
    const double H = 3.0, b = kWidth;
    struct Case {
        Soil_Layer clay;
        double c, gamma;
    };
    for (const Case& k : {Case{Stiff_Clay(0.0, H), 50.0, 9.0}, Case{Soft_Clay(0.0, H), 20.0, 8.0}}) {
        const double F1 = 3.0 * k.c * b * H + k.gamma * b * H * H / 2.0 + 0.5 * k.c * H * H / 2.0;   // kN
        ASSERT_LT(k.c * b * (3.0 + k.gamma * H / k.c + 0.5 * H / b), 9.0 * k.c * b);
        for (bool us : {true, false}) {
            SCOPED_TRACE(std::string(k.clay.code == 4 ? "stiff clay" : "soft clay") + (us ? " US customary" : " SI"));
            const Run_Result r = Run_Problem(Pipe_In({k.clay, Frozen(H, 12.0)}, {}, true), us);
            ASSERT_EQ(r.status, 0) << Tail(r.messages);
            const std::string row = Layering_Row(r.report, 1);
            ASSERT_FALSE(row.empty()) << r.report;
            // Columns: layer, top, equivalent top, same type, rock, F0, F1.
            std::istringstream in(row);
            std::string L, top, eq, same, rock;
            double F0 = -1.0, printed = -1.0;
            in >> L >> top >> eq >> same >> rock >> F0 >> printed;
            EXPECT_EQ(F0, 0.0) << row;
            EXPECT_NEAR(us ? printed * kPound : printed, F1, 2e-4 * F1) << row;
        }
    }
}

// Cemented soil whose cohesion runs out at its bottom, over user curves:
// neither layer has a strength of its own at the interface, where the published table has an
// internal error (Runtime Error 30). The strength there is none, as between
// two sands, and the run solves its case in both unit systems alike.
TEST(FrozenSoilInterface, LayersWithoutStrengthOnBothSidesOfAnInterfaceHaveNone)
{
    const std::vector<std::pair<double, double>> curve = {{0.0, 0.0}, {0.005, 40.0}, {0.05, 80.0}};
    Soil_Layer user{17, 3.0, 12.0, {9.0, 3.0}, {9.0, 3.0}, "g-"};
    user.top_points = user.bottom_points = curve;
    // The cemented soil's cohesion runs out at its bottom, on a node.
    const std::vector<Soil_Layer> layers = {{15, 0.0, 3.0, {9.0, 10.0, 30.0, 0.0, 0.0}, {9.0, 0.0, 30.0, 0.0, 0.0}, "gc--k"},
                                            user};
    std::vector<double> head;
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Run_Result r = Run_Problem(Pipe_In(layers, {}, false), us);
        EXPECT_LE(r.status, 0) << Tail(r.messages);
        EXPECT_FALSE(Contains(r.report, "Runtime Error No. 30"));
        EXPECT_FALSE(Contains(r.report, "ended prematurely"));
        ASSERT_EQ(r.completed.count(1), 1u) << Tail(r.report);
        EXPECT_EQ(r.completed.at(1), 1);
        const double y0 = r.nodes.at(1).front().y;
        if (head.empty()) head.push_back(y0);
        else EXPECT_NEAR(y0, head[0], 1e-6 * std::fabs(head[0]));
    }
}

} // namespace
