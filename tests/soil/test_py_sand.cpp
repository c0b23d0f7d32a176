// The two sand criteria against hand calculations: Reese's wedge and flow
// resistances with the A and B tables and the parabola-line curve; the API
// coefficients C1, C2, C3 (compared with the published chart values at
// 35 degrees) and the tanh curve; the default subgrade modulus fits.
#include <gtest/gtest.h>

#include <cmath>

#include "Soil_Test_Profile.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Sand_API.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;
const double kDeg = 3.141592653589793 / 180.0;
const double b = 24.0, kGamma = 60.0 * kPcf;

void Profile(const char* keyword, double phi = 35.0, double k_top = 100.0, double k_bottom = 100.0, int units = 1,
             double scale_length = 1.0, double scale_gamma = 1.0, double scale_k = 1.0)
{
    Reset_Engine(units, b * scale_length, 600.0 * scale_length);
    Test_Layer t{keyword, 600.0 * scale_length, kGamma * scale_gamma};
    t.phi = phi;
    t.k_top = k_top * scale_k;
    t.k_bottom = k_bottom * scale_k;
    Add_Layer(t);
}

double Reese(int L) { Compute_PY_Sand(L); return 0; }
double API(int L) { Compute_PY_APISand(L); return 0; }

// Reese's ultimate resistances on level ground at depth z (phi in degrees).
void Reese_Ps(double phi_d, double z, double& pst, double& psd)
{
    const double phi = phi_d * kDeg, a = phi / 2, be = 45.0 * kDeg + phi / 2, K0 = 0.4;
    const double Ka = std::pow(std::tan(45.0 * kDeg - phi / 2), 2);
    pst = kGamma * z *
          (K0 * z * std::tan(phi) * std::sin(be) / (std::cos(a) * std::tan(be - phi)) +
           std::tan(be) / std::tan(be - phi) * (b + z * std::tan(be) * std::tan(a)) +
           K0 * z * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) - Ka * b);
    psd = Ka * b * kGamma * z * (std::pow(std::tan(be), 8) - 1.0) +
          K0 * b * kGamma * z * std::tan(phi) * std::pow(std::tan(be), 4);
}

} // namespace

TEST(ReeseSand, UltimateAndIntermediateResistanceAtDepth)
{
    // At 10 ft, z / b = 5: A = 0.88, B = 0.5 (static); yu = 3b/80, ym = b/60.
    Profile("Sand");
    double pst, psd;
    Reese_Ps(35.0, 120.0, pst, psd);
    const double ps = std::min(pst, psd), pu = 0.88 * ps, pmid = 0.5 * ps;
    const double yu = 3.0 * b / 80.0, ymid = b / 60.0;
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, 1.2) * 1.2, pu, 1e-6 * pu);
    const double y = 0.5 * (ymid + yu);
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, y) * y, pmid + (pu - pmid) / (yu - ymid) * (y - ymid), 1e-6 * pu);
    // Parabola through (ym, pm) below ym.
    const double m = (pu - pmid) / (yu - ymid), n = pmid / (m * ymid), C = pmid / std::pow(ymid, 1.0 / n);
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, 0.3) * 0.3, C * std::pow(0.3, 1.0 / n), 1e-6 * pu);
    // At rest the modulus is the initial slope k z.
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, 0.0), 100.0 * 120.0, 1e-9);
    // Cyclic: A = B = ... read at z / b = 5 from the cyclic tables (0.88, 0.55).
    AnalysisOptions.b_CyclicLoading = kTrue;
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, 1.2) * 1.2, 0.88 * ps, 1e-6 * pu);
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, ymid) * ymid, 0.55 * ps, 1e-6 * pu);
}

TEST(ReeseSand, ShallowCoefficientsInterpolatedFromTable)
{
    // At 3 ft, z / b = 1.5: A = 1.76 static.
    Profile("Sand");
    double pst, psd;
    Reese_Ps(35.0, 36.0, pst, psd);
    EXPECT_NEAR(Modulus_At(Reese, 1, 36.0, 2.0) * 2.0, 1.76 * std::min(pst, psd), 1e-6 * pst);
}

