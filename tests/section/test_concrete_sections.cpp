// Moment-curvature curves of reinforced concrete sections on the fibre model:
// the nominal moment capacity against a hand calculation with the Whitney
// stress block, the capacities and their report, the first curvature step,
// and the tables of a section with the elasto-plastic option.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Section_Test_Support.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

constexpr double kPi = 3.141592653589793;

class ConcreteSection : public Section_Test {
protected:
    // A rectangular pile b wide and h deep (in) with bars at the given
    // levels (in from the centre), f'c and fy in psi.
    PileSectionRecord& Rectangle(double b, double h, double fc, double fy)
    {
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = 0;
        r.rd_SectionLength = 360.0;
        r.rd_SectionDepth = h;
        r.rd_SectionWidth = b;
        r.rd_SectionDiameter = b;
        r.rd_ConcreteFc = fc;
        r.rd_RebarFy = fy;
        r.rd_RebarE = 29.0e6;
        r.rd_MaxAggregateSize = 0.75;
        r.b_DefaultConcreteFt = kTrue;
        return r;
    }
    void Bar(PileSectionRecord& r, double x, double y, double area)
    {
        const int i = ++r.i_NumBars;
        r.BarCrossArea(i) = area;
        r.BarDiameter(i) = std::sqrt(4.0 * area / kPi);
        r.BarX(i) = x;
        r.BarY(i) = y;
    }
};

} // namespace

