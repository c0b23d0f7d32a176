// The cemented c-phi soil criterion against hand calculations of its
// published form: the friction part of a sand (wedge and flow resistances with
// the A coefficient), the cohesion part of a clay, the three curve shapes, the
// default subgrade modulus, the sloping-ground factors by direction, the input
// checks and the printed curve; and the same point from SI input.
#include <gtest/gtest.h>

#include <cmath>

#include "Criterion_Curve_Capture.h"
#include "report/Report_Writers.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;
const double kDeg = 3.141592653589793 / 180.0;

// One cemented layer 0..600 in (pile 24 in): c psi, phi degrees, k pci.
void Cem_Profile(double c, double phi, double k_top, double k_bottom = -1.0, double gamma = 110.0 * kPcf,
                 double c_bottom = -1.0)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"Cem Silt", 600.0, gamma};
    t.c = c;
    t.c_bottom = c_bottom;
    t.phi = phi;
    t.k_top = k_top;
    t.k_bottom = k_bottom < 0.0 ? k_top : k_bottom;
    Add_Layer(t);
}

double Cem(int L) { Compute_PY_CemSilt(L); return 0; }

// Hand calculation of the resistances at depth z (layer 1, level ground
// unless theta is given; dir_same: direction of movement on the side of the
// slope).
struct Cem_Hand {
    double ps, puc, Pu, Pm, yu, ym;
    Cem_Hand(double z, double b, double gamma, double c, double phi_deg, double A, double theta = 0.0,
             bool dir_same = true)
    {
        const double p = phi_deg * kDeg, a = p / 2, be = 45.0 * kDeg + p / 2, K0 = 0.4;
        const double Ka0 = std::pow(std::tan(45.0 * kDeg - a), 2);
        const double t = std::fabs(theta);
        double Ka = Ka0, G = 1.0, H = 1.0;
        bool wedge = true;
        if (t > 0.0) {
            const double r = std::sqrt(std::cos(t) * std::cos(t) - std::cos(p) * std::cos(p));
            Ka = std::cos(t) * (std::cos(t) - r) / (std::cos(t) + r);
            const double tb = std::tan(t) * std::tan(be);
            const double F = dir_same ? 1.0 + tb : 1.0 - tb;
            if (F > 0.0) {
                const double D = tb / F;
                H = 4 * D * D * D - 3 * D * D + 1;
                G = 1.0 / F;
            } else {
                wedge = false;
            }
        }
        const double psd =
            gamma * b * z * (K0 * std::tan(p) * std::pow(std::tan(be), 4) + Ka0 * (std::pow(std::tan(be), 8) - 1.0));
        const double pst = gamma * z *
                           ((z * G * std::tan(a) * std::tan(be) + b) * G * std::tan(be) / std::tan(be - p) - Ka * b +
                            H * K0 * z * std::tan(p) * std::sin(be) / (std::tan(be - p) * std::cos(a)) +
                            H * K0 * z * std::tan(be) * (std::sin(be) * std::tan(p) - std::tan(a)));
        ps = wedge ? std::min(pst, psd) : psd;
        double Np = 3.0 + 0.5 * z / b + gamma * z / c;
        if (t > 0.0)
            Np *= dir_same ? 1.0 / (1.0 + std::tan(t)) : std::cos(t) / std::sqrt(2.0) / std::cos(t + 45.0 * kDeg);
        puc = std::min(c * b * Np, 9.0 * c * b);
        Pu = A * ps;
        Pm = 1.5 * ps + puc;
        yu = 3.0 * b / 80.0;
        ym = b / 60.0;
    }
};

class CementedCPhi : public Criterion_Curve_Capture {};

} // namespace