TEST(ReeseSand, DefaultSubgradeModulusIsUsedAndStoredAsZero)
{
    Profile("Sand", 35.0, 0.0, 0.0);
    // 60 pcf is below 0.045 pci: the light fit gives 85.6 pci at 35 degrees.
    EXPECT_NEAR(Modulus_At(Reese, 1, 120.0, 0.0), 85.6 * 120.0, 0.05 * 120.0);
    EXPECT_EQ(SoilLayerTable.KLayerTop(1), 0.0);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 0.0);
}

TEST(ReeseSand, FrictionAngleChecks)
{
    Profile("Sand", 19.0);
    Modulus_At(Reese, 1, 120.0, 0.1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(302), 1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3020), 0);
    Profile("Sand", 19.0, 0.0, 0.0);
    Modulus_At(Reese, 1, 120.0, 0.1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(302), 1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3020), 1);
    Profile("Sand", 0.0);
    Modulus_At(Reese, 1, 120.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 108);
    Profile("Sand", 30.0);
    PYCurveState.EffectiveSlope = 30.0 * kDeg;
    Modulus_At(Reese, 1, 120.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 109);
}

TEST(ReeseSand, DownhillMovementHasLessWedgeResistance)
{
    Profile("Sand");
    PYCurveState.EffectiveSlope = 5.0 * kDeg;
    const double pos = Modulus_At(Reese, 1, 24.0, 2.0);
    const double neg = Modulus_At(Reese, 1, 24.0, -2.0);
    EXPECT_LT(pos, neg);
    PYCurveState.EffectiveSlope = 0.0;
    const double flat = Modulus_At(Reese, 1, 24.0, 2.0);
    EXPECT_LT(pos, flat);
    EXPECT_GT(neg, flat);
}

