// The loess criterion (cone resistance after Johnson et al.) and the Piedmont
// residual soil criterion (Simpson and Brown) against hand calculations of
// their published formulas: ultimate resistance, cyclic reduction, near-surface
// reduction, hyperbolic and logarithmic curves, field-test moduli in both unit
// systems, small-deflection moduli and the printed curves.
#include <gtest/gtest.h>

#include <cmath>

#include "Criterion_Curve_Capture.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Piedmont.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;

// A loess layer 0..240 in with qc 500 psi at the top and 700 psi at the
// bottom, pile 24 in (or the same in SI when units is 2: m and kPa).
void Loess_Profile(int units = 1, double ground = 0.0)
{
    const double b = units == 1 ? 24.0 : 0.6096;
    const double len = units == 1 ? 240.0 : 6.096;
    Reset_Engine(units, b, len + ground);
    PileSolutionScalars.rd_Ground_Surface_Depth = ground;
    Test_Layer t{"KS Loess", len, units == 1 ? 100.0 * kPcf : 15.7};
    Add_Layer(t);
    SoilLayerTable.SoilQc(1) = units == 1 ? 500.0 : 500.0 * 6.894757293168;
    SoilLayerTable.SoilQc(2) = units == 1 ? 700.0 : 700.0 * 6.894757293168;
}

double Loess(int L) { Compute_PY_KSLoess(L); return 0; }
double Piedmont(int L) { Compute_PY_Piedmont(L); return 0; }

// Hand calculation of the loess curve: pu = 0.409 qc b / (1 + 0.24 ln N),
// Ei = pu / yref, p = Ei y / (1 + (1 + 0.1 exp(-y/yref)) y / yref).
double Loess_P(double qc, double b, double N, double yref, double y)
{
    const double pu = 0.409 * qc * b / (1.0 + 0.24 * std::log(N));
    const double Ei = pu / yref;
    return Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yref)) * y / yref);
}

class LoessCriterion : public Criterion_Curve_Capture {};
class PiedmontCriterion : public Criterion_Curve_Capture {};

} // namespace

