// Layering correction of stiff clay with free water thick enough for the
// flow resistance 11 c b to cap its wedge resistance: the pu integral of the
// layer and its equivalent depth below a soft clay, against a fine numerical
// integration of the published ultimate resistance
//   pc = min(2 ca b + gamma b z + 2.83 ca z, 11 c b),
//   pu = pc (0.5 (6 As)^0.5 - 0.411 - 0.75 As), As = As(z / b),
// and against the closed form where pc and As have both reached their caps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "../report/Report_Capture.h"
#include "Soil_Test_Profile.h"
#include "soil/Layering_Correction.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;  // pci per pcf
const double kPsf = 1.0 / 144.0;   // psi per psf
const double kB = 24.0;            // pile width, in
const double kGamma = 60.0 * kPcf;

// The stiff-clay coefficient As at z / b, from its published cubic, at most 0.6.
double As_Of(double x)
{
    if (x > 3.3) return 0.6;
    return std::min(0.6, ((0.0068981 * x - 0.0786111) * x + 0.2958796) * x + 0.2345);
}

// Static ultimate (residual) resistance of stiff clay with free water at
// depth z below the ground surface, average strength ca, strength c.
double Stiff_Clay_Pu(double z, double ca, double c)
{
    const double pc = std::min(2.0 * ca * kB + kGamma * kB * z + 2.83 * ca * z, 11.0 * c * kB);
    const double As = As_Of(z / kB);
    return pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
}

// Midpoint rule with n panels from a to b.
double Integral(const std::function<double(double)>& f, double a, double b, int n = 200000)
{
    double s = 0.0;
    for (int k = 0; k < n; ++k) s += f(a + (k + 0.5) * (b - a) / n);
    return s * (b - a) / n;
}

Test_Layer Layer(const char* keyword, double thickness, double c_psf)
{
    Test_Layer t{keyword, thickness, kGamma};
    t.c = c_psf * kPsf;
    t.e50 = 0.005;
    t.k_top = t.k_bottom = 500.0;
    return t;
}

class LayeringStiffClayWater : public Report_Capture {
protected:
    void Start(double pile_length)
    {
        Reset_Engine(1, kB, pile_length);
        AnalysisOptions.UseLayeringCorrection = kTrue;
    }
};

} // namespace

// A pile with 200 in in 20 ft of stiff clay (1000 psf) at the ground
// surface, which lies at the pile head or 24 in below it: the wedge
// resistance reaches 11 c b at 9 c b / (gamma b + 2.83 c), about 73 in below
// the ground surface, and As reaches 0.6 near 3.2 b; F1 is the integral down
// to the tip.
TEST_F(LayeringStiffClayWater, IntegralOfALayerAtTheSurfaceCappedByTheFlowResistance)
{
    for (double ground : {0.0, 24.0}) {
        SCOPED_TRACE(ground);
        Start(ground + 200.0);
        PileSolutionScalars.rd_Ground_Surface_Depth = ground;
        Add_Layer(Layer("StfClyBW", 240.0, 1000.0));
        Add_Layer(Layer("SoftClay", 360.0, 500.0));
        Compute_Layering_Correction();
        ASSERT_EQ(RunState.i_Error_Code, 0);
        const double c = 1000.0 * kPsf;
        ASSERT_LT(9.0 * c * kB / (kGamma * kB + 2.83 * c), 200.0);  // the cap acts above the tip
        const double F1 = Integral([&](double z) { return Stiff_Clay_Pu(z, c, c); }, 0.0, 200.0);
        EXPECT_NEAR(SoilLayerTable.F1Layer(1), F1, 1e-4 * F1);
        EXPECT_DOUBLE_EQ(SoilLayerTable.F0Layer(2), SoilLayerTable.F1Layer(1));
    }
}

// 10 ft of soft clay whose strength rises from 500 to 1000 psf, over 20 ft
// of stiff clay (1000 psf) over stiff clay without free water (1000 psf).
// The stiff clay's equivalent top zeq is where the integral of its own pu
// from the ground surface reaches the soft clay's integral F0, with the
// average strength of the soil above it (750 psf) in the wedge and its own
// strength in the cap. zeq lies below the depth where the cap acts, so over
// the stiff clay's own 240 in both pc = 11 c b and As = 0.6 hold, and its
// integral is 240 x 11 c b (0.5 (3.6)^0.5 - 0.861).
TEST_F(LayeringStiffClayWater, EquivalentDepthBelowSoftClayAndIntegralUnderTheCap)
{
    Start(720.0);
    Test_Layer soft = Layer("SoftClay", 120.0, 500.0);
    soft.c_bottom = 1000.0 * kPsf;
    Add_Layer(soft);
    Add_Layer(Layer("StfClyBW", 240.0, 1000.0));
    Add_Layer(Layer("StfClyAW", 600.0, 1000.0));
    Compute_Layering_Correction();
    ASSERT_EQ(RunState.i_Error_Code, 0);

    // F0 of the stiff clay: the soft clay's pu = c b (3 + gamma z / c + 0.5 z / b)
    // stays below 9 c b over its 120 in; c = 500 + 500 z / 120 psf.
    auto c_soft = [](double z) { return (500.0 + 500.0 * z / 120.0) * kPsf; };
    for (double z : {0.0, 120.0}) ASSERT_LT(kGamma * kB * z + 0.5 * c_soft(z) * z, 6.0 * c_soft(z) * kB);
    const double F0 =
        Integral([&](double z) { return 3.0 * c_soft(z) * kB + kGamma * kB * z + 0.5 * c_soft(z) * z; }, 0.0, 120.0);
    EXPECT_NEAR(SoilLayerTable.F0Layer(2), F0, 1e-9 * F0);

    // zeq from the integral of the stiff clay's pu, found by bisection.
    const double ca = 750.0 * kPsf, c = 1000.0 * kPsf;
    auto G = [&](double z) { return Integral([&](double t) { return Stiff_Clay_Pu(t, ca, c); }, 0.0, z, 20000); };
    double lo = 0.0, hi = 2000.0;
    ASSERT_GT(G(hi), F0);
    for (int k = 0; k < 60; ++k) {
        const double mid = 0.5 * (lo + hi);
        (G(mid) < F0 ? lo : hi) = mid;
    }
    const double zeq = 0.5 * (lo + hi);
    const double z_cap = (11.0 * c * kB - 2.0 * ca * kB) / (kGamma * kB + 2.83 * ca);
    ASSERT_GT(zeq, z_cap);  // the cap acts above the equivalent depth
    EXPECT_NEAR(SoilLayerTable.XLayerTopEq(2), zeq, 0.01);

    const double F1 = 240.0 * 11.0 * c * kB * (0.5 * std::sqrt(3.6) - 0.411 - 0.45);
    EXPECT_NEAR(SoilLayerTable.F1Layer(2), F1, 1e-7 * F1);  // 1.224744872 for 0.5 6^0.5
    EXPECT_NEAR(SoilLayerTable.F0Layer(3), F0 + F1, 1e-7 * (F0 + F1));
}
