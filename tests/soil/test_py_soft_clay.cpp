// Soft clay criteria against hand calculations from Matlock's formulas:
// pu = min(3 + gamma z / c + J z / b, 9) c b, y50 = 2.5 e50 b,
// p = 0.5 pu (y / y50)^(1/3), and the cyclic degradation beyond 3 y50.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Soil_Test_Profile.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPsf = 1.0 / 144.0;    // psf to psi
const double kPcf = 1.0 / 1728.0;   // pcf to pci

// 50 ft of soft clay, c = 500 psf, gamma' = 50 pcf, e50 = 0.01, 24 in pile.
void Soft_Clay_Profile(const char* keyword, double c_psf = 500.0, double e50 = 0.01, double J = 0.5)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{keyword, 600.0, 50.0 * kPcf};
    t.c = c_psf / 144.0;
    t.e50 = e50;
    t.J = J;
    Add_Layer(t);
}

double SoftClay(int L) { Compute_PY_SoftClay(L); return 0; }
double SoftClyJ(int L) { Compute_PY_SoftClyJ(L); return 0; }

} // namespace

TEST(SoftClay, StaticShallowPointMatchesHandCalculation)
{
    // At 10 ft: Np = 1 + 3 + 2.5 = 6.5, pu = 541.67 lb/in, y50 = 0.6 in,
    // p(0.5) = 0.5 x 541.67 x (0.5/0.6)^(1/3) = 254.86 lb/in.
    Soft_Clay_Profile("SoftClay");
    double es = Modulus_At(SoftClay, 1, 120.0, 0.5);
    EXPECT_NEAR(es * 0.5, 254.86, 0.01);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST(SoftClay, StaticDeepPointUsesFlowAroundResistance)
{
    // At 25 ft Np exceeds 9: pu = 9 c b = 750 lb/in; at 2 y50, p = 375 x 2^(1/3).
    Soft_Clay_Profile("SoftClay");
    double es = Modulus_At(SoftClay, 1, 300.0, 1.2);
    EXPECT_NEAR(es * 1.2, 375.0 * std::cbrt(2.0), 1e-6);
    // Beyond 8 y50 the resistance stays at pu.
    es = Modulus_At(SoftClay, 1, 300.0, 6.0);
    EXPECT_NEAR(es * 6.0, 750.0, 1e-9);
}

TEST(SoftClay, CyclicShallowPointDegradesTowardsResidual)
{
    // Xr = 6 b c / (b gamma + J c) = 205.71 in; at 10 ft pc = 0.72112 pu and
    // pr = pc zeq / Xr; halfway between 3 and 15 y50 p is (pc + pr) / 2.
    Soft_Clay_Profile("SoftClay");
    AnalysisOptions.b_CyclicLoading = kTrue;
    const double c = 500.0 * kPsf, gamma = 50.0 * kPcf, b = 24.0;
    const double pu = 541.6666666666666;
    const double Xr = 6.0 * b * c / (b * gamma + 0.5 * c);
    const double pc = 0.5 * pu * std::cbrt(3.0);
    const double pr = pc * 120.0 / Xr;
    EXPECT_NEAR(Modulus_At(SoftClay, 1, 120.0, 5.4) * 5.4, 0.5 * (pc + pr), 1e-6);
    EXPECT_NEAR(Modulus_At(SoftClay, 1, 120.0, 12.0) * 12.0, pr, 1e-6);
    // Below 3 y50 the cyclic curve is the static one.
    EXPECT_NEAR(Modulus_At(SoftClay, 1, 120.0, 0.5) * 0.5, 254.86, 0.01);
    // At or below the transition depth the resistance stays at pc.
    EXPECT_NEAR(Modulus_At(SoftClay, 1, 300.0, 12.0) * 12.0, 0.5 * 750.0 * std::cbrt(3.0), 1e-6);
}

struct E50Case {
    double c_psf;
    double e50;
};
class SoftClayDefaultE50 : public ::testing::TestWithParam<E50Case> {};

TEST_P(SoftClayDefaultE50, DefaultStrainFollowsStrengthBand)
{
    // Deep point (pu = 9 c b) at y = y50 of the expected default: p = pu / 2.
    const E50Case k = GetParam();
    Soft_Clay_Profile("SoftClay", k.c_psf, 0.0);
    const double b = 24.0, pu = 9.0 * k.c_psf * kPsf * b;
    const double y50 = 2.5 * k.e50 * b;
    EXPECT_NEAR(Modulus_At(SoftClay, 1, 590.0, y50) * y50, 0.5 * pu, 1e-9 * pu);
}

INSTANTIATE_TEST_SUITE_P(Bands, SoftClayDefaultE50,
                         ::testing::Values(E50Case{499.0, 0.02}, E50Case{500.0, 0.01}, E50Case{999.0, 0.01},
                                           E50Case{1000.0, 0.005}, E50Case{3999.0, 0.005},
                                           E50Case{4000.0, 0.004}, E50Case{5000.0, 0.004}));

TEST(SoftClay, SmallDeflectionModulusIsContinuousAtItsThreshold)
{
    // Below 1e-5 y50 the modulus is the secant of the curve at 1e-5 y50: a
    // node deflecting across the threshold sees no jump in stiffness.
    Soft_Clay_Profile("SoftClay");
    const double y50 = 0.6, yt = 1.0e-5 * y50;
    double below = Modulus_At(SoftClay, 1, 120.0, 0.999 * yt);
    double above = Modulus_At(SoftClay, 1, 120.0, 1.001 * yt);
    double at_rest = Modulus_At(SoftClay, 1, 120.0, 0.0);
    EXPECT_NEAR(below, above, 1e-3 * above);
    EXPECT_DOUBLE_EQ(at_rest, below);
    EXPECT_NEAR(at_rest, 0.5 * 541.6666666666666 * std::cbrt(1.0e-5) / yt, 1e-6 * at_rest);
}

TEST(SoftClay, SameProblemInSIGivesSameModulus)
{
    // 500 psf, 50 pcf, 24 in, 10 ft, 0.5 in in SI units; moduli convert by
    // 1 psi = 6.894757 kPa.
    const double in = 0.0254;
    Soft_Clay_Profile("SoftClay");
    double us_small = Modulus_At(SoftClay, 1, 120.0, 0.0);
    double us = Modulus_At(SoftClay, 1, 120.0, 0.5);

    Reset_Engine(2, 24.0 * in, 600.0 * in);
    Test_Layer t{"SoftClay", 600.0 * in, 50.0 * 0.157087463844};
    t.c = 500.0 * 0.0478802589803;
    t.e50 = 0.01;
    Add_Layer(t);
    double si_small = Modulus_At(SoftClay, 1, 120.0 * in, 0.0);
    double si = Modulus_At(SoftClay, 1, 120.0 * in, 0.5 * in);
    const double psi_to_kpa = 6.894757293168361;
    EXPECT_NEAR(si, us * psi_to_kpa, 1e-6 * si);
    EXPECT_NEAR(si_small, us_small * psi_to_kpa, 1e-6 * si_small);
}

TEST(SoftClay, ZeroStrengthIsRefusedBelowTheFirstNodeOfTheLayer)
{
    Soft_Clay_Profile("SoftClay", 0.0);
    const double z[2] = {120.0, 240.0}, y[2] = {0.1, 0.1};
    int L = 1;
    Place_Nodes(1, 1, z, y);
    Compute_PY_SoftClay(L);
    EXPECT_EQ(RunState.i_Error_Code, 0) << "the first node of a layer is not checked";
    Place_Nodes(1, 2, z, y);
    Compute_PY_SoftClay(L);
    EXPECT_EQ(RunState.i_Error_Code, 112);

    Soft_Clay_Profile("SoftClyJ", 0.0);
    Place_Nodes(1, 2, z, y);
    Compute_PY_SoftClyJ(L);
    EXPECT_EQ(RunState.i_Error_Code, 171);
}

TEST(SoftClay, HighStrengthInsideLayerRecordsWarning)
{
    Soft_Clay_Profile("SoftClay", 1300.0);
    Modulus_At(SoftClay, 1, 120.0, 0.5);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3041), 1);
    Soft_Clay_Profile("SoftClay", 1200.0);
    Modulus_At(SoftClay, 1, 120.0, 0.5);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3041), 0);
}