TEST_F(LoessCriterion, SecantModulusFollowsTheHyperbolaAtSeveralDepthsAndDeflections)
{
    Loess_Profile();
    struct Case { double z, y, qc; } cases[] = {
        {120.0, 0.117, 600.0}, {120.0, 0.5, 600.0}, {240.0, 2.0, 700.0}, {60.0, 0.05, 550.0}};
    for (const Case& c : cases) {
        const double p = Loess_P(c.qc, 24.0, 1.0, 0.117, c.y);
        EXPECT_NEAR(Modulus_At(Loess, 1, c.z, c.y) * c.y, p, 1e-9 * p) << c.z << " " << c.y;
    }
    // At y = yref: Ei yref / (2 + 0.1/e), about 0.4909 pu.
    const double pu = 0.409 * 600.0 * 24.0;
    EXPECT_NEAR(Modulus_At(Loess, 1, 120.0, 0.117) * 0.117, pu / (2.0 + 0.1 / std::exp(1.0)), 1e-9 * pu);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(LoessCriterion, CyclesReduceTheResistanceAndMoreThanTenStopTheRun)
{
    Loess_Profile();
    PileSolutionScalars.rd_NumberOfCycles = 10.0;
    const double p10 = Loess_P(600.0, 24.0, 10.0, 0.117, 1.0);
    EXPECT_NEAR(Modulus_At(Loess, 1, 120.0, 1.0), p10, 1e-9 * p10);
    EXPECT_NEAR(Loess_P(600.0, 24.0, 1.0, 0.117, 1.0) / p10, 1.0 + 0.24 * std::log(10.0), 1e-12);
    PileSolutionScalars.rd_NumberOfCycles = -10.1;  // the magnitude counts; 10.1 still passes
    Modulus_At(Loess, 1, 120.0, 1.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);

    PileSolutionScalars.rd_NumberOfCycles = 10.2;
    PileNodeArrays.Es_Node(1) = -1.0;
    Modulus_At(Loess, 1, 120.0, 1.0);
    EXPECT_EQ(RunState.i_Error_Code, 170);
    EXPECT_EQ(PileNodeArrays.Es_Node(1), -1.0);  // stopped before any modulus
    EXPECT_TRUE(Report_Has("**** Input Data Error No. 70 ****"));
    EXPECT_TRUE(Report_Has("Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading ="));
}

TEST_F(LoessCriterion, FewerThanOneCycleCountsAsOne)
{
    // ln N of a fraction of a cycle would raise the resistance, and near
    // N = 0.0155 divide by zero.
    Loess_Profile();
    const double p1 = Loess_P(600.0, 24.0, 1.0, 0.117, 1.0);
    for (double N : {0.0, 0.5, 0.0155, -0.01}) {
        PileSolutionScalars.rd_NumberOfCycles = N;
        EXPECT_NEAR(Modulus_At(Loess, 1, 120.0, 1.0), p1, 1e-9 * p1) << N;
    }
}

TEST_F(LoessCriterion, NearSurfaceReductionRisesToOneWithoutAStep)
{
    Loess_Profile();
    auto qc = [](double z) { return 500.0 + 200.0 * z / 240.0; };  // qc rises 200 psi over 240 in
    // zg = 0.5 b: factor 0.75; zg = b: factor 1; between b and 2b the factor
    // stays 1 (it is never a magnification), and at 2b and below it is 1.
    struct Case { double z, f; } cases[] = {{12.0, 0.75}, {0.0, 0.5}, {24.0, 1.0}, {36.0, 1.0}, {47.9, 1.0}, {48.0, 1.0}};
    for (const Case& c : cases) {
        const double p = Loess_P(c.f * qc(c.z), 24.0, 1.0, 0.117, 0.3);
        EXPECT_NEAR(Modulus_At(Loess, 1, c.z, 0.3) * 0.3, p, 1e-9 * p) << c.z;
    }
}

TEST_F(LoessCriterion, NearSurfaceReductionIsMeasuredFromTheGroundSurface)
{
    // Pile head 10 ft above the ground: a point 12 in below the ground is
    // still a near-surface point (factor 0.75).
    Loess_Profile(1, 120.0);
    const double qc = 500.0 + 200.0 * 12.0 / 240.0;
    const double p = Loess_P(0.75 * qc, 24.0, 1.0, 0.117, 0.3);
    EXPECT_NEAR(Modulus_At(Loess, 1, 132.0, 0.3) * 0.3, p, 1e-9 * p);
}

TEST_F(LoessCriterion, ModulusAtRestIsTheInitialModulusWithTheMultipliers)
{
    Loess_Profile();
    AnalysisOptions.UsePYModifiers = kTrue;
    PYModifierTable.i_Num_PY_Modifiers = 2;
    PYModifierTable.XPYModifier(1) = 0.0;
    PYModifierTable.XPYModifier(2) = 240.0;
    for (int k = 1; k <= 2; ++k) {
        PYModifierTable.PMultiplier(k) = 0.8;
        PYModifierTable.YMultiplier(k) = 2.0;
    }
    const double Ei = 0.409 * 600.0 * 24.0 / 0.117;
    const double es = Modulus_At(Loess, 1, 120.0, 0.0);
    EXPECT_FALSE(std::isnan(es));
    EXPECT_NEAR(es, 0.8 / 2.0 * Ei, 1e-9 * Ei);
    // A deflection y with the y-multiplier 2 reads the curve at y / 2.
    const double p = Loess_P(600.0, 24.0, 1.0, 0.117, 0.25);
    EXPECT_NEAR(Modulus_At(Loess, 1, 120.0, 0.5), 0.8 * p / 0.25 / 2.0, 1e-9 * p);
}

TEST_F(LoessCriterion, SameCurveInSIUnits)
{
    Loess_Profile(2);
    const double qc = 600.0 * 6.894757293168, b = 0.6096, y = 0.5 * 0.0254;
    const double p = Loess_P(qc, b, 1.0, 0.0029718, y);
    EXPECT_NEAR(Modulus_At(Loess, 1, 3.048, y) * y, p, 1e-9 * p);
    // The same point in US customary units, converted: kN/m = lb/in / 5.710147.
    Loess_Profile(1);
    const double p_us = Modulus_At(Loess, 1, 120.0, 0.5) * 0.5;
    EXPECT_NEAR(p_us / 5.7101471527, p, 1e-6 * p);
}

TEST_F(LoessCriterion, PrintedCurveEndsAtFiftyReferenceDeflections)
{
    Loess_Profile();
    Curves_At(1, {12.0, 120.0});
    int L = 1;
    Compute_PY_KSLoess(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 34u);
    const double pu = 0.409 * 600.0 * 24.0;
    EXPECT_NEAR(pts[33].y, 50.0 * 0.117, 1e-6);
    EXPECT_NEAR(pts[33].p, Loess_P(600.0, 24.0, 1.0, 0.117, 5.85), 1e-4 * pu);
    EXPECT_NEAR(pts[33].p / pu, 0.98, 0.005);
    EXPECT_NEAR(pts[17 + 4].y, 0.117, 1e-7);
    EXPECT_EQ(pts[17].y, 0.0);
    const std::string text = Report_Text();
    EXPECT_NE(text.find("p-y Curve for Loess"), std::string::npos);
    EXPECT_NE(text.find("Depth Adj. Cone tip resistance"), std::string::npos);   // 12 in, factor 0.75
    EXPECT_NE(text.find("\nCone tip resistance"), std::string::npos);           // 120 in, full value
    EXPECT_NE(text.find("Number of Cycles of Loading"), std::string::npos);
    const std::vector<std::string> plot = Plot_Lines();
    EXPECT_NE(plot[0].find("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot[1].find("Line 8(1): y(in), p(lb/in), for Loess"), std::string::npos);
}

TEST_F(LoessCriterion, PrintedCurveStretchesToTheLargestDeflection)
{
    Loess_Profile();
    Curves_At(1, {120.0});
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    PYCurveState.YMaxAtPYDepth(1) = 100.0 * 0.117;
    int L = 1;
    Compute_PY_KSLoess(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[16].y, 100.0 * 0.117, 1e-6);
    EXPECT_NEAR(pts[4].y, 2.0 * 0.117, 1e-7);
}

// ---- Piedmont residual soil ----

namespace {

void Piedmont_Profile(int units, int test, double v_top, double v_bottom)
{
    const double b = units == 1 ? 24.0 : 0.6096;
    const double len = units == 1 ? 240.0 : 6.096;
    Reset_Engine(units, b, len);
    Add_Layer(Test_Layer{"Piedmont", len, units == 1 ? 110.0 * kPcf : 17.3});
    SoilLayerTable_Block& T = SoilLayerTable;
    T.i_FieldTestType(1) = test;
    FArray<double, kMaxSoilRows>* col[5] = {nullptr, &T.SoilN60, &T.SoilQc, &T.SoilEdmt, &T.SoilEpmt};
    if (test >= 1 && test <= 4) {
        (*col[test])(1) = v_top;
        (*col[test])(2) = v_bottom;
    }
}

// Simpson and Brown: linear to 0.001 b, p = Ei b y (1 - ln(1000 y / b) / (1 +
// ln 37.5)) to 0.0375 b, then 0.0081120 b^2 Ei.
double Piedmont_P(double Ei, double b, double y)
{
    if (y < 0.001 * b) return b * Ei * y;
    if (y < 0.0375 * b) return Ei * b * y * (1.0 - std::log(1000.0 * y / b) / (1.0 + std::log(37.5)));
    return 0.00811202840151955 * b * b * Ei;
}

} // namespace

TEST_F(PiedmontCriterion, FieldTestModuliInBothUnitSystems)
{
    // Ei in psi/in: 22 N60, 0.118 qc (qc in psi times 6.894757), 0.076 Ed,
    // 0.235 Epmt; in SI the same modulus expressed in kPa/m.
    const double psi_in_to_kPa_m = 6.894757293168 / 0.0254;
    struct Case { int test; double us_value, us_Ei; } cases[] = {
        {1, 20.0, 440.0}, {2, 500.0, 0.118 * 6.894757293168 * 500.0}, {3, 2000.0, 152.0}, {4, 1000.0, 235.0}};
    for (const Case& c : cases) {
        Piedmont_Profile(1, c.test, c.us_value, c.us_value);
        int L = 1, units = 1;
        double z = 120.0;
        EXPECT_NEAR(fn_Initial_Modulus_Field_Test(L, units, z), c.us_Ei, 1e-9 * c.us_Ei) << c.test;
        EXPECT_EQ(PYCurveState.i_PY_Test_Type, c.test);
        EXPECT_EQ(PYCurveState.rd_PY_Test_Value, c.us_value);
        // SI input: blow counts as they are, stresses in kPa.
        const double value_si = c.test == 1 ? c.us_value : c.us_value * 6.894757293168;
        Piedmont_Profile(2, c.test, value_si, value_si);
        units = 2;
        z = 3.048;
        EXPECT_NEAR(fn_Initial_Modulus_Field_Test(L, units, z), c.us_Ei * psi_in_to_kPa_m, 1e-6 * c.us_Ei * psi_in_to_kPa_m)
            << c.test;
    }
    Piedmont_Profile(1, 0, 0.0, 0.0);
    int L = 1, units = 1;
    double z = 120.0;
    EXPECT_EQ(fn_Initial_Modulus_Field_Test(L, units, z), 0.0);
    Piedmont_Profile(1, 1, 20.0, 20.0);
    units = 3;
    EXPECT_EQ(fn_Initial_Modulus_Field_Test(L, units, z), 0.0);
}

TEST_F(PiedmontCriterion, CurveBranchesAgainstTheHandCalculation)
{
    // SPT N60 from 10 at the top to 30 at the bottom; at mid-depth 20: Ei = 440.
    Piedmont_Profile(1, 1, 10.0, 30.0);
    const double b = 24.0, Ei = 440.0;
    for (double y : {0.01, 0.024, 0.1, 0.5, 0.899, 0.9, 3.0}) {
        const double p = Piedmont_P(Ei, b, y);
        EXPECT_NEAR(Modulus_At(Piedmont, 1, 120.0, y) * y, p, 1e-9 * p) << y;
    }
    // kin = 10560, pult = 0.00811202840151955 x 576 x 440.
    EXPECT_NEAR(Modulus_At(Piedmont, 1, 120.0, 0.01), 10560.0, 1e-8);
    EXPECT_NEAR(Modulus_At(Piedmont, 1, 120.0, 2.0) * 2.0, 0.00811202840151955 * 576.0 * 440.0, 1e-8);
    // Continuous at 0.001 b.
    const double below = Modulus_At(Piedmont, 1, 120.0, 0.024 * (1 - 1e-12)) * 0.024;
    const double at = Modulus_At(Piedmont, 1, 120.0, 0.024) * 0.024;
    EXPECT_NEAR(below, at, 1e-6 * at);
}

TEST_F(PiedmontCriterion, ModulusAtRestIsTheInitialSlopeWithoutThePMultiplier)
{
    Piedmont_Profile(1, 1, 20.0, 20.0);
    AnalysisOptions.UsePYModifiers = kTrue;
    PYModifierTable.i_Num_PY_Modifiers = 2;
    PYModifierTable.XPYModifier(2) = 240.0;
    for (int k = 1; k <= 2; ++k) {
        PYModifierTable.PMultiplier(k) = 0.5;
        PYModifierTable.YMultiplier(k) = 2.0;
    }
    EXPECT_NEAR(Modulus_At(Piedmont, 1, 120.0, 0.0), 24.0 * 440.0 / 2.0, 1e-9);
    // Test type 0: no modulus at all.
    Piedmont_Profile(1, 0, 0.0, 0.0);
    EXPECT_EQ(Modulus_At(Piedmont, 1, 120.0, 0.5), 0.0);
    EXPECT_EQ(Modulus_At(Piedmont, 1, 120.0, 0.0), 0.0);
}

TEST_F(PiedmontCriterion, PrintedPointsAndStretch)
{
    Piedmont_Profile(1, 2, 500.0, 500.0);
    const double b = 24.0, Ei = 0.118 * 6.894757293168 * 500.0;
    Curves_At(1, {120.0});
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    PYCurveState.YMaxAtPYDepth(1) = 2.0 * 0.039375 * b;
    int L = 1;
    Compute_PY_Piedmont(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    const double y1 = 0.001 * b, y2 = 0.0375 * b;
    for (int k = 1; k <= 17; ++k) {
        double y = k == 1 ? 0.0 : k == 2 ? y1 : k <= 15 ? y1 + (k - 2) * (y2 - y1) / 14.0 : k == 16 ? y2 : 1.05 * y2;
        EXPECT_NEAR(pts[k - 1].y, 2.0 * y, 1e-6 * y2) << k;
        EXPECT_NEAR(pts[k - 1].p, Piedmont_P(Ei, b, 2.0 * y), 1e-6 * Piedmont_P(Ei, b, y2)) << k;
    }
    const std::string text = Report_Text();
    EXPECT_NE(text.find("p-y Curve Computed Using the Piedmont Residual Soil Criteria"), std::string::npos);
    EXPECT_NE(text.find("Cone Penetration Test"), std::string::npos);
    EXPECT_NE(text.find("CPT qc"), std::string::npos);
    EXPECT_NE(text.find("  psi"), std::string::npos);
    EXPECT_NE(text.find("psi/in"), std::string::npos);
}
