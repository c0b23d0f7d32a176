// Vuggy limestone criterion against a hand calculation of its three pieces
// (cr = qu / 2): p = 2000 cr y below y1 = 0.0004 b, p = 0.8 b cr +
// 100 cr (y - y1) up to y2 = 0.0024 b, then the residual 0.5 gamma' b z.
#include <gtest/gtest.h>

#include <cmath>

#include "Rock_Test_Fixture.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;

// 24 in pile, 10 ft of sand over 40 ft of vuggy limestone (qu in psi).
void Vuggy_Profile(double qu_psi)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer sand{"Sand", 120.0, 60.0 * kPcf};
    sand.phi = 35.0;
    Add_Layer(sand);
    Test_Layer rock{"Vuggy LS", 480.0, 80.0 * kPcf};
    rock.c = qu_psi;
    Add_Layer(rock);
}

double Vuggy(int L) { Compute_PY_VuggyLS(L); return 0; }

} // namespace

class VuggyLimestone : public Rock_Test {};

TEST_F(VuggyLimestone, ThreePiecesMatchHandCalculation)
{
    // qu = 2000 psi: cr = 1000 psi, y1 = 0.0096 in, y2 = 0.0576 in.
    Vuggy_Profile(2000.0);
    const double z = 240.0;  // 20 ft below the head, 10 ft into rock
    EXPECT_NEAR(Modulus_At(Vuggy, 2, z, 0.005) * 0.005, 2000.0 * 1000.0 * 0.005, 1e-6);
    EXPECT_NEAR(Modulus_At(Vuggy, 2, z, 0.03) * 0.03, 19200.0 + 100.0 * 1000.0 * (0.03 - 0.0096), 1e-6);
    // At y1: 0.8 b cr; at y2 (within round-off of 0.0576): b cr.
    EXPECT_NEAR(Modulus_At(Vuggy, 2, z, 0.0096) * 0.0096, 19200.0, 1e-6);
    EXPECT_NEAR(Modulus_At(Vuggy, 2, z, 0.0576 - 1e-12) * (0.0576 - 1e-12), 24000.0, 1e-6);
    // Beyond y2 only the residual: mean gamma' to 20 ft = 70 pcf.
    const double residual = 0.5 * (70.0 * kPcf) * 24.0 * 240.0;
    EXPECT_NEAR(Modulus_At(Vuggy, 2, z, 0.06) * 0.06, residual, 1e-9);
    // Zero deflection: the initial slope 2000 cr.
    EXPECT_NEAR(Modulus_At(Vuggy, 2, z, 0.0), 2.0e6, 1e-6);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(VuggyLimestone, MultipliersScaleTheCurveButNotTheInitialModulus)
{
    Vuggy_Profile(2000.0);
    Set_Multipliers(0.5, 2.0, 1000.0);
    // y / ym = 0.0025 lies on the first piece: Es = pm 2000 cr / ym.
    EXPECT_NEAR(Modulus_At(Vuggy, 2, 240.0, 0.005), 0.5 * 2.0e6 / 2.0, 1e-6);
    // y = 0: 2000 cr / ym without the p-multiplier.
    EXPECT_NEAR(Modulus_At(Vuggy, 2, 240.0, 0.0), 2.0e6 / 2.0, 1e-6);
}

TEST_F(VuggyLimestone, SoilMovementIsIgnored)
{
    Vuggy_Profile(2000.0);
    AnalysisOptions.b_UseSoilMovementONE = kTrue;
    PileNodeArrays.Ysoil_Node(1) = 0.004;
    PileNodeArrays.Q_Node(1) = 123.0;
    EXPECT_NEAR(Modulus_At(Vuggy, 2, 240.0, 0.005), 2.0e6, 1e-6);
    EXPECT_EQ(PileNodeArrays.Q_Node(1), 123.0);
}

struct VuggyWarningCase {
    int units;
    double qu;
    double z;        // depth below the head (layer top at 120 in or 3.048 m)
    int expected;
};
class VuggyWarning : public Rock_Test, public ::testing::WithParamInterface<VuggyWarningCase> {};

TEST_P(VuggyWarning, StrengthOutsideFieldTestRange)
{
    const VuggyWarningCase& c = GetParam();
    const bool si = c.units == 2;
    Reset_Engine(c.units, si ? 0.6 : 24.0, si ? 15.0 : 600.0);
    Test_Layer sand{"Sand", si ? 3.048 : 120.0, si ? 9.0 : 60.0 * kPcf};
    sand.phi = 35.0;
    Add_Layer(sand);
    Test_Layer rock{"Vuggy LS", si ? 12.0 : 480.0, si ? 12.0 : 80.0 * kPcf};
    rock.c = c.qu;
    Add_Layer(rock);
    Modulus_At(Vuggy, 2, c.z, 0.001);
    EXPECT_EQ(Warnings(308), c.expected);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VuggyWarning,
    ::testing::Values(VuggyWarningCase{1, 1000.0, 240.0, 0}, VuggyWarningCase{1, 2500.0, 240.0, 0},
                      VuggyWarningCase{1, 999.0, 240.0, 1}, VuggyWarningCase{1, 2501.0, 240.0, 1},
                      VuggyWarningCase{1, 999.0, 120.0, 0},  // node at the layer top
                      VuggyWarningCase{2, 6894.76, 5.0, 0}, VuggyWarningCase{2, 17236.89, 5.0, 0},
                      VuggyWarningCase{2, 6890.0, 5.0, 1}, VuggyWarningCase{2, 17240.0, 5.0, 1}));

TEST_F(VuggyLimestone, WarningRecordedPerNodeAndPass)
{
    Vuggy_Profile(3000.0);
    const double z[3] = {120.0, 240.0, 360.0};
    const double y[3] = {0.0, 0.0, 0.0};
    Place_Nodes(2, 3, z, y);
    int L = 2;
    Compute_PY_VuggyLS(L);
    Compute_PY_VuggyLS(L);
    EXPECT_EQ(Warnings(308), 4);  // two nodes below the top, two passes
}

TEST_F(VuggyLimestone, PrintedCurveAndStretchedCurve)
{
    Vuggy_Profile(2000.0);
    const double z = 240.0;
    Place_Output_Depths(2, 1, &z);
    int L = 2;
    Compute_PY_VuggyLS(L);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("p-y Curve for Vuggy Limestone (Strong Rock) Criteria"), std::string::npos);
    EXPECT_NE(rpt.find("Uniaxial compressive strength                          =     2000.000 psi"), std::string::npos);
    EXPECT_NE(rpt.find("Depth of top of Layer 2 below pile head                =       10.000 ft"), std::string::npos);
    const std::string plt = Plot();
    EXPECT_NE(plt.find("Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plt.find("Line 8(17): y(in), p(lb/in), for vuggy limestone rock"), std::string::npos);
    auto pts = Line8_Points(plt);
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].first, 0.0);
    EXPECT_NEAR(pts[1].first, 0.0096, 1e-9);
    EXPECT_NEAR(pts[1].second, 19200.0, 1e-3);
    EXPECT_NEAR(pts[9].first, 0.0096 + 8.0 * 0.048 / 15.0, 1e-9);
    EXPECT_NEAR(pts[16].first, 0.0576, 1e-9);
    EXPECT_NEAR(pts[16].second, 24000.0, 1e-3);

    // Stretched to twice y2: every deflection doubles, the tail is residual.
    Rock_Test::TearDown();
    Rock_Test::SetUp();
    Vuggy_Profile(2000.0);
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    PYCurveState.YMaxAtPYDepth(1) = 2.0 * 0.0576;
    Place_Output_Depths(2, 1, &z);
    Compute_PY_VuggyLS(L);
    auto st = Line8_Points(Plot());
    ASSERT_EQ(st.size(), 17u);
    for (int k = 0; k < 17; ++k) EXPECT_NEAR(st[k].first, 2.0 * pts[k].first, 1e-9) << k;
    EXPECT_NEAR(st[16].second, 0.5 * (70.0 * kPcf) * 24.0 * 240.0, 1e-4);
}

TEST_F(VuggyLimestone, ZeroStrengthGivesADefinedCurve)
{
    // A layer without strength: zero resistance up to 0.0024 b, then the
    // residual; no printed point is left without a value.
    Vuggy_Profile(0.0);
    const double z = 240.0;
    Place_Output_Depths(2, 1, &z);
    int L = 2;
    Compute_PY_VuggyLS(L);
    auto pts = Line8_Points(Plot());
    ASSERT_EQ(pts.size(), 17u);
    for (auto& p : pts) {
        EXPECT_TRUE(std::isfinite(p.first));
        EXPECT_TRUE(std::isfinite(p.second));
    }
    EXPECT_NEAR(pts[16].first, 0.0024 * 24.0, 1e-12);
    EXPECT_EQ(Report().find("Not-a-Number"), std::string::npos);
}
