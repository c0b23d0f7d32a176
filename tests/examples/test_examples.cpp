// The example input files of examples/, each run through the entry point in a
// fresh process: each ends normally, and one of its results agrees with a
// number found without the engine (a hand calculation of the section, the
// statics of the pile, the LRFD factored loads, the closed form of an elastic
// pile in an elastic subgrade).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Example_Runs.h"

using namespace quirn_test;

namespace {

Example_Run Run_Example(const std::string& name) { return Run_Input_Text(Example_With(name, "", "")); }

bool Ended_Normally(const Example_Run& r)
{
    return r.status == 0 && r.report.find("The analysis ended normally.") != std::string::npos;
}

// Node records of the load cases: depth (in), y (in), M (in-lb), V (lb), p (lb/in), EI (lb-in2).
std::vector<Plot_Record> Nodes(const Example_Run& r) { return Plot_Records(r.plot, "Line 10("); }

constexpr double kPi = 3.141592653589793;

// The stiffness-matrix records "Line 15", whose label follows their eight
// values of 15 columns directly.
std::vector<std::vector<double>> Stiffness_Records(const std::string& plot)
{
    std::vector<std::vector<double>> rows;
    size_t start = 0;
    while (start < plot.size()) {
        size_t end = plot.find('\n', start);
        if (end == std::string::npos) end = plot.size();
        const std::string line = plot.substr(start, end - start);
        if (line.find("Line 15:") != std::string::npos && line.size() >= 120) {
            std::vector<double> v;
            for (int k = 0; k < 8; ++k) v.push_back(std::strtod(line.substr(15 * k, 15).c_str(), nullptr));
            rows.push_back(v);
        }
        start = end + 1;
    }
    return rows;
}

} // namespace

// 36 in shaft, f'c 4000 psi, 10 bars of 0.79 in2 on a 14.5 in radius, under
// 200 kips. Before cracking the whole section is compressed by the thrust,
// so its bending stiffness is the tangent modulus of the concrete parabola
// at the axial strain times the concrete's moment of inertia, plus Es times
// the bars': with Ec = 57000 sqrt(f'c) psi, eps0 = 1.7 f'c / Ec and the
// initial tangent 2 f'c / eps0.
TEST(Examples, ConcreteShaftElasticStiffnessIsTheTransformedSectionsAtItsThrust)
{
    const Example_Run r = Run_Example("shaft_concrete_nonlinear_uscs.txt");
    ASSERT_TRUE(Ended_Normally(r)) << r.status << "\n" << r.msgs;

    const double fc = 4.0, Ec = 57.0 * std::sqrt(4000.0), e0 = 1.7 * fc / Ec, E0 = 2.0 * fc / e0;   // ksi
    const double As = 10 * 0.79, Ag = kPi / 4.0 * 36.0 * 36.0, Ig = kPi / 64.0 * std::pow(36.0, 4);
    const double Is = 10 * 0.79 * 14.5 * 14.5 / 2.0, Es = 29000.0, P = 200.0;   // in4, ksi, kips
    // Axial strain: concrete parabola on the net area plus the bars carry P.
    double lo = 0.0, hi = e0;
    for (int k = 0; k < 200; ++k) {
        const double e = 0.5 * (lo + hi), r_ = e / e0;
        const double N = fc * (2.0 * r_ - r_ * r_) * (Ag - As) + Es * e * As;
        (N < P ? lo : hi) = e;
    }
    const double ea = 0.5 * (lo + hi);
    const double EI_hand = E0 * (1.0 - ea / e0) * (Ig - Is) + Es * Is;   // kip-in2

    const std::vector<Plot_Record> curve = Plot_Records(r.plot, "Line 5acd");
    ASSERT_GE(curve.size(), 10u);
    EXPECT_NEAR(curve.front().values[1] / EI_hand, 1.0, 0.005) << curve.front().values[1] << " " << EI_hand;
    // Nonlinear: cracking and yielding bring the stiffness far down.
    EXPECT_LT(curve.back().values[1], 0.5 * curve.front().values[1]);
    // The solved case uses it: the stiffness at the largest moment is below the elastic one.
    const std::vector<Plot_Record> nodes = Nodes(r);
    ASSERT_EQ(nodes.size(), 101u);
    size_t at = 0;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (std::fabs(nodes[i].values[2]) > std::fabs(nodes[at].values[2])) at = i;
    EXPECT_LT(nodes[at].values[5], 0.9 * 1000.0 * EI_hand);
}