TEST_F(CementedCPhi, TypeOneCurveWithParabola)
{
    // z = 60 in, z/b = 2.5: A = 1.23; k 300 pci, kx = 18000 lb/in2.
    Cem_Profile(3.0, 35.0, 300.0);
    const Cem_Hand h(60.0, 24.0, 110.0 * kPcf, 3.0, 35.0, 1.23);
    const double kx = 18000.0, m = (h.Pu - h.Pm) / (h.yu - h.ym), n = h.Pm / (std::fabs(m) * h.ym);
    const double S = h.Pm / std::pow(h.ym, 1.0 / n), yk = std::pow(S / kx, n / (n - 1.0));
    ASSERT_LT(yk, h.ym);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.5 * yk), kx, 1e-9 * kx);
    const double y1 = 0.5 * (yk + h.ym);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, y1) * y1, S * std::pow(y1, 1.0 / n), 1e-9 * h.Pm);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, h.ym) * h.ym, h.Pm, 1e-9 * h.Pm);
    const double y2 = 0.6;
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, y2) * y2, h.Pm + m * (y2 - h.ym), 1e-9 * h.Pm);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 2.0) * 2.0, h.Pu, 1e-9 * h.Pu);
    EXPECT_EQ(Modulus_At(Cem, 1, 60.0, 0.0), kx);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(CementedCPhi, TriLinearAndBiLinearCurves)
{
    const Cem_Hand h(60.0, 24.0, 110.0 * kPcf, 3.0, 35.0, 1.23);
    const double m = (h.Pu - h.Pm) / (h.yu - h.ym);
    // k 30 pci: the initial line meets the falling line between ym and yu.
    Cem_Profile(3.0, 35.0, 30.0);
    double kx = 1800.0;
    const double Ymu = (h.Pm - m * h.ym) / (kx - m);
    ASSERT_GT(Ymu, h.ym);
    ASSERT_LT(Ymu, h.yu);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.5) * 0.5, kx * 0.5, 1e-9);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.85) * 0.85, kx * Ymu + m * (0.85 - Ymu), 1e-9 * h.Pu);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 1.0) * 1.0, h.Pu, 1e-9 * h.Pu);
    // k 3 pci: the initial line reaches Pu beyond yu.
    Cem_Profile(3.0, 35.0, 3.0);
    kx = 180.0;
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 3.0) * 3.0, kx * 3.0, 1e-9);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 7.0) * 7.0, h.Pu, 1e-9 * h.Pu);
}

TEST_F(CementedCPhi, SamePointFromSIInput)
{
    // Exact factors from the inch (0.0254 m) and the pound-force (4.4482216152605 N).
    const double in = 0.0254, lbf = 4.4482216152605e-3;
    const double kN_m3_per_pci = lbf / (in * in * in), kPa_per_psi = lbf / (in * in);
    Cem_Profile(3.0, 35.0, 300.0);
    double p_us[3];
    const double ys[3] = {0.03, 0.3, 0.6};
    for (int j = 0; j < 3; ++j) p_us[j] = Modulus_At(Cem, 1, 60.0, ys[j]) * ys[j];
    Reset_Engine(2, 24.0 * in, 600.0 * in);
    Test_Layer t{"Cem Silt", 600.0 * in, 110.0 * kPcf * kN_m3_per_pci};
    t.c = 3.0 * kPa_per_psi;
    t.phi = 35.0;
    t.k_top = t.k_bottom = 300.0 * kN_m3_per_pci;
    Add_Layer(t);
    for (int j = 0; j < 3; ++j) {
        const double p_si = Modulus_At(Cem, 1, 60.0 * in, ys[j] * in) * ys[j] * in;
        EXPECT_NEAR(p_si * in / lbf, p_us[j], 1e-12 * p_us[j]) << ys[j];
    }
}

