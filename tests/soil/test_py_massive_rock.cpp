// Massive rock criterion (Liang et al. 2009 with Hoek-Brown strength) and the
// massive-rock lookups. The checks are independent of the criterion's own
// route: the equivalent friction angle and cohesion follow from the slope of
// the Hoek-Brown envelope (Balmer: sin phi = (k - 1) / (k + 1), k = d sigma_1
// / d sigma_3, and c from the tangent's intercept), the wedge resistance at the
// rock surface reduces to 2 b c' tan(45 + phi / 2), and p_u and K_i are read
// back from two secant moduli of the hyperbola (1 / Es = y / p_u + 1 / K_i).
#include <gtest/gtest.h>

#include <cmath>

#include "Rock_Test_Fixture.h"
#include "soil/PY_Criteria.h"
#include "soil/Rock_Lookups.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPi = 3.141592653589793;
const double kPcf = 1.0 / 1728.0;

struct MassRockProps {
    double qu = 1000.0;
    double mi = 10.0;
    double GSI = 100.0;
    double nu = 0.25;
    double Erm = 100000.0;
    double Ei = 0.0;
    double gamma = 100.0 * kPcf;
};

void Set_Mass_Rock_Rows(int L, const MassRockProps& p)
{
    SoilLayerTable_Block& T = SoilLayerTable;
    for (int r = 2 * L - 1; r <= 2 * L; ++r) {
        T.SoilQu(r) = p.qu;
        T.SoilMi(r) = p.mi;
        T.SoilGSI(r) = p.GSI;
        T.SoilNu(r) = p.nu;
        T.SoilErm(r) = p.Erm;
        T.SoilEi(r) = p.Ei;
    }
}

// A 24 in pile (EI given) in 50 ft of massive rock from the ground surface.
void Mass_Rock_Profile(const MassRockProps& p, double EI = 1.0e11)
{
    Reset_Engine(1, 24.0, 600.0);
    Add_Layer(Test_Layer{"MassRock", 600.0, p.gamma});
    Set_Mass_Rock_Rows(1, p);
    for (int i = 1; i <= 5; ++i) PileNodeArrays.EI_Initial_Node(i) = EI;
}

double MassRock(int L) { Compute_PY_MassRock(L); return 0; }

// p_u and K_i read back from the secant moduli at two deflections.
void Hyperbola_From_Moduli(int L, double z, double& pu, double& Ki)
{
    const double y1 = 0.01, y2 = 1.0;
    const double e1 = Modulus_At(MassRock, L, z, y1), e2 = Modulus_At(MassRock, L, z, y2);
    const double slope = (1.0 / e2 - 1.0 / e1) / (y2 - y1);
    pu = 1.0 / slope;
    Ki = 1.0 / (1.0 / e1 - slope * y1);
}

// Equivalent Mohr-Coulomb friction angle and cohesion of the Hoek-Brown
// envelope at sigma_3 (GSI 100: s = 1, a = 0.5, mb = mi), from its slope.
void Balmer(double sigma_3, double qu, double mi, double& sigma_1, double& phi, double& c)
{
    const double t = std::sqrt(mi * sigma_3 / qu + 1.0);
    sigma_1 = sigma_3 + qu * t;
    const double k = 1.0 + 0.5 * mi / t;
    phi = std::asin((k - 1.0) / (k + 1.0));
    const double intercept = sigma_1 - k * sigma_3;
    c = intercept * (1.0 - std::sin(phi)) / (2.0 * std::cos(phi));
}

double Initial_Modulus(double b, double b1, double Erm, double nu, double EI)
{
    return (b / b1) * Erm * std::exp(-2.0 * nu) * std::pow(EI / (Erm * std::pow(b, 4)), 0.284);
}

} // namespace

class MassiveRock : public Rock_Test {};

TEST_F(MassiveRock, DeepFlowResistanceAndInitialModulusMatchHandCalculation)
{
    MassRockProps p;
    Mass_Rock_Profile(p);
    const double z = 240.0, b = 24.0;
    double pu, Ki;
    Hyperbola_From_Moduli(1, z, pu, Ki);
    ASSERT_EQ(RunState.i_Error_Code, 0);

    double s1, phi, c;
    const double s3 = z * p.gamma;
    Balmer(s3, p.qu, p.mi, s1, phi, c);
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    const double Pa = std::max(0.0, s3 * Ka - 2.0 * c * std::sqrt(Ka));
    // Largest interface shear 14.23025 sqrt(qu) with qu in kPa, here in psi.
    const double tau_max = 14.23025 * std::sqrt(p.qu * 4.4482216152605 / (0.0254 * 0.0254) / 1000.0)
                           / (4.4482216152605 / (0.0254 * 0.0254) / 1000.0);
    const double p_ud = (kPi / 4.0 * s1 - Pa + 2.0 * tau_max / 3.0) * b;
    EXPECT_NEAR(pu, p_ud, 1e-6 * p_ud);
    EXPECT_NEAR(Ki, Initial_Modulus(b, 12.0, p.Erm, p.nu, 1.0e11), 1e-6 * Ki);
}

