// Weak rock criterion against hand calculations from Reese (1997):
// alpha_r = 1 - 2 RQD / 300, pur = alpha_r qu b (1 + 1.4 xr / b) for xr <= 3b
// and 5.2 alpha_r qu b below, kir = 100 + 400 xr / (3b) up to 500,
// Mir = kir Eir, yrm = k_rm b, yA = (pur / (2 yrm^0.25 Mir))^1.333, and
// p = Mir y below yA, p = pur / 2 (y / yrm)^0.25 up to pur beyond it.
#include <gtest/gtest.h>

#include <cmath>

#include "Rock_Test_Fixture.h"
#include "soil/PY_Criteria.h"
#include "soil/Rock_Lookups.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;

struct WeakRockProps {
    double qu = 300.0;       // psi or kPa
    double RQD = 50.0;       // percent
    double krm = 0.0002;
    double Eir = 50000.0;    // psi or kPa
};

void Set_Weak_Rock_Rows(int L, const WeakRockProps& p)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    T.KLayerTop(L) = T.KLayerBottom(L) = p.Eir;
    for (int r = 2 * L - 1; r <= 2 * L; ++r) {
        T.SoilCu(r) = p.qu;
        T.SoilRQD(r) = p.RQD;
        T.SoilKrm(r) = p.krm;
    }
}

// A 24 in pile; 10 ft of sand over 40 ft of weak rock (layer 2).
void Weak_Rock_Profile(const WeakRockProps& p)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer sand{"Sand", 120.0, 60.0 * kPcf};
    sand.phi = 35.0;
    Add_Layer(sand);
    Add_Layer(Test_Layer{"WeakRock", 480.0, 80.0 * kPcf});
    Set_Weak_Rock_Rows(2, p);
}

double WeakRock(int L) { Compute_PY_WeakRock(L); return 0; }

struct Reese {
    double Pu, Mir, Yrm, Y_A;
    double p(double y) const
    {
        if (y < Y_A) return Mir * y;
        return std::min(0.5 * Pu * std::pow(y / Yrm, 0.25), Pu);
    }
};

Reese Reese_1997(const WeakRockProps& r, double b, double xr)
{
    Reese c;
    const double alpha = 1.0 - 2.0 * r.RQD / 300.0;
    const double kir = xr <= 3.0 * b ? 100.0 + 400.0 * xr / (3.0 * b) : 500.0;
    c.Pu = xr <= 3.0 * b ? alpha * r.qu * b * (1.0 + 1.4 * xr / b) : 5.2 * alpha * r.qu * b;
    c.Mir = kir * r.Eir;
    c.Yrm = r.krm * b;
    c.Y_A = std::pow(c.Pu / (2.0 * std::pow(c.Yrm, 0.25) * c.Mir), 1.333);
    return c;
}

} // namespace

class WeakRockCriterion : public Rock_Test {};

