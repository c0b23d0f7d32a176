// Whole lateral analyses through LGO (each in a fresh child process) of a
// pile socketed in rock: weak rock, vuggy limestone and massive rock below a
// sand cover. The head shear balances the soil reaction, the same problem in
// US customary and SI input gives the same deflections, moments and printed
// curves, and the rock warnings reach the status and the warning summary.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

struct NodeResult {
    double x, y, M, V, p;
};

enum class Rock { Weak, Vuggy, Massive };

// A 40 ft steel pipe (24 in, 0.5 in wall): 5 ft of sand over rock to 60 ft,
// free head with a lateral shear. Values in US customary units, converted to
// SI when si is true.
struct RockProblem {
    Rock rock = Rock::Weak;
    bool si = false;
    double shear_lb = 50000.0;
    double qu_psi = 300.0;        // weak rock 300, vuggy 2000, massive 1000 by default
    double pile_ft = 40.0;
    double rock_bottom_ft = 60.0;
    bool print_curves = false;    // a curve at 15 ft
};

std::string Num(double v)
{
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

std::string Input_Text(const RockProblem& P)
{
    const bool si = P.si;
    const double ft = si ? 0.3048 : 1.0, in_dim = si ? 25.4 : 1.0;
    const double pcf = si ? 0.157087463844 : 1.0, psi = si ? 6.894757293168361 : 1.0;
    const double lb = si ? 0.00444822161526 : 1.0, in_len = si ? 0.0254 : 1.0, pci = si ? 271.447137510 : 1.0;
    std::ostringstream s;
    s << "RIREVA10\nTITLE\nPipe pile socketed in rock\n\n\n\n\nOPTIONS\n" << (si ? "Units SI\n" : "Units USCS\n")
      << "Loading STATIC\nUseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
      << "UseLayeringCorrection NO\nUseTipShear NO\nUseTipMoment NO\nNumberPileIncrements\n100\nIterationsLimit\n300\n"
      << "MaxDeflectionLimit\n" << Num(100.0 * in_len) << "\nConvergenceTolerance\n" << Num(1.0e-6 * in_len) << "\n"
      << (P.print_curves ? "PrintPYCurves YES\n" : "PrintPYCurves NO\n")
      << "PrintSummaryOnly NO\n5\nPrintNarrowReport NO\nComputeKmatrix NO\n"
      << "ComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\nEND OPTIONS\n";
    s << "SECTIONS\n1\n1\n11\n" << Num(P.pile_ft * ft) << "\n3\n" << Num(29.0e6 * psi) << "\n" << Num(24.0 * in_dim)
      << "\n" << Num(24.0 * in_dim) << "\n" << Num(0.5 * in_dim) << "\n" << Num(0.5 * in_dim) << "\n"
      << Num(36.91371367968 * in_dim * in_dim) << "\n" << Num(36.91371367968 * in_dim * in_dim) << "\n"
      << Num(2549.3357 * std::pow(in_dim, 4)) << "\n" << Num(2549.3357 * std::pow(in_dim, 4)) << "\n";
    s << "SOIL LAYERS\n2\n6 0.0 " << Num(5.0 * ft) << "\n";
    for (int r = 0; r < 2; ++r) s << Num(60.0 * pcf) << " 35.0 " << Num(90.0 * pci) << "\n";
    const double qu = P.qu_psi * psi;
    switch (P.rock) {
    case Rock::Weak:
        s << "10 " << Num(5.0 * ft) << " " << Num(P.rock_bottom_ft * ft) << "\n";
        for (int r = 0; r < 2; ++r)
            s << Num(80.0 * pcf) << " " << Num(qu) << " " << Num(50000.0 * psi) << " 50.0 0.0002\n";
        break;
    case Rock::Vuggy:
        s << "11 " << Num(5.0 * ft) << " " << Num(P.rock_bottom_ft * ft) << "\n";
        for (int r = 0; r < 2; ++r) s << Num(80.0 * pcf) << " " << Num(qu) << "\n";
        break;
    case Rock::Massive:
        s << "13 " << Num(5.0 * ft) << " " << Num(P.rock_bottom_ft * ft) << "\n";
        for (int r = 0; r < 2; ++r)
            s << Num(90.0 * pcf) << " " << Num(qu) << " 10 0.25 60.0 " << Num(200000.0 * psi) << " 0.0\n";
        break;
    }
    if (P.print_curves) s << "DEPTHS OF PRINTED P-Y CURVES\n1\n1 " << Num(15.0 * ft) << "\n";
    s << "LOADING\n1\n1 1 " << Num(P.shear_lb * lb) << " 0.0 0.0 1\nEND\n";
    return s.str();
}

int Run_Problem(const RockProblem& P, std::vector<NodeResult>& nodes, std::string* report = nullptr,
                std::vector<std::pair<double, double>>* curve = nullptr)
{
    TempDir d;
    Write_File(d.path + "/input.txt", Input_Text(P));
    Write_Names(d.path);
    const int status = Run_LGO_In_Child(d.path);
    const std::string plot = Read_File(d.path + "/plot.txt");
    nodes.clear();
    if (curve)
        for (const Plot_Record& c : Plot_Records(plot, "Line 8(")) curve->push_back({c.values[0], c.values[1]});
    for (const Plot_Record& n : Plot_Records(plot, "Line 10("))
        nodes.push_back({n.values[0], n.values[1], n.values[2], n.values[3], n.values[4]});
    if (report) *report = Read_File(d.path + "/report.txt");
    return status;
}

std::string Tail(const std::string& s) { return s.substr(s.size() > 3000 ? s.size() - 3000 : 0); }

RockProblem Problem_Of(Rock rock)
{
    RockProblem P;
    P.rock = rock;
    P.qu_psi = rock == Rock::Weak ? 300.0 : rock == Rock::Vuggy ? 2000.0 : 1000.0;
    return P;
}

} // namespace