TEST_F(CementedCPhi, DefaultSubgradeModulusByCohesionFrictionAndWater)
{
    // c = 5 psi (720 psf), phi 32, gamma 0.04 pci (below water): 250 + 60.
    Cem_Profile(5.0, 32.0, 0.0, 0.0, 0.04);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.0), 310.0 * 60.0, 1e-9);
    AnalysisOptions.b_CyclicLoading = kTrue;
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.0), 160.0 * 60.0, 1e-9);
    EXPECT_EQ(SoilLayerTable.KLayerTop(1), 0.0);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 0.0);
    // c 20 psi (2880 psf), phi 38, 0.05 pci (above water): 1000 + 225 static.
    Cem_Profile(20.0, 38.0, 0.0, 0.0, 0.05);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.0), 1225.0 * 60.0, 1e-9);
    // Exactly 1000 psf starts the second band, in both unit systems.
    Cem_Profile(1000.0 / 144.0, 30.0, 0.0, 0.0, 0.04);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.0), 520.0 * 60.0, 1e-9);
    const double pci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);   // kN/m3 per pci, exact
    Reset_Engine(2, 0.6, 15.0);
    Test_Layer t{"Cem Silt", 15.0, 0.04 * pci};
    t.c = 1000.0 * 0.04788025898033584;
    t.phi = 30.0;
    Add_Layer(t);
    EXPECT_NEAR(Modulus_At(Cem, 1, 1.5, 0.0), (500.0 + 20.0) * pci * 1.5, 1e-6);
    // The water table: 77.80 pcf is below, 77.85 pcf above the limit of
    // 12.225 kN/m3 (77.8229 pcf) in both unit systems.
    for (double pcf : {77.80, 77.85}) {
        const double kphi = pcf < 77.8229 ? 20.0 : 25.0;
        Reset_Engine(2, 0.6, 15.0);
        t.gamma = pcf / 1728.0 * pci;
        Add_Layer(t);
        EXPECT_NEAR(Modulus_At(Cem, 1, 1.5, 0.0), (500.0 + kphi) * pci * 1.5, 1e-6) << pcf;
        Cem_Profile(1000.0 / 144.0, 30.0, 0.0, 0.0, pcf * kPcf);
        EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, 0.0), (500.0 + kphi) * 60.0, 1e-9) << pcf;
    }
}

TEST_F(CementedCPhi, MissingBottomSubgradeModulusTakesTheTopValue)
{
    Cem_Profile(3.0, 35.0, 200.0, 0.0);
    EXPECT_NEAR(Modulus_At(Cem, 1, 300.0, 0.0), 200.0 * 300.0, 1e-9);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 200.0);
    // A modulus varying over the layer.
    Cem_Profile(3.0, 35.0, 100.0, 300.0);
    EXPECT_NEAR(Modulus_At(Cem, 1, 300.0, 0.0), 200.0 * 300.0, 1e-9);
}

TEST_F(CementedCPhi, InputChecks)
{
    // No cohesion below the layer top: Input Data Error 48.
    Cem_Profile(0.0, 35.0, 300.0);
    Set_Unit_Labels(1);
    Modulus_At(Cem, 1, 60.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 148);
    EXPECT_TRUE(Report_Has("Problem:  A negative or zero value of cohesion was input for Layer 1,"));
    EXPECT_TRUE(Report_Has("          Layer = 1, Depth = 60.000 in , c = 0.0000 psi "));
}