// A shaft in 15 ft of clay over weak rock, free head, 50 kips: the soil and
// rock reactions balance the head shear, and their moment about the head
// is zero (no head moment, no tip springs).
TEST(Examples, RockSocketReactionsBalanceTheHeadLoad)
{
    const Example_Run r = Run_Example("rock_socket_uscs.txt");
    ASSERT_TRUE(Ended_Normally(r)) << r.status << "\n" << r.msgs;
    EXPECT_NE(r.report.find("weak rock"), std::string::npos);
    const std::vector<Plot_Record> n = Nodes(r);
    ASSERT_EQ(n.size(), 151u);
    double force = 0.0, moment = 0.0, p_rock = 0.0;
    for (size_t i = 0; i + 1 < n.size(); ++i) {
        const double dx = n[i + 1].values[0] - n[i].values[0];
        force += 0.5 * dx * (n[i].values[4] + n[i + 1].values[4]);
        moment += 0.5 * dx * (n[i].values[4] * n[i].values[0] + n[i + 1].values[4] * n[i + 1].values[0]);
        if (n[i].values[0] >= 15.0 * 12.0) p_rock = std::max(p_rock, std::fabs(n[i].values[4]));
    }
    EXPECT_NEAR(force, -50000.0, 0.005 * 50000.0);
    EXPECT_NEAR(moment / (50000.0 * 45.0 * 12.0), 0.0, 0.005);
    EXPECT_GT(p_rock, 0.0);   // the socket carries load
}

// Combination 1 is 1.25 dead + 1.75 live, combination 2 0.9 dead + 1.4
// wind: each case's pile-head shear and moment are the factored sums.
TEST(Examples, LRFDCasesCarryTheFactoredHeadLoads)
{
    const Example_Run r = Run_Example("lrfd_pipe_in_clay_uscs.txt");
    ASSERT_TRUE(Ended_Normally(r)) << r.status << "\n" << r.msgs;
    const std::vector<Plot_Record> n = Nodes(r);
    ASSERT_EQ(n.size(), 202u);
    const double V1 = 1.25 * 5000.0 + 1.75 * 3000.0, M1 = 1.25 * 0.0 + 1.75 * 10000.0;
    const double V2 = 0.9 * 5000.0 + 1.4 * 2000.0, M2 = 0.9 * 0.0 + 1.4 * 0.0;
    EXPECT_NEAR(n[0].values[3], V1, 1e-6 * V1);
    EXPECT_NEAR(n[0].values[2], M1, 1e-6 * M1);
    EXPECT_NEAR(n[101].values[3], V2, 1e-6 * V2);
    EXPECT_NEAR(n[101].values[2], M2, 1e-3);
}

// 30 in pipe, 0.625 in wall, 90 ft in an elastic subgrade of 150 pci: a long
// pile, whose head stiffnesses are those of Hetenyi's beam on an elastic
// foundation, with beta = (Es / 4 EI)^(1/4) and Es = k b.
TEST(Examples, SpecialAnalysesStiffnessMatrixIsHetenyisLongPile)
{
    const Example_Run r = Run_Example("pipe_special_analyses_uscs.txt");
    ASSERT_TRUE(Ended_Normally(r)) << r.status << "\n" << r.msgs;
    const double I = kPi / 64.0 * (std::pow(30.0, 4) - std::pow(28.75, 4)), EI = 29.0e6 * I, es = 150.0 * 30.0;
    const double b = std::pow(es / (4.0 * EI), 0.25);
    const std::vector<std::vector<double>> k = Stiffness_Records(r.plot);
    ASSERT_EQ(k.size(), 3u);
    for (const std::vector<double>& row : k) {
        EXPECT_NEAR(row[2] / (es / b), 1.0, 0.03);
        EXPECT_NEAR(row[3] / (es / (2 * b * b)), 1.0, 0.03);
        EXPECT_NEAR(row[5] / (es / (2 * b * b * b)), 1.0, 0.03);
    }
    // The pushover and the buckling analyses ran and wrote their points.
    EXPECT_FALSE(Plot_Records(r.plot, "Line 17").empty());
    const std::vector<Plot_Record> b18 = Plot_Records(r.plot, "Line 18");
    ASSERT_FALSE(b18.empty());
    EXPECT_GT(b18.front().values[0], 0.0);
}
