// Whole runs through LGO, each in a fresh child process: a conventional run
// that ends normally with the pile-head response summary, and LRFD runs whose
// factored loads reach the pile head and whose summary, performance table and
// critical case close the report.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

struct TempDir {
    std::string path = Make_Temp_Dir();
    ~TempDir() { Remove_Tree(path); }
    std::string operator/(const std::string& f) const { return path + "/" + f; }
};

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// The values of a plot record (its text before column 105).
std::vector<double> Record_Values(const std::string& line)
{
    std::vector<double> v;
    std::istringstream in(line.substr(0, 104));
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// Runs the input in a fresh directory; returns the status.
int Run_Input(const TempDir& d, const std::string& input_path)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", Read_File(input_path));
    return Run_LGO_In_Child(d.path);
}

// Per load case, the largest |M| and the node-1 values of the "Line 10"
// records, in case order.
struct CaseNodes {
    double head_y = 0.0, head_v = 0.0, max_abs_m = 0.0, max_m = 0.0;
};
std::vector<CaseNodes> Nodal_Records(const std::vector<std::string>& plot)
{
    std::vector<CaseNodes> cases;
    for (const std::string& l : plot) {
        if (l.size() < 112 || l.compare(104, 8, "Line 10(") != 0) continue;
        const std::vector<double> v = Record_Values(l);
        if (l.compare(112, 3, "  1") == 0) cases.emplace_back();
        CaseNodes& c = cases.back();
        if (l.compare(112, 3, "  1") == 0) {
            c.head_y = v[1];
            c.head_v = v[3];
        }
        if (std::fabs(v[2]) > c.max_abs_m) {
            c.max_abs_m = std::fabs(v[2]);
            c.max_m = v[2];
        }
    }
    return cases;
}

std::vector<std::vector<double>> Line13_Records(const std::vector<std::string>& plot)
{
    std::vector<std::vector<double>> records;
    for (const std::string& l : plot)
        if (l.size() > 104 && l.compare(104, 8, "Line 13:") == 0) records.push_back(Record_Values(l));
    return records;
}

} // namespace

