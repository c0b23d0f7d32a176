// First yield of reinforced concrete sections against an independent
// strain-compatibility model: the yield mark, the largest steel stress and the
// CALTRANS first-yield moment come from the bars, not from the strain of the
// concrete beyond them. The independent model integrates the concrete law
// over thin strips of the exact circle, holds every bar as a point at its
// centre (displacing its own area of concrete), and balances the thrust by
// bisection.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Section_Test_Support.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

constexpr double kPi = 3.141592653589793;

// A drilled shaft in kips, inches and ksi, with bars on a circle.
struct Shaft {
    double D = 36.0, fc = 4.0, fy = 60.0, Es = 29000.0;
    double cover = 3.0, d_bar = 1.128, A_bar = 1.0;
    int bars = 12;
    double P = 0.0;   // thrust (kips)
    // Bar centres on the circle of the layout: radius (D - d)/2 - cover,
    // the first bar on the +x axis, counter-clockwise.
    double Bar_Radius() const { return (D - d_bar) / 2.0 - cover; }
};

// Concrete law of the section concrete in compression (ksi): the parabola to
// e0, then the straight line down to 0.85 f'c at 0.0038, and the token stress
// of crushed concrete. Cracked tension concrete carries nothing.
double Concrete(const Shaft& s, double e)
{
    if (e <= 0.0) return 0.0;
    const double Ec = 57.0 * std::sqrt(1000.0 * s.fc);
    const double e0 = 1.7 * s.fc / Ec;
    if (e > 0.0038) return 0.001;
    const double r = e / e0;
    if (r < 1.0) return s.fc * (2.0 * r - r * r);
    return s.fc - 0.15 * s.fc * (e - e0) / (0.0038 - e0);
}

double Steel(const Shaft& s, double e) { return std::fmax(-s.fy, std::fmin(s.fy, s.Es * e)); }

// Area of the circle of radius R below level y (y from the centre).
double Circle_Area_Below(double R, double y)
{
    if (y <= -R) return 0.0;
    if (y >= R) return kPi * R * R;
    return R * R * std::acos(-y / R) + y * std::sqrt(R * R - y * y);
}

struct State {
    double c;        // neutral-axis depth from the compression face
    double moment;   // about the centre (kip-in)
};

// Axial force and moment at curvature phi and neutral-axis depth c.
void Forces(const Shaft& s, double phi, double c, double& N, double& M)
{
    const double R = s.D / 2.0;
    const int strips = 1200;
    const double h = s.D / strips;
    N = 0.0;
    M = 0.0;
    for (int i = 0; i < strips; ++i) {
        const double top = R - i * h, bot = top - h, y = 0.5 * (top + bot);
        const double A = Circle_Area_Below(R, top) - Circle_Area_Below(R, bot);
        const double f = Concrete(s, phi * (c - (R - y))) * A;
        N += f;
        M += f * y;
    }
    const double Rb = s.Bar_Radius();
    for (int k = 0; k < s.bars; ++k) {
        const double y = Rb * std::sin(2.0 * kPi * k / s.bars);
        const double e = phi * (c - (R - y));
        const double f = (Steel(s, e) - Concrete(s, e)) * s.A_bar;
        N += f;
        M += f * y;
    }
}

State Balance(const Shaft& s, double phi)
{
    double lo = 0.0, hi = s.D, N = 0.0, M = 0.0;
    for (int i = 0; i < 40; ++i) {
        const double mid = 0.5 * (lo + hi);
        Forces(s, phi, mid, N, M);
        (N > s.P ? hi : lo) = mid;
    }
    State st{0.5 * (lo + hi), 0.0};
    Forces(s, phi, st.c, N, st.moment);
    return st;
}

