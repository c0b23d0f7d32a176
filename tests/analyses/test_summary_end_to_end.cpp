// Whole runs through LGO, each in a fresh child process: a conventional run
// that ends normally with the pile-head response summary, and LRFD runs whose
// factored loads reach the pile head and whose summary, performance table and
// critical case close the report: the capacity of an elastic-plastic section
// with and without section analysis, a combination without a solution, the
// closing lines of the narrow layout and capacities that cannot be had.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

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

namespace {

// A temporary directory holding the given input text; returns the status.
int Run_Text(const TempDir& d, const std::string& text)
{
    Write_Names(d.path);
    Write_File(d / "input.txt", text);
    return Run_LGO_In_Child(d.path);
}

// The rows of the wide LRFD performance table: the lines after its dash line
// up to the first empty line.
std::vector<std::string> Performance_Rows(const std::string& rpt)
{
    const std::vector<std::string> lines = Lines_Of(rpt.substr(rpt.find("LRFD Performance by Load Case Combination")));
    std::vector<std::string> rows;
    size_t k = 0;
    while (k < lines.size() && lines[k].compare(0, 13, "---- ------- ") != 0) ++k;
    for (++k; k < lines.size() && !lines[k].empty(); ++k) rows.push_back(lines[k]);
    return rows;
}

// The number in a 12-column cell of a wide performance row: column c counts
// from 0 after the case and section columns (4 + 1 + 7 characters).
double Wide_Cell(const std::string& row, int c) { return std::atof(row.substr(13 + 13 * c, 12).c_str()); }

const char* const kElasticPlastic = "analyses/fixtures/lrfd_elastic_plastic_pipe_uscs.txt";

} // namespace

// Without a line asking for section analysis, the pile keeps its elastic EI,
// yet the check must use the capacity of the elastic-plastic section:
// phi Mp = 0.9 x 3.0E6 in-lb, and the nominal shear capacity 0.9 x 200000 lb.
// Asking for the section analysis gives the same capacities.
TEST(SummaryEndToEnd, LRFDElasticPlasticCapacityWithAndWithoutSectionAnalysis)
{
    const std::string input = Read_File(Fixture(kElasticPlastic));
    for (bool analysis : {false, true}) {
        TempDir d;
        const std::string text = analysis ? Replace(input, "UseLRFD YES\n", "UseLRFD YES\nComputeEIOnly NO\n") : input;
        ASSERT_EQ(Run_Text(d, text), 0) << analysis;
        const std::string rpt = Read_File(d / "report.txt");
        EXPECT_FALSE(Contains(rpt, "Infinity"));
        EXPECT_FALSE(Contains(rpt, "Not-a-Number"));
        const std::vector<std::string> rows = Performance_Rows(rpt);
        ASSERT_EQ(rows.size(), 2u);
        for (const std::string& row : rows) {
            EXPECT_DOUBLE_EQ(Wide_Cell(row, 1), 0.9 * 3.0e6) << row;
            const double developed = Wide_Cell(row, 2);
            EXPECT_GT(developed, 1.0e5);
            EXPECT_NEAR(Wide_Cell(row, 3), developed / 2.7e6, 1e-6) << row;
            EXPECT_EQ(row.substr(13 + 13 * 4, 12), "    Pass    ");
            EXPECT_DOUBLE_EQ(Wide_Cell(row, 6), 0.9 * 200000.0);
            EXPECT_EQ(row.substr(13 + 13 * 9, 12), "    Pass    ");
        }
        EXPECT_TRUE(Contains(rpt, "\n\nAll LRFD load combinations have passed the moment check for all pile sections.\n"
                                  "All LRFD load combinations have passed the shear check for all pile sections.\n"));
    }
}

// The first combination hits the iteration limit: its row shows no values
// and no verdict, nothing claims that all combinations passed, and the
// critical combination is the second, the only one with a solution.
TEST(SummaryEndToEnd, LRFDCombinationWithoutSolutionGetsNoVerdict)
{
    TempDir d;
    ASSERT_EQ(Run_Input(d, Fixture("analyses/fixtures/lrfd_unsolved_first_combination_uscs.txt")), -500);
    const std::string rpt = Read_File(d / "report.txt");
    ASSERT_TRUE(Contains(rpt, "  ****  Runtime Error No. 10  ****  "));
    const std::vector<std::string> rows = Performance_Rows(rpt);
    ASSERT_EQ(rows.size(), 2u);
    // Combination, section and resistance factors; blank value cells; "No
    // solution" where the verdicts stand; the name.
    const std::string blank(12, ' ');
    EXPECT_EQ(rows[0].substr(0, 26), "  1     1        0.90     ");
    for (int c : {1, 2, 3, 6, 7, 8, 10, 11}) EXPECT_EQ(rows[0].substr(13 + 13 * c, 12), blank) << c;
    EXPECT_EQ(rows[0].substr(13 + 13 * 4, 12), " No solution");
    EXPECT_EQ(rows[0].substr(13 + 13 * 9, 12), " No solution");
    EXPECT_EQ(rows[0].find("Pass"), std::string::npos);
    EXPECT_EQ(rows[0].find("FAIL"), std::string::npos);
    EXPECT_EQ(rows[0].substr(13 + 13 * 12, 37), "Extreme wind beyond the soil capacity");
    EXPECT_EQ(rows[1].substr(13 + 13 * 4, 12), "    Pass    ");

    EXPECT_TRUE(Contains(rpt, "\n\nAll LRFD load combinations with a solution have passed the moment check for all pile "
                              "sections.\n"
                              "All LRFD load combinations with a solution have passed the shear check for all pile "
                              "sections.\n"
                              "1 LRFD load combination has no solution and was not checked.\n"));
    EXPECT_FALSE(Contains(rpt, "All LRFD load combinations have passed"));
    const size_t moment = rpt.find("greatest level of developed moment ");
    const size_t shear = rpt.find("greatest level of developed shear ");
    ASSERT_NE(moment, std::string::npos);
    ASSERT_NE(shear, std::string::npos);
    const std::string critical = "greatest level of developed moment \ncapacity:\n\n"
                                 "LRFD Load Case No.                    = 2\n"
                                 "Pile Section No.                      = 1\n";
    EXPECT_EQ(rpt.substr(moment, critical.size()), critical);
    EXPECT_NE(rpt.find("LRFD Load Case No.                    = 2\n", shear), std::string::npos);
}