TEST_F(MassiveRock, WedgeResistanceAtTheRockSurface)
{
    // qu = 100 psi: the wedge controls at the surface, where H = 0 and the
    // overburden is zero, so p_us = 2 b c' tan(45 + phi / 2) with the
    // unconfined envelope (sin phi = 5/7 for mi = 10).
    MassRockProps p;
    p.qu = 100.0;
    p.Erm = 10000.0;
    Mass_Rock_Profile(p);
    double pu, Ki;
    Hyperbola_From_Moduli(1, 0.0, pu, Ki);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    double s1, phi, c;
    Balmer(0.0, p.qu, p.mi, s1, phi, c);
    EXPECT_NEAR(std::sin(phi), 5.0 / 7.0, 1e-12);
    const double p_us = 2.0 * 24.0 * c * std::tan(kPi / 4.0 + phi / 2.0);
    EXPECT_NEAR(pu, p_us, 1e-6 * p_us);

    // Without effective weight the tension-crack depth is undefined; the
    // resistance keeps its limit instead of becoming not-a-number.
    p.gamma = 0.0;
    Mass_Rock_Profile(p);
    Hyperbola_From_Moduli(1, 0.0, pu, Ki);
    EXPECT_NEAR(pu, p_us, 1e-6 * p_us);
}

TEST_F(MassiveRock, ZeroDeflectionGivesInitialModulusWithoutPMultiplier)
{
    MassRockProps p;
    Mass_Rock_Profile(p);
    Set_Multipliers(0.5, 2.0, 1000.0);
    const double Ki = Initial_Modulus(24.0, 12.0, p.Erm, p.nu, 1.0e11);
    EXPECT_NEAR(Modulus_At(MassRock, 1, 240.0, 0.0), Ki / 2.0, 1e-6 * Ki);
}

TEST_F(MassiveRock, SameProblemInBothUnitSystems)
{
    // 24 in = 0.6096 m, EI 1e11 lb-in2 = 286.96 kN-m2, 1000 psi, 100 pcf.
    const double psi_to_kPa = 6.894757293168361, in_to_m = 0.0254, lbin_to_kNm = 0.17512683524647636;
    MassRockProps us;
    const double EI_us = 1.0e11, EI_si = EI_us * 4.4482216152605e-3 * in_to_m * in_to_m;
    const double z_in[3] = {0.0, 60.0, 400.0};
    double pu_us[3], ki_us[3];
    for (int k = 0; k < 3; ++k) {
        Mass_Rock_Profile(us, EI_us);
        Hyperbola_From_Moduli(1, z_in[k], pu_us[k], ki_us[k]);
    }
    MassRockProps si = us;
    si.qu *= psi_to_kPa;
    si.Erm *= psi_to_kPa;
    si.gamma = 100.0 * 4.4482216152605e-3 / (0.3048 * 0.3048 * 0.3048);  // pcf to kN/m3
    for (int k = 0; k < 3; ++k) {
        Reset_Engine(2, 24.0 * in_to_m, 600.0 * in_to_m);
        Add_Layer(Test_Layer{"MassRock", 600.0 * in_to_m, si.gamma});
        Set_Mass_Rock_Rows(1, si);
        PileNodeArrays.EI_Initial_Node(1) = EI_si;
        const double z = z_in[k] * in_to_m;
        const double y1 = 0.01 * in_to_m, y2 = 1.0 * in_to_m;
        const double e1 = Modulus_At(MassRock, 1, z, y1), e2 = Modulus_At(MassRock, 1, z, y2);
        ASSERT_EQ(RunState.i_Error_Code, 0);
        const double slope = (1.0 / e2 - 1.0 / e1) / (y2 - y1);
        const double pu = 1.0 / slope, Ki = 1.0 / (1.0 / e1 - slope * y1);
        EXPECT_NEAR(pu, pu_us[k] * lbin_to_kNm, 1e-9 * pu) << z_in[k];
        EXPECT_NEAR(Ki, ki_us[k] * psi_to_kPa, 1e-9 * Ki) << z_in[k];
    }
}