TEST(ReeseSand, GroundSurfaceNodeHasNoResistance)
{
    Profile("Sand");
    EXPECT_EQ(Modulus_At(Reese, 1, 0.0, 0.5), 0.0);
    EXPECT_EQ(Modulus_At(Reese, 1, 0.0, 0.0), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST(APISand, CoefficientsMatchPublishedChartAt35Degrees)
{
    // C1 = 2.97, C2 = 3.42, C3 = 53.8 at 35 degrees.
    Profile("API Sand");
    // Shallow (2 ft): pu = (C1 z + C2 b) kGamma z, A = 3 - 0.8 z / b = 2.2;
    // at a large deflection p = A pu.
    const double z = 24.0, pus = (2.970 * z + 3.419 * b) * kGamma * z;
    EXPECT_NEAR(Modulus_At(API, 1, z, 10.0) * 10.0, 2.2 * pus, 0.005 * 2.2 * pus);
    // Deep (40 ft): pu = C3 b kGamma z, A = 0.9.
    const double zd = 480.0, pud = 53.78 * b * kGamma * zd;
    EXPECT_NEAR(Modulus_At(API, 1, zd, 50.0) * 50.0, 0.9 * pud, 0.005 * 0.9 * pud);
}

TEST(APISand, TanhCurveAndInitialModulus)
{
    Profile("API Sand");
    const double z = 24.0, pu = (2.970 * z + 3.419 * b) * kGamma * z, A = 2.2, ki = 100.0 * z;
    const double y = 0.05;
    EXPECT_NEAR(Modulus_At(API, 1, z, y) * y, A * pu * std::tanh(ki * y / (A * pu)), 0.005 * A * pu);
    EXPECT_DOUBLE_EQ(Modulus_At(API, 1, z, 0.0), ki);
    AnalysisOptions.b_CyclicLoading = kTrue;
    EXPECT_NEAR(Modulus_At(API, 1, z, 10.0) * 10.0, 0.9 * pu, 0.005 * 0.9 * pu);
}

TEST(APISand, DefaultModulusOnlyWhereInterpolatedKIsZero)
{
    Profile("API Sand", 35.0, 300.0, 0.0);
    EXPECT_DOUBLE_EQ(Modulus_At(API, 1, 300.0, 0.0), 150.0 * 300.0);
    EXPECT_NEAR(Modulus_At(API, 1, 600.0, 0.0), 85.6 * 600.0, 0.05 * 600.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3030), 0);
}

TEST(APISand, ZeroFrictionAngleRefusedBelowFirstPoint)
{
    Profile("API Sand", 0.0);
    const double z[2] = {120.0, 240.0}, y[2] = {0.1, 0.1};
    int L = 1;
    Place_Nodes(1, 1, z, y);
    Compute_PY_APISand(L);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    Place_Nodes(1, 2, z, y);
    Compute_PY_APISand(L);
    EXPECT_EQ(RunState.i_Error_Code, 101);
}

TEST(APISand, SlopeSteeperThanFrictionAngleIsInputError2)
{
    Profile("API Sand", 30.0);
    PYCurveState.EffectiveSlope = -31.0 * kDeg;
    Modulus_At(API, 1, 120.0, 0.1);
    EXPECT_EQ(RunState.i_Error_Code, 102);
}

TEST(DefaultKSand, FitsAndCaps)
{
    struct Case { double phi, kGamma; int code; double k; };
    const Case cases[] = {
        {35.0, 0.04, 1, 85.6}, {35.0, 0.05, 1, 142.5}, {45.0, 0.04, 1, 228.76572}, {45.0, 0.05, 1, 394.713},
        {50.0, 0.04, 1, 228.76572}, {50.0, 0.05, 1, 394.713}, {20.0, 0.04, 1, 10.206825192482938 * 20.0 / 27.6423},
        {50.0, 10.0, 2, 62097.79992075618}, {50.0, 13.0, 2, 107143.7141024514}, {35.0, 10.0, 0, 0.0}};
    for (const Case& c : cases) {
        double phi = c.phi * kDeg, g = c.kGamma;
        int code = c.code;
        EXPECT_NEAR(fn_Default_k_Sand(phi, g, code), c.k, 0.05 + 1e-9 * c.k) << c.phi << " " << c.kGamma << " " << c.code;
    }
    // The two ends of each fit meet the neighbouring pieces.
    for (double g : {0.04, 0.05}) {
        int code = 1;
        double lo = 27.6423 * kDeg * (1 - 1e-12), hi = 27.6423 * kDeg;
        double a = fn_Default_k_Sand(lo, g, code), bb = fn_Default_k_Sand(hi, g, code);
        EXPECT_NEAR(a, bb, 1e-3);
        double h1 = 45.0 * kDeg, h2 = 45.0 * kDeg * (1 + 1e-12);
        EXPECT_NEAR(fn_Default_k_Sand(h1, g, code), fn_Default_k_Sand(h2, g, code), 1e-3);
    }
}

TEST(SandCriteria, SameProblemInSIGivesSameModulus)
{
    // Exact factors from the inch (0.0254 m) and the pound-force (4.4482216152605 N).
    const double in = 0.0254, lbf = 4.4482216152605e-3;
    const double pcf_to_knm3 = lbf / (0.3048 * 0.3048 * 0.3048), pci_to_knm3 = lbf / (in * in * in);
    const double psi_to_kpa = lbf / (in * in);
    for (const char* kw : {"Sand", "API Sand"}) {
        auto fn = kw[0] == 'S' ? Reese : API;
        for (double k : {100.0, 0.0}) {
            Profile(kw, 35.0, k, k);
            double us[3] = {Modulus_At(fn, 1, 120.0, 0.3), Modulus_At(fn, 1, 36.0, 0.05),
                            Modulus_At(fn, 1, 120.0, 0.0)};
            Profile(kw, 35.0, k, k, 2, in, 1728.0 * pcf_to_knm3, pci_to_knm3);
            double si[3] = {Modulus_At(fn, 1, 120.0 * in, 0.3 * in), Modulus_At(fn, 1, 36.0 * in, 0.05 * in),
                            Modulus_At(fn, 1, 120.0 * in, 0.0)};
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(si[c], us[c] * psi_to_kpa, 1e-12 * us[c] * psi_to_kpa) << kw << " k " << k << " case " << c;
        }
    }
}
