// Stiff clay without free water against hand calculations of Reese and
// Welch's curve: pu = min((3 + gamma z / c + 0.5 z / b) c b, 9 c b),
// y50 = 2.5 e50 b, p = 0.5 pu (y / y50)^(1/4) up to 16 y50, the cyclic
// stretch (1 + 0.6 log10 N), and the initial line k z y of "StfClyAK".
#include <gtest/gtest.h>

#include <cmath>

#include "Soil_Test_Profile.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPsf = 1.0 / 144.0;
const double kPcf = 1.0 / 1728.0;

void Profile(const char* keyword, double c_psf = 2000.0, double e50 = 0.005, double k = 0.0)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{keyword, 600.0, 60.0 * kPcf};
    t.c = c_psf / 144.0;
    t.e50 = e50;
    t.k_top = k;
    t.k_bottom = k;
    Add_Layer(t);
}

double AW(int L) { Compute_PY_StfClyAW(L); return 0; }
double AK(int L) { Compute_PY_StfClyAK(L); return 0; }

// At 10 ft with c = 2000 psf, gamma' = 60 pcf, b = 24 in: the wedge governs.
const double c = 2000.0 * kPsf, b = 24.0;
const double pu10 = (0.5 * 120.0 + 3.0 * b) * c + 60.0 * kPcf * 120.0 * b;
const double y50 = 2.5 * 0.005 * b;

} // namespace

TEST(StiffClayNoFreeWater, StaticFourthRootCurve)
{
    Profile("StfClyAW");
    ASSERT_LT(pu10, 9.0 * c * b);
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, y50) * y50, 0.5 * pu10, 1e-9);
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 0.1) * 0.1, 0.5 * pu10 * std::pow(0.1 / y50, 0.25), 1e-9);
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 20.0 * y50) * 20.0 * y50, pu10, 1e-9);
    // Deep: flow-around resistance 9 c b.
    EXPECT_NEAR(Modulus_At(AW, 1, 590.0, 20.0 * y50) * 20.0 * y50, 9.0 * c * b, 1e-9);
}

TEST(StiffClayNoFreeWater, StaticLoadingWithZeroCyclesSetsOneCycle)
{
    Profile("StfClyAW");
    PileSolutionScalars.rd_NumberOfCycles = 0.0;
    Modulus_At(AW, 1, 120.0, 0.1);
    EXPECT_EQ(PileSolutionScalars.rd_NumberOfCycles, 1.0);
    Profile("StfClyAK");
    PileSolutionScalars.rd_NumberOfCycles = 0.5;
    Modulus_At(AK, 1, 120.0, 0.1);
    EXPECT_EQ(PileSolutionScalars.rd_NumberOfCycles, 0.5) << "only exactly zero is raised";
}

TEST(StiffClayNoFreeWater, CyclicCurveStretchesWithNumberOfCycles)
{
    // N = 10: p = 0.5 pu (y / (1.6 y50))^(1/4), reaching pu at 25.6 y50.
    Profile("StfClyAW");
    AnalysisOptions.b_CyclicLoading = kTrue;
    PileSolutionScalars.rd_NumberOfCycles = 10.0;
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 1.6 * y50) * 1.6 * y50, 0.5 * pu10, 1e-9);
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 20.0 * y50) * 20.0 * y50, 0.5 * pu10 * std::pow(20.0 / 1.6, 0.25), 1e-9);
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 30.0 * y50) * 30.0 * y50, pu10, 1e-9);
}

TEST(StiffClayNoFreeWater, SmallDeflectionUsesSecantAtLimit)
{
    Profile("StfClyAW");
    const double y0 = 2.0e-5 * b;
    const double secant = 0.5 * pu10 * std::pow(y0 / y50, 0.25) / y0;
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 0.0), secant, 1e-9 * secant);
    EXPECT_NEAR(Modulus_At(AW, 1, 120.0, 1.0001 * y0), secant, 1e-4 * secant);
}

