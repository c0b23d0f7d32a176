// Axial capacities and cracking load, confined-concrete parameters, the bar
// diameter lookup, the trimmed report line and the curve interpolation of
// the section analysis, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Section_Test_Support.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

constexpr double kPi = 3.141592653589793;

} // namespace

using SectionCapacities = Section_Test;

// A 24 in square pile of f'c 4 ksi without bars: 0.85 f'c Ag = 1958.4 kips,
// cracking load Ag Ec ecr = -239.56 kips, no tensile capacity.
TEST_F(SectionCapacities, PlainSquarePileCapacitiesAndCrackingLoad)
{
    CurrentSection.i_SectionUnits = 1;
    CurrentSection.i_SectionKind = 1;
    CurrentSection.i_SteelType = 2;
    CurrentSection.rd_SectionD = CurrentSection.rd_SectionB = 24.0;
    CurrentSection.rd_Fc = 4.0;
    CurrentSection.c_Sect_Unit_Force = "kips";
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    EXPECT_NEAR(SectionForceTotals.AxialCompCapacity, 1958.4, 1e-9);
    EXPECT_NEAR(SectionForceTotals.TensileCrackingLoad, -239.56, 0.01);
    EXPECT_DOUBLE_EQ(SectionForceTotals.AxialTensCapacity, 0.0);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     1958.400 kips"),
              std::string::npos);
    EXPECT_NE(report.find("Tensile Load for Cracking of Concrete"), std::string::npos);
}

// A steel pipe of 20 in^2 at 36 ksi: 720 kips both ways, no cracking line,
// and no concrete strains that are not numbers (there is no concrete).
TEST_F(SectionCapacities, SteelPipeCapacitiesWithoutConcrete)
{
    CurrentSection.i_SectionUnits = 1;
    CurrentSection.i_SectionKind = 9;
    CurrentSection.i_SteelType = 1;
    CurrentSection.rd_InsertArea = 20.0;
    CurrentSection.rd_CasingFy = 36.0;
    CurrentSection.rd_SectionD = 24.0;
    CurrentSection.rd_CasingWall = 0.3;
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    EXPECT_DOUBLE_EQ(SectionForceTotals.AxialCompCapacity, 720.0);
    EXPECT_DOUBLE_EQ(SectionForceTotals.AxialTensCapacity, -720.0);
    EXPECT_TRUE(std::isfinite(CurrentSection.rd_Eps0));
    EXPECT_TRUE(std::isfinite(CurrentSection.rd_EpsCrack));
    EXPECT_EQ(Report_Text().find("Tensile Load for Cracking"), std::string::npos);
}

// A confined drilled shaft whose spacing equals n dt: s2 = 0, so
// ke = 1 / (1 - As / (pi/4 ds^2)) for hoops and spiral alike; the Mander strength and strains
// follow from f'l = 0.5 fyh rho ke; esu = 0.09 without strain hardening.
TEST_F(SectionCapacities, ConfinedShaftFollowsTheManderRelations)
{
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 1;
    r.rd_SectionDiameter = 36.0;
    r.rd_ConcreteFc = 4000.0;
    r.rd_RebarCover = 3.0;
    r.rd_TransverseBarDiameter = 0.5;
    r.rd_TransverseBarArea = 0.2;
    r.rd_TransverseBarFy = 60000.0;
    r.i_NumTransverseBars = 2;
    r.rd_TransverseBarSpacing = 1.0;   // = n dt
    r.i_TransverseType = 2;
    RunState.i_Current_Section = 1;
    CurrentSection.i_SectionUnits = 1;
    CurrentSection.NumBars = 10;
    for (int i = 1; i <= 10; ++i) CurrentSection.Abar(i) = 1.0;
    Write_Confined_Concrete_Params();

    const double ds = 0.5 - 6.0 + 36.0, As = 10.0;
    const double ke = 1.0 / (1.0 - As / (kPi / 4.0 * ds * ds));
    const double rho = 4.0 * 0.2 * 2.0 / (ds * 1.0);
    const double fl = 0.5 * 60.0 * rho * ke, x = fl / 4.0;
    const double fcc = 4.0 * (2.254 * std::sqrt(1.0 + 7.94 * x) - 2.0 * x - 1.254);
    EXPECT_NEAR(ManderParams.rd_Fcc, fcc, 1e-9);
    EXPECT_NEAR(ManderParams.rd_EpsCU, 0.004 + 1.4 * rho * 60.0 * 0.09 / fcc, 1e-12);
    EXPECT_NEAR(ManderParams.rd_EpsCC, 0.002 * (1.0 + 5.0 * (fcc / 4.0 - 1.0)), 1e-12);
    const double Ec = 57.0 * std::sqrt(4000.0);
    EXPECT_NEAR(ManderParams.rd_ManderR, Ec / (Ec - fcc / ManderParams.rd_EpsCC), 1e-9);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("rho_s"), std::string::npos);
    EXPECT_NE(report.find(" psi"), std::string::npos);
}

