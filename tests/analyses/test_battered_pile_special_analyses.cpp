// The special analyses of a battered pile take the depth of a node below the
// pile head as its distance along the pile times the cosine of the batter,
// as the load cases do. An elastic pipe battered 20 degrees in an elastic
// subgrade whose modulus grows with vertical depth (0 at the ground surface
// at the head, 220 pci at 110 ft) is a linear problem: its pile-head
// stiffness terms, its pushover shears and its head deflections under
// rising axial thrust are those of a beam (a beam-column under thrust) on
// springs ks(x cos 20) b along its axis. They are checked against a second,
// unrelated solution of that beam (Independent_Pile_Model: beam elements,
// with the consistent geometric stiffness for the thrust), and the buckling
// capacity against the same hyperbolic fit of that solution's deflections.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/Independent_Pile_Model.h"
#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;
const double kBatter = 20.0 * kPi / 180.0;
const double kEI = 29.0e6 * 2549.3533510029;    // lb-in2
const double kWidth = 24.0, kLength = 1200.0;    // in
const double kShear = 10000.0;                   // lb, load case 1 and the buckling trials
const double kThrusts[5] = {5.0e5, 1.0e6, 1.5e6, 2.0e6, 2.5e6};   // lb, the buckling trials
const double kTolerance = 0.001;                 // finite differences against beam elements

// Subgrade modulus at vertical depth z below the head (in): 220 pci at 1320 in.
double Modulus_At(double z) { return 220.0 / 1320.0 * z; }

PY_Curve Battered_Spring(double x, const void*)
{
    PY_Curve C;
    C.kind = PY_Curve::kLinear;
    C.k_linear = Modulus_At(x * std::cos(kBatter)) * kWidth;
    return C;
}

Pile_Problem Battered_Pile()
{
    Pile_Problem P;
    P.length = kLength;
    P.EI = kEI;
    P.elements = 400;
    P.curve_at = Battered_Spring;
    return P;
}

// The input: the special-analyses fixture with the subgrade growing with
// depth, the pile battered 20 degrees, 400 increments (3 in, against a
// relative stiffness length of about 110 in) and buckling trials under a free-head shear of 10,000 lb from 500,000 to
// 2,500,000 lb of thrust.
std::string Battered_Input()
{
    std::string text = Read_File(Fixture("analyses/fixtures/special_analyses_uscs.txt"));
    text = Replace(text, "16 0.0 110.0\n50.0 100.0\n50.0 100.0\n", "16 0.0 110.0\n50.0 0.0\n50.0 220.0\n");
    text = Replace(text, "LOADING\n", "PILE BATTER AND SLOPE\n0.0\n20.0\nLOADING\n");
    text = Replace(text, "NumberPileIncrements\n100\n", "NumberPileIncrements\n400\n");
    return Replace(text, "0\n5\n1000.0\n0.0\n0.0\n0.0\n1000.0\n5000.0\n",
                   "0\n5\n10000.0\n0.0\n0.0\n0.0\n500000.0\n2500000.0\n");
}

struct Battered_Run {
    int status = -99999;
    std::string report, plot;
};

const Battered_Run& Run_Once()
{
    static Battered_Run r;
    static bool done = false;
    if (!done) {
        TempDir d;
        Write_File(d / "input.txt", Battered_Input());
        Write_Names(d.path);
        r.status = Run_LGO_In_Child(d.path);
        r.report = Read_File(d / "report.txt");
        r.plot = Read_File(d / "plot.txt");
        done = true;
    }
    return r;
}

// The values of the plot lines holding `label` (anywhere in the line), each
// read as `count` fields of 15 columns after `skip` columns.
std::vector<std::vector<double>> Records_With(const std::string& plot, const std::string& label, int count,
                                              int skip = 0)
{
    std::vector<std::vector<double>> out;
    std::istringstream in(plot);
    for (std::string line; std::getline(in, line);) {
        if (line.find(label) == std::string::npos) continue;
        std::vector<double> v;
        for (int k = 0; k < count; ++k) v.push_back(std::strtod(line.substr(skip + 15 * k, 15).c_str(), nullptr));
        out.push_back(v);
    }
    return out;
}

bool Show() { return std::getenv("QUIRN_SHOW_COMPARISON") != nullptr; }

} // namespace

// K[2,2] and K[3,2] from a fixed head under a shear; K[2,3] and K[3,3] from
// a head held at no deflection under a moment.
TEST(BatteredPileSpecialAnalyses, StiffnessMatrixTermsAreThoseOfTheBatteredBeam)
{
    const Battered_Run& r = Run_Once();
    ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    Pile_Problem fixed = Battered_Pile();
    fixed.fixed_head = true;
    fixed.head_shear = kShear;
    const Pile_Solution a = Solve_Independent_Pile(fixed);
    Pile_Problem turned = Battered_Pile();
    turned.prescribed_head_deflection = true;
    turned.head_moment = 1.0;
    const Pile_Solution b = Solve_Independent_Pile(turned);
    ASSERT_TRUE(a.converged && b.converged);
    const double K22 = kShear / a.head_deflection, K32 = std::fabs(a.head_moment / a.head_deflection);
    const double K23 = std::fabs(b.head_shear / b.head_rotation), K33 = std::fabs(1.0 / b.head_rotation);
    // V, M, K22, K23, K32, K33, ytop, theta
    const std::vector<std::vector<double>> rows = Records_With(r.plot, "Line 15: V, M, K22, K23, K32, K33", 8);
    ASSERT_EQ(rows.size(), 3u);
    for (const std::vector<double>& v : rows) {
        if (Show())
            std::printf("K22 %.6g / %.6g  K32 %.6g / %.6g  K23 %.6g / %.6g  K33 %.6g / %.6g\n", v[2], K22, v[4], K32,
                        v[3], K23, v[5], K33);
        EXPECT_NEAR(v[2], K22, kTolerance * K22);
        EXPECT_NEAR(v[4], K32, kTolerance * K32);
        EXPECT_NEAR(v[3], K23, kTolerance * K23);
        EXPECT_NEAR(v[5], K33, kTolerance * K33);
    }
}

