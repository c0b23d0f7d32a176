// Steel laws of the fibre model against hand values: elastic-perfectly
// plastic bars with the yield flag, the PCI power formulas of the strand
// grades, prestressing bars, carbon fiber cable, strain hardening of the bars
// of confined sections, casing, core and H section.
#include <gtest/gtest.h>

#include <cmath>

#include "Fibre_Test_Support.h"
#include "section/Steel_Laws.h"

using namespace quirn;

namespace {

// kPa per ksi, exact: the carbon fibre cables are rated in SI.
const double kKsiInKPa = 4.4482216152605 / (0.0254 * 0.0254);

class SteelLaws : public quirn_test::Fibre_Test {
protected:
    void SetUp() override
    {
        Fibre_Test::SetUp();
        CurrentSection.rd_BarE = 29000.0;
        CurrentSection.rd_BarFy = 60.0;
        CurrentSection.NumBars = 4;
        PileSectionRecords(1).StrandSize(1) = 0;
        // Every slice holds some of every steel part unless a test says not.
        SliceAreas.BarArea.fill(0.01);
        SliceAreas.CasingArea.fill(0.1);
        SliceAreas.CoreArea.fill(0.1);
        SliceAreas.HPSliceArea.fill(0.1);
    }
    void Strain_All(double e)
    {
        for (int i = 1; i <= 100; ++i) CurrentSection.SliceStrain(i) = e;
    }
    double Strand(int type, double e, int size = 0)
    {
        CurrentSection.i_SteelType = type;
        PileSectionRecords(1).StrandSize(1) = size;
        Strain_All(e);
        Calc_Steel_Stress();
        return SliceStresses.BarStress(33);
    }
};

TEST_F(SteelLaws, ReinforcingBarsElasticPerfectlyPlastic)
{
    Strain_All(0.002);
    Calc_Steel_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.BarStress(1), 58.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
    Strain_All(-0.003);
    Calc_Steel_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.BarStress(1), -60.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
    CurrentSection.b_SteelYielded = kFalse;
    Strain_All(0.0021);
    Calc_Steel_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.BarStress(1), 60.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
    // Exactly at fy: no clamp, no flag.
    CurrentSection.b_SteelYielded = kFalse;
    Strain_All(60.0 / 29000.0);
    Calc_Steel_Stress();
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
    // Without bars the flag is never raised.
    CurrentSection.NumBars = 0;
    Strain_All(0.01);
    Calc_Steel_Stress();
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
}

TEST_F(SteelLaws, StrandGradesAtChosenStrains)
{
    const MaterialCodes_Block& M = MaterialCodes;
    struct { int type; double e; int size; double s; } cases[] = {
        {M.i_SteelType_PCI250, 0.01, 0, 250.0 - 0.04 / 0.0036},                 // 238.889
        {M.i_SteelType_PCI250, 0.0076, 0, 216.6},
        {M.i_SteelType_PCI250, -0.01, 0, -(250.0 - 0.04 / 0.0036)},
        {M.i_SteelType_PCI250, 0.005, 0, 142.5},
        {M.i_SteelType_PCI270, -0.02, 0, -(270.0 - 0.04 / 0.013)},              // -266.923
        {M.i_SteelType_PCI270, 0.0086, 0, 245.1},
        {M.i_SteelType_PCI270, 0.03, 0, 270.0 - 0.04 / 0.023},
        {M.i_SteelType_Grade300, 0.012, 0, 300.0 - 0.0835 / 0.0049},
        {M.i_SteelType_Grade300, -0.008, 0, -228.0},
        {M.i_SteelType_Smooth145, -0.005, 0, -145.0},
        {M.i_SteelType_Smooth145, 0.004, 0, 116.0},
        {M.i_SteelType_Smooth160, 0.006, 0, 160.0},
        {M.i_SteelType_Deformed, 0.01, 1, 157.0},
        {M.i_SteelType_Deformed, 0.01, 3, 160.0},
        {M.i_SteelType_Deformed, -0.01, 5, -160.0},
        {M.i_SteelType_Deformed, 0.01, 2, 150.0},
        {M.i_SteelType_Deformed, 0.01, 8, 150.0},
        {M.i_SteelType_CFCC, 0.01, 0, 167000000.0 * 0.01 / kKsiInKPa},   // 167 GPa
        {M.i_SteelType_CFCC, 0.016, 0, 0.0},
        {M.i_SteelType_CFCC, -0.016, 0, 0.0},
        {M.i_SteelType_CFCC, 0.01, 9, 127000000.0 * 0.01 / kKsiInKPa},   // 127 GPa
        {M.i_SteelType_CFCC, 0.01, 11, 0.0},
        {M.i_SteelType_CFCC, 0.01, -1, 0.0},
    };
    for (auto& c : cases) {
        EXPECT_NEAR(Strand(c.type, c.e, c.size), c.s, 1e-9) << c.type << " " << c.e << " " << c.size;
    }
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);   // no strand law raises it
}