// Transverse code 1 is hoops and any other code a spiral: the report names
// the type, and the confinement effectiveness is Mander's form for that type,
// with s' = s - dt the clear spacing, ds the diameter of the core to the
// centre line of the transverse bar and rho_cc = As / (pi/4 ds^2):
//   circular hoops  ke = (1 - s'/(2 ds))^2 / (1 - rho_cc)
//   spiral          ke = (1 - s'/(2 ds))   / (1 - rho_cc)
// A 36 in shaft, 3 in cover, twelve 1 in^2 bars, #4 transverse bars at 4 in.
TEST_F(SectionCapacities, TransverseCodeLabelAndManderFormAgree)
{
    struct Case { int code; const char* label; bool hoops; };
    const Case cases[] = {{1, "Type: Hoop", true}, {2, "Type: Spiral", false}, {3, "Type: Spiral", false}};
    const double D = 36.0, cover = 3.0, dt = 0.5, At = 0.2, s = 4.0, fyh = 60.0, fc = 4.0, As = 12.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Clear_Blocks();
        Use_Units(1);
        Report_Text();   // empties the report of the case before
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(report_));
        AnalysisOptions.PrintSummaryOnly = kTrue;
        Set_Thrusts({0.0});
        PileSectionRecord& r = PileSectionRecords(1);
        r.i_SectionType = 1;
        r.rd_SectionLength = 360.0;
        r.rd_SectionDiameter = D;
        r.rd_ConcreteFc = 1000.0 * fc;
        r.rd_RebarFy = 60000.0;
        r.rd_RebarE = 29.0e6;
        r.rd_RebarCover = cover;
        r.b_DefaultConcreteFt = kTrue;
        r.i_NumBars = 12;
        Bars_On_Circle(r, 12, 14.436, 1.0, 1.128);
        r.b_Confined = kTrue;
        r.i_TransverseType = c.code;
        r.i_NumTransverseBars = 1;
        r.rd_TransverseBarDiameter = dt;
        r.rd_TransverseBarArea = At;
        r.rd_TransverseBarFy = 1000.0 * fyh;
        r.rd_TransverseBarSpacing = s;
        Run_EI_Only();
        ASSERT_EQ(RunState.i_Error_Code, 0);

        const double ds = D - 2.0 * cover + dt, sp = s - dt, rho_cc = As / (kPi / 4.0 * ds * ds);
        const double k = 1.0 - sp / (2.0 * ds);
        const double ke = (c.hoops ? k * k : k) / (1.0 - rho_cc);
        const double rho = 4.0 * At / (ds * s), x = 0.5 * fyh * rho * ke / fc;
        EXPECT_NEAR(ManderParams.rd_Fcc, fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 2.0 * x - 1.254), 1e-12);

        const std::string report = Report_Text();
        EXPECT_NE(report.find(std::string("Confined Section\n") + c.label + "\n"), std::string::npos) << report;
        const size_t at = report.find("\nke ");
        ASSERT_NE(at, std::string::npos);
        const size_t eq = report.find("= ", at);
        EXPECT_NEAR(std::stod(report.substr(eq + 2, 12)), ke, 1e-6);
    }
}

// A confined rectangular section with zero leg counts or spacing gets no
// confinement instead of a division by zero.
TEST_F(SectionCapacities, ConfinementWithoutLegsOrSpacingIsNone)
{
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 0;
    r.rd_SectionWidth = r.rd_SectionDepth = 24.0;
    r.rd_ConcreteFc = 5000.0;
    r.rd_TransverseBarFy = 60000.0;
    RunState.i_Current_Section = 1;
    CurrentSection.i_SectionUnits = 1;
    Write_Confined_Concrete_Params();
    EXPECT_NEAR(ManderParams.rd_Fcc, 5.0, 1e-12);
    EXPECT_DOUBLE_EQ(ManderParams.rd_EpsCU, 0.004);
    EXPECT_TRUE(std::isfinite(ManderParams.rd_ManderR));
}

TEST(BarDiameter, TableAndRoundBars)
{
    struct Case { double area, diameter; };
    const Case cases[] = {
        {0.31, 0.625}, {1.0, 1.128}, {4.0, 2.257},
        {0.31000062000124, 0.6299212598425197},   // 200 mm^2: 16 mm, nearer than the 0.31 in^2 bar
        {0.5, std::sqrt(2.0 / kPi)}, {-1.0, 0.0},
    };
    for (const Case& c : cases) {
        double a = c.area, d = -5.0;
        fn_Bar_Diameter_From_Area(a, d);
        EXPECT_NEAR(d, c.diameter, 1e-12) << c.area;
    }
}

using TrimmedLine = Section_Test;

TEST_F(TrimmedLine, WritesABlankAndTheTextWithoutTrailingBlanks)
{
    FText<8> psi("psi");
    Write_Trimmed_Text_Line(psi);
    EXPECT_EQ(Report_Text(), " psi\n");
}

// Interpolation on a curve column: a two-point curve gives its second value
// everywhere; inside the last interval the last value; elsewhere linear, and
// extrapolated below the first point.
TEST(CurveInterpolation, IntervalsAndTheirEnds)
{
    static MCColumnTable X, Y;
    for (int j = 1; j <= 5; ++j) { X(j, 3) = 10.0 * j; Y(j, 3) = 100.0 * j * j; }
    int k = 3, n = 5;
    auto at = [&](double x) { double r = 0.0; fn_EI_at_Moment(k, x, r, X, Y, n); return r; };
    EXPECT_DOUBLE_EQ(at(15.0), 250.0);
    EXPECT_DOUBLE_EQ(at(25.0), 650.0);
    EXPECT_DOUBLE_EQ(at(5.0), -50.0);      // extrapolated from the first interval
    EXPECT_DOUBLE_EQ(at(45.0), 2500.0);    // last interval: last value
    EXPECT_DOUBLE_EQ(at(99.0), 2500.0);
    n = 2;
    EXPECT_DOUBLE_EQ(at(12.0), 400.0);
    n = 1;
    EXPECT_DOUBLE_EQ(at(12.0), 100.0);     // a single point has no interval
}
