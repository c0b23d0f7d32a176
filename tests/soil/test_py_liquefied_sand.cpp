// The liquefied-sand criterion (Rollins et al. 2005) and the hybrid
// liquefied-sand criterion (Franke and Rollins) against hand calculations of
// the published curves in SI: p = Pd A (B y)^C with y in mm and p in kN/m, the
// 15 kN/m limit, the normalized depth of deeper layers, the residual-strength
// curve of the soft-clay form, the lower of the two curves and where they
// cross; and the same points computed from US customary input.
#include <gtest/gtest.h>

#include <cmath>

#include "Criterion_Curve_Capture.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kIn = 0.0254;             // m per in
// Exact factors from the inch (0.0254 m) and the pound-force (4.4482216152605 N).
const double kPci = 4.4482216152605e-3 / (0.0254 * 0.0254 * 0.0254);   // kN/m3 per pci
const double kLbIn = 0.0254 / 4.4482216152605e-3;                      // lb/in per kN/m
const double kPsf = 4.4482216152605e-3 / (0.3048 * 0.3048);            // kPa per psf
const double kPsi = 4.4482216152605e-3 / (0.0254 * 0.0254);            // kPa per psi

// Rollins et al. (2005) at normalized depth zn (m): A, B, C and p(y mm).
struct Rollins {
    double A, B, C;
    explicit Rollins(double zn)
    {
        const double x = zn + 1.0;
        A = 3.0e-7 * std::pow(x, 6.05);
        B = 2.8 * std::pow(x, 0.11);
        C = 2.85 * std::pow(x, -0.41);
    }
    double p(double y_mm) const { return A * std::pow(B * y_mm, C); }
};

// Liquefied sand in SI: p in kN/m at y in m.
double Liq_P(double bm, double zn, double y)
{
    const double Pd = bm <= 0.3 ? bm / 0.3 : 3.81 * std::log(bm) + 5.6;
    const Rollins r(zn);
    const double cap = Pd * std::min(r.p(150.0), 15.0);
    return std::min(Pd * r.p(1000.0 * y), cap);
}

// Two layers of liquefied sand (or hybrid) of constant effective unit weight
// gamma kN/m3, 0..5 m and 5..10 m, pile of width bm; US customary when units
// is 1 (the same values converted).
void Liq_Profile(const char* keyword, int units, double bm, double gamma, double ground = 0.0)
{
    const double L = units == 1 ? 1.0 / kIn : 1.0;
    Reset_Engine(units, bm * L, (ground + 10.0) * L);
    PileSolutionScalars.rd_Ground_Surface_Depth = ground * L;
    const double g = units == 1 ? gamma / kPci : gamma;
    Add_Layer(Test_Layer{keyword, 5.0 * L, g});
    Add_Layer(Test_Layer{keyword, 5.0 * L, g});
}

double LiqSand(int L) { Compute_PY_LiqSand(L); return 0; }
double Hybrid(int L) { Compute_PY_HyLiqSnd(L); return 0; }

class LiquefiedSand : public Criterion_Curve_Capture {};
class HybridLiquefiedSand : public Criterion_Curve_Capture {};

} // namespace