TEST_F(WeakRockCriterion, ThreeBranchesNearTheRockSurface)
{
    WeakRockProps r;
    Weak_Rock_Profile(r);
    const double z = 180.0;  // 5 ft into rock: xr = 60 in < 3b
    const Reese c = Reese_1997(r, 24.0, 60.0);
    EXPECT_NEAR(c.Pu, 21600.0, 1e-3);
    // Straight line: the secant modulus is Mir.
    EXPECT_NEAR(Modulus_At(WeakRock, 2, z, 0.5 * c.Y_A), c.Mir, 1e-6 * c.Mir);
    // Quarter-power branch.
    EXPECT_NEAR(Modulus_At(WeakRock, 2, z, 0.01) * 0.01, c.p(0.01), 1e-6 * c.p(0.01));
    EXPECT_NEAR(c.p(0.01), 0.5 * 21600.0 * std::pow(0.01 / 0.0048, 0.25), 1e-2);
    // Beyond 16 yrm the resistance is pur.
    EXPECT_NEAR(Modulus_At(WeakRock, 2, z, 0.1) * 0.1, c.Pu, 1e-6 * c.Pu);
    // Exactly yA takes the quarter-power branch.
    EXPECT_NEAR(Modulus_At(WeakRock, 2, z, c.Y_A) * c.Y_A, c.p(c.Y_A * (1 + 1e-15)), 1e-6 * c.p(c.Y_A));
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(WeakRockCriterion, DeepRockAndTheDepthIntoRock)
{
    WeakRockProps r;
    Weak_Rock_Profile(r);
    // 15 ft into rock: xr > 3b, kir = 500 and pur = 5.2 alpha qu b.
    const Reese deep = Reese_1997(r, 24.0, 180.0);
    EXPECT_NEAR(Modulus_At(WeakRock, 2, 300.0, 0.1) * 0.1, deep.Pu, 1e-6 * deep.Pu);
    EXPECT_NEAR(Modulus_At(WeakRock, 2, 300.0, 0.0), 500.0 * r.Eir, 1e-6);
    // Either side of xr = 3b the values agree.
    const double e1 = Modulus_At(WeakRock, 2, 192.0 - 1e-6, 0.01), e2 = Modulus_At(WeakRock, 2, 192.0 + 1e-6, 0.01);
    EXPECT_NEAR(e1, e2, 1e-6 * e1);
    // At the rock surface xr is 1e-8 (not 0): kir just above 100.
    const Reese top = Reese_1997(r, 24.0, 1.0e-8);
    EXPECT_NEAR(Modulus_At(WeakRock, 2, 120.0, 0.0), top.Mir, 1e-9 * top.Mir);

    // Two weak-rock layers: xr of the lower one counts the upper one; a sand
    // layer between them stops the count.
    Reset_Engine(1, 24.0, 600.0);
    Add_Layer(Test_Layer{"WeakRock", 120.0, 80.0 * kPcf});
    Add_Layer(Test_Layer{"WeakRock", 480.0, 80.0 * kPcf});
    Set_Weak_Rock_Rows(1, r);
    Set_Weak_Rock_Rows(2, r);
    EXPECT_NEAR(Modulus_At(WeakRock, 2, 132.0, 0.0), Reese_1997(r, 24.0, 132.0).Mir, 1e-3);
    Reset_Engine(1, 24.0, 600.0);
    Add_Layer(Test_Layer{"WeakRock", 120.0, 80.0 * kPcf});
    Test_Layer sand{"Sand", 60.0, 60.0 * kPcf};
    sand.phi = 35.0;
    Add_Layer(sand);
    Add_Layer(Test_Layer{"WeakRock", 420.0, 80.0 * kPcf});
    Set_Weak_Rock_Rows(1, r);
    Set_Weak_Rock_Rows(3, r);
    EXPECT_NEAR(Modulus_At(WeakRock, 3, 192.0, 0.0), Reese_1997(r, 24.0, 12.0).Mir, 1e-8 * 8.4e6);
}

TEST_F(WeakRockCriterion, MultipliersSoilMovementAndCycles)
{
    WeakRockProps r;
    Weak_Rock_Profile(r);
    Set_Multipliers(0.5, 2.0, 1000.0);
    const Reese c = Reese_1997(r, 24.0, 60.0);
    // y = 0: Mir whatever the multipliers (xr carries 1e-8 more than 60 in).
    EXPECT_NEAR(Modulus_At(WeakRock, 2, 180.0, 0.0), c.Mir, 1e-9 * c.Mir);
    // On the power branch: Es = pm p(y / ym) / y.
    EXPECT_NEAR(Modulus_At(WeakRock, 2, 180.0, 0.02), 0.5 * c.p(0.01) / 0.02, 1e-6 * c.p(0.01));
    EXPECT_EQ(PileSolutionScalars.rd_NumberOfCycles, 1.0);

    // Soil movement: y relative to the soil, and the load term Ysoil Es.
    Weak_Rock_Profile(r);
    AnalysisOptions.b_UseSoilMovementONE = kTrue;
    PileNodeArrays.Ysoil_Node(1) = 0.005;
    const double es = Modulus_At(WeakRock, 2, 180.0, 0.015);
    EXPECT_NEAR(es, c.p(0.01) / 0.01, 1e-6 * es);
    EXPECT_NEAR(PileNodeArrays.Q_Node(1), 0.005 * es, 1e-9 * es);
}

// 100 psi and 500 psi in kPa, exact; a strength a millionth inside or
// outside the limits.
const double kKPa100Psi = 100.0 * 4.4482216152605 / (0.0254 * 0.0254) / 1000.0;
const double kKPa500Psi = 5.0 * kKPa100Psi;

struct WeakWarningCase {
    int units;
    double qu, krm;
    int warning;   // number expected once, 0 for none
    int status;
};
class WeakRockChecks : public Rock_Test, public ::testing::WithParamInterface<WeakWarningCase> {};

TEST_P(WeakRockChecks, StrengthAndStrainFactor)
{
    const WeakWarningCase& c = GetParam();
    const bool si = c.units == 2;
    WeakRockProps r;
    r.qu = c.qu;
    r.krm = c.krm;
    Reset_Engine(c.units, si ? 0.6 : 24.0, si ? 15.0 : 600.0);
    Add_Layer(Test_Layer{"WeakRock", si ? 15.0 : 600.0, si ? 12.0 : 80.0 * kPcf});
    Set_Weak_Rock_Rows(1, r);
    Modulus_At(WeakRock, 1, si ? 5.0 : 200.0, 0.001);
    EXPECT_EQ(RunState.i_Error_Code, c.status);
    for (int w : {3071, 3072, 3073, 3074, 316, 317}) EXPECT_EQ(Warnings(w), w == c.warning ? 1 : 0) << w;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WeakRockChecks,
    ::testing::Values(WeakWarningCase{1, 100.0, 0.0002, 0, 0}, WeakWarningCase{1, 500.0, 0.0002, 0, 0},
                      WeakWarningCase{1, 99.0, 0.0002, 3071, 0}, WeakWarningCase{1, 501.0, 0.0002, 3072, 0},
                      WeakWarningCase{2, kKPa100Psi * (1.0 + 1e-6), 0.0002, 0, 0},
                      WeakWarningCase{2, kKPa500Psi * (1.0 - 1e-6), 0.0002, 0, 0},
                      WeakWarningCase{2, kKPa100Psi * (1.0 - 1e-6), 0.0002, 3073, 0},
                      WeakWarningCase{2, kKPa500Psi * (1.0 + 1e-6), 0.0002, 3074, 0},
                      WeakWarningCase{2, 689.0, 0.0002, 3073, 0}, WeakWarningCase{2, 3448.0, 0.0002, 3074, 0},
                      WeakWarningCase{1, 300.0, 0.00005, 0, 0}, WeakWarningCase{1, 300.0, 0.0005, 0, 0},
                      WeakWarningCase{1, 300.0, 0.00004, 316, 0}, WeakWarningCase{1, 300.0, 0.01, 317, 0},
                      WeakWarningCase{1, 300.0, 0.0100001, 0, 163}, WeakWarningCase{1, 300.0, 0.0, 0, 163},
                      // no strength: the low-strength warning, then the run stops,
                      // in either unit system
                      WeakWarningCase{1, 0.0, 0.0002, 3071, 162}, WeakWarningCase{2, 0.0, 0.0002, 3073, 162}));

TEST_F(WeakRockCriterion, ZeroStrengthOnAnInterfaceBelowTheFirstNode)
{
    // Strength 300 at the top and 0 at the bottom of rock over sand: the
    // bottom node lies on the interface, takes the rock's value 0 and stops
    // the run with Input Data Error 16, not 62.
    WeakRockProps r;
    Reset_Engine(1, 24.0, 600.0);
    Add_Layer(Test_Layer{"WeakRock", 240.0, 80.0 * kPcf});
    Test_Layer sand{"Sand", 360.0, 60.0 * kPcf};
    sand.phi = 35.0;
    Add_Layer(sand);
    Set_Weak_Rock_Rows(1, r);
    SoilLayerTable.SoilCu(2) = 0.0;
    const double z[2] = {120.0, 240.0}, y[2] = {0.0, 0.0};
    Place_Nodes(1, 2, z, y);
    int L = 1;
    Compute_PY_WeakRock(L);
    EXPECT_EQ(RunState.i_Error_Code, 116);
    EXPECT_NE(Report().find("An error was detected when computing the p-y curve for weak rock."), std::string::npos);
}

TEST_F(WeakRockCriterion, StrainFactorErrorListsTheInput)
{
    WeakRockProps r;
    r.krm = 0.02;
    Weak_Rock_Profile(r);
    Modulus_At(WeakRock, 2, 180.0, 0.001);
    EXPECT_EQ(RunState.i_Error_Code, 163);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("          or greater than 0.01 at depth = 180.000 in"), std::string::npos);
    EXPECT_NE(rpt.find("   Depth        k_rm   \n   in \n----------   ----------\n"), std::string::npos);
    EXPECT_EQ(RunMsg().find("The input data are:"), std::string::npos);
}

