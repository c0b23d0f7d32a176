// Layering correction: equivalent depths of layer tops from the integrals of
// ultimate resistance, checked against closed-form integrals of the soft clay
// resistance, against the definition (the lower soil's integral up to its
// equivalent depth equals the upper layers' integral), and for bounded
// marches where the resistance cannot build up.
#include <gtest/gtest.h>

#include <cmath>

#include "../report/Report_Capture.h"
#include "Soil_Test_Profile.h"
#include "data/UserPYCurves.h"
#include "soil/Layering_Correction.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;

Test_Layer Soft_Clay(double thickness, double c_psf = 500.0)
{
    Test_Layer t{"SoftClay", thickness, 50.0 * kPcf};
    t.c = c_psf / 144.0;
    t.e50 = 0.01;
    return t;
}

Test_Layer Sand(const char* keyword, double thickness, double phi)
{
    Test_Layer t{keyword, thickness, 60.0 * kPcf};
    t.phi = phi;
    t.k_top = t.k_bottom = 100.0;
    return t;
}

class LayeringCorrection : public Report_Capture {
protected:
    void Start(double pile_length = 480.0)
    {
        Reset_Engine(1, 24.0, pile_length);
        AnalysisOptions.UseLayeringCorrection = kTrue;
    }
};

} // namespace

TEST_F(LayeringCorrection, SoftClayIntegralMatchesClosedForm)
{
    // pu = (3 + s z) c b up to Np = 9 at z9 = 6 / s, then 9 c b; s = gamma/c + J/b.
    Start();
    Add_Layer(Soft_Clay(240.0));
    Add_Layer(Soft_Clay(240.0));
    Compute_Layering_Correction();
    const double c = 500.0 / 144.0, b = 24.0, s = 50.0 * kPcf / c + 0.5 / b, z9 = 6.0 / s;
    const double F1 = c * b * (3.0 * z9 + s * z9 * z9 / 2.0) + (240.0 - z9) * 9.0 * c * b;
    EXPECT_NEAR(SoilLayerTable.F1Layer(1), F1, 1e-3 * F1);
    EXPECT_DOUBLE_EQ(SoilLayerTable.F0Layer(2), SoilLayerTable.F1Layer(1));
}

TEST_F(LayeringCorrection, IdenticalLayersOfSameTypeAreOneSoil)
{
    // Treated as one soil, the second layer continues the first: its
    // equivalent top is its true depth.
    Start();
    Add_Layer(Soft_Clay(240.0));
    Add_Layer(Soft_Clay(240.0));
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(2), 240.0);
    bool marked = false;
    for (const std::string& line : Report_Lines())
        if (line.rfind("  2", 0) == 0 && line.find("    Yes   ") != std::string::npos) marked = true;
    EXPECT_TRUE(marked) << "the same-type column of layer 2 reads Yes";
}

TEST_F(LayeringCorrection, IdenticalLayersSolvedSeparatelyGiveNearlyTrueDepth)
{
    Start();
    AnalysisOptions.UseinSoilsofSameType = kTrue;
    Add_Layer(Soft_Clay(240.0));
    Add_Layer(Soft_Clay(240.0));
    Compute_Layering_Correction();
    EXPECT_NEAR(SoilLayerTable.XLayerTopEq(2), 240.0, 0.5);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(LayeringCorrection, OptionOffKeepsTrueDepthsAndPrintsNoTable)
{
    Start();
    AnalysisOptions.UseLayeringCorrection = kFalse;
    Add_Layer(Soft_Clay(120.0));
    Add_Layer(Sand("API Sand", 360.0, 35.0));
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(2), 120.0);
    EXPECT_GT(SoilLayerTable.F1Layer(1), 0.0);
    EXPECT_EQ(Report_Text().find("Layering Correction"), std::string::npos);
}