// An 18 in by 24 in pile, f'c 4 ksi, three 1 in^2 bars of 60 ksi 2.5 in
// above the tension face, no thrust: Whitney block a = As fy / (0.85 f'c b),
// Mn = As fy (d - a/2) = 3605 in-kip; the fibre model agrees within 2 %.
TEST_F(ConcreteSection, RectangularNominalMomentAgreesWithTheWhitneyBlock)
{
    PileSectionRecord& r = Rectangle(18.0, 24.0, 4000.0, 60000.0);
    for (double x : {-6.0, 0.0, 6.0}) Bar(r, x, -9.5, 1.0);
    Set_Thrusts({0.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const double As = 3.0, fy = 60.0, fc = 4.0, b = 18.0, d = 21.5;
    const double a = As * fy / (0.85 * fc * b);
    const double Mn = As * fy * (d - a / 2.0);
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    EXPECT_NEAR(mc.MCNominalMoment(1), Mn, 0.02 * Mn);
    EXPECT_DOUBLE_EQ(mc.MCNominalMomentStrain(1), 0.003);
    EXPECT_NEAR(SectionMomentCapacity(1, 1), 1000.0 * mc.MCNominalMoment(1), 1e-6);

    // Capacities: 0.85 f'c (Ag - As) + fy As and -fy As, stored in lb.
    EXPECT_NEAR(PileSectionRecords(1).rd_AxialCompCapacity, 1000.0 * (0.85 * fc * (b * 24.0 - As) + fy * As), 1e-3);
    EXPECT_NEAR(PileSectionRecords(1).rd_AxialTensCapacity, -1000.0 * fy * As, 1e-3);
    // First step of a section narrower than 36 in, then points until the
    // compression strain passes 0.0038.
    EXPECT_DOUBLE_EQ(mc.MCCurvature(1, 1), 1.25e-6);
    const int n = mc.MCNumPoints(1);
    EXPECT_GE(mc.MCTopStrain(n, 1), 0.0038);
    EXPECT_LT(mc.MCTopStrain(n - 1, 1), 0.0038);

    const std::string report = Report_Text();
    EXPECT_NE(report.find("Dimensions and Properties of Rectangular Concrete Pile:"), std::string::npos);
    EXPECT_NE(report.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As"), std::string::npos);
    EXPECT_NE(report.find("Moment values interpolated at maximum compressive strain = 0.003"), std::string::npos);
    EXPECT_NE(report.find("Concrete Properties:"), std::string::npos);
}

// With compression the Whitney block of a doubly reinforced section:
// symmetric bars, P = 200 kips; the neutral axis balances P, and Mn about the
// centre follows from the block and the two bar layers (strain compatibility
// at 0.003, found by bisection here).
TEST_F(ConcreteSection, DoublyReinforcedSectionUnderThrustAgreesWithTheWhitneyBlock)
{
    const double b = 16.0, h = 20.0, fc = 5.0, fy = 60.0, Es = 29000.0, cover = 2.5, Abar = 0.79;
    PileSectionRecord& r = Rectangle(b, h, fc * 1000.0, fy * 1000.0);
    for (double x : {-5.0, 0.0, 5.0}) {
        Bar(r, x, -(h / 2.0 - cover), Abar);
        Bar(r, x, h / 2.0 - cover, Abar);
    }
    const double P = 200.0;
    Set_Thrusts({P});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);

    const double beta1 = 0.80, As = 3.0 * Abar, d = h - cover, dp = cover;
    auto steel = [&](double strain) { return std::fmax(-fy, std::fmin(fy, Es * strain)); };
    auto force = [&](double c) {
        const double a = std::fmin(beta1 * c, h);
        const double fs_top = steel(0.003 * (c - dp) / c), fs_bot = steel(0.003 * (c - d) / c);
        return 0.85 * fc * a * b + As * (fs_top - (fs_top > 0 ? 0.85 * fc : 0.0)) + As * fs_bot;
    };
    double lo = 0.5, hi = h;
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (lo + hi);
        (force(mid) > P ? hi : lo) = mid;
    }
    const double c = 0.5 * (lo + hi), a = beta1 * c;
    const double fs_top = steel(0.003 * (c - dp) / c), fs_bot = steel(0.003 * (c - d) / c);
    const double Mn = 0.85 * fc * a * b * (h / 2.0 - a / 2.0) + As * (fs_top - 0.85 * fc) * (h / 2.0 - dp)
                      - As * fs_bot * (d - h / 2.0);
    EXPECT_NEAR(MomentCurvatureResults.MCNominalMoment(1), Mn, 0.02 * Mn);
}

// The elasto-plastic option of a section type 0 or 1: four points with the
// hinge at point 3 in the section tables, while the capacity stays that of
// the computed curve; the plot records carry the computed curve and the four
// points after it.
TEST_F(ConcreteSection, ElastoPlasticCurveReplacesTheTable)
{
    PileSectionRecord& r = Rectangle(18.0, 24.0, 4000.0, 60000.0);
    for (double x : {-6.0, 0.0, 6.0}) {
        Bar(r, x, -9.5, 1.0);
        Bar(r, x, 9.5, 1.0);
    }
    r.b_ElastoPlastic = kTrue;
    Set_Thrusts({0.0, 100.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, k), 4);
        EXPECT_EQ(SectionMEITables.SectionHingeFlag(1, k), 1);
        EXPECT_EQ(SectionMEITables.SectionHingePoint(1, k), 3);
        EXPECT_DOUBLE_EQ(SectionMomentCapacity(1, k), 1000.0 * mc.MCNominalMoment(k));
        // Elastic to the first yield, then a flat plastic moment.
        EXPECT_DOUBLE_EQ(SectionMEITables.SectionCurvature(1, k, 1), 0.0);
        EXPECT_DOUBLE_EQ(SectionMEITables.SectionMoment(1, k, 3), SectionMEITables.SectionMoment(1, k, 4));
        EXPECT_LT(SectionMEITables.SectionCurvature(1, k, 2), SectionMEITables.SectionCurvature(1, k, 3));
        EXPECT_LE(SectionMEITables.SectionCurvature(1, k, 3), SectionMEITables.SectionCurvature(1, k, 4));
        const double Mp = SectionMEITables.SectionMoment(1, k, 3);
        EXPECT_GT(Mp, SectionMEITables.SectionMoment(1, k, 2));
        EXPECT_LT(Mp, 1.1 * mc.MCNominalMoment(k));
    }
    EXPECT_EQ(ElastoPlasticCurves.b_ElastoPlasticUsed, kTrue);
    const std::string plot = Plot_Text();
    EXPECT_EQ(Count(plot, "Line 4ace"), 2);
    EXPECT_EQ(Count(plot, "Line 5ace"), 8);
    EXPECT_EQ(Count(plot, "Line 5acd"), mc.MCNumPoints(1) + mc.MCNumPoints(2));
    EXPECT_NE(Report_Text().find("Equivalent Elastoplastic (CALTRANS) Moment Curvature "), std::string::npos);
}