TEST_F(WeakRockCriterion, RQDLookup)
{
    WeakRockProps r;
    Weak_Rock_Profile(r);
    SoilLayerTable.SoilRQD(3) = 40.0;
    SoilLayerTable.SoilRQD(4) = 80.0;
    double d = 360.0;
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(d), 60.0);
    // At the interface with the sand (RQD 0 there) the rock's value.
    d = 120.0;
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(d), 40.0);
    // The pile tip at the last row, off by round-off: the last row's value.
    d = 600.0 + 1e-9;
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(d), 80.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    d = 601.0;
    EXPECT_EQ(fn_RQD_at_Depth_X(d), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 131);
    // A value beyond 100 percent.
    RunState.i_Error_Code = 0;
    SoilLayerTable.SoilRQD(4) = 120.0;
    d = 590.0;
    fn_RQD_at_Depth_X(d);
    EXPECT_EQ(RunState.i_Error_Code, 149);
    // RQD 100 is accepted: alpha_r = 1/3.
    RunState.i_Error_Code = 0;
    SoilLayerTable.SoilRQD(4) = 100.0;
    d = 600.0;
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(d), 100.0);
}

TEST_F(WeakRockCriterion, LayerWithoutThicknessForTheInitialModulus)
{
    Reset_Engine(1, 24.0, 600.0);
    Add_Layer(Test_Layer{"WeakRock", 0.0, 0.05});
    int L = 1;
    double d = 0.0;
    EXPECT_EQ(fn_Eir_at_Depth_X(L, d), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 220);
    EXPECT_NE(Report().find("Problem:  The top and bottom elevations for weak rock layer are equal."),
              std::string::npos);
}