struct RatioCase {
    double Erm, Ei;
    int w330, w331;
};
class MassiveRockRatio : public Rock_Test, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(MassiveRockRatio, ModulusToStrengthWarnings)
{
    MassRockProps p;
    p.Erm = GetParam().Erm;
    p.Ei = GetParam().Ei;
    Mass_Rock_Profile(p);
    Modulus_At(MassRock, 1, 240.0, 0.1);
    EXPECT_EQ(Warnings(330), GetParam().w330);
    EXPECT_EQ(Warnings(331), GetParam().w331);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, MassiveRockRatio,
                         ::testing::Values(RatioCase{10000.0, 0.0, 0, 0}, RatioCase{350000.0, 0.0, 0, 0},
                                           RatioCase{9990.0, 0.0, 1, 0}, RatioCase{350100.0, 0.0, 1, 0},
                                           RatioCase{0.0, 75000.0, 0, 0}, RatioCase{0.0, 350000.0, 0, 0},
                                           RatioCase{0.0, 74900.0, 0, 1}, RatioCase{0.0, 350100.0, 0, 1}));

struct InputErrorCase {
    double nu, Erm, Ei, z;
    int status;
};
class MassiveRockInput : public Rock_Test, public ::testing::WithParamInterface<InputErrorCase> {};

TEST_P(MassiveRockInput, ChecksOfTheLayerProperties)
{
    const InputErrorCase& c = GetParam();
    MassRockProps p;
    p.nu = c.nu;
    p.Erm = c.Erm;
    p.Ei = c.Ei;
    Mass_Rock_Profile(p);
    Modulus_At(MassRock, 1, c.z, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MassiveRockInput,
    ::testing::Values(InputErrorCase{0.5, 1.0e5, 0.0, 240.0, 186}, InputErrorCase{0.4999, 1.0e5, 0.0, 240.0, 0},
                      InputErrorCase{0.0, 1.0e5, 0.0, 240.0, 185}, InputErrorCase{0.25, -1.0, 0.0, 240.0, 189},
                      InputErrorCase{0.25, 0.0, 0.0, 240.0, 182}, InputErrorCase{0.25, 0.0, 1.0e5, 240.0, 0},
                      InputErrorCase{0.25, 1.0e5, 0.0, 600.001, 115},
                      // the pile-tip node of a profile ending at the tip, off by round-off
                      InputErrorCase{0.25, 1.0e5, 0.0, 600.0 + 1e-9, 0}));

TEST_F(MassiveRock, ErrorTextsOfPoissonsRatio)
{
    MassRockProps p;
    p.nu = 0.5;
    Mass_Rock_Profile(p);
    Modulus_At(MassRock, 1, 240.0, 0.1);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("***** Input Error No. 86 *****"), std::string::npos);
    EXPECT_NE(rpt.find("The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1."),
              std::string::npos);
    EXPECT_NE(rpt.find("Interpolated value of Poisson's ratio =  0.500E+00"), std::string::npos);
    EXPECT_NE(RunMsg().find("***** Input Error No. 86 *****"), std::string::npos);
}

TEST_F(MassiveRock, BothModuliZeroRecordsTheRatioWarningThenStops)
{
    MassRockProps p;
    p.Erm = 0.0;
    p.Ei = 0.0;
    Mass_Rock_Profile(p);
    Modulus_At(MassRock, 1, 240.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 182);
    EXPECT_EQ(Warnings(331), 1);
    EXPECT_NE(Report().find("Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "),
              std::string::npos);
    EXPECT_NE(RunMsg().find("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "),
              std::string::npos);
}

