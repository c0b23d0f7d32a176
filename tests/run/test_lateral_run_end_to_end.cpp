// Whole lateral analyses through LGO, each in a fresh child process: an
// elastic pipe pile on an elastic subgrade under free-head and fixed-head
// shear, given once in US customary and once in SI units. Both runs end
// normally, agree with each other after unit conversion, and agree with the
// closed-form response of a long pile. Then the runs whose case ends without
// a solution: the iteration limit with its advice, and the deflection limit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

struct Node_Record {
    double x, y, M, V, p, EI;
};

// The "Line 10" records of every solved load case, in file order, grouped by
// the "Line 9a" record that opens each case.
std::vector<std::vector<Node_Record>> Node_Records(const std::string& plot)
{
    std::vector<std::vector<Node_Record>> cases;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Line 9a:") != std::string::npos) {
            cases.emplace_back();
        } else if (line.find("Line 10(") != std::string::npos && !cases.empty()) {
            Node_Record r{};
            double* v[6] = {&r.x, &r.y, &r.M, &r.V, &r.p, &r.EI};
            for (int k = 0; k < 6; ++k) *v[k] = std::strtod(line.substr(15 * k, 15).c_str(), nullptr);
            cases.back().push_back(r);
        }
    }
    return cases;
}

struct Run_Result {
    int status;
    std::string report, plot, msgs;
};

Run_Result Run_Fixture(const std::string& fixture)
{
    Run_Result r;
    std::string dir = Make_Temp_Dir();
    Write_File(dir + "/input.txt", Read_File(Fixture(fixture)));
    Write_Names(dir);
    r.status = Run_LGO_In_Child(dir);
    r.report = Read_File(dir + "/report.txt");
    r.plot = Read_File(dir + "/plot.txt");
    r.msgs = Read_File(dir + "/msgs.txt");
    Remove_Tree(dir);
    return r;
}

const double kInch = 0.0254;                 // m
const double kPound = 4.4482216152605e-3;    // kN

// Runs the same problem in both unit systems and checks that both end
// normally and agree node by node after unit conversion; returns the US
// customary node records of every case.
std::vector<std::vector<Node_Record>> Run_Both_Unit_Systems(const std::string& us_fixture, const std::string& si_fixture)
{
    Run_Result us = Run_Fixture(us_fixture);
    Run_Result si = Run_Fixture(si_fixture);
    for (const Run_Result* r : {&us, &si}) {
        EXPECT_EQ(r->status, 0) << r->msgs;
        EXPECT_NE(r->report.find("The analysis ended normally."), std::string::npos);
        EXPECT_NE(r->msgs.find("The convergence criteria have been met for load case 2"), std::string::npos) << r->msgs;
        EXPECT_EQ(r->report.find("Runtime Error"), std::string::npos);
    }
    // The same number of iterations in both systems.
    auto iterations = [](const std::string& rpt) {
        std::vector<std::string> v;
        for (size_t at = rpt.find("Number of iterations"); at != std::string::npos; at = rpt.find("Number of iterations", at + 1))
            v.push_back(rpt.substr(at, rpt.find('\n', at) - at));
        return v;
    };
    EXPECT_EQ(iterations(us.report), iterations(si.report));
    EXPECT_EQ(iterations(us.report).size(), 2u);

    auto cu = Node_Records(us.plot), cs = Node_Records(si.plot);
    EXPECT_EQ(cu.size(), 2u);
    EXPECT_EQ(cs.size(), 2u);
    for (size_t c = 0; c < cu.size() && c < cs.size(); ++c) {
        SCOPED_TRACE("load case " + std::to_string(c + 1));
        EXPECT_EQ(cu[c].size(), 101u);
        EXPECT_EQ(cs[c].size(), 101u);
        if (cu[c].size() != cs[c].size() || cu[c].empty()) continue;
        double y_scale = std::fabs(cu[c][0].y), m_scale = 0.0;
        for (const Node_Record& r : cu[c]) m_scale = std::fmax(m_scale, std::fabs(r.M));
        for (size_t i = 0; i < cu[c].size(); ++i) {
            EXPECT_NEAR(cs[c][i].x, cu[c][i].x * kInch, 1e-6 * cu[c].back().x * kInch);
            EXPECT_NEAR(cs[c][i].y, cu[c][i].y * kInch, 1e-5 * y_scale * kInch) << "node " << i + 1;
            EXPECT_NEAR(cs[c][i].M, cu[c][i].M * kPound * kInch, 1e-5 * m_scale * kPound * kInch) << "node " << i + 1;
        }
    }
    return cu;
}

} // namespace