TEST_F(WeakRockCriterion, NegativeInitialModulusLeavesTheModulusUndefined)
{
    WeakRockProps r;
    r.Eir = -50000.0;
    Weak_Rock_Profile(r);
    EXPECT_TRUE(std::isnan(Modulus_At(WeakRock, 2, 180.0, 0.01)));
}

TEST_F(WeakRockCriterion, PrintedCurveAndStretchedCurve)
{
    WeakRockProps r;
    Weak_Rock_Profile(r);
    const Reese c = Reese_1997(r, 24.0, 60.0 + 1e-8);
    const double z = 180.0;
    Place_Output_Depths(2, 1, &z);
    int L = 2;
    Compute_PY_WeakRock(L);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("p-y Curve Computed Using Weak Rock Criteria"), std::string::npos);
    EXPECT_NE(rpt.find("Average effective unit weight                          =       66.667 pcf"),
              std::string::npos);
    EXPECT_NE(rpt.find("kir                                                    =         433."), std::string::npos);
    EXPECT_NE(rpt.find("Yrm                                                    =      0.00480 in"), std::string::npos);
    const std::string plt = Plot();
    EXPECT_NE(plt.find("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plt.find("Line 8(1): y(in), p(lb/in), for weak rock"), std::string::npos);
    auto pts = Line8_Points(plt);
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, c.Y_A, 1e-6 * c.Y_A);
    EXPECT_NEAR(pts[7].first, c.Y_A + 0.2 * (16.0 * c.Yrm - c.Y_A), 1e-6);
    EXPECT_NEAR(pts[15].first, 16.0 * c.Yrm, 1e-9);
    EXPECT_NEAR(pts[15].second, c.Pu, 1e-5 * c.Pu);
    EXPECT_NEAR(pts[16].first, 20.0 * c.Yrm, 1e-9);

    // Stretched to 40 yrm: every deflection doubles.
    Rock_Test::TearDown();
    Rock_Test::SetUp();
    Weak_Rock_Profile(r);
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    PYCurveState.YMaxAtPYDepth(1) = 40.0 * c.Yrm;
    Place_Output_Depths(2, 1, &z);
    Compute_PY_WeakRock(L);
    auto st = Line8_Points(Plot());
    ASSERT_EQ(st.size(), 17u);
    for (int k = 0; k < 17; ++k) EXPECT_NEAR(st[k].first, 2.0 * pts[k].first, 1e-6 * pts[16].first) << k;
}