TEST(StiffClayNoFreeWater, InitialLineLimitsCurveWithK)
{
    Profile("StfClyAK", 2000.0, 0.005, 300.0);
    // Near the surface p = k z y; at rest Es = k z.
    EXPECT_NEAR(Modulus_At(AK, 1, 2.0, 0.0), 600.0, 1e-9);
    EXPECT_NEAR(Modulus_At(AK, 1, 2.0, 0.01), 600.0, 1e-9);
    // Deep enough the fourth-root curve lies below the line.
    EXPECT_NEAR(Modulus_At(AK, 1, 120.0, y50) * y50, 0.5 * pu10, 1e-9);
    // At the ground surface the line is flat: no resistance at all.
    EXPECT_NEAR(Modulus_At(AK, 1, 0.0, 0.5), 0.0, 1e-12);
}

struct DefaultKCase {
    double c_psf;
    double k_top;
    bool cyclic;
    double k_expected;
};
class StiffClayDefaultK : public ::testing::TestWithParam<DefaultKCase> {};

TEST_P(StiffClayDefaultK, NonPositiveTopModulusUsesStrengthClassDefault)
{
    const DefaultKCase t = GetParam();
    Profile("StfClyAK", t.c_psf, 0.005, t.k_top);
    AnalysisOptions.b_CyclicLoading = t.cyclic ? kTrue : kFalse;
    EXPECT_NEAR(Modulus_At(AK, 1, 2.0, 0.0), t.k_expected * 2.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Classes, StiffClayDefaultK,
                         ::testing::Values(DefaultKCase{1500.0, 0.0, false, 500.0},
                                           DefaultKCase{1500.0, 0.0, true, 200.0},
                                           DefaultKCase{900.0, 0.0, false, 250.0},
                                           DefaultKCase{5000.0, 0.0, true, 800.0},
                                           // A negative k would give negative resistance:
                                           // it is taken as not given.
                                           DefaultKCase{1500.0, -1.0, false, 500.0}));

TEST(StiffClayNoFreeWater, ZeroStrengthBelowFirstNodeIsInputError13)
{
    for (const char* kw : {"StfClyAW", "StfClyAK"}) {
        Profile(kw, 0.0);
        const double z[2] = {120.0, 240.0}, y[2] = {0.1, 0.1};
        int L = 1;
        Place_Nodes(1, 2, z, y);
        if (kw[6] == 'W') Compute_PY_StfClyAW(L);
        else Compute_PY_StfClyAK(L);
        EXPECT_EQ(RunState.i_Error_Code, 113) << kw;
    }
}

TEST(StiffClayNoFreeWater, HighStrengthWarnings)
{
    Profile("StfClyAW", 9000.0);
    Modulus_At(AW, 1, 120.0, 0.1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3062), 1);
    Profile("StfClyAK", 9000.0);
    Modulus_At(AK, 1, 120.0, 0.1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3262), 1);
}

TEST(StiffClayNoFreeWater, SameProblemInSIGivesSameModulus)
{
    const double in = 0.0254, psi_to_kpa = 6.894757293168361;
    for (const char* kw : {"StfClyAW", "StfClyAK"}) {
        Profile(kw, 2000.0, 0.005, 300.0);
        double us[3] = {Modulus_At(kw[6] == 'W' ? AW : AK, 1, 120.0, 0.2),
                        Modulus_At(kw[6] == 'W' ? AW : AK, 1, 120.0, 0.0),
                        Modulus_At(kw[6] == 'W' ? AW : AK, 1, 2.0, 0.0)};
        Reset_Engine(2, b * in, 600.0 * in);
        Test_Layer t{kw, 600.0 * in, 60.0 * 0.157087463844};
        t.c = 2000.0 * 0.0478802589803;
        t.e50 = 0.005;
        t.k_top = t.k_bottom = 300.0 * 271.4471375;
        Add_Layer(t);
        double si[3] = {Modulus_At(kw[6] == 'W' ? AW : AK, 1, 120.0 * in, 0.2 * in),
                        Modulus_At(kw[6] == 'W' ? AW : AK, 1, 120.0 * in, 0.0),
                        Modulus_At(kw[6] == 'W' ? AW : AK, 1, 2.0 * in, 0.0)};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(si[k], us[k] * psi_to_kpa, 1e-6 * si[k]) << kw << " case " << k;
    }
}