TEST_F(LayeringCorrection, StrongerSandBelowClayGetsShallowerEquivalentDepth)
{
    // The API sand's own pu integrated from the ground to the equivalent
    // depth equals the clay layer's integral F0.
    Start();
    Add_Layer(Soft_Clay(120.0));
    Add_Layer(Sand("API Sand", 360.0, 35.0));
    Compute_Layering_Correction();
    const double zeq = SoilLayerTable.XLayerTopEq(2);
    EXPECT_GT(zeq, 0.0);
    EXPECT_LT(zeq, 120.0);
    // Wedge resistance governs at these depths: pu = A (C1 z + C2 b) gamma z,
    // A = max(0.9, 3 - 0.8 z / b), C1 = 2.970, C2 = 3.419 at 35 degrees; the
    // unit weight is the average from the ground to the layer top.
    const double b = 24.0, gamma = (50.0 * 120.0 + 60.0 * 0.0) / 120.0 * kPcf;
    double integral = 0.0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        double z = (k + 0.5) * zeq / n;
        double A = std::max(0.9, 3.0 - 0.8 * z / b);
        integral += A * (2.970 * z + 3.419 * b) * gamma * z * zeq / n;
    }
    EXPECT_NEAR(integral, SoilLayerTable.F0Layer(2), 0.005 * integral);
}

TEST_F(LayeringCorrection, RockAndLayersBelowKeepTrueDepth)
{
    Start(720.0);
    Add_Layer(Sand("Sand", 120.0, 35.0));
    Test_Layer rock{"WeakRock", 120.0, 80.0 * kPcf};
    rock.c = 500.0;
    Add_Layer(rock);
    Add_Layer(Soft_Clay(480.0));
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(2), 120.0);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(3), 240.0);
    int rock_rows = 0;
    for (const std::string& line : Report_Lines())
        if (line.find("    Yes         N.A.          N.A.    ") != std::string::npos) ++rock_rows;
    EXPECT_EQ(rock_rows, 2);
}

TEST_F(LayeringCorrection, LayerBelowPileTipKeepsTrueDepth)
{
    Start(240.0);
    Add_Layer(Soft_Clay(240.0));
    Add_Layer(Sand("Sand", 240.0, 35.0));
    Compute_Layering_Correction();
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(2), 240.0);
}

TEST_F(LayeringCorrection, ZeroFrictionAngleIsInputError10AndTableIsStillPrinted)
{
    Start();
    Add_Layer(Soft_Clay(120.0));
    Add_Layer(Sand("Sand", 360.0, 0.0));
    Compute_Layering_Correction();
    EXPECT_EQ(RunState.i_Error_Code, 110);
    EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(2), 120.0);
    EXPECT_NE(Report_Text().find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
}

TEST_F(LayeringCorrection, ResistanceThatCannotBuildUpFallsBackToTrueDepth)
{
    // A stiff clay with free water of zero strength at its top has pu = 0;
    // a soft clay of zero strength has a resistance that is not a number.
    // Neither march may run forever or leave a depth that is not a number.
    for (const char* keyword : {"StfClyBW", "SoftClyJ"}) {
        Start();
        WarningRegister = WarningRegister_Block{};
        Add_Layer(Soft_Clay(120.0));
        Test_Layer weak{keyword, 360.0, 50.0 * kPcf};
        weak.c = 0.0;
        weak.c_bottom = 500.0 / 144.0;
        Add_Layer(weak);
        Compute_Layering_Correction();
        EXPECT_DOUBLE_EQ(SoilLayerTable.XLayerTopEq(2), 120.0) << keyword;
        EXPECT_EQ(WarningRegister.i_Warning_Count(3110), 1) << keyword;
    }
}

TEST_F(LayeringCorrection, SingleLayerHasNoTable)
{
    Start();
    Add_Layer(Soft_Clay(480.0));
    SoilLayerTable.F1Layer(1) = 7.0;
    Compute_Layering_Correction();
    EXPECT_EQ(SoilLayerTable.XLayerTopEq(1), 0.0);
    EXPECT_EQ(SoilLayerTable.F1Layer(1), 7.0);
    EXPECT_EQ(Report_Text().find("Layering Correction"), std::string::npos);
}