TEST(SoftClay, LayerJEntersBearingFactor)
{
    // SoftClyJ with J = 0.25 at 10 ft: Np = 1 + 3 + 1.25 = 5.25.
    Soft_Clay_Profile("SoftClyJ", 500.0, 0.01, 0.25);
    const double pu = 5.25 * 500.0 * kPsf * 24.0;
    EXPECT_NEAR(Modulus_At(SoftClyJ, 1, 120.0, 0.6) * 0.6, 0.5 * pu, 1e-9);
    // SoftClay ignores the layer's J and uses 0.5.
    Soft_Clay_Profile("SoftClay", 500.0, 0.01, 0.25);
    EXPECT_NEAR(Modulus_At(SoftClay, 1, 120.0, 0.6) * 0.6, 0.5 * 541.6666666666666, 1e-9);
}

TEST(SoftClay, SlopingGroundFactorFollowsDirectionOfMovement)
{
    // theta = +10 degrees: moving in the positive direction the bearing
    // factor is divided by 1 + tan 10; negative movement uses the up-slope
    // factor 0.7071 cos t / cos(t + 45 degrees).
    const double t = 10.0 * 3.141592653589793 / 180.0;
    Soft_Clay_Profile("SoftClay");
    PYCurveState.EffectiveSlope = t;
    const double pu_flat = 541.6666666666666;
    double pos = Modulus_At(SoftClay, 1, 120.0, 0.6) * 0.6;
    EXPECT_NEAR(pos, 0.5 * pu_flat / (1.0 + std::tan(t)), 1e-9);
    double neg = Modulus_At(SoftClay, 1, 120.0, -0.6) * 0.6;
    EXPECT_NEAR(neg, 0.5 * pu_flat * 0.70710678119 * std::cos(t) / std::cos(t + 0.7853981633974483), 1e-6);
}