// A 48 in drilled shaft starts at half the curvature step of a narrow one.
TEST_F(ConcreteSection, WideShaftStartsAtASmallerCurvature)
{
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 1;
    r.rd_SectionLength = 360.0;
    r.rd_SectionDiameter = 48.0;
    r.rd_ConcreteFc = 4000.0;
    r.rd_RebarFy = 60000.0;
    r.rd_RebarE = 29.0e6;
    r.b_DefaultConcreteFt = kTrue;
    Bars_On_Circle(r, 12, 20.0, 1.0, 1.128);
    r.i_NumBars = 12;
    Set_Thrusts({0.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(MomentCurvatureResults.MCCurvature(1, 1), 6.25e-7);
    EXPECT_NEAR(PileSectionRecords(1).rd_AxialCompCapacity,
                1000.0 * (0.85 * 4.0 * (kPi / 4.0 * 48.0 * 48.0 - 12.0) + 60.0 * 12.0), 1e-3);
}

// A 24 in round prestressed pile with 12 PCI 270 strands on a circle: the
// strand report, the capacities of the prestress computation stored in the
// record, and a nominal moment near the PCI estimate 0.32 D As fpu.
TEST_F(ConcreteSection, PrestressedRoundPileNearThePCIEstimate)
{
    Round_Prestressed_Pile();
    Set_Thrusts({0.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(CurrentSection.i_SteelType, 5);
    EXPECT_DOUBLE_EQ(CurrentSection.rd_BarE, 28000.0);
    EXPECT_DOUBLE_EQ(CurrentSection.rd_BarFy, 270.0);
    EXPECT_GT(PileSectionRecords(1).rd_AxialCompCapacity, 0.0);
    EXPECT_NEAR(PileSectionRecords(1).rd_AxialCompCapacity, 1000.0 * SectionForceTotals.AxialCompCapacity, 1e-6);
    const double estimate = 0.32 * 24.0 * 12 * 0.153 * 270.0;
    EXPECT_GT(MomentCurvatureResults.MCNominalMoment(1), 0.7 * estimate);
    EXPECT_LT(MomentCurvatureResults.MCNominalMoment(1), 1.3 * estimate);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("Dimensions and Properties of Circular Prestressed Pile:"), std::string::npos);
    EXPECT_NE(report.find("Strand Type                                            =    PCI 270"), std::string::npos);
    EXPECT_NE(report.find("Prestressing Strand Geometry:"), std::string::npos);
    EXPECT_NE(report.find("Modulus of Rupture of Prestressed Concrete"), std::string::npos);
}

// The tension-controlled mark of a drilled shaft: the smallest bar strain of
// a point is the strain at the level of the lowest bar (the bottom-fibre
// strain plus the curvature times the bar's height above the bottom), and
// "T" marks the points where it passes -0.005 while the top strain is at
// least 0.003.
TEST_F(ConcreteSection, TensionMarkFollowsTheStrainOfTheLowestBar)
{
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 1;
    r.rd_SectionLength = 360.0;
    r.rd_SectionDiameter = 30.0;
    r.rd_ConcreteFc = 4000.0;
    r.rd_RebarFy = 60000.0;
    r.rd_RebarE = 29.0e6;
    r.b_DefaultConcreteFt = kTrue;
    const double rb = 11.5;
    Bars_On_Circle(r, 8, rb, 0.6, 0.875, kPi / 2.0);
    r.i_NumBars = 8;
    Set_Thrusts({0.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    int marked = 0;
    for (int j = 1; j <= mc.MCNumPoints(1); ++j) {
        const double phi = mc.MCCurvature(j, 1);
        EXPECT_NEAR(mc.MCMinBarStrain(j, 1), mc.MCBotStrain(j, 1) + phi * (15.0 - rb), 1e-9) << j;
        const bool t = mc.MCMinBarStrain(j, 1) < -0.005 && mc.MCTopStrain(j, 1) >= 0.003;
        EXPECT_EQ(mc.MCTensionMark(j, 1) == "T", t) << j;
        marked += t;
    }
    EXPECT_GT(marked, 0);
}

// A section whose bars never yield before the concrete crushes (bars of
// 400 ksi) has no first-yield point: its elasto-plastic curve is built from
// the point two before its end and stays finite and ascending in curvature.
TEST_F(ConcreteSection, ElastoPlasticCurveWithoutYieldStaysFinite)
{
    PileSectionRecord& r = Rectangle(18.0, 24.0, 4000.0, 400000.0);
    for (double x : {-6.0, 0.0, 6.0}) {
        Bar(r, x, -9.5, 1.0);
        Bar(r, x, 9.5, 1.0);
    }
    r.b_ElastoPlastic = kTrue;
    Set_Thrusts({0.0});
    Run_EI_Only();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    ASSERT_EQ(MomentCurvatureResults.MCFirstYieldPoint(1), 0);
    ASSERT_EQ(SectionMEITables.SectionCurvePoints(1, 1), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(std::isfinite(SectionMEITables.SectionMoment(1, 1, i))) << i;
        EXPECT_TRUE(std::isfinite(SectionMEITables.SectionEI(1, 1, i))) << i;
        if (i > 1) {
            EXPECT_GT(SectionMEITables.SectionCurvature(1, 1, i), SectionMEITables.SectionCurvature(1, 1, i - 1)) << i;
        }
    }
}