TEST_F(MassiveRock, PrintedCurveOfAnElasticPile)
{
    // Before the load cases no node stiffness is set and an elastic pile has
    // no moment-curvature curve: the curve uses the pile's elastic EI.
    MassRockProps p;
    Mass_Rock_Profile(p, 0.0);
    const double b = 24.0;
    const double EI = 29.0e6 * 3.14159 * std::pow(b, 4) / 64.0;
    const double z = 240.0;
    Place_Output_Depths(1, 1, &z);
    int L = 1;
    Compute_PY_MassRock(L);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"),
              std::string::npos);
    EXPECT_NE(rpt.find("p_u (deep conditions control)"), std::string::npos);
    EXPECT_NE(rpt.find("Computation Option 2: Input value for rock mass modulus used in computations."),
              std::string::npos);
    EXPECT_NE(rpt.find("Hoek-Brown Material Index, mi                          =         10"), std::string::npos);
    const std::string plt = Plot();
    EXPECT_NE(plt.find("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plt.find("Line 8(17): y (in), p (lb/in), for Massive Rock"), std::string::npos);
    auto pts = Line8_Points(plt);
    ASSERT_EQ(pts.size(), 17u);
    // Point 6 at (y_ref, p_u / 2); the hyperbola through all points.
    const double Ki = Initial_Modulus(b, 12.0, p.Erm, p.nu, EI);
    const double pu = 2.0 * pts[5].second;
    EXPECT_NEAR(pts[5].first, pu / Ki, 1e-6 * pts[5].first);
    EXPECT_NEAR(pts[16].first, 1.2 / 0.04166666666666674 * pu / Ki, 1e-6 * pts[16].first);
    EXPECT_NEAR(pts[15].second, 0.96 * pu, 1e-5 * pu);
}

class MassiveRockStrength : public Rock_Test {};

TEST_F(MassiveRockStrength, ValuesAtInterfacesAndTheLastRow)
{
    // Soft clay (c 10 psi) 0-120, massive rock (qu 1000/1400) 120-240,
    // Piedmont 240-360.
    Reset_Engine(1, 24.0, 1000.0);
    Test_Layer clay{"SoftClay", 120.0, 0.05};
    clay.c = 10.0;
    Add_Layer(clay);
    Add_Layer(Test_Layer{"MassRock", 120.0, 0.05});
    Add_Layer(Test_Layer{"Piedmont", 120.0, 0.05});
    SoilLayerTable.SoilQu(3) = 1000.0;
    SoilLayerTable.SoilQu(4) = 1400.0;
    double d = 120.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 510.0);
    EXPECT_TRUE(Is_True(b_AtNode));
    d = 240.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 1400.0);
    d = 180.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 1200.0);
    EXPECT_FALSE(Is_True(b_AtNode));
    // At the pile tip the upper row's value whatever the classes.
    PYCurveState.rd_PileLength = 120.0;
    d = 120.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), SoilLayerTable.SoilQu(2));
    PYCurveState.rd_PileLength = 1000.0;
    // The last row with its tolerance, 1e-6 of the node spacing (10 in).
    SoilLayerTable.SoilQu(6) = 77.0;
    d = 360.0 + 0.5e-5;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 77.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    d = 360.0 + 2e-5;
    EXPECT_EQ(fn_HB_qu_at_Depth_X(d), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 105);
}

TEST_F(MassiveRockStrength, WeakRockAboveUsesItsOwnStrengthColumn)
{
    // Weak rock keeps its strength (400 psi) in the cohesion column; the mean
    // at its interface with massive rock (1000 psi) is 700 psi, whatever its
    // unused massive-rock column holds.
    Reset_Engine(1, 24.0, 1000.0);
    Test_Layer weak{"WeakRock", 120.0, 0.05};
    weak.c = 400.0;
    Add_Layer(weak);
    Add_Layer(Test_Layer{"MassRock", 120.0, 0.05});
    SoilLayerTable.SoilQu(2) = 55555.0;  // left over from an earlier run
    SoilLayerTable.SoilQu(3) = 1000.0;
    SoilLayerTable.SoilQu(4) = 1000.0;
    double d = 120.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 700.0);
}

TEST_F(MassiveRockStrength, LayerWithoutCriterionAtTheInterfaceLeavesTheRockItsOwnStrength)
{
    // Frozen soil has no strength to give: at its interface with massive rock
    // the rock's own row, above it and below it, and no Runtime Error 30.
    Reset_Engine(1, 24.0, 1000.0);
    Add_Layer(Test_Layer{"MassRock", 120.0, 0.05});
    Add_Layer(Test_Layer{"Frz Soil", 120.0, 0.05});
    Add_Layer(Test_Layer{"MassRock", 120.0, 0.05});
    SoilLayerTable.SoilQu(1) = 900.0;
    SoilLayerTable.SoilQu(2) = 1000.0;
    SoilLayerTable.SoilQu(3) = SoilLayerTable.SoilQu(4) = 7777.0;   // not the frozen soil's: it has none
    SoilLayerTable.SoilQu(5) = 1300.0;
    SoilLayerTable.SoilQu(6) = 1500.0;
    double d = 120.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 1000.0);
    EXPECT_TRUE(Is_True(b_AtNode));
    d = 240.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(d), 1300.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Report().find("Runtime Error No. 30"), std::string::npos);
}