TEST(RockAnalyses, HeadShearBalancesSoilReaction)
{
    for (Rock rock : {Rock::Weak, Rock::Vuggy, Rock::Massive}) {
        RockProblem P = Problem_Of(rock);
        std::vector<NodeResult> n;
        std::string report;
        ASSERT_EQ(Run_Problem(P, n, &report), 0) << int(rock) << Tail(report);
        ASSERT_EQ(n.size(), 101u);
        EXPECT_GT(n[0].y, 0.0);
        double force = 0.0, moment = 0.0;
        for (size_t i = 1; i < n.size(); ++i) {
            const double h = n[i].x - n[i - 1].x;
            force += 0.5 * (n[i].p + n[i - 1].p) * h;
            moment += 0.5 * (n[i].p * n[i].x + n[i - 1].p * n[i - 1].x) * h;
        }
        EXPECT_NEAR(-force, P.shear_lb, 0.03 * P.shear_lb) << int(rock);
        EXPECT_NEAR(moment, 0.0, 0.03 * P.shear_lb * 480.0) << int(rock);
    }
}

TEST(RockAnalyses, SameProblemInUSCustomaryAndSIGivesSameResults)
{
    const double in_m = 0.0254, inlb_kNm = 0.000112984829;
    for (Rock rock : {Rock::Weak, Rock::Vuggy, Rock::Massive}) {
        RockProblem us = Problem_Of(rock);
        us.print_curves = true;
        RockProblem si = us;
        si.si = true;
        std::vector<NodeResult> a, b;
        std::vector<std::pair<double, double>> ca, cb;
        std::string ra, rb;
        ASSERT_EQ(Run_Problem(us, a, &ra, &ca), 0) << int(rock) << Tail(ra);
        ASSERT_EQ(Run_Problem(si, b, &rb, &cb), 0) << int(rock) << Tail(rb);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(a.size(), 101u);
        const double ymax = std::fabs(a[0].y);
        double mmax = 0.0;
        for (const NodeResult& r : a) mmax = std::max(mmax, std::fabs(r.M));
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(b[i].y, a[i].y * in_m, 2e-4 * ymax * in_m) << int(rock) << " node " << i;
            EXPECT_NEAR(b[i].M, a[i].M * inlb_kNm, 2e-4 * mmax * inlb_kNm) << int(rock) << " node " << i;
        }
        // The printed curve at 15 ft: the same points in either unit system.
        ASSERT_EQ(ca.size(), 17u) << int(rock);
        ASSERT_EQ(cb.size(), 17u) << int(rock);
        const double pmax = std::fabs(ca[16].second) + std::fabs(ca[8].second);
        for (int k = 0; k < 17; ++k) {
            EXPECT_NEAR(cb[k].first, ca[k].first * in_m, 1e-4 * std::fabs(ca[16].first) * in_m) << int(rock) << k;
            EXPECT_NEAR(cb[k].second, ca[k].second * 0.17512683524647636, 1e-4 * pmax * 0.1751268)
                << int(rock) << k;
        }
    }
}