TEST_F(SteelLaws, StrandCurvesMeetTheLineAtTheirLimits)
{
    const MaterialCodes_Block& M = MaterialCodes;
    struct { int type; double limit; double a, b, c; } grades[] = {
        {M.i_SteelType_PCI250, 0.0076, 250.0, 0.04, 0.0064},
        {M.i_SteelType_PCI270, 0.0086, 270.0, 0.04, 0.007},
        {M.i_SteelType_Grade300, 0.0088846, 300.0, 0.0835, 0.0071},
    };
    for (auto& g : grades) {
        const double line = Strand(g.type, g.limit);
        const double curve = g.a - g.b / (g.limit - g.c);
        EXPECT_NEAR(line, curve, 0.1) << g.type;
        EXPECT_NEAR(Strand(g.type, g.limit + 1e-9), curve, 0.1) << g.type;
    }
}

TEST_F(SteelLaws, StrandPrestrainAndSIUnits)
{
    const double k = 4.4482216152605 / (0.0254 * 0.0254);   // kPa per ksi, exact
    CurrentSection.PrestressingStrainInSteel = -0.005;
    EXPECT_NEAR(Strand(MaterialCodes.i_SteelType_PCI250, 0.015), 250.0 - 0.04 / 0.0036, 1e-9);
    CurrentSection.i_SectionUnits = 2;
    EXPECT_NEAR(Strand(MaterialCodes.i_SteelType_PCI250, 0.015), (250.0 - 0.04 / 0.0036) * k, 1e-6);
    // CFCC tables are already in kPa.
    EXPECT_NEAR(Strand(MaterialCodes.i_SteelType_CFCC, 0.015), 167000000.0 * 0.01, 1e-6);
    // A steel type outside 2..10 leaves the bars without stress.
    CurrentSection.i_SteelType = 1;
    SliceStresses.BarStress.fill(3.0);
    Calc_Steel_Stress();
    EXPECT_EQ(SliceStresses.BarStress(5), 0.0);
}

