// The hyperbolic fit of the pile buckling analysis, run through LGO in a
// fresh process, recomputed from the trials it prints: with X = y - y(1) and
// Z = X / (T - T(1)) over the fitted trials, the slope a = Sxz / Sxx, the
// intercept b = mean Z - a mean X, and the R-squared is the squared
// correlation of X and Z, Sxz^2 / (Sxx Szz), which lies in [0, 1]. The
// trials come from the plot records (7 digits), which agree with the
// report's trial table; the cases span a fit near 1 (an elastic pipe on an
// elastic subgrade), a pipe in soft clay and a poor fit (a concrete shaft
// whose cracking changes with the thrust).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

std::string Buckling_Block(const std::string& shear, const std::string& max_compression)
{
    return "DATA PILE BUCKLING ANALYSIS\n0\n10\n" + shear + "\n0.0\n0.0\n0.0\n0.0\n" + max_compression + "\nEND\n";
}

// An example with buckling switched on and the given block before its END.
std::string Example_With_Buckling(const std::string& name, const std::string& block)
{
    const std::string text = Example_With(name, "ComputePileBuckling NO", "ComputePileBuckling YES");
    return Replace(text, "\nEND\n", "\n" + block);
}

struct Fit_Case {
    const char* name;
    std::string input;
    double r2_low, r2_high;  // where the case's R-squared lies
};

void PrintTo(const Fit_Case& c, std::ostream* os) { *os << c.name; }

std::vector<Fit_Case> Cases()
{
    return {
        {"ElasticPipeOnSubgrade", Read_File(Fixture("analyses/fixtures/buckling_rising_thrust_uscs.txt")), 0.9999, 1.0},
        {"PipeInSoftClay", Example_With_Buckling("pipe_in_soft_clay_uscs.txt", Buckling_Block("20000.0", "2.0E6")),
         0.99, 0.9999},
        {"ConcreteShaftInSand",
         Example_With_Buckling("shaft_concrete_nonlinear_uscs.txt", Buckling_Block("60000.0", "2.0E6")), 0.05, 0.5},
    };
}

// The value after a label of the report ("label = value").
double Report_Value(const std::string& report, const std::string& label)
{
    const size_t at = report.find(label);
    if (at == std::string::npos) return std::nan("");
    return std::stod(report.substr(report.find("= ", at) + 2));
}

// The rows of the report's trial table: number, thrust, deflection, moment, shear.
std::vector<std::vector<double>> Trial_Rows(const std::string& report)
{
    size_t at = report.find("------------   ------------   ------------   ------------   ------------");
    if (at == std::string::npos) return {};
    std::istringstream in(report.substr(report.find('\n', at) + 1));
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(in, line) && !line.empty();) {
        std::istringstream words(line);
        std::vector<double> row;
        for (double v; words >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

class BucklingFit : public ::testing::TestWithParam<Fit_Case> {};

} // namespace

TEST_P(BucklingFit, RSquaredIsTheSquaredCorrelationOfThePrintedTrials)
{
    const Fit_Case& c = GetParam();
    const Example_Run r = Run_Input_Text(c.input);
    ASSERT_EQ(r.status, 0) << r.msgs;
    const std::vector<Plot_Record> points = Plot_Records(r.plot, "Line 18: axial thrust (lbs)");
    const std::vector<Plot_Record> head = Plot_Records(r.plot, "Line 17a");
    ASSERT_EQ(head.size(), 1u);
    ASSERT_EQ(points.size(), (size_t)head[0].values[0]);
    ASSERT_GE(points.size(), 4u);

    // The plotted trials are the first rows of the report's table.
    const std::vector<std::vector<double>> rows = Trial_Rows(r.report);
    ASSERT_GE(rows.size(), points.size());
    for (size_t j = 0; j < points.size(); ++j) {
        ASSERT_EQ(rows[j].size(), 5u);
        EXPECT_NEAR(rows[j][1], points[j].values[0], 1e-5 * std::fabs(points[j].values[0]) + 0.5);
        EXPECT_NEAR(rows[j][2], points[j].values[1], 5e-6 * std::fabs(points[j].values[1]) + 0.5e-6);
    }

    const size_t m = points.size() - 1;
    const double T1 = points[0].values[0], y1 = points[0].values[1];
    std::vector<double> X(m), Z(m);
    double xbar = 0.0, zbar = 0.0;
    for (size_t i = 0; i < m; ++i) {
        X[i] = points[i + 1].values[1] - y1;
        Z[i] = X[i] / (points[i + 1].values[0] - T1);
        xbar += X[i] / m;
        zbar += Z[i] / m;
    }
    double Sxz = 0.0, Sxx = 0.0, Szz = 0.0;
    for (size_t i = 0; i < m; ++i) {
        Sxz += (X[i] - xbar) * (Z[i] - zbar);
        Sxx += (X[i] - xbar) * (X[i] - xbar);
        Szz += (Z[i] - zbar) * (Z[i] - zbar);
    }
    const double r2 = Sxz * Sxz / (Sxx * Szz), a = Sxz / Sxx, b = zbar - a * xbar;
    ASSERT_GT(r2, c.r2_low);
    ASSERT_LT(r2, c.r2_high);

    const double printed = Report_Value(r.report, "R-squared for fitted curve");
    EXPECT_GE(printed, 0.0);
    EXPECT_LE(printed, 1.0);
    // Printed to 6 decimals; the recomputation from 7-digit deflections is
    // good to about 1e-6.
    EXPECT_NEAR(printed, r2, 2.0e-6);
    EXPECT_NEAR(head[0].values[2], a, 1e-4 * std::fabs(a));
    EXPECT_NEAR(head[0].values[3], b, 1e-4 * std::fabs(b));
}

INSTANTIATE_TEST_SUITE_P(Table, BucklingFit, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Fit_Case>& info) { return std::string(info.param.name); });