TEST(LateralRunEndToEnd, USCustomaryAndSIGiveTheSameElasticPileResponse)
{
    auto cu = Run_Both_Unit_Systems("run/fixtures/elastic_pile_uscs.txt", "run/fixtures/elastic_pile_si.txt");
    ASSERT_EQ(cu.size(), 2u);
    ASSERT_EQ(cu[0].size(), 101u);
    ASSERT_EQ(cu[1].size(), 101u);

    // Closed form of the long pile: EI = 29e6 psi x pi (24^4 - 23^4) / 64,
    // Es = 100 pci x 24 in, beta = (Es / 4 EI)^(1/4); free head y0 = 2 H beta / Es,
    // fixed head y0 = H beta / Es and M0 = -H / (2 beta).
    const double pi = 3.14159265358979323846;
    const double EI = 29.0e6 * pi * (std::pow(24.0, 4) - std::pow(23.0, 4)) / 64.0;
    const double Es = 2400.0, H = 10000.0;
    const double beta = std::pow(Es / (4.0 * EI), 0.25);
    EXPECT_NEAR(cu[0][0].y, 2.0 * H * beta / Es, 0.01 * 2.0 * H * beta / Es);
    EXPECT_NEAR(cu[1][0].y, H * beta / Es, 0.01 * H * beta / Es);
    EXPECT_NEAR(cu[1][0].M, -H / (2.0 * beta), 0.02 * H / (2.0 * beta));
    double m_free = 0.0;
    for (const Node_Record& r : cu[0]) m_free = std::fmax(m_free, std::fabs(r.M));
    EXPECT_NEAR(m_free, 0.3224 * H / beta, 0.01 * 0.3224 * H / beta);
}

// Nonlinear user-input p-y curves and a distributed load near the head: the
// iteration on secant moduli takes the same course in both unit systems.
TEST(LateralRunEndToEnd, USCustomaryAndSIGiveTheSameNonlinearUserCurveResponse)
{
    auto cu = Run_Both_Unit_Systems("run/fixtures/user_py_pile_uscs.txt", "run/fixtures/user_py_pile_si.txt");
    ASSERT_EQ(cu.size(), 2u);
    ASSERT_FALSE(cu[0].empty());
    // Beyond the first segment of the curves (0.1 in): the nonlinear range.
    EXPECT_GT(cu[0][0].y, 0.3);
}

// A pipe in sand in SI with a convergence tolerance far below what the
// iteration can reach in its 30 iterations: the case ends without a solution,
// the report computes the estimate of the iterations needed, and its advice to
// raise the tolerance names the SI limit as "0.00000254 meters" in both of its
// lines.
TEST(LateralRunEndToEnd, NonConvergenceAdviceAfterAComputedEstimateInSI)
{
    const Run_Result r = Run_Fixture("run/fixtures/slow_convergence_sand_si.txt");
    EXPECT_EQ(r.status, -500);
    EXPECT_NE(r.report.find("  ****  Runtime Error No. 10  ****  "), std::string::npos);
    EXPECT_NE(r.report.find("The estimated number of iterations needed to obtain a solution for the current convergence \n"
                            "tolerance value is "),
              std::string::npos);
    EXPECT_NE(r.report.find("0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value \n"),
              std::string::npos);
    EXPECT_NE(r.report.find("It is recommended that the convergence tolerance not be raised above 0.00000254 meters.\n"),
              std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("2.54E-6"), std::string::npos);
}

// An overloaded pile: 1000 kN on a 12 m pipe, 0.61 m wide, in soft clay of
// 10 kPa, which resists at most 9 c b = 54.9 kN/m at any depth, 659 kN in
// all; no deflection can balance the load, and the head deflection grows at
// every iteration, beyond the limit of 1 mm from the first. The limit is
// tested from the eleventh iteration on: the case ends with Runtime Error 9
// after exactly eleven iterations, and both files report the head
// deflection of the eleventh (not that of the tenth, which is several times
// smaller).
TEST(LateralRunEndToEnd, DeflectionLimitStopsAnOverloadedPileAtTheEleventhIteration)
{
    const Run_Result r = Run_Fixture("run/fixtures/overloaded_pile_si.txt");
    EXPECT_EQ(r.status, -500);
    // The run-message lines "Iteration n, Y(top) = ..." of the case, in order.
    std::vector<std::pair<int, std::string>> lines;
    std::istringstream in(r.msgs);
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, 10, "Iteration ") != 0) continue;
        const size_t at = line.find("Y(top) =");
        ASSERT_NE(at, std::string::npos) << line;
        lines.push_back({std::atoi(line.c_str() + 10), line.substr(at + 8, 12)});
    }
    ASSERT_EQ(lines.size(), 11u) << r.msgs;
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].first, static_cast<int>(i) + 1);
    const double limit = 0.001;   // m
    EXPECT_GE(std::strtod(lines.front().second.c_str(), nullptr), limit);
    const double y10 = std::strtod(lines[9].second.c_str(), nullptr);
    const double y11 = std::strtod(lines[10].second.c_str(), nullptr);
    EXPECT_GT(y11, 2.0 * y10);
    // The deflection of the eleventh iteration, in E12.4 as on its line.
    const std::string reported = "          The computed deflection of the pile head is " + lines[10].second + " m";
    for (const std::string* text : {&r.report, &r.msgs}) {
        EXPECT_NE(text->find("**** Runtime Error No. 9 ****"), std::string::npos);
        EXPECT_NE(text->find(reported), std::string::npos) << *text;
        EXPECT_NE(text->find("The analysis ended due to runtime error No. 9."), std::string::npos);
    }
    EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos);
}