// Curvature at which the strain at level y reaches the yield strain, in
// tension or in compression (1e-3 when it does not below that curvature).
double Yield_Curvature_At_Level(const Shaft& s, double y)
{
    const double R = s.D / 2.0, ey = s.fy / s.Es;
    double lo = 1e-7, hi = 1e-3;
    for (int i = 0; i < 30; ++i) {
        const double phi = std::sqrt(lo * hi);
        const double e = phi * (Balance(s, phi).c - (R - y));
        (std::fabs(e) > ey ? hi : lo) = phi;
    }
    return std::sqrt(lo * hi);
}

// Curvature of the first yield of a bar taken at the level y below the centre
// (the tension side) or y above it (the compression side), whichever comes
// first.
double First_Yield_Curvature(const Shaft& s, double y)
{
    return std::fmin(Yield_Curvature_At_Level(s, -y), Yield_Curvature_At_Level(s, y));
}

class FirstYield : public Section_Test {
protected:
    PileSectionRecord& Drilled_Shaft(const Shaft& s)
    {
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = 1;
        r.rd_SectionLength = 360.0;
        r.rd_SectionDiameter = s.D;
        r.rd_ConcreteFc = 1000.0 * s.fc;
        r.rd_RebarFy = 1000.0 * s.fy;
        r.rd_RebarE = 1000.0 * s.Es;
        r.rd_MaxAggregateSize = 0.75;
        r.b_DefaultConcreteFt = kTrue;
        r.b_RebarCircle = kTrue;
        r.rd_RebarCover = s.cover;
        r.rd_BarDiameter = s.d_bar;
        r.rd_BarArea = s.A_bar;
        r.i_BarsPerBundle = 1;
        r.i_NumBundles = s.bars;
        r.i_NumBars = s.bars;
        for (int i = 1; i <= s.bars; ++i) {
            r.BarDiameter(i) = s.d_bar;
            r.BarCrossArea(i) = s.A_bar;
        }
        return r;
    }
};

// The extreme bars lie at the bar radius below and above the centre; the
// stress law of a bar acts over the slices its area occupies, the outermost
// of which has its mid-depth at most half a slice beyond the bar's edge. So
// the section first yields (in tension, or under a large thrust in
// compression) between the curvature at which an extreme bar's centre reaches
// fy/Es and the one at which that outermost slice level reaches it; the point
// marked first-yield is the first computed point at or beyond that window, and
// the first-yield moment is the independent moment at its curvature.
TEST_F(FirstYield, ShaftYieldsWhenItsExtremeBarDoes)
{
    // D, f'c, fy, Es, cover, bar diameter and area, bars, thrust.
    const Shaft cases[] = {
        {36.0, 4.0, 60.0, 29000.0, 3.0, 1.128, 1.0, 12, 0.0},     // 12 #9, no thrust
        {36.0, 4.0, 60.0, 29000.0, 3.0, 1.128, 1.0, 12, 400.0},   // the same under 400 kips
        {30.0, 5.0, 60.0, 29000.0, 2.5, 1.0, 0.79, 8, 0.0},       // 8 #8 on a smaller shaft
        {48.0, 4.0, 75.0, 29000.0, 4.0, 1.41, 1.56, 16, 0.0},     // 16 #11 of grade 75
        {36.0, 4.0, 60.0, 29000.0, 3.0, 1.128, 1.0, 12, 1500.0},  // compression bars yield first
        {36.0, 4.0, 60.0, 29000.0, 3.0, 1.128, 1.0, 12, 2500.0},
    };
    for (const Shaft& s : cases) {
        SCOPED_TRACE("D = " + std::to_string(s.D) + ", P = " + std::to_string(s.P));
        Clear_Blocks();
        Use_Units(1);
        PileSectionRecord& r = Drilled_Shaft(s);
        r.b_ElastoPlastic = kTrue;
        Set_Thrusts({s.P});
        Run_EI_Only();
        ASSERT_EQ(RunState.i_Error_Code, 0);
        const MomentCurvatureResults_Block& mc = MomentCurvatureResults;

        const double h = s.D / 100.0;
        const double y_centre = -s.Bar_Radius();
        const double y_deepest = y_centre - s.d_bar / 2.0 - h / 2.0;
        // The strain at the outer level reaches the yield strain first.
        const double phi_lo = First_Yield_Curvature(s, y_deepest);
        const double phi_hi = First_Yield_Curvature(s, y_centre);
        const int jy = mc.MCFirstYieldPoint(1);
        ASSERT_GT(jy, 1);
        EXPECT_GE(mc.MCCurvature(jy, 1), phi_lo);
        EXPECT_LT(mc.MCCurvature(jy - 1, 1), phi_hi);
        EXPECT_EQ(mc.MCYieldMark(jy - 1, 1), "");
        EXPECT_EQ(mc.MCYieldMark(jy, 1), "Y");

        // Before the first yield the largest steel stress is a bar's elastic
        // stress: in magnitude at least that of the most strained bar centre,
        // and at most that of the outermost slice level of the extreme bars.
        const double R = s.D / 2.0;
        for (int j = 1; j < jy; ++j) {
            if (mc.MCCrackMark(j, 1) != "C") continue;   // the model holds cracked concrete only
            const double phi = mc.MCCurvature(j, 1);
            const double c = Balance(s, phi).c;
            auto stress_at = [&](double y) { return s.Es * phi * (c - (R - y)); };
            const double centre = std::fmax(std::fabs(stress_at(y_centre)), std::fabs(stress_at(-y_centre)));
            const double outer = std::fmax(std::fabs(stress_at(y_deepest)), std::fabs(stress_at(-y_deepest)));
            const double engine = std::fabs(mc.MCMaxSteelStress(j, 1));
            EXPECT_GE(engine, 0.99 * centre) << j;
            EXPECT_LE(engine, 1.01 * outer) << j;
            EXPECT_LT(engine, s.fy) << j;
        }

        // CALTRANS first-yield point: the moment at the first-yield curvature.
        const double phi_y = mc.MCCurvature(jy, 1);
        const double My = Balance(s, phi_y).moment;
        EXPECT_DOUBLE_EQ(mc.MCEPCurvature(2, 1), phi_y);
        EXPECT_NEAR(mc.MCEPMoment(2, 1), My, 0.01 * My);
    }
}

