// The special analyses in whole runs through LGO, each in a fresh child
// process: an elastic pipe pile on an elastic subgrade with the stiffness
// matrix, the pushover and the buckling analyses and the deflection versus
// pile length of load case 1, checked against the long-pile closed form; an
// input whose point counts exceed what the result tables hold; and buckling
// of a free-headed pile on an elastic subgrade against the beam-column
// closed form, with a rising thrust, one thrust repeated and a reversed range.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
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

namespace {

// Closed form of a long (semi-infinite) beam-column on a Winkler subgrade
// k (force/length^2) under axial compression P, free head, head shear H:
// EI w'''' + P w'' + k w = 0 with M(0) = 0 and EI w''' + P w' = H at the
// head. The two decaying roots l1, l2 of EI l^4 + P l^2 + k = 0 give the
// head deflection; it grows without bound as P reaches sqrt(k EI), where
// l1 l2 = P / EI.
double Free_Head_Deflection(double EI, double k, double P, double H)
{
    using C = std::complex<double>;
    const double p = P / EI, s = std::sqrt(k / EI);
    const C disc = std::sqrt(C(p * p - 4.0 * s * s));
    C roots[2];
    int n = 0;
    for (C z : {(-p + disc) / 2.0, (-p - disc) / 2.0}) {
        const C r = std::sqrt(z);
        roots[n++] = r.real() < 0.0 ? r : -r;
    }
    const C l1 = roots[0], l2 = roots[1];
    const C a11 = l1 * l1, a12 = l2 * l2;
    const C a21 = EI * l1 * l1 * l1 + P * l1, a22 = EI * l2 * l2 * l2 + P * l2;
    const C det = a11 * a22 - a12 * a21;
    const C A = -a12 * H / det, B = a11 * H / det;
    return std::fabs((A + B).real());
}

// Pile of the buckling fixtures: 24 in pipe, 0.5 in wall; subgrade 100 pci.
const double kPileEI = 29.0e6 * 2549.3533510029;
const double kSubgrade = 100.0 * 24.0;

// The number after the label on the first report line that holds it.
double Report_Value(const std::string& report, const std::string& label)
{
    const size_t at = report.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0.0 : std::strtod(report.c_str() + at + label.size(), nullptr);
}

const char* const kPeakNote = "\nAxial Buckling capacity is limited by the peak axial thrust reached in the \n"
                              "buckling analysis.\n";

} // namespace

TEST(SpecialAnalysesEndToEnd, BucklingEstimateOfAFreeHeadedPileOnElasticSubgrade)
{
    Run_Result r = Run_Fixture("analyses/fixtures/buckling_rising_thrust_uscs.txt");
    ASSERT_EQ(r.status, 0) << r.msgs;
    const double pcr = std::sqrt(kSubgrade * kPileEI);
    // Ten trials from 1.0E6 to 1.2E7 lb, each deflecting as the closed form
    // (close to the buckling load the amplification also magnifies the
    // discretisation error of 100 increments).
    auto points = Plot_Records(r.plot, "Line 18: axial thrust (lbs)");
    ASSERT_EQ(points.size(), 10u);
    for (const Plot_Record& pt : points) {
        const double y = Free_Head_Deflection(kPileEI, kSubgrade, pt.values[0], 1000.0);
        const double tolerance = pt.values[0] < 0.75 * pcr ? 0.02 : 0.05;
        EXPECT_LT(std::fabs(pt.values[1] / y - 1.0), tolerance) << pt.values[0];
    }
    // The hyperbola's asymptote lies near sqrt(k EI); the capacity is held to
    // the largest thrust of the trials.
    const double estimate = Report_Value(r.report, "Pile buckling capacity estimated from hyperbolic curve = ");
    EXPECT_LT(std::fabs(estimate / pcr - 1.0), 0.03) << estimate;
    auto head = Plot_Records(r.plot, "Line 17a: Num. Buckling points, Buckling capacity (lbs)");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].values[0], 10.0);
    EXPECT_DOUBLE_EQ(head[0].values[1], 1.2e7);
    EXPECT_GT(head[0].values[2], 0.0);
}

TEST(SpecialAnalysesEndToEnd, BucklingWithEqualMinimumAndMaximumThrust)
{
    // Every trial runs at 1.0E7 lb: there is no range to fit, and the
    // capacity is the largest thrust solved, with its note, not 0.
    Run_Result r = Run_Fixture("analyses/fixtures/buckling_equal_thrusts_uscs.txt");
    ASSERT_EQ(r.status, 0) << r.msgs;
    auto points = Plot_Records(r.plot, "Line 18: axial thrust (lbs)");
    ASSERT_EQ(points.size(), 5u);
    const double y = Free_Head_Deflection(kPileEI, kSubgrade, 1.0e7, 1000.0);
    for (const Plot_Record& pt : points) {
        EXPECT_DOUBLE_EQ(pt.values[0], 1.0e7);
        EXPECT_LT(std::fabs(pt.values[1] / y - 1.0), 0.03);
    }
    auto head = Plot_Records(r.plot, "Line 17a: Num. Buckling points, Buckling capacity (lbs)");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0].values[0], 5.0);
    EXPECT_DOUBLE_EQ(head[0].values[1], 1.0e7);
    EXPECT_EQ(head[0].values[2], 0.0);
    EXPECT_EQ(head[0].values[3], 0.0);
    EXPECT_NE(r.report.find("\nThe trials do not span a range of axial thrust, so no hyperbolic curve is fitted.\n"
                            "Maximum axial thrust from analysis                     =    10000000. lbs\n"),
              std::string::npos);
    EXPECT_NE(r.report.find(kPeakNote), std::string::npos);
    EXPECT_EQ(r.report.find("Pile buckling capacity estimated from hyperbolic curve"), std::string::npos);
    EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
}

TEST(SpecialAnalysesEndToEnd, BucklingRangeWithMinimumAboveMaximumIsInputError51)
{
    Run_Result r = Run_Fixture("analyses/fixtures/buckling_reversed_range_uscs.txt");
    EXPECT_EQ(r.status, 151);
    EXPECT_NE(r.msgs.find("**** Input Data Error No. 51 ****\n\n"
                          "Problem:  In the DATA PILE BUCKLING ANALYSIS block the minimum compression loading "
                          "(0.500000E+07) exceeds the maximum compression loading (0.100000E+07).\n"),
              std::string::npos)
        << r.msgs;
    EXPECT_EQ(r.msgs.find("Computing lateral response"), std::string::npos);
}