// Narrow layout: the moment table ends with its failure, the shear table with
// its own pass; neither line speaks of the other check. phi Mp = 0.9 x 1.0E6.
TEST(SummaryEndToEnd, LRFDNarrowClosingLinesNameTheirOwnCheck)
{
    TempDir d;
    ASSERT_EQ(Run_Input(d, Fixture("analyses/fixtures/lrfd_narrow_moment_fails_uscs.txt")), -400);
    const std::string rpt = Read_File(d / "report.txt");
    EXPECT_TRUE(Contains(rpt, "             900000.         942142.        FAIL    \n"));
    EXPECT_TRUE(Contains(rpt, "\n\n1 LRFD load combination has failed the moment check.\n\n"));
    EXPECT_TRUE(Contains(rpt, "\n\nAll LRFD load combinations have passed the shear check for all pile sections.\n"));
    EXPECT_LT(rpt.find("failed the moment check"), rpt.find("passed the shear check"));
    EXPECT_FALSE(Contains(rpt, "passed the moment check"));
    EXPECT_FALSE(Contains(rpt, "failed the shear check"));
    EXPECT_FALSE(Contains(rpt, "passed for all pile sections."));
}

// A capacity the check needs but cannot have ends the run before the load
// cases with Input Data Error 47: an elastic-plastic section without plastic
// moment, and a second section without the shear capacity that section 1 has.
TEST(SummaryEndToEnd, LRFDCapacityThatCannotBeHadIsInputError47)
{
    const std::string input = Read_File(Fixture(kElasticPlastic));
    struct Case {
        std::string text, problem;
    } cases[] = {
        {Replace(input, "3.0E6\n3.0E6\n", "0.0\n0.0\n"),
         "Problem:  The LRFD check of pile section 1 needs a positive plastic moment capacity at every node of the "
         "section; node 1 has none.\n"},
        {Replace(input,
                 "SECTIONS\n1\n1\n12\n60.0\n200000.0\n200000.0\n",
                 "SECTIONS\n2\n1\n12\n30.0\n200000.0\n200000.0\n3\n29000000.0\n3.0E6\n3.0E6\n24.0\n24.0\n0.5\n0.5\n"
                 "36.9137\n36.9137\n2549.35\n2549.35\n2\n12\n30.0\n0.0\n0.0\n"),
         "Problem:  Pile section 1 has a nominal shear capacity, so the LRFD check covers shear in every section, "
         "but pile section 2 has no positive nominal shear capacity.\n"},
    };
    for (const Case& c : cases) {
        TempDir d;
        EXPECT_EQ(Run_Text(d, c.text), 147);
        const std::string msgs = Read_File(d / "msgs.txt");
        EXPECT_TRUE(Contains(msgs, "**** Input Data Error No. 47 ****\n\n" + c.problem)) << msgs;
        EXPECT_TRUE(Contains(Read_File(d / "report.txt"), c.problem));
        EXPECT_FALSE(Contains(msgs, "Computing lateral response of pile for load number"));
    }
}

// A run in which no load case was solved, or which has none, has no largest
// pile-head deflection or rotation: the summary says so instead of printing
// zeros that would read as results.
TEST(SummaryEndToEnd, RunWithoutASolvedCaseSaysSoInItsSummary)
{
    const std::string example = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt");
    // Thirty iterations cannot reach a tolerance of 1e-19 in: both cases fail
    // to converge.
    const std::string unsolved = Replace(Replace(example, "IterationsLimit\n100\n", "IterationsLimit\n30\n"),
                                         "ConvergenceTolerance\n1.0E-5\n", "ConvergenceTolerance\n1.0E-19\n");
    const std::string no_case =
        Replace(example, "LOADING\n2\n1 1 10000.0 0.0 0.0 1\n2 2 10000.0 0.0 0.0 1\n", "LOADING\n0\n");
    const struct {
        const char* name;
        std::string input;
        int status;
        std::string line;
    } cases[] = {
        {"no case converges", unsolved, -500,
         "No load case was solved, so there is no pile-head deflection or rotation to report."},
        {"no load case", no_case, 0,
         "The run has no load case, so there is no pile-head deflection or rotation to report."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir d;
        Write_Names(d.path);
        Write_File(d / "input.txt", c.input);
        EXPECT_EQ(Run_LGO_In_Child(d.path), c.status);
        const std::string rpt = Read_File(d / "report.txt");
        const size_t summary = rpt.find("Summary of Pile-head Responses for Conventional Analyses");
        ASSERT_NE(summary, std::string::npos) << rpt;
        EXPECT_NE(rpt.find("\n\n\n" + c.line + "\n", summary), std::string::npos) << rpt.substr(summary);
        EXPECT_FALSE(Contains(rpt, "Maximum pile-head deflection"));
        EXPECT_FALSE(Contains(rpt, "Maximum pile-head rotation"));
        EXPECT_TRUE(Plot_Records(Read_File(d / "plot.txt"), "Line 13").empty());
    }
}
