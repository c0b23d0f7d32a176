// Stiff clay with free water against hand calculations from Reese's
// formulas: pc = min((gamma b + 2.83 ca) z + 2 ca b, 11 c b), y50 = e50 b,
// the static segments in As, the cyclic curve in Ac, and the limit k z y.
#include <gtest/gtest.h>

#include <cmath>

#include "Soil_Test_Profile.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPsf = 1.0 / 144.0;
const double kPcf = 1.0 / 1728.0;

// 50 ft of stiff clay, c = 2000 psf, gamma' = 60 pcf, 24 in pile.
void Profile(double c_psf = 2000.0, double e50 = 0.005, double k_top = 1000.0, double k_bottom = 1000.0)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"StfClyBW", 600.0, 60.0 * kPcf};
    t.c = c_psf / 144.0;
    t.e50 = e50;
    t.k_top = k_top;
    t.k_bottom = k_bottom;
    Add_Layer(t);
}

double BW(int L) { Compute_PY_StfClyBW(L); return 0; }
double P_At(double z, double y) { return Modulus_At(BW, 1, z, y) * y; }

// At 10 ft: z / b = 5, so As = 0.6 and Ac = 0.3; pcd = 11 c b governs.
const double c10 = 2000.0 * kPsf, b = 24.0, y50 = 0.12, As = 0.6, Ac = 0.3;
const double pc10 = 11.0 * c10 * b;

} // namespace

TEST(StiffClayFreeWater, StaticSegmentsMatchHandCalculation)
{
    Profile();
    const double A = As * y50;
    // Square-root segment.
    EXPECT_NEAR(P_At(120.0, 0.05), 0.5 * pc10 * std::sqrt(0.05 / y50), 1e-9);
    // Softening segment between A and 6 A.
    EXPECT_NEAR(P_At(120.0, 0.3), 0.5 * pc10 * std::sqrt(0.3 / y50) - 0.055 * pc10 * std::pow(0.3 / A - 1.0, 1.25),
                1e-9);
    // Straight segment between 6 A and 18 A.
    EXPECT_NEAR(P_At(120.0, 1.0),
                0.5 * pc10 * std::sqrt(6.0 * As) - 0.411 * pc10 - 0.0625 * pc10 * (1.0 - 6.0 * A) / y50, 1e-9);
    // Residual beyond 18 A, and the straight segment ends on it.
    const double pr = pc10 * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
    EXPECT_NEAR(P_At(120.0, 2.0), pr, 1e-9);
    EXPECT_NEAR(P_At(120.0, 18.0 * A), pr, 1e-9);
}

TEST(StiffClayFreeWater, ShallowWedgeUsesAverageStrength)
{
    // At 2 ft: pct = (gamma b + 2.83 c) z + 2 c b is below 11 c b; As from the fit.
    Profile();
    const double z = 24.0, gamma = 60.0 * kPcf;
    const double pct = (gamma * b + 2.83 * c10) * z + 2.0 * c10 * b;
    ASSERT_LT(pct, pc10);
    EXPECT_NEAR(P_At(z, 0.05), 0.5 * pct * std::sqrt(0.05 / y50), 1e-9);
}

TEST(StiffClayFreeWater, CyclicCurvePeaksAtAcPc)
{
    Profile();
    AnalysisOptions.b_CyclicLoading = kTrue;
    const double yp = 4.1 * As * y50;
    EXPECT_NEAR(P_At(120.0, 0.45 * yp), Ac * pc10, 1e-9);
    EXPECT_NEAR(P_At(120.0, 1.0 * yp), 0.936 * Ac * pc10 - 0.085 * pc10 * 0.4 * yp / y50, 1e-9);
    EXPECT_NEAR(P_At(120.0, 3.0 * yp), 0.936 * Ac * pc10 - 0.102 * pc10 * yp / y50, 1e-9);
}

TEST(StiffClayFreeWater, InitialLineLimitsResistanceNearSurface)
{
    // At 2 in below the ground p is k z y; with no deflection Es = k z.
    Profile();
    EXPECT_NEAR(Modulus_At(BW, 1, 2.0, 0.01), 1000.0 * 2.0, 1e-9);
    EXPECT_NEAR(Modulus_At(BW, 1, 2.0, 0.0), 1000.0 * 2.0, 1e-9);
}

TEST(StiffClayFreeWater, DefaultModulusAndStrainByStrengthClass)
{
    // c = 1500 psf without k or e50: k = 500 pci static, 200 cyclic; e50 = 0.007.
    Profile(1500.0, 0.0, 0.0, 0.0);
    EXPECT_NEAR(Modulus_At(BW, 1, 2.0, 0.0), 500.0 * 2.0, 1e-9);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 0.0);
    AnalysisOptions.b_CyclicLoading = kTrue;
    EXPECT_NEAR(Modulus_At(BW, 1, 2.0, 0.0), 200.0 * 2.0, 1e-9);
    AnalysisOptions.b_CyclicLoading = kFalse;
    // Deep point, y = A / 2 of the default strain: p = 0.5 pc sqrt(As / 2).
    const double c = 1500.0 * kPsf, pc = 11.0 * c * b, y50d = 0.007 * b;
    EXPECT_NEAR(P_At(300.0, 0.5 * As * y50d), 0.5 * pc * std::sqrt(0.5 * As), 1e-9);
}

TEST(StiffClayFreeWater, MissingBottomModulusTakesTopValue)
{
    Profile(2000.0, 0.005, 400.0, 0.0);
    EXPECT_NEAR(Modulus_At(BW, 1, 2.0, 0.0), 400.0 * 2.0, 1e-9);
    EXPECT_NEAR(Modulus_At(BW, 1, 500.0, 0.0), 400.0 * 500.0, 1e-6);
    EXPECT_EQ(SoilLayerTable.KLayerBottom(1), 400.0);
}

TEST(StiffClayFreeWater, ZeroStrengthBelowFirstNodeIsInputError14)
{
    Profile(0.0);
    const double z[2] = {120.0, 240.0}, y[2] = {0.1, 0.1};
    int L = 1;
    Place_Nodes(1, 2, z, y);
    Compute_PY_StfClyBW(L);
    EXPECT_EQ(RunState.i_Error_Code, 114);
}

TEST(StiffClayFreeWater, StrengthWarningsInsideLayer)
{
    Profile(400.0);
    P_At(120.0, 0.1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3051), 1);
    Profile(9000.0);
    P_At(120.0, 0.1);
    EXPECT_EQ(WarningRegister.i_Warning_Count(3052), 1);
}

TEST(StiffClayFreeWater, SameProblemInSIGivesSameModulus)
{
    const double in = 0.0254, psi_to_kpa = 6.894757293168361;
    Profile(1500.0, 0.0, 0.0, 0.0);
    const double us_deep = Modulus_At(BW, 1, 300.0, 0.1);
    const double us_surface = Modulus_At(BW, 1, 2.0, 0.0);
    Reset_Engine(2, b * in, 600.0 * in);
    Test_Layer t{"StfClyBW", 600.0 * in, 60.0 * 0.157087463844};
    t.c = 1500.0 * 0.0478802589803;
    Add_Layer(t);
    EXPECT_NEAR(Modulus_At(BW, 1, 300.0 * in, 0.1 * in), us_deep * psi_to_kpa, 1e-6 * us_deep * psi_to_kpa);
    // Default k: 500 pci is 135723.55 kN/m3 to within the rounding of the table.
    EXPECT_NEAR(Modulus_At(BW, 1, 2.0 * in, 0.0), us_surface * psi_to_kpa, 1e-5 * us_surface * psi_to_kpa);
}