TEST(RockAnalyses, PrintedCurveBlocks)
{
    const char* titles[3] = {"p-y Curve Computed Using Weak Rock Criteria",
                             "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
                             "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"};
    int t = 0;
    for (Rock rock : {Rock::Weak, Rock::Vuggy, Rock::Massive}) {
        RockProblem P = Problem_Of(rock);
        P.print_curves = true;
        std::vector<NodeResult> n;
        std::vector<std::pair<double, double>> c;
        std::string report;
        ASSERT_EQ(Run_Problem(P, n, &report, &c), 0) << Tail(report);
        EXPECT_NE(report.find(titles[t++]), std::string::npos);
        EXPECT_NE(report.find("Depth of p-y curve below ground surface                =       15.000 ft"),
                  std::string::npos);
        ASSERT_EQ(c.size(), 17u);
        // Every printed resistance is a number and none decreases, except the
        // brittle drop of vuggy limestone after its last point.
        for (int k = 1; k < 17; ++k) {
            EXPECT_TRUE(std::isfinite(c[k].second));
            EXPECT_GE(c[k].second, c[k - 1].second) << k;
        }
        // Massive rock: a pile of elastic sections still has its stiffness
        // before the load cases, so the curve is not zero.
        EXPECT_GT(c[16].second, 0.0);
    }
}

TEST(RockAnalyses, RockWarningsReachStatusAndSummary)
{
    // Vuggy limestone outside 1000..2500 psi: warning 308 at every node below
    // the rock top in the initial pass and every iteration.
    RockProblem P = Problem_Of(Rock::Vuggy);
    P.qu_psi = 3000.0;
    std::vector<NodeResult> n;
    std::string report;
    EXPECT_EQ(Run_Problem(P, n, &report), -308) << Tail(report);
    EXPECT_NE(report.find("Summary of Warning Messages"), std::string::npos);
    EXPECT_NE(report.find("has been specified for a soil defined using the vuggy limestone criteria."),
              std::string::npos);

    // Weak rock stronger than 500 psi.
    P = Problem_Of(Rock::Weak);
    P.qu_psi = 600.0;
    EXPECT_EQ(Run_Problem(P, n, &report), -3072) << Tail(report);
    EXPECT_NE(report.find("is greater than 500 psi. Please check your input data for correctness."), std::string::npos);
}

TEST(RockAnalyses, PileTipAtTheBottomOfTheRock)
{
    // The profile ends at the pile tip: the tip node is looked up on the last
    // row in both unit systems.
    for (Rock rock : {Rock::Weak, Rock::Massive}) {
        for (bool si : {false, true}) {
            RockProblem P = Problem_Of(rock);
            P.si = si;
            P.pile_ft = 41.8;
            P.rock_bottom_ft = 41.8;
            std::vector<NodeResult> n;
            std::string report;
            EXPECT_EQ(Run_Problem(P, n, &report), 0) << int(rock) << si << Tail(report);
            EXPECT_EQ(n.size(), 101u);
        }
    }
}

TEST(RockAnalyses, PrintedMassiveRockCurveDoesNotDependOnAnEarlierAnalysis)
{
    // The same massive-rock problem with printed curves, alone and after a
    // first analysis of a much stiffer pile in the same process.
    RockProblem P = Problem_Of(Rock::Massive);
    P.print_curves = true;
    std::vector<NodeResult> n;
    std::vector<std::pair<double, double>> alone;
    ASSERT_EQ(Run_Problem(P, n, nullptr, &alone), 0);
    ASSERT_EQ(alone.size(), 17u);

    TempDir first, second;
    RockProblem stiff = Problem_Of(Rock::Massive);
    std::string text = Input_Text(stiff);
    const std::string e = Num(29.0e6);
    text.replace(text.find(e), e.size(), Num(29.0e9));
    Write_File(first.path + "/input.txt", text);
    Write_Names(first.path);
    Write_File(second.path + "/input.txt", Input_Text(P));
    Write_Names(second.path);
    std::vector<int> status = Run_LGO_Sequence_In_Child({first.path, second.path});
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[1], 0);
    std::istringstream plot(Read_File(second.path + "/plot.txt"));
    std::vector<std::pair<double, double>> after;
    for (std::string line; std::getline(plot, line);)
        if (line.size() > 111 && line.compare(104, 7, "Line 8(") == 0)
            after.push_back({std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15))});
    ASSERT_EQ(after.size(), 17u);
    for (int k = 0; k < 17; ++k) {
        EXPECT_DOUBLE_EQ(after[k].first, alone[k].first) << k;
        EXPECT_DOUBLE_EQ(after[k].second, alone[k].second) << k;
    }
}
