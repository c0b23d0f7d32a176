// The special analyses in whole runs through LGO, each in a fresh child
// process: an elastic pipe pile on an elastic subgrade with the stiffness
// matrix, the pushover and the buckling analyses and the deflection versus
// pile length of load case 1, checked against the long-pile closed form; and
// an input whose point counts exceed what the result tables hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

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

std::vector<std::string> Lines_With(const std::string& text, const std::string& label)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
        if (line.find(label) != std::string::npos) out.push_back(line);
    return out;
}

double Value(const std::string& record, int k, int skip = 0)
{
    return std::strtod(record.substr(skip + 15 * k, 15).c_str(), nullptr);
}

} // namespace

TEST(SpecialAnalysesEndToEnd, ElasticPileWithEverySpecialAnalysis)
{
    Run_Result r = Run_Fixture("analyses/fixtures/special_analyses_uscs.txt");
    ASSERT_EQ(r.status, 0) << r.msgs;
    EXPECT_NE(r.report.find("The analysis ended normally."), std::string::npos);

    // Pile: 24 in pipe, EI = 29e6 psi x 2549.35 in4; subgrade 100 pci.
    const double EI = 29.0e6 * 2549.3533510029, es = 100.0 * 24.0;
    const double b = std::pow(es / (4.0 * EI), 0.25);

    // Stiffness matrix: three cases per group.
    auto n14 = Lines_With(r.plot, "Line 14: Number of stiffness matrix K-values computed");
    ASSERT_EQ(n14.size(), 1u);
    EXPECT_EQ(n14[0].substr(0, 5), "    3");
    auto k = Lines_With(r.plot, "Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    ASSERT_EQ(k.size(), 3u);
    for (const std::string& row : k) {
        EXPECT_LT(std::fabs(Value(row, 2) / (es / b) - 1.0), 0.05);
        EXPECT_LT(std::fabs(Value(row, 3) / (es / (2 * b * b)) - 1.0), 0.05);
        EXPECT_LT(std::fabs(Value(row, 4) / (es / (2 * b * b)) - 1.0), 0.05);
        EXPECT_LT(std::fabs(Value(row, 5) / (es / (2 * b * b * b)) - 1.0), 0.05);
    }
    // The last shear of the first group is load case 1's.
    EXPECT_NEAR(Value(k[2], 0), 10000.0, 1e-3);

    // Deflection versus length for case 1 only.
    auto n11a = Lines_With(r.plot, "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
    ASSERT_EQ(n11a.size(), 1u);
    EXPECT_EQ(n11a[0].substr(0, 5), "   19");
    auto first_trial = Lines_With(r.plot, "Line 12: pile length (in)");
    ASSERT_EQ(first_trial.size(), 19u);
    EXPECT_NEAR(Value(first_trial[0], 0), 1200.0, 1e-3);
    EXPECT_LT(std::fabs(Value(first_trial[0], 1) / (2.0 * 10000.0 * b / es) - 1.0), 0.05);
    EXPECT_EQ(Lines_With(r.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2").size(), 1u);

    // Pushover: three pinned-head and three fixed-head steps.
    auto n16 = Lines_With(r.plot, "Line 16: # pinned-head pushover steps computed");
    ASSERT_EQ(n16.size(), 1u);
    EXPECT_EQ(n16[0].substr(0, 15), "    3    3    2");
    auto steps = Lines_With(r.plot, "Line 17: point#");
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_LT(std::fabs(Value(steps[2], 1, 10) / (es * 0.5 / (2.0 * b)) - 1.0), 0.05);
    EXPECT_LT(std::fabs(Value(steps[5], 1, 10) / (es * 0.5 / b) - 1.0), 0.05);

    // Buckling: five kept trials far below any buckling load.
    auto n17a = Lines_With(r.plot, "Line 17a: Num. Buckling points");
    ASSERT_EQ(n17a.size(), 1u);
    EXPECT_EQ(n17a[0].substr(0, 5), "    5");
    EXPECT_EQ(Lines_With(r.plot, "Line 18: axial thrust (lbs)").size(), 5u);

    // Report sections in the order of the run.
    size_t kpos = r.report.find("Computed Pile-head Stiffness Matrix Values");
    size_t ppos = r.report.find("Results of Push-over Analysis");
    size_t bpos = r.report.find("Results of Pile Buckling Analysis");
    size_t lpos = r.report.find("Pile-head Deflection vs. Pile Length for Load Case 1");
    ASSERT_NE(kpos, std::string::npos);
    ASSERT_NE(ppos, std::string::npos);
    ASSERT_NE(bpos, std::string::npos);
    ASSERT_NE(lpos, std::string::npos);
    EXPECT_LT(lpos, kpos);
    EXPECT_LT(kpos, ppos);
    EXPECT_LT(ppos, bpos);
}

TEST(SpecialAnalysesEndToEnd, PointCountsBeyondTheTablesAreLimited)
{
    Run_Result r = Run_Fixture("analyses/fixtures/special_counts_above_tables.txt");
    ASSERT_EQ(r.status, 0) << r.msgs;
    for (const char* what : {"points of the pile-head stiffness matrix", "pushover steps", "pile buckling trials"})
        EXPECT_NE(r.report.find(std::string("The number of ") + what + " (150) exceeds the maximum of 101"),
                  std::string::npos)
            << what;
    auto n14 = Lines_With(r.plot, "Line 14:");
    ASSERT_EQ(n14.size(), 1u);
    EXPECT_EQ(n14[0].substr(0, 5), "  101");
    EXPECT_EQ(Lines_With(r.plot, "Line 15:").size(), 101u);
    auto n16 = Lines_With(r.plot, "Line 16:");
    ASSERT_EQ(n16.size(), 1u);
    EXPECT_EQ(n16[0].substr(0, 15), "  101  101    2");
    EXPECT_EQ(Lines_With(r.plot, "Line 17: point#").size(), 202u);
    auto n17a = Lines_With(r.plot, "Line 17a: Num. Buckling points");
    ASSERT_EQ(n17a.size(), 1u);
    EXPECT_EQ(n17a[0].substr(0, 5), "  101");
}