TEST_F(LayeringCorrection, SandIntegralMatchesNumericalIntegralOfAPIResistance)
{
    // API sand over soft clay: F1 of the sand is the integral of
    // A min((C1 z + C2 b) gamma z, C3 b gamma z) over its 10 ft.
    Start();
    Add_Layer(Sand("API Sand", 120.0, 35.0));
    Add_Layer(Soft_Clay(360.0));
    Compute_Layering_Correction();
    const double b = 24.0, gamma = 60.0 * kPcf;
    double integral = 0.0;
    const int n = 20000;
    for (int k = 0; k < n; ++k) {
        double z = (k + 0.5) * 120.0 / n;
        double A = std::max(0.9, 3.0 - 0.8 * z / b);
        double pst = (2.970 * z + 3.419 * b) * gamma * z, pd = 53.78 * b * gamma * z;
        integral += A * std::min(pst, pd) * 120.0 / n;
    }
    EXPECT_NEAR(SoilLayerTable.F1Layer(1), integral, 0.005 * integral);
    // The weaker clay below reaches that integral deeper than its true top.
    EXPECT_GT(SoilLayerTable.XLayerTopEq(2), 120.0);
}

TEST_F(LayeringCorrection, IntegralsOfUserCurveLiquefiedSandAndLoessLayers)
{
    // Each of these layers above a soft clay adds its own pu integral to the
    // F0 of the clay: user curves by the last points of their two curves,
    // liquefied sand by the 150 mm resistance of Rollins' curve, loess by
    // 0.409 qc b (with the reduction of qc above two diameters).
    const double b = 24.0;
    {
        Start();
        Test_Layer user{"User p-y", 120.0, 50.0 * kPcf};
        Add_Layer(user);
        Add_Layer(Soft_Clay(360.0));
        UserPYCurves.XUserPYCurve(1) = 0.0;
        UserPYCurves.XUserPYCurve(2) = 120.0;
        UserPYCurves.i_Num_UserPY_Points(1) = 2;
        UserPYCurves.i_Num_UserPY_Points(2) = 3;
        UserPYCurves.UserPYResistance(1, 2) = 100.0;
        UserPYCurves.UserPYResistance(2, 3) = 700.0;
        Compute_Layering_Correction();
        EXPECT_NEAR(SoilLayerTable.F1Layer(1), 0.5 * (100.0 + 700.0) * 120.0, 1e-6);
        UserPYCurves = UserPYCurves_Block{};
    }
    {
        Start();
        Add_Layer(Test_Layer{"Liq Sand", 120.0, 60.0 * kPcf});
        Add_Layer(Soft_Clay(360.0));
        Compute_Layering_Correction();
        const double bm = b * 0.0254, Pd = 3.81 * std::log(bm) + 5.6;
        double integral = 0.0;
        const int n = 20000;
        for (int k = 0; k < n; ++k) {
            const double z = (k + 0.5) * 120.0 / n, x = z * 0.0254 + 1.0;
            double p150 = 3.0e-7 * std::pow(x, 6.05) * std::pow(420.0 * std::pow(x, 0.11), 2.85 * std::pow(x, -0.41));
            p150 = std::min(p150, 15.0);
            integral += Pd * p150 * (0.0254 / 4.4482216152605e-3) * 120.0 / n;   // kN/m to lb/in
        }
        EXPECT_NEAR(SoilLayerTable.F1Layer(1), integral, 1e-4 * integral);
    }
    {
        Start();
        Add_Layer(Test_Layer{"KS Loess", 120.0, 60.0 * kPcf});
        Add_Layer(Soft_Clay(360.0));
        SoilLayerTable.SoilQc(1) = SoilLayerTable.SoilQc(2) = 100.0;
        Compute_Layering_Correction();
        // qc (z / 2b + 0.5) above one width b = 24 in, where the factor
        // reaches 1, then qc; one cycle.
        const double full = 0.409 * 100.0 * b;
        const double integral = full * (0.5 * 24.0 + 24.0 * 24.0 / (4.0 * b)) + full * (120.0 - 24.0);
        EXPECT_NEAR(SoilLayerTable.F1Layer(1), integral, 5e-3 * integral);
    }
}