TEST(SoftClay, MultipliersScaleTheCurve)
{
    Soft_Clay_Profile("SoftClay");
    AnalysisOptions.UsePYModifiers = kTrue;
    PYModifierTable.i_Num_PY_Modifiers = 2;
    PYModifierTable.XPYModifier(1) = 0.0;
    PYModifierTable.XPYModifier(2) = 600.0;
    for (int k = 1; k <= 2; ++k) {
        PYModifierTable.PMultiplier(k) = 0.5;
        PYModifierTable.YMultiplier(k) = 2.0;
    }
    // Es = pm p(y / ym) / y.
    double es = Modulus_At(SoftClay, 1, 120.0, 1.0);
    EXPECT_NEAR(es, 0.5 * 254.86 / 1.0, 0.01);
}

TEST(SoftClay, ZeroStrengthAtGroundSurfaceResistsNothing)
{
    // c = 0 at the ground surface: Np = 0/0, but pu = min(3 c b + gamma z b
    // + J z c, 9 c b) = 0 there, so the node has no soil resistance at any
    // deflection, with or without J.
    for (const char* keyword : {"SoftClay", "SoftClyJ"}) {
        SCOPED_TRACE(keyword);
        for (double y : {0.0, 1.0e-9, 0.5}) {
            Soft_Clay_Profile(keyword, 0.0);
            const double es = Modulus_At(std::string(keyword) == "SoftClyJ" ? SoftClyJ : SoftClay, 1, 0.0, y);
            EXPECT_EQ(RunState.i_Error_Code, 0);
            EXPECT_EQ(es, 0.0) << "y = " << y;
        }
    }
}