TEST_F(LiquefiedSand, SecantModulusFollowsTheRollinsCurveInSI)
{
    Liq_Profile("Liq Sand", 2, 0.6, 8.0);
    struct Case { int L; double z, y, zn; } cases[] = {
        {1, 2.0, 0.05, 2.0},         // layer 1: zn is the depth itself
        {1, 0.5, 0.01, 0.5},
        {1, 3.0, 0.2, 3.0},          // P150 above 15: limited to 15 Pd
        {2, 7.0, 0.08, 8.0 * 7.0 / 10.0},  // deeper: vertical stress / 10 kN/m3
    };
    for (const Case& c : cases) {
        const double p = Liq_P(0.6, c.zn, c.y);
        EXPECT_NEAR(Modulus_At(LiqSand, c.L, c.z, c.y) * c.y, p, 1e-9 * p) << c.z;
    }
    const double Pd = 3.81 * std::log(0.6) + 5.6;
    EXPECT_NEAR(Modulus_At(LiqSand, 1, 3.0, 0.2) * 0.2, 15.0 * Pd, 1e-9);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(LiquefiedSand, SamePointsFromUSCustomaryInput)
{
    struct Case { int L; double z, y; } cases[] = {{1, 2.0, 0.05}, {1, 3.0, 0.2}, {2, 7.0, 0.08}, {2, 9.5, 0.003}};
    for (const Case& c : cases) {
        Liq_Profile("Liq Sand", 2, 0.6, 8.0);
        const double p_si = Modulus_At(LiqSand, c.L, c.z, c.y) * c.y;
        Liq_Profile("Liq Sand", 1, 0.6, 8.0);
        const double p_us = Modulus_At(LiqSand, c.L, c.z / kIn, c.y / kIn) * c.y / kIn;
        EXPECT_NEAR(p_us / kLbIn, p_si, 1e-12 * p_si) << c.z;
    }
}

TEST_F(LiquefiedSand, DiameterFactorAndAtRest)
{
    // 0.3 m: Pd = 1; 0.31 m: 3.81 ln 0.31 + 5.6 = 1.1377.
    for (double bm : {0.3, 0.31, 0.2}) {
        Liq_Profile("Liq Sand", 2, bm, 8.0);
        const double p = Liq_P(bm, 2.0, 0.05);
        EXPECT_NEAR(Modulus_At(LiqSand, 1, 2.0, 0.05) * 0.05, p, 1e-9 * p) << bm;
    }
    EXPECT_NEAR(3.81 * std::log(0.31) + 5.6, 1.1377, 1e-4);
    Liq_Profile("Liq Sand", 2, 0.6, 8.0);
    EXPECT_EQ(Modulus_At(LiqSand, 1, 2.0, 0.0), 0.0);
    // Liquefaction counts as one cycle of loading at least.
    EXPECT_EQ(PileSolutionScalars.rd_NumberOfCycles, 1.0);
}

TEST_F(LiquefiedSand, PrintedCurvesFixedTableAndLimitedSpacing)
{
    Liq_Profile("Liq Sand", 2, 0.6, 8.0);
    Curves_At(1, {0.0, 3.0});
    int L = 1;
    Compute_PY_LiqSand(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 34u);
    const double table[17] = {0.0, 0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                              0.075, 0.09, 0.1, 0.115, 0.125, 0.14, 0.15, 0.1575};
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(pts[k].y, table[k], 1e-9);
        EXPECT_NEAR(pts[k].p, Liq_P(0.6, 0.0, table[k]), 1e-6 * (1.0 + pts[k].p));  // 7 digits in the plot
    }
    // At 3 m the curve reaches 15 kN/m (scaled) at yu; points at yu / 15.
    const Rollins r(3.0);
    const double yu = std::pow(15.0 / r.A, 1.0 / r.C) / r.B / 1000.0;
    EXPECT_NEAR(pts[17 + 15].y, yu, 1e-6 * yu);
    EXPECT_NEAR(pts[17 + 16].y, 1.05 * yu, 1e-6 * yu);
    EXPECT_NEAR(pts[17 + 1].y, yu / 15.0, 1e-6 * yu);
    const double Pd = 3.81 * std::log(0.6) + 5.6;
    EXPECT_NEAR(pts[17 + 15].p, 15.0 * Pd, 1e-5);
    const std::string text = Report_Text();
    EXPECT_NE(text.find("p-y Curve Computed Using Liquefied Sand Criteria"), std::string::npos);
    EXPECT_NE(text.find("Upper limit on P"), std::string::npos);
    EXPECT_EQ(text.find("Normalized depth below ground surface in meters*"), std::string::npos);
    const std::vector<std::string> plot = Plot_Lines();
    EXPECT_NE(plot[0].find("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot[1].find("Line 8(1): y(m),  p(kN/m),  for liquefied sand"), std::string::npos);
}

TEST_F(LiquefiedSand, DeeperLayerNotesInUSCustomary)
{
    // 9.5 m in layer 2 with 15 kN/m3: zn = 14.25 m, deeper than 6 m.
    Liq_Profile("Liq Sand", 1, 0.6, 15.0);
    Curves_At(2, {9.5 / kIn});
    int L = 2;
    Compute_PY_LiqSand(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    const double zn = 15.0 * 9.5 / 10.0;
    for (int k = 0; k < 17; ++k)
        EXPECT_NEAR(pts[k].p / kLbIn, Liq_P(0.6, zn, pts[k].y * kIn), 1e-5 * (1.0 + pts[k].p)) << k;
    const std::string text = Report_Text();
    EXPECT_NE(text.find("Normalized depth below ground surface in meters*"), std::string::npos);
    EXPECT_NE(text.find("by 10 kN/m3, as recommended by Rollins, et al. (2005)"), std::string::npos);
    EXPECT_NE(text.find("6.0 meters recommended by Rollins, et al. (2005)"), std::string::npos);
    EXPECT_NE(Plot_Lines()[1].find("): y(in), p(lb/in), for liquefied sand"), std::string::npos);
}

// ---- Hybrid model ----

namespace {

// Residual strength (kPa) from the blow count: 0 below 5, the cubic fit in
// psf from 5 to 16, its value at 16 above.
double Sr_From_N(double N)
{
    if (N < 5.0) return 0.0;
    const double n = std::min(N, 16.0);
    return (((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977) * kPsf;
}

// The hybrid curve in SI at depth zg (layer 1), y in m.
struct Hybrid_Hand {
    double bm, Pd, pu_res, y50, yu_res, Pu_dil, yu_dil;
    Rollins r;
    Hybrid_Hand(double bm_, double zg, double gamma, double Sr, double e50) : bm(bm_), r(zg)
    {
        Pd = bm < 0.3 ? bm / 0.3 * (3.81 * std::log(0.3) + 5.6) : 3.81 * std::log(bm) + 5.6;
        pu_res = Sr > 0.0 ? std::min((3.0 + gamma * zg / Sr + 0.5 * zg / bm) * Sr * bm, 9.0 * Sr * bm) : 0.0;
        y50 = 2.5 * e50 * bm;
        yu_res = 8.0 * y50;
        Pu_dil = Pd * std::min(r.p(150.0), 15.0);
        yu_dil = r.p(150.0) >= 15.0 ? std::pow(15.0 / r.A, 1.0 / r.C) / r.B / 1000.0 : 0.15;
    }
    double D(double y) const { return std::min(Pd * r.p(1000.0 * y), Pu_dil); }
    double R(double y) const { return y > yu_res ? pu_res : 0.5 * pu_res * std::cbrt(y / y50); }
    double p(double y) const { return std::min(D(y), R(y)); }
};

void Hybrid_Layer_Values(double N, double Sr_input, double e50)
{
    for (int r = 1; r <= 4; ++r) {
        SoilLayerTable.SoilN60(r) = N;
        SoilLayerTable.SoilResidualSu(r) = Sr_input;
        SoilLayerTable.SoilE50(r) = e50;
    }
}

} // namespace

TEST_F(HybridLiquefiedSand, LowerOfDilativeAndResidualCurves)
{
    Liq_Profile("HyLiqSnd", 2, 0.6, 8.0);
    Hybrid_Layer_Values(0.0, 15.0, 0.05);
    const Hybrid_Hand h(0.6, 1.0, 8.0, 15.0, 0.05);
    for (double y : {0.001, 0.01, 0.05, 0.1, 0.15, 0.3, 0.5, 0.8}) {
        const double p = h.p(y);
        EXPECT_NEAR(Modulus_At(Hybrid, 1, 1.0, y) * y, p, 1e-9 * p) << y;
    }
    EXPECT_EQ(Modulus_At(Hybrid, 1, 1.0, 0.0), 0.0);
    // The same points from US customary input (residual strength in psi).
    Liq_Profile("HyLiqSnd", 1, 0.6, 8.0);
    Hybrid_Layer_Values(0.0, 15.0 / kPsi, 0.05);
    for (double y : {0.01, 0.1, 0.5}) {
        const double p_us = Modulus_At(Hybrid, 1, 1.0 / kIn, y / kIn) * y / kIn;
        EXPECT_NEAR(p_us / kLbIn, h.p(y), 1e-12 * h.p(y)) << y;
    }
}

TEST_F(HybridLiquefiedSand, ResidualCurveUsesTheDepthBelowTheGroundSurface)
{
    // The pile head 1 m above the ground: a point 1 m below the ground gives
    // the curve of a point 1 m below the ground with the head at the ground.
    Liq_Profile("HyLiqSnd", 2, 0.6, 8.0, 1.0);
    Hybrid_Layer_Values(0.0, 15.0, 0.05);
    const Hybrid_Hand h(0.6, 1.0, 8.0, 15.0, 0.05);
    for (double y : {0.05, 0.3, 0.8}) EXPECT_NEAR(Modulus_At(Hybrid, 1, 2.0, y) * y, h.p(y), 1e-9 * h.p(y)) << y;
}

TEST_F(HybridLiquefiedSand, ResidualStrengthAndEpsilon50FromBlowCount)
{
    // N = 16: 742.485 psf = 35.5504 kPa; N = 30 the same; N = 10 with e50
    // 0.1537 exp(-2.29) = 0.01556; N = 40 raises 0.0000163 to 0.0005.
    EXPECT_NEAR(Sr_From_N(16.0) / kPsf, 742.485, 1e-3);
    struct Case { double N, e50; } cases[] = {{16.0, 0.1537 * std::exp(-0.229 * 16.0)}, {30.0, 0.0005},
                                             {10.0, 0.1537 * std::exp(-2.29)}, {40.0, 0.0005}};
    for (const Case& c : cases) {
        Liq_Profile("HyLiqSnd", 2, 0.6, 8.0);
        Hybrid_Layer_Values(c.N, 0.0, 0.0);
        const Hybrid_Hand h(0.6, 2.0, 8.0, Sr_From_N(c.N), c.e50);
        for (double y : {0.002, 0.05, 0.4}) {
            const double p = h.p(y);
            EXPECT_NEAR(Modulus_At(Hybrid, 1, 2.0, y) * y, p, 1e-9 * p) << c.N << " " << y;
        }
    }
    EXPECT_NEAR(0.1537 * std::exp(-2.29), 0.01556, 1e-5);
}

TEST_F(HybridLiquefiedSand, NoResidualStrengthGivesNoResistanceAndAPrintableCurve)
{
    // N = 4: no residual strength; the printed curve of the dilative-then-
    // residual type must not divide by the zero residual resistance.
    Liq_Profile("HyLiqSnd", 2, 0.6, 8.0);
    Hybrid_Layer_Values(4.0, 0.0, 0.05);
    EXPECT_EQ(Modulus_At(Hybrid, 1, 2.0, 0.1), 0.0);
    Curves_At(1, {2.0});
    int L = 1;
    Compute_PY_HyLiqSnd(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].y, 0.0);
    for (const Plot_Point& p : pts) {
        EXPECT_FALSE(std::isnan(p.y));
        EXPECT_EQ(p.p, 0.0);
    }
    for (int k = 1; k < 17; ++k) EXPECT_GT(pts[k].y, pts[k - 1].y) << k;
}

TEST_F(HybridLiquefiedSand, TwoCrossingsPrintedAtTheIntersections)
{
    Liq_Profile("HyLiqSnd", 2, 0.6, 8.0);
    Hybrid_Layer_Values(0.0, 15.0, 0.05);
    const Hybrid_Hand h(0.6, 1.0, 8.0, 15.0, 0.05);
    // First crossing by bisection between the rising dilative curve and the
    // parabola; second where the parabola reaches the dilative limit.
    double lo = 1e-6, hi = h.yu_dil;
    for (int it = 0; it < 200; ++it) {
        const double mid = 0.5 * (lo + hi);
        (h.Pd * h.r.p(1000.0 * mid) < 0.5 * h.pu_res * std::cbrt(mid / h.y50) ? lo : hi) = mid;
    }
    const double y1 = lo, y2 = h.y50 * std::pow(2.0 * h.Pu_dil / h.pu_res, 3);
    ASSERT_LT(y1, h.yu_dil);
    ASSERT_LT(y2, h.yu_res);
    Curves_At(1, {1.0});
    int L = 1;
    Compute_PY_HyLiqSnd(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[8].y, y1, 1e-6 * y1);
    EXPECT_NEAR(pts[15].y, y2, 1e-6 * y2);
    EXPECT_NEAR(pts[16].y, 1.5 * y2, 1e-6 * y2);
    for (const Plot_Point& p : pts) EXPECT_NEAR(p.p, h.p(p.y), 1e-6 * (1.0 + p.p)) << p.k;
    const std::string text = Report_Text();
    EXPECT_NE(text.find("=            2"), std::string::npos);
    EXPECT_NE(text.find("cross twice and the hybrid p-y curve is defined by the lower portions of the "),
              std::string::npos);
    const std::vector<std::string> plot = Plot_Lines();
    EXPECT_NE(plot[0].find("Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot[1].find("): y(m), p(kN/m), hybrid model for liquefied sand"), std::string::npos);
}

TEST_F(HybridLiquefiedSand, DiameterFactorIsContinuous)
{
    // Below 0.3 m the factor is (b / 0.3) 1.0128636, meeting 3.81 ln b + 5.6.
    EXPECT_NEAR(3.81 * std::log(0.3) + 5.6, 1.0128636155181834, 1e-12);
    for (double bm : {0.2, 0.3}) {
        Liq_Profile("HyLiqSnd", 2, bm, 8.0);
        Hybrid_Layer_Values(0.0, 15.0, 0.05);
        const Hybrid_Hand h(bm, 1.0, 8.0, 15.0, 0.05);
        EXPECT_NEAR(Modulus_At(Hybrid, 1, 1.0, 0.02) * 0.02, h.p(0.02), 1e-9 * h.p(0.02)) << bm;
    }
}

TEST_F(HybridLiquefiedSand, CrossingOfNoNamedTypeStillPrintsTheLowerCurve)
{
    // Small e50 and residual strength: the residual curve ends before the
    // dilative one, the dilative limit is above the residual limit and the
    // dilative curve meets the parabola before its own limit. No curve type
    // is named for this combination: the curve is printed up to the larger
    // ultimate deflection, without intersection lines or note.
    Liq_Profile("HyLiqSnd", 2, 0.6, 8.0);
    Hybrid_Layer_Values(0.0, 2.0, 0.005);
    const Hybrid_Hand h(0.6, 1.0, 8.0, 2.0, 0.005);
    ASSERT_LE(h.yu_res, h.yu_dil);
    ASSERT_GT(h.Pu_dil, h.pu_res);
    Curves_At(1, {1.0});
    int L = 1;
    Compute_PY_HyLiqSnd(L);
    const std::vector<Plot_Point> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].y, 0.0);
    for (int k = 1; k < 17; ++k) EXPECT_GT(pts[k].y, pts[k - 1].y) << k;
    EXPECT_NEAR(pts[15].y, h.yu_dil, 1e-6 * h.yu_dil);
    for (const Plot_Point& p : pts) EXPECT_NEAR(p.p, h.p(p.y), 1e-6 * (1.0 + p.p)) << p.k;
    EXPECT_NEAR(pts[16].p, h.pu_res, 1e-6 * h.pu_res);
    const std::string text = Report_Text();
    EXPECT_EQ(text.find("Number of intersection points"), std::string::npos);
    EXPECT_EQ(text.find("NOTE:"), std::string::npos);
}