TEST_F(MassiveRock, PrintedCurveBeforeTheLoadCasesIgnoresNodeStiffness)
{
    // Node stiffnesses left by an earlier analysis are not this pile's: the
    // curves printed before the load cases use the pile's own EI; the
    // extended curves, printed after the load cases, use the node values.
    MassRockProps p;
    Mass_Rock_Profile(p, 0.0);
    PileNodeArrays.Section_First_Node(1) = 1;
    PileNodeArrays.EI_Initial_Node(1) = 1.0e15;
    PileNodeArrays.M_Node(1) = 1.0e12;
    const double EI = 29.0e6 * 3.14159 * std::pow(24.0, 4) / 64.0;
    const double z = 240.0;
    Place_Output_Depths(1, 1, &z);
    int L = 1;
    Compute_PY_MassRock(L);
    auto pts = Line8_Points(Plot());
    ASSERT_EQ(pts.size(), 17u);
    const double pu = 2.0 * pts[5].second;
    EXPECT_NEAR(pts[5].first, pu / Initial_Modulus(24.0, 12.0, p.Erm, p.nu, EI), 1e-6 * pts[5].first);
    EXPECT_EQ(PileNodeArrays.EI_Initial_Node(1), 1.0e15);

    Rock_Test::TearDown();
    Rock_Test::SetUp();
    Mass_Rock_Profile(p, 0.0);
    PileNodeArrays.Section_First_Node(1) = 1;
    PileNodeArrays.EI_Initial_Node(1) = 3.0e11;
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    Place_Output_Depths(1, 1, &z);
    Compute_PY_MassRock(L);
    pts = Line8_Points(Plot());
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[5].first, 2.0 * pts[5].second / Initial_Modulus(24.0, 12.0, p.Erm, p.nu, 3.0e11),
                1e-6 * pts[5].first);
}

TEST_F(MassiveRock, SocketDepthIsMeasuredVertically)
{
    // A battered pile: the node at the rock surface lies farther along the
    // pile axis than its vertical depth, yet its socket depth is zero, so the
    // wedge resistance is the rock-surface value 2 b c' tan(45 + phi / 2).
    MassRockProps p;
    p.qu = 100.0;
    p.Erm = 10000.0;
    Mass_Rock_Profile(p);
    PYCurveState.PileBatter = 0.2;
    const double z = 0.0, y = 0.01;
    Place_Nodes(1, 1, &z, &y);
    PileNodeArrays.X_Node(1) = 30.0;  // any distance along the axis
    int L = 1;
    Compute_PY_MassRock(L);
    const double e1 = PileNodeArrays.Es_Node(1);
    PileNodeArrays.Y_Node(1) = 1.0;
    Compute_PY_MassRock(L);
    const double e2 = PileNodeArrays.Es_Node(1);
    const double pu = 1.0 / ((1.0 / e2 - 1.0 / e1) / 0.99);
    double s1, phi, c;
    Balmer(0.0, p.qu, p.mi, s1, phi, c);
    const double p_us = 2.0 * 24.0 * c * std::tan(kPi / 4.0 + phi / 2.0);
    EXPECT_NEAR(pu, p_us, 1e-6 * p_us);
}

TEST_F(MassiveRock, NoHoekBrownConstantStaysDefined)
{
    // mi = 0 (no rock type set): 2 tau / D is 1 up to round-off, the friction
    // angle 0; the moduli stay numbers.
    MassRockProps p;
    p.mi = 0.0;
    Mass_Rock_Profile(p);
    for (double z : {0.0, 60.0, 240.0, 599.0}) {
        const double es = Modulus_At(MassRock, 1, z, 0.05);
        EXPECT_TRUE(std::isfinite(es)) << z;
        EXPECT_GT(es, 0.0) << z;
    }
}

TEST_F(MassiveRock, SIReportNamesSIUnits)
{
    MassRockProps p;
    p.qu = 7000.0;
    p.Erm = 700000.0;
    p.gamma = 15.0;
    Reset_Engine(2, 0.6, 15.0);
    Add_Layer(Test_Layer{"MassRock", 15.0, p.gamma});
    Set_Mass_Rock_Rows(1, p);
    const double z = 5.0;
    Place_Output_Depths(1, 1, &z);
    int L = 1;
    Compute_PY_MassRock(L);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("Bending Stiffness of pile (Initial)"), std::string::npos);
    EXPECT_NE(rpt.find(" kN-m^2"), std::string::npos);
    EXPECT_EQ(rpt.find("lb-in^2"), std::string::npos);
    EXPECT_NE(rpt.find("Pile diameter                                          =      600.000 mm"), std::string::npos);
    EXPECT_NE(Plot().find("Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1"),
              std::string::npos);
}
