// The nominal moment capacity of a reinforced-concrete section, run through
// LGO in a fresh process: at each axial thrust it is the moment of the
// computed curve at a compressive strain of 0.003, interpolated linearly
// between the two computed points on either side of that strain. The
// points are read back from the plot records (moment and curvature) and the
// report's table (depth to the neutral axis): the compressive strain of a
// point is its curvature times that depth.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

// The concrete-shaft example (36 in, f'c 4000 psi, ten No. 8 bars) as an
// EI-only run at thrusts of 0, 300 and 1000 kips.
std::string Shaft_At_Three_Thrusts()
{
    std::string text = Example_With("shaft_concrete_nonlinear_uscs.txt", "ComputeEIOnly NO", "ComputeEIOnly YES");
    const std::string soil_and_loads = "SOIL LAYERS\n1\n6 0.0 50.0\n115.0 36.0 90.0\n115.0 36.0 90.0\n"
                                       "LOADING\n1\n1 1 60000.0 0.0 200000.0 1\n";
    return Replace(text, soil_and_loads, "AXIAL THRUST LOADING\n2\n3\n0\n0\n0\n1 0.0\n2 300000.0\n3 1000000.0\n");
}

struct Curve_Point {
    double curvature, moment;  // rad/in, in-kip (plot record)
    double na_depth;           // in (report table)
    double top_strain;         // as printed in the report table
};

// The numbers of a report line.
std::vector<double> Numbers(const std::string& line)
{
    std::istringstream in(line);
    std::vector<double> v;
    for (std::string word; in >> word;) {
        try {
            v.push_back(std::stod(word));
        } catch (...) {
            // the run marks
        }
    }
    return v;
}

// The rows of the report's table for thrust level k (1-based).
std::vector<std::vector<double>> Table_Rows(const std::string& report, int k)
{
    size_t at = 0;
    for (int n = 0; n < k; ++n) {
        at = report.find("Axial Thrust Force = ", at);
        if (at == std::string::npos) return {};
        at += 1;
    }
    at = report.find("------------- -------------", at);
    if (at == std::string::npos) return {};
    std::istringstream in(report.substr(report.find('\n', at) + 1));
    std::vector<std::vector<double>> rows;
    for (std::string line; std::getline(in, line) && !line.empty();) rows.push_back(Numbers(line));
    return rows;
}

// The computed curve of thrust level k.
std::vector<Curve_Point> Curve(const Example_Run& r, int k)
{
    const std::vector<Plot_Record> points =
        Plot_Records(r.plot, "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#="
                                 + std::to_string(k) + ",");
    const std::vector<std::vector<double>> rows = Table_Rows(r.report, k);
    std::vector<Curve_Point> c;
    if (points.size() != rows.size()) return c;
    for (size_t j = 0; j < points.size(); ++j) {
        if (points[j].values.size() != 3 || rows[j].size() < 5) return {};
        c.push_back({points[j].values[2], points[j].values[0], rows[j][3], rows[j][4]});
    }
    return c;
}

// The nominal moment capacity and its strain in the summary row of level k.
std::vector<double> Summary_Row(const std::string& report, int k)
{
    const size_t table = report.find("Moment values interpolated at maximum compressive strain = 0.003");
    if (table == std::string::npos) return {};
    std::istringstream in(report.substr(table));
    for (std::string line; std::getline(in, line);) {
        const std::vector<double> v = Numbers(line);
        if (v.size() == 4 && v[0] == k) return v;
    }
    return {};
}

} // namespace

TEST(NominalMomentCapacity, InterpolatedAtACompressiveStrainOf0003BetweenTheTwoPointsAroundIt)
{
    const Example_Run r = Run_Input_Text(Shaft_At_Three_Thrusts());
    ASSERT_EQ(r.status, 0) << r.msgs;
    const std::vector<Plot_Record> levels = Plot_Records(r.plot, "Line 4acd");
    ASSERT_EQ(levels.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("thrust level " + std::to_string(k));
        const std::vector<Curve_Point> c = Curve(r, k);
        ASSERT_GT(c.size(), 2u);
        // The strain of each point is its curvature times the depth of the
        // neutral axis, as the table prints it (to 7 decimals or better).
        for (const Curve_Point& p : c) EXPECT_NEAR(p.curvature * p.na_depth, p.top_strain, 0.51e-7);
        size_t i = 0;
        while (i + 1 < c.size() && c[i + 1].curvature * c[i + 1].na_depth < 0.003) ++i;
        ASSERT_LT(i + 1, c.size()) << "the curve does not reach a strain of 0.003";
        const double e1 = c[i].curvature * c[i].na_depth, e2 = c[i + 1].curvature * c[i + 1].na_depth;
        ASSERT_LT(e1, 0.003);
        ASSERT_GE(e2, 0.003);
        const double Mn = c[i].moment + (c[i + 1].moment - c[i].moment) * (0.003 - e1) / (e2 - e1);
        // The moments of the points carry 7 digits (half a unit: below
        // 5e-7 of the value), the summary prints the capacity to 0.001 in-kip.
        const std::vector<double> row = Summary_Row(r.report, k);
        ASSERT_EQ(row.size(), 4u);
        EXPECT_NEAR(row[2], Mn, 5e-7 * Mn + 0.0005);
        EXPECT_EQ(row[3], 0.003);
        EXPECT_NEAR(levels[k - 1].values[2], Mn, 1e-6 * Mn);
    }
}
