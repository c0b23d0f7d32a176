// An elastic subgrade whose modulus varies within a layer that lies below
// another layer, under a ground surface below the pile head: the modulus at a
// depth is interpolated over the layer's own span, from its value at the
// layer top to that at the layer bottom. Checked on the printed p-y curves
// (the modulus and the straight curve p = ks b y) and on the pile's response,
// against a second, unrelated solution of the same linear springs
// (Independent_Pile_Model: beam elements), in both unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Independent_Pile_Model.h"
#include "Pile_Problem_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;
const double kPci = kPound / (kInch * kInch * kInch);   // kN/m3 per pci

// Steel pipe, 610 mm by 12.7 mm, 12 m long; the ground surface 1 m below the
// head. Layer 1 from 1 m to 4 m, its modulus rising from 0 to 20,000 kN/m3
// (no step at the ground surface); layer 2 from 4 m to 20 m, from 20,000 to
// 100,000 kN/m3.
const double kB = 0.610, kWall = 0.0127, kLength = 12.0, kE = 2.0e8;
const double kGround = 1.0, kInterface = 4.0, kBottom = 20.0;
const double kTop1 = 0.0, kBottom1 = 20000.0, kTop2 = 20000.0, kBottom2 = 100000.0;
const double kShear = 100.0;   // kN at the free head

// The modulus at depth z below the pile head (kN/m3), by hand.
double Modulus_At(double z)
{
    if (z < kGround) return 0.0;
    if (z <= kInterface) return kTop1 + (z - kGround) / (kInterface - kGround) * (kBottom1 - kTop1);
    return kTop2 + (z - kInterface) / (kBottom - kInterface) * (kBottom2 - kTop2);
}

Problem Subgrade_Pile()
{
    Problem P;
    P.title = "Steel pipe in two elastic subgrade layers";
    P.E = kE;
    P.sections = {{kLength, kB, kWall}};
    P.layers = {{16, kGround, kInterface, {10.0, kTop1}, {10.0, kBottom1}, "gk"},
                {16, kInterface, kBottom, {10.0, kTop2}, {10.0, kBottom2}, "gk"}};
    P.loads = {{1, kShear, 0.0, 0.0}};
    P.py_depths = {2.5, 8.0};
    return P;
}

PY_Curve Linear_Curve(double z, const void*)
{
    PY_Curve C;
    if (z < kGround) return C;
    C.kind = PY_Curve::kLinear;
    C.k_linear = Modulus_At(z) * kB;
    return C;
}

} // namespace

// The printed curves at 2.5 m (layer 1: 10,000 kN/m3) and 8 m (layer 2:
// 40,000 kN/m3) show the modulus of the layer's own span, and their points
// lie on p = ks b y.
TEST(ElasticSubgradeLayerSpan, PrintedCurvesTakeTheModulusOverTheLayersOwnSpan)
{
    const double want[2] = {10000.0, 40000.0};
    ASSERT_DOUBLE_EQ(Modulus_At(2.5), want[0]);
    ASSERT_DOUBLE_EQ(Modulus_At(8.0), want[1]);
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Run_Result R = Run_Problem(Subgrade_Pile(), us);
        ASSERT_EQ(R.status, 0) << R.messages;
        const std::vector<double> printed = Report_Values(R.report, "Elastic subgrade modulus");
        ASSERT_EQ(printed.size(), 2u);
        ASSERT_EQ(R.curves.size(), 2u);
        for (int k = 0; k < 2; ++k) {
            const double ks = us ? want[k] / kPci : want[k];
            EXPECT_NEAR(printed[k], ks, 5e-4 + 1e-9 * ks) << "curve " << k + 1;
            ASSERT_EQ(R.curves[k].size(), 17u);
            const std::pair<double, double> last = R.curves[k].back();
            ASSERT_GT(last.first, 0.0);
            EXPECT_NEAR(last.second / last.first, want[k] * kB, 1e-6 * want[k] * kB) << "curve " << k + 1;
        }
    }
}

// The pile's head deflection and largest moment agree with the beam-element
// solution of the same springs within the finite differences'
// discretisation error (0.12 m spacing against a relative stiffness length
// of about 2.5 m, and no step in the springs: a few thousandths of a
// percent; 0.03 % allowed).
TEST(ElasticSubgradeLayerSpan, PileResponseAgreesWithTheIndependentSolution)
{
    Pile_Problem M;
    M.length = kLength;
    M.EI = kE * kPi / 64.0 * (std::pow(kB, 4) - std::pow(kB - 2.0 * kWall, 4));
    M.elements = 400;
    M.head_shear = kShear;
    M.curve_at = Linear_Curve;
    const Pile_Solution s = Solve_Independent_Pile(M);
    ASSERT_TRUE(s.converged);
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Run_Result R = Run_Problem(Subgrade_Pile(), us);
        ASSERT_EQ(R.status, 0) << R.messages;
        ASSERT_EQ(R.completed.at(1), 1);
        const std::vector<Node_Result>& n = R.nodes.at(1);
        ASSERT_EQ(n.size(), 101u);
        if (std::getenv("QUIRN_SHOW_COMPARISON"))
            std::printf("y %.8g / %.8g  Mmax %.8g / %.8g\n", n.front().y, s.head_deflection, Largest_Moment(n),
                        s.max_moment);
        EXPECT_NEAR(n.front().y, s.head_deflection, 3e-4 * s.head_deflection);
        EXPECT_NEAR(Largest_Moment(n), s.max_moment, 3e-4 * s.max_moment);
        // The soil reaction at 8 m is the modulus there times the width and
        // the deflection.
        const Node_Result& at8 = n[static_cast<size_t>(8.0 / 0.12 + 0.5)];
        ASSERT_NEAR(at8.x, 8.04, 1e-5);
        EXPECT_NEAR(at8.p, -Modulus_At(at8.x) * kB * at8.y, 1e-6 * std::fabs(Modulus_At(at8.x) * kB * at8.y));
    }
}