TEST(SummaryEndToEnd, ConventionalRunEndsNormallyWithTheSummary)
{
    TempDir d;
    ASSERT_EQ(Run_Input(d, std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt"), 0);
    const std::string rpt = Read_File(d / "report.txt");
    const size_t summary = rpt.find("Summary of Pile-head Responses for Conventional Analyses");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_LT(summary, rpt.find("Maximum pile-head deflection = "));
    EXPECT_LT(rpt.find("Maximum pile-head deflection = "), rpt.find("The analysis ended normally."));
    EXPECT_FALSE(Contains(rpt, "LRFD Performance"));

    const std::vector<std::string> plot = Lines_Of(Read_File(d / "plot.txt"));
    const std::vector<std::vector<double>> l13 = Line13_Records(plot);
    const std::vector<CaseNodes> nodes = Nodal_Records(plot);
    ASSERT_EQ(l13.size(), 2u);
    ASSERT_EQ(nodes.size(), 2u);
    for (int c = 0; c < 2; ++c) {
        // Both cases apply 10,000 lb of shear at the head: the head shear
        // balances it; deflection and largest moment are those of the nodes.
        EXPECT_NEAR(l13[c][0], 10000.0, 1.0) << c;
        EXPECT_NEAR(l13[c][1], nodes[c].head_y, 1e-6 * std::fabs(nodes[c].head_y)) << c;
        EXPECT_NEAR(l13[c][2], nodes[c].max_m, 1e-6 * nodes[c].max_abs_m) << c;
    }
    // The fixed head deflects less than the free head; the larger is reported.
    EXPECT_LT(l13[1][1], l13[0][1]);
    const size_t at = rpt.find("Maximum pile-head deflection = ") + 31;
    EXPECT_NEAR(std::atof(rpt.c_str() + at), l13[0][1], 1e-6);
}

TEST(SummaryEndToEnd, LRFDRunAppliesTheFactoredLoadsAndChecksPerformance)
{
    TempDir d;
    ASSERT_EQ(Run_Input(d, Fixture("analyses/fixtures/lrfd_pipe_in_soft_clay_uscs.txt")), 0);
    const std::string rpt = Read_File(d / "report.txt");

    // Groups DL (5000, 0, 40000), LL (3000, 10000, 20000), W (2000, 0, 0):
    // 1.25 DL + 1.75 LL and 0.9 DL + 1.4 W.
    EXPECT_TRUE(Contains(rpt, "Factored Horizontal Force =                 11500.00 lbs\n"));
    EXPECT_TRUE(Contains(rpt, "Factored Vertical Force   =                 85000.00 lbs\n"));
    EXPECT_TRUE(Contains(rpt, "Factored Moment           =                 17500.00 in-lbs\n"));
    EXPECT_TRUE(Contains(rpt, "Factored Horizontal Force =                  7300.00 lbs\n"));
    // Thrusts 36000 / 0.9 and 85000 / 0.9 lbs.
    EXPECT_TRUE(Contains(rpt, "   1       40000.000\n   2       94444.444\n"));

    const std::vector<std::string> plot = Lines_Of(Read_File(d / "plot.txt"));
    const std::vector<std::vector<double>> l13 = Line13_Records(plot);
    const std::vector<CaseNodes> nodes = Nodal_Records(plot);
    ASSERT_EQ(l13.size(), 2u);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_NEAR(l13[0][0], 11500.0, 1.0);
    EXPECT_NEAR(l13[1][0], 7300.0, 1.0);
    for (int c = 0; c < 2; ++c) EXPECT_NEAR(l13[c][2], nodes[c].max_m, 1e-6 * nodes[c].max_abs_m) << c;

    const size_t summary = rpt.find("Summary of Pile Responses for LRFD Analyses");
    const size_t perf = rpt.find("LRFD Performance by Load Case Combination");
    // The elastic pile has no shear capacity: only the moment is checked.
    const size_t passed = rpt.find("\nAll LRFD load combinations have passed the moment check for all pile sections.\n\n");
    const size_t crit = rpt.find("The load case and pile section with the greatest level of developed moment ");
    const size_t end = rpt.find("The analysis ended normally.");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_LT(summary, perf);
    EXPECT_LT(perf, passed);
    EXPECT_LT(passed, crit);
    EXPECT_LT(crit, end);
    EXPECT_NE(end, std::string::npos);
    // The elastic pile has unlimited strength.
    EXPECT_TRUE(Contains(rpt, "  Infinite  "));
    EXPECT_TRUE(Contains(Read_File(d / "plot.txt"), "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2"));
}

TEST(SummaryEndToEnd, LRFDRunOnABatteredPileInSINarrowReport)
{
    TempDir d;
    ASSERT_EQ(Run_Input(d, Fixture("analyses/fixtures/lrfd_battered_pipe_in_sand_si.txt")), 0);
    const std::string rpt = Read_File(d / "report.txt");
    EXPECT_TRUE(Contains(rpt, "Factored Loads Transformed for Pile Batter by Load Combination:"));
    // Combinations 1 and 3 are alike: two thrust levels.
    EXPECT_TRUE(Contains(rpt, "Number of Unique Axial Thrust Values = 2\n"));
    EXPECT_FALSE(Contains(rpt, "Summary of Load and Resistance Factors:"));
    EXPECT_TRUE(Contains(rpt, " No.      meters          kN-m            kN           radians  \n"));

    // The head shear of combination 1 is the transformed shear:
    // H = 1.25 x 40 + 1.75 x 30, V = 1.25 x 600 + 1.75 x 200, 10 degrees.
    const double b = 10.0 * 3.141592653589793 / 180.0;
    const double shear = 102.5 * std::cos(b) + 1100.0 * std::sin(b);
    const std::vector<std::vector<double>> l13 = Line13_Records(Lines_Of(Read_File(d / "plot.txt")));
    ASSERT_EQ(l13.size(), 3u);
    EXPECT_NEAR(l13[0][0], shear, 1e-3);
    EXPECT_DOUBLE_EQ(l13[2][1], l13[0][1]);  // the repeated combination gives the same deflection
    EXPECT_TRUE(Contains(rpt, "All LRFD load combinations have passed the moment check for all pile sections."));
    EXPECT_TRUE(Contains(rpt, "The analysis ended normally."));
}