// The pushover shear at each imposed head deflection, pinned head (no
// moment) and fixed head (no slope).
TEST(BatteredPileSpecialAnalyses, PushoverShearsAreThoseOfTheBatteredBeam)
{
    const Battered_Run& r = Run_Once();
    ASSERT_EQ(r.status, 0);
    // point#, BC#, then Ytop, Vtop, Mmax, Vmax, X Mmax, X Vmax
    const std::vector<std::vector<double>> steps = Records_With(r.plot, "Line 17: point#", 2, 10);
    ASSERT_EQ(steps.size(), 6u);
    for (size_t k = 0; k < steps.size(); ++k) {
        const bool fixed_head = k >= 3;
        Pile_Problem P = Battered_Pile();
        P.fixed_head = fixed_head;
        P.prescribed_head_deflection = true;
        P.head_deflection = steps[k][0];
        const Pile_Solution s = Solve_Independent_Pile(P);
        ASSERT_TRUE(s.converged);
        if (Show()) std::printf("y %.4g: V %.6g / %.6g\n", steps[k][0], steps[k][1], s.head_shear);
        EXPECT_NEAR(steps[k][0], 0.1 + 0.2 * static_cast<double>(k % 3), 1e-9);
        EXPECT_NEAR(steps[k][1], s.head_shear, kTolerance * std::fabs(s.head_shear)) << (fixed_head ? "fixed" : "pinned");
    }
}

// The head deflection of every buckling trial, and the capacity of the
// hyperbolic fit of thrust against head deflection, T = (y - y1) / (b + a (y
// - y1)) + T1, fitted by least squares of (y - y1) / (T - T1) on y - y1 and
// extrapolated to T1 + 1/a.
TEST(BatteredPileSpecialAnalyses, BucklingTrialsAreThoseOfTheBatteredBeamColumn)
{
    const Battered_Run& r = Run_Once();
    ASSERT_EQ(r.status, 0);
    // thrust, Ytop, Mmax, Vmax
    const std::vector<std::vector<double>> trials = Records_With(r.plot, "Line 18: axial thrust (lbs)", 2);
    ASSERT_EQ(trials.size(), 5u);
    std::vector<double> y(5);
    for (int k = 0; k < 5; ++k) {
        Pile_Problem P = Battered_Pile();
        P.head_shear = kShear;
        P.axial_load = kThrusts[k];
        const Pile_Solution s = Solve_Independent_Pile(P);
        ASSERT_TRUE(s.converged);
        y[k] = s.head_deflection;
        if (Show()) std::printf("P %.4g: y %.6g / %.6g\n", trials[k][0], trials[k][1], y[k]);
        EXPECT_NEAR(trials[k][0], kThrusts[k], 1e-6 * kThrusts[k]);
        EXPECT_NEAR(trials[k][1], y[k], kTolerance * y[k]);
    }
    // The thrust is felt: the deflection at the largest thrust is well above
    // that at the smallest.
    EXPECT_GT(y[4], 1.05 * y[0]);
    double xbar = 0.0, zbar = 0.0;
    const int m = 4;
    double X[m], Z[m];
    for (int i = 0; i < m; ++i) {
        X[i] = y[i + 1] - y[0];
        Z[i] = X[i] / (kThrusts[i + 1] - kThrusts[0]);
        xbar += X[i] / m;
        zbar += Z[i] / m;
    }
    double sxz = 0.0, sxx = 0.0;
    for (int i = 0; i < m; ++i) {
        sxz += (X[i] - xbar) * (Z[i] - zbar);
        sxx += (X[i] - xbar) * (X[i] - xbar);
    }
    const double a = sxz / sxx, fit = 1.0 / a + kThrusts[0];
    // capacity, a, b
    const std::vector<std::vector<double>> head = Records_With(r.plot, "Line 17a: Num. Buckling points", 3, 5);
    ASSERT_EQ(head.size(), 1u);
    if (Show()) std::printf("a %.6g / %.6g, fit capacity %.6g / %.6g\n", head[0][1], a, head[0][0], fit);
    EXPECT_NEAR(head[0][1], a, 0.02 * a);
    // The capacity is limited to the largest thrust analysed when the fit
    // lies beyond it.
    EXPECT_NEAR(head[0][0], std::min(fit, kThrusts[4]), 0.01 * std::min(fit, kThrusts[4]));
}
