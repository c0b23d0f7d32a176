// Relations between the printed results of a load case, run through LGO in
// a fresh process: the elastic pipe of the soft-clay example under an axial
// thrust of 500 kips, free head and fixed head. From the plot records
// (depth, y, M, V, p of every node): the shear at an interior node is the
// thrust times the slope plus the moment gradient, V(i) = P S(i) +
// (M(i+1) - M(i-1)) / 2h with S(i) = (y(i+1) - y(i-1)) / 2h; and the soil
// spring of the report's table is the modulus Es = -p / y times the tributary
// length, h at interior nodes and h/2 at the head and at the tip.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

const double kThrust = 500000.0;  // lb
const int kNodes = 101;
const double kH = 7.2;            // in: 60 ft in 100 increments

const Example_Run& Thrust_Run()
{
    static const Example_Run r = [] {
        const std::string text =
            Example_With("pipe_in_soft_clay_uscs.txt", "1 1 10000.0 0.0 0.0 1", "1 1 10000.0 0.0 500000.0 1");
        return Run_Input_Text(Replace(text, "2 2 10000.0 0.0 0.0 1", "2 2 10000.0 0.0 500000.0 1"));
    }();
    return r;
}

// Half a unit in the last place of a value written to 7 digits in exponent
// form (the plot records).
double Half_Unit_E7(double v)
{
    return v == 0.0 ? 0.5e-7 : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) + 1 - 7);
}

// Half a unit in the last place of a number as the report wrote it.
double Half_Unit_As_Written(const std::string& word)
{
    const size_t e = word.find_first_of("Ee");
    const std::string mantissa = word.substr(0, e);
    const size_t dot = mantissa.find('.');
    const int decimals = dot == std::string::npos ? 0 : (int)(mantissa.size() - dot - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(word.substr(e + 1));
    return 0.5 * std::pow(10.0, exponent - decimals);
}

// The words of the rows of the report's table of load case lc.
std::vector<std::vector<std::string>> Table_Rows(int lc)
{
    const std::string& report = Thrust_Run().report;
    size_t at = report.find("for Lateral Loading for Load Case Number " + std::to_string(lc) + "\n");
    if (at == std::string::npos) return {};
    at = report.find("---------- ----------", at);
    if (at == std::string::npos) return {};
    std::istringstream in(report.substr(report.find('\n', at) + 1));
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line) && !line.empty();) {
        std::istringstream words(line);
        std::vector<std::string> row;
        for (std::string w; words >> w;) row.push_back(w);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

class ResultsUnderThrust : public ::testing::TestWithParam<int> {};

TEST_P(ResultsUnderThrust, InteriorShearIsThrustTimesSlopePlusMomentGradient)
{
    ASSERT_EQ(Thrust_Run().status, 0) << Thrust_Run().msgs;
    const std::vector<Plot_Record> n = Case_Node_Records(Thrust_Run().plot, GetParam(), kNodes);
    ASSERT_EQ(n.size(), (size_t)kNodes);
    double largest_thrust_term = 0.0;
    // Node N - 1 takes the moment below it from the deflection extrapolated
    // below the tip, not the tip's zero moment: interior nodes 2..N-2.
    for (int i = 2; i <= kNodes - 2; ++i) {
        const std::vector<double>&a = n[i - 2].values, &m = n[i - 1].values, &b = n[i].values;
        ASSERT_EQ(m.size(), 6u);
        const double S = (b[1] - a[1]) / (2.0 * kH);
        const double V = kThrust * S + (b[2] - a[2]) / (2.0 * kH);
        const double tolerance = kThrust * (Half_Unit_E7(b[1]) + Half_Unit_E7(a[1])) / (2.0 * kH)
                                 + (Half_Unit_E7(b[2]) + Half_Unit_E7(a[2])) / (2.0 * kH) + Half_Unit_E7(m[3]);
        EXPECT_NEAR(m[3], V, 1.01 * tolerance) << "node " << i;
        largest_thrust_term = std::max(largest_thrust_term, std::fabs(kThrust * S));
    }
    // The thrust term is far above the print precision.
    EXPECT_GT(largest_thrust_term, 100.0);
}

TEST_P(ResultsUnderThrust, SoilSpringIsModulusTimesTributaryLength)
{
    ASSERT_EQ(Thrust_Run().status, 0) << Thrust_Run().msgs;
    const std::vector<Plot_Record> n = Case_Node_Records(Thrust_Run().plot, GetParam(), kNodes);
    ASSERT_EQ(n.size(), (size_t)kNodes);
    const std::vector<std::vector<std::string>> rows = Table_Rows(GetParam());
    // Every 5th node is printed: nodes 1, 6, ..., 101.
    ASSERT_EQ(rows.size(), 21u);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int node = 1 + 5 * (int)r;
        ASSERT_EQ(rows[r].size(), 10u) << "node " << node;
        const double y = n[node - 1].values[1], p = n[node - 1].values[4];
        ASSERT_NE(y, 0.0);
        const double Es = -p / y;
        const double length = (node == 1 || node == kNodes) ? kH / 2.0 : kH;
        const double spring = std::stod(rows[r][8]);
        // Es from two 7-digit values; the report's field holds fewer digits.
        EXPECT_NEAR(spring, Es * length, 2.0e-6 * Es * length + Half_Unit_As_Written(rows[r][8])) << "node " << node;
    }
}

INSTANTIATE_TEST_SUITE_P(LoadCases, ResultsUnderThrust, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 1 ? std::string("FreeHead") : std::string("FixedHead");
                         });
