// The layering correction as the criteria use it: a weak stiff-clay layer
// (criterion without free water) over a stronger soft clay, run through LGO
// with the correction on. The soft clay below must build its ultimate
// resistance from its equivalent depth, worked out here by hand from
// Matlock's formula: the depth at which a column of the soft clay from the
// ground surface holds the same integral of pu as the stiff clay above it.
// Checked in the printed p-y curves (curve mode) and in the soil reactions of
// the solved load case (solution mode), in both unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../e2e/Independent_Pile_Model.h"
#include "../e2e/Pile_Problem_Input.h"
#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

// The profile (SI): a 15 m steel pipe, 610 mm by 12.7 mm, with its head at
// the ground surface; stiff clay without free water from 0 to 3 m
// (c = 30 kPa), soft clay from 3 m to 20 m (c = 50 kPa, e50 = 0.01); both
// with an effective unit weight of 8 kN/m3.
const double kB = 0.610, kGamma = 8.0, kC1 = 30.0, kC2 = 50.0, kE50 = 0.01, kInterface = 3.0;

// The integral from the ground surface to depth z of the ultimate
// resistance pu = min(3 + gamma z / c + J z / b, 9) c b that both clays
// share in the layering correction (J = 0.5): the bearing factor grows
// linearly until it reaches 9 at z9 = 6 / s, s = gamma / c + J / b.
double Pu_Integral(double c, double z)
{
    const double s = kGamma / c + 0.5 / kB, z9 = 6.0 / s, t = std::fmin(z, z9);
    return c * kB * (3.0 * t + 0.5 * s * t * t) + (z > z9 ? 9.0 * c * kB * (z - z9) : 0.0);
}

// The depth at which the soft clay's own integral reaches F.
double Soft_Clay_Depth_Of_Integral(double F)
{
    const double c = kC2, s = kGamma / c + 0.5 / kB, z9 = 6.0 / s, F9 = Pu_Integral(c, z9);
    if (F <= F9) return (-3.0 + std::sqrt(9.0 + 2.0 * s * F / (c * kB))) / s;
    return z9 + (F - F9) / (9.0 * c * kB);
}

// Equivalent depth of the top of the soft clay: F0 = 30 x 0.61 x (3 x 3 +
// 1.0863 x 3^2 / 2) = 254.16 kN over the stiff clay, reached by the soft clay
// (s = 0.9797 /m) at 2.0748 m, shallower than its true top.
double Equivalent_Top() { return Soft_Clay_Depth_Of_Integral(Pu_Integral(kC1, kInterface)); }

// What separates the engine's equivalent depth from the exact one: its
// Simpson rule over the stiff clay (100 panels of 30 mm) takes the strength
// exactly at the interface as the mean of the two clays, 40 kPa, which adds
// (0.03 m / 3) x 33.3 kN/m = 0.33 kN to F0 and 0.33 / 153.5 m = 2.2 mm to
// the equivalent depth; the printed depth has 1 mm steps. Hence 3 mm on the
// equivalent depth, and 0.1 % on the resistance, whose bearing factor
// (5.5 to 8 here) grows by 0.98 per metre of depth (0.04 % for 2.2 mm).
// Taken at the true depth the resistance is 13 to 16 % larger.
const double kDepthTolerance = 0.003, kResistanceTolerance = 0.001;

// Depths of the printed curves, m below the head (in the soft clay).
const std::vector<double> kCurveDepths = {3.5, 5.0};

Problem Clay_Over_Clay()
{
    Problem P;
    P.title = "Stiff clay over soft clay with the layering correction";
    P.layering_correction = true;
    P.sections = {{15.0, kB, 0.0127}};
    P.layers = {{4, 0.0, kInterface, {kGamma, kC1, 0.007}, {kGamma, kC1, 0.007}, "gc-"},
                {1, kInterface, 20.0, {kGamma, kC2, kE50}, {kGamma, kC2, kE50}, "gc-"}};
    P.loads = {{1, 100.0, 0.0, 0.0}};
    P.py_depths = kCurveDepths;
    return P;
}

} // namespace

TEST(EquivalentDepthInCriteria, SoftClayBelowStiffClayResistsAtItsEquivalentDepth)
{
    const double top_eq = Equivalent_Top();
    ASSERT_NEAR(top_eq, 2.0748, 1e-4);
    const double y50 = 2.5 * kE50 * kB;
    for (bool us : {false, true}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Run_Result R = Run_Problem(Clay_Over_Clay(), us);
        ASSERT_EQ(R.status, 0) << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);

        // Curve mode: the printed equivalent depth and every point of the
        // curve, p = 0.5 pu (y / y50)^(1/3) up to 8 y50 with pu at the
        // equivalent depth z - 3 m + 2.0748 m. At the true depth pu would be
        // 16 % (3.5 m) and 13 % (5 m) larger.
        const std::vector<double> printed =
            Report_Values(R.report, "Equiv. depth of p-y curve below ground surface");
        ASSERT_EQ(printed.size(), kCurveDepths.size());
        ASSERT_EQ(R.curves.size(), kCurveDepths.size());
        for (size_t c = 0; c < kCurveDepths.size(); ++c) {
            const double zeq = kCurveDepths[c] - kInterface + top_eq;
            SCOPED_TRACE("curve at " + Num(kCurveDepths[c]) + " m, equivalent depth " + Num(zeq) + " m");
            EXPECT_NEAR(printed[c] * (us ? kFoot : 1.0), zeq, kDepthTolerance);
            const PY_Curve hand = Soft_Clay_Curve(zeq, kGamma, kC2, kE50, kB);
            ASSERT_EQ(R.curves[c].size(), 17u);
            EXPECT_NEAR(R.curves[c][16].first, 8.5 * y50, 1e-6 * y50);
            for (size_t k = 1; k < R.curves[c].size(); ++k)
                EXPECT_NEAR(R.curves[c][k].second, hand.P(R.curves[c][k].first),
                            kResistanceTolerance * hand.P(R.curves[c][k].first))
                    << "point " << k + 1;
        }

        // Solution mode: at every node of the soft clay down to 6 m whose
        // deflection lies on the cube-root branch, the soil reaction of the
        // converged solution is the curve's resistance at the node's
        // deflection and equivalent depth (against the deflection). The node
        // on the interface, which takes the mean strength, is left out.
        const std::vector<Node_Result>& nodes = R.nodes.at(1);
        int checked = 0;
        for (const Node_Result& n : nodes) {
            const double a = std::fabs(n.y);
            if (n.x < kInterface + 1e-3 || n.x > 6.0 || a < 1e-3 * y50 || a > 8.0 * y50) continue;
            const PY_Curve hand = Soft_Clay_Curve(n.x - kInterface + top_eq, kGamma, kC2, kE50, kB);
            EXPECT_NEAR(n.p, -hand.P(n.y), kResistanceTolerance * std::fabs(hand.P(n.y))) << "node at " << Num(n.x) << " m";
            ++checked;
        }
        EXPECT_GE(checked, 10);
    }
}