TEST_F(SteelLaws, ConfinedBarsWithStrainHardening)
{
    ManderParams.b_BarHardening = kTrue;
    ManderParams.rd_EpsSH = 0.008;
    ManderParams.rd_EpsSU = 0.09;
    ManderParams.rd_FsuRatio = 1.5;
    struct { double e, s; } cases[] = {
        {0.001, 29.0}, {0.005, 60.0}, {-0.005, -60.0}, {0.008, 60.0}, {0.09, 90.0}, {-0.09, -90.0}, {0.12, 90.0},
    };
    for (auto& c : cases) {
        Strain_All(c.e);
        Calc_Confined_Rebar_Stress();
        EXPECT_NEAR(SliceStresses.BarStress(9), c.s, 1e-9) << c.e;
    }
    // The hardening curve rises steadily from fy to fsu.
    double last = 60.0;
    for (double e = 0.0085; e < 0.09; e += 0.0005) {
        Strain_All(e);
        Calc_Confined_Rebar_Stress();
        EXPECT_GT(SliceStresses.BarStress(9), last) << e;
        EXPECT_LE(SliceStresses.BarStress(9), 90.0 + 1e-9) << e;
        last = SliceStresses.BarStress(9);
    }
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
    // Without bars the flag stays down.
    CurrentSection.b_SteelYielded = kFalse;
    CurrentSection.NumBars = 0;
    Calc_Confined_Rebar_Stress();
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
    // Without hardening: the clamp.
    CurrentSection.NumBars = 4;
    ManderParams.b_BarHardening = kFalse;
    Strain_All(0.05);
    Calc_Confined_Rebar_Stress();
    EXPECT_EQ(SliceStresses.BarStress(9), 60.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
}

TEST_F(SteelLaws, CasingCoreAndHSection)
{
    CurrentSection.rd_CasingE = 29000.0;
    CurrentSection.rd_CasingFy = 36.0;
    CurrentSection.rd_CasingWall = 0.5;
    Strain_All(0.001);
    Calc_Casing_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.CasingStress(100), 29.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
    Strain_All(-0.002);
    Calc_Casing_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.CasingStress(100), -36.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
    // A casing without wall has no area: no stress, no yield.
    CurrentSection.b_SteelYielded = kFalse;
    CurrentSection.rd_CasingWall = 0.0;
    SliceAreas.CasingArea.fill(0.0);
    Calc_Casing_Stress();
    EXPECT_EQ(SliceStresses.CasingStress(100), 0.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);

    CurrentSection.rd_InsertE = 29000.0;
    CurrentSection.rd_InsertFy = 50.0;
    SliceAreas.i_CoreTopSlice = 40;
    SliceAreas.i_CoreBottomSlice = 60;
    SliceStresses.InsertStress.fill(5.0);
    Strain_All(0.001);
    // A void has no steel: no stress anywhere, whatever an earlier section
    // left in the shared array.
    CurrentSection.rd_CoreSteelWall = 0.0;
    Calc_Core_Steel_Stress();
    EXPECT_EQ(SliceStresses.InsertStress(50), 0.0);
    // A pipe core: stresses over its slices only.
    SliceStresses.InsertStress.fill(5.0);
    CurrentSection.rd_CoreSteelWall = 0.4;
    Calc_Core_Steel_Stress();
    EXPECT_EQ(SliceStresses.InsertStress(39), 0.0);
    EXPECT_DOUBLE_EQ(SliceStresses.InsertStress(40), 29.0);
    EXPECT_DOUBLE_EQ(SliceStresses.InsertStress(60), 29.0);
    EXPECT_EQ(SliceStresses.InsertStress(61), 0.0);

    SliceStresses.InsertStress.fill(5.0);
    SliceAreas.i_HTopSlice = 10;
    SliceAreas.i_HBottomSlice = 20;
    Strain_All(0.003);
    Calc_HPile_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.InsertStress(10), 50.0);
    EXPECT_EQ(SliceStresses.InsertStress(21), 0.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
}

// A steel law acts only where its steel is: in a slice without area of the
// part the stress is 0 and the strain there, however large, neither yields
// the part nor stands as its stress. Each part gets area in slices 40..45
// only, an elastic strain there and a strain far beyond yield elsewhere.
TEST_F(SteelLaws, NoSteelStressWhereTheSliceHoldsNoSteel)
{
    const MaterialCodes_Block& M = MaterialCodes;
    CurrentSection.rd_CasingE = CurrentSection.rd_InsertE = 29000.0;
    CurrentSection.rd_CasingFy = CurrentSection.rd_InsertFy = 50.0;
    CurrentSection.rd_CasingWall = CurrentSection.rd_CoreSteelWall = 0.5;
    SliceAreas.i_CoreTopSlice = SliceAreas.i_HTopSlice = 30;
    SliceAreas.i_CoreBottomSlice = SliceAreas.i_HBottomSlice = 60;
    for (auto* a : {&SliceAreas.BarArea, &SliceAreas.CasingArea, &SliceAreas.CoreArea, &SliceAreas.HPSliceArea}) {
        a->fill(0.0);
        for (int i = 40; i <= 45; ++i) (*a)(i) = 0.2;
    }
    for (int i = 1; i <= 100; ++i) CurrentSection.SliceStrain(i) = (i >= 40 && i <= 45) ? -0.001 : -0.05;

    struct Law {
        const char* name;
        void (*run)();
        FArray<double, kNumSlices>* stress;
        double expected;   // stress in slices 40..45
    } laws[] = {
        {"bars", [] { Calc_Steel_Stress(); }, &SliceStresses.BarStress, -29.0},
        {"confined bars", [] { Calc_Confined_Rebar_Stress(); }, &SliceStresses.BarStress, -29.0},
        {"casing", [] { Calc_Casing_Stress(); }, &SliceStresses.CasingStress, -29.0},
        {"core", [] { Calc_Core_Steel_Stress(); }, &SliceStresses.InsertStress, -29.0},
        {"H section", [] { Calc_HPile_Stress(); }, &SliceStresses.InsertStress, -29.0},
    };
    for (const Law& law : laws) {
        CurrentSection.i_SteelType = M.i_SteelType_Rebar;
        CurrentSection.b_SteelYielded = kFalse;
        law.stress->fill(7.0);
        law.run();
        for (int i = 1; i <= 100; ++i) {
            const double want = (i >= 40 && i <= 45) ? law.expected : 0.0;
            EXPECT_DOUBLE_EQ((*law.stress)(i), want) << law.name << " slice " << i;
        }
        EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse) << law.name;
    }
    // Confined bars with strain hardening likewise.
    ManderParams.b_BarHardening = kTrue;
    ManderParams.rd_EpsSH = 0.008;
    ManderParams.rd_EpsSU = 0.09;
    ManderParams.rd_FsuRatio = 1.5;
    CurrentSection.b_SteelYielded = kFalse;
    Calc_Confined_Rebar_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.BarStress(42), -29.0);
    EXPECT_EQ(SliceStresses.BarStress(80), 0.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
    // Strands: the PCI 270 line in the strand slices, nothing elsewhere.
    CurrentSection.i_SteelType = M.i_SteelType_PCI270;
    CurrentSection.PrestressingStrainInSteel = 0.006;
    Calc_Steel_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.BarStress(40), 28500.0 * 0.005);
    EXPECT_EQ(SliceStresses.BarStress(1), 0.0);
    EXPECT_EQ(SliceStresses.BarStress(100), 0.0);
}

} // namespace