// The strands of a prestressed pile: the largest strand stress of every point
// is bounded by the PCI 270 law at the outermost levels that strand area
// occupies (strand centre, half a strand and half a slice beyond), not taken
// from the strain of the concrete at the faces of the pile.
TEST_F(FirstYield, PrestressedPileTakesItsSteelStressFromTheStrands)
{
    const double D = 24.0, a = 8.75, d = 0.5;   // as the pile below holds them
    Round_Prestressed_Pile();
    Set_Thrusts({0.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    auto pci270 = [](double e) {
        if (e < -0.0086) return -(270.0 - 0.04 / (std::fabs(e) - 0.007));
        if (e <= 0.0086) return 28500.0 * e;
        return 270.0 - 0.04 / (e - 0.007);
    };
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const double pre = CurrentSection.PrestressingStrainInSteel, R = D / 2.0, outer = a + d / 2.0 + D / 200.0;
    ASSERT_GT(mc.MCNumPoints(1), 10);
    for (int j = 1; j <= mc.MCNumPoints(1); ++j) {
        const double phi = mc.MCCurvature(j, 1), c = mc.MCNADepth(j, 1);
        const double bound = std::fmax(std::fabs(pci270(phi * (c - (R - outer)) + pre)),
                                       std::fabs(pci270(phi * (c - (R + outer)) + pre)));
        EXPECT_LE(std::fabs(mc.MCMaxSteelStress(j, 1)), bound * (1.0 + 1e-6)) << j;
    }
    // The state of the last point: no strand stress in a slice without strands.
    for (int i = 1; i <= 100; ++i) {
        if (SliceAreas.BarArea(i) == 0.0) {
            EXPECT_EQ(SliceStresses.BarStress(i), 0.0) << i;
        }
    }
}

} // namespace