TEST_F(CementedCPhi, NoCohesionAtTheLayerTopPasses)
{
    // At the ground surface with no cohesion there is no resistance at all:
    // the modulus is zero, not the quotient 0 / 0.
    Cem_Profile(0.0, 35.0, 300.0, -1.0, 110.0 * kPcf, 3.0);
    for (double y : {0.0, 0.1, 2.0}) {
        const double es = Modulus_At(Cem, 1, 0.0, y);
        EXPECT_FALSE(std::isnan(es)) << y;
        EXPECT_EQ(es, 0.0) << y;
    }
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(CementedCPhi, FrictionAndSlopeChecks)
{
    Cem_Profile(3.0, 0.0, 300.0);
    Modulus_At(Cem, 1, 60.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 110);
    Cem_Profile(3.0, 35.0, 300.0);
    PYCurveState.EffectiveSlope = 36.0 * kDeg;
    Modulus_At(Cem, 1, 60.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 223);
    // A slope equal to the friction angle passes when there is cohesion.
    Cem_Profile(3.0, 35.0, 300.0);
    PYCurveState.EffectiveSlope = 35.0 * kDeg;
    Modulus_At(Cem, 1, 60.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(CementedCPhi, SlopingGroundTwoDirections)
{
    // Ground sloping 10 degrees, phi 35, k 3 pci (bi-linear): the last
    // printed point of each direction is the ultimate resistance.
    Cem_Profile(3.0, 35.0, 3.0);
    PYCurveState.GroundSlope = PYCurveState.EffectiveSlope = 10.0 * kDeg;
    Curves_At(1, {60.0});
    int L = 1;
    Compute_PY_CemSilt(L);
    const Cem_Hand pos(60.0, 24.0, 110.0 * kPcf, 3.0, 35.0, 1.23, 10.0 * kDeg, true);
    const Cem_Hand neg(60.0, 24.0, 110.0 * kPcf, 3.0, 35.0, 1.23, 10.0 * kDeg, false);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 34u);
    EXPECT_NEAR(pts[16].p, pos.Pu, 1e-6 * pos.Pu);
    EXPECT_NEAR(pts[33].p, neg.Pu, 1e-6 * neg.Pu);
    EXPECT_NEAR(pts[15].y, pos.Pu / 180.0, 1e-6 * pos.Pu / 180.0);  // point 16 at Yur
    const std::string text = Report_Text();
    EXPECT_NE(text.find("=     Positive"), std::string::npos);
    EXPECT_NE(text.find("=     Negative"), std::string::npos);
    const std::vector<std::string> plot = Plot_Lines();
    EXPECT_NE(plot[0].find("Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    // With a slope of 30 degrees (phi 40) against the movement the wedge
    // cannot form and the flow resistance acts alone.
    Clear_Soil_Test_State();
    Cem_Profile(3.0, 40.0, 300.0);
    PYCurveState.GroundSlope = PYCurveState.EffectiveSlope = 30.0 * kDeg;
    PileNodeArrays.Ysoil_Node(1) = 0.0;
    const double A = 1.23;
    const Cem_Hand against(60.0, 24.0, 110.0 * kPcf, 3.0, 40.0, A, 30.0 * kDeg, false);
    EXPECT_NEAR(Modulus_At(Cem, 1, 60.0, -5.0) * 5.0, against.Pu, 1e-9 * against.Pu);
}

TEST_F(CementedCPhi, PrintedTypeOnePointsAndStretch)
{
    Cem_Profile(3.0, 35.0, 300.0);
    const Cem_Hand h(60.0, 24.0, 110.0 * kPcf, 3.0, 35.0, 1.23);
    const double kx = 18000.0, m = (h.Pu - h.Pm) / (h.yu - h.ym), n = h.Pm / (std::fabs(m) * h.ym);
    const double S = h.Pm / std::pow(h.ym, 1.0 / n), yk = std::pow(S / kx, n / (n - 1.0));
    Curves_At(1, {60.0});
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    PYCurveState.YMaxAtPYDepth(1) = 2.0 * 1.05 * h.yu;
    int L = 1;
    Compute_PY_CemSilt(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].y, 0.0);
    EXPECT_NEAR(pts[1].y, 2.0 * yk, 1e-6 * yk);
    EXPECT_NEAR(pts[14].y, 2.0 * h.ym, 1e-6 * h.ym);
    EXPECT_NEAR(pts[15].y, 2.0 * h.yu, 1e-6 * h.yu);
    EXPECT_NEAR(pts[16].y, 2.1 * h.yu, 1e-6 * h.yu);
    EXPECT_NEAR(pts[16].p, h.Pu, 1e-6 * h.Pu);
    const std::string text = Report_Text();
    EXPECT_NE(text.find("p-y Curve Computed Using the Static Criteria for Cemented Silt"), std::string::npos);
    EXPECT_NE(text.find("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu."), std::string::npos);
    EXPECT_NE(text.find("  deg."), std::string::npos);
    EXPECT_NE(Plot_Lines()[1].find("): y(in), p(lb/in), for cemented c-phi"), std::string::npos);
}
