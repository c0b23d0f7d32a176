// Concrete laws of the fibre model against hand values: the parameters from
// f'c, the parabola with its straight descending branch, crushing, tension up
// to cracking and after it, the confined law of Mander, and the parabola of
// the concrete inside a core.
#include <gtest/gtest.h>

#include <cmath>

#include "Fibre_Test_Support.h"
#include "section/Concrete_Laws.h"

using namespace quirn;

namespace {

class ConcreteLaws : public quirn_test::Fibre_Test {
protected:
    void SetUp() override
    {
        Fibre_Test::SetUp();
        CurrentSection.rd_Fc = 4.0;
        CurrentSection.rd_Depth = 20.0;
        Calc_Confined_Concrete_Params(CurrentSection.i_ConcreteModel);
    }
    // Every slice at the same strain.
    void Strain_All(double e)
    {
        for (int i = 1; i <= 100; ++i) CurrentSection.SliceStrain(i) = e;
    }
    // Bottom-fibre strain of the current state: (c - D) phi.
    void Bottom_Strain(double eb)
    {
        NeutralAxisState.rd_NADepth = 10.0;
        MomentCurvatureResults.MCCurvature(1, 1) = eb / (10.0 - 20.0);
    }
};

TEST_F(ConcreteLaws, ParametersFromFcWithBarsAndWithStrands)
{
    const CurrentSection_Block& cs = CurrentSection;
    EXPECT_NEAR(cs.rd_Ec, 57.0 * std::sqrt(4000.0), 1e-9);
    EXPECT_NEAR(cs.rd_Ec, 3605.0, 0.01);
    EXPECT_NEAR(cs.rd_Ft, -0.474342, 1e-6);
    EXPECT_NEAR(cs.rd_Eps0, 0.0018863, 1e-7);
    EXPECT_NEAR(cs.rd_EpsCrack, -0.000115, 5e-7);
    // The tension parabola reaches ft at the cracking strain.
    const double r = -cs.rd_EpsCrack / cs.rd_Eps0;
    EXPECT_NEAR(-4.0 * (2.0 * r - r * r), cs.rd_Ft, 1e-12);

    CurrentSection.i_SteelType = MaterialCodes.i_SteelType_PCI270;
    Calc_Confined_Concrete_Params(CurrentSection.i_ConcreteModel);
    EXPECT_NEAR(cs.rd_Ft, -0.252982, 1e-6);

    Calc_Confined_Concrete_Params(MaterialCodes.i_ConcreteModel_None);
    EXPECT_EQ(cs.rd_Ec, 0.0);
}

TEST_F(ConcreteLaws, SIParametersAgreeAndInputValuesAreRestoredExactly)
{
    const double k = 4.4482216152605 / (0.0254 * 0.0254);   // kPa per ksi, exact
    CurrentSection_Block& cs = CurrentSection;
    cs.i_SectionUnits = 2;
    cs.rd_Fc = 4.0 * k;
    cs.rd_BarFy = 60.0 * k;
    cs.rd_BarE = 29000.0 * k;
    const double fc = cs.rd_Fc, fy = cs.rd_BarFy, E = cs.rd_BarE;
    for (int n = 0; n < 25; ++n) Calc_Confined_Concrete_Params(cs.i_ConcreteModel);
    EXPECT_EQ(cs.rd_Fc, fc);
    EXPECT_EQ(cs.rd_BarFy, fy);
    EXPECT_EQ(cs.rd_BarE, E);
    EXPECT_NEAR(cs.rd_Ec / k, 3605.0, 0.01);
    EXPECT_NEAR(cs.rd_Ft / k, -0.474342, 1e-6);
    EXPECT_NEAR(cs.rd_Eps0, 0.0018863, 1e-7);
    // A model without concrete restores the values too.
    Calc_Confined_Concrete_Params(MaterialCodes.i_ConcreteModel_None);
    EXPECT_EQ(cs.rd_Fc, fc);
    EXPECT_EQ(cs.rd_BarE, E);

    // Stresses in kPa are those in ksi converted.
    Strain_All(0.001);
    Calc_Concrete_Stress();
    const double si = SliceStresses.ConcreteStress(1);
    cs.i_SectionUnits = 1;
    cs.rd_Fc = 4.0;
    Calc_Confined_Concrete_Params(cs.i_ConcreteModel);
    Calc_Concrete_Stress();
    EXPECT_NEAR(si / k, SliceStresses.ConcreteStress(1), 1e-12);
}

TEST_F(ConcreteLaws, CompressionBranchAtChosenStrains)
{
    const double e0 = CurrentSection.rd_Eps0;
    struct { double e, s; } cases[] = {
        {e0, 4.0},
        {0.5 * e0, 4.0 * (1.0 - 0.25)},
        {0.001, 4.0 * (2.0 * 0.001 / e0 - std::pow(0.001 / e0, 2))},
        {0.0038, 0.85 * 4.0},
        {0.003, 4.0 - 0.6 * (0.003 - e0) / (0.0038 - e0)},
        {0.0039, 0.001},
        {0.02, 0.001},
    };
    for (auto& c : cases) {
        Strain_All(c.e);
        Calc_Concrete_Stress();
        EXPECT_NEAR(SliceStresses.ConcreteStress(50), c.s, 1e-12) << c.e;
        Calc_Cover_Concrete_Stress();
        EXPECT_NEAR(SliceStresses.CoverConcreteStress(50), c.s, 1e-12) << c.e;
    }
}

TEST_F(ConcreteLaws, TensionUpToCrackingAndBeyond)
{
    const double e0 = CurrentSection.rd_Eps0;
    // Compression above, tension growing downward.
    for (int i = 1; i <= 100; ++i) CurrentSection.SliceStrain(i) = 0.0005 - 0.00001 * i;
    Calc_Concrete_Stress();
    EXPECT_EQ(CurrentSection.b_ConcreteCracked, kTrue);
    // Slice 60: e = -0.0001, still below the tensile strength.
    const double r = 0.0001 / e0;
    EXPECT_NEAR(SliceStresses.ConcreteStress(60), -4.0 * (2.0 * r - r * r), 1e-12);
    // Slice 62 (e = -0.00012) passes ft; it and every further slice carry nothing.
    for (int i = 62; i <= 100; ++i) EXPECT_EQ(SliceStresses.ConcreteStress(i), 0.0) << i;
    EXPECT_GT(SliceStresses.ConcreteStress(40), 0.0);
}

TEST_F(ConcreteLaws, CrackedBottomFibreOrTensionCrackedLevelCarriesNoTension)
{
    Strain_All(-0.00005);
    Bottom_Strain(-0.00005);
    Calc_Concrete_Stress();
    EXPECT_EQ(CurrentSection.b_ConcreteCracked, kFalse);
    EXPECT_LT(SliceStresses.ConcreteStress(1), 0.0);

    Bottom_Strain(-0.001);
    Calc_Concrete_Stress();
    EXPECT_EQ(CurrentSection.b_ConcreteCracked, kTrue);
    EXPECT_EQ(SliceStresses.ConcreteStress(1), 0.0);

    // A prestrain keeps the bottom fibre of the section concrete uncracked,
    // but the confined law takes no prestrain.
    CurrentSection.PrestressingStrainInConcrete = 0.002;
    Calc_Cover_Concrete_Stress();
    EXPECT_EQ(CurrentSection.b_ConcreteCracked, kFalse);
    Calc_Confined_Concrete_Stress();
    EXPECT_EQ(CurrentSection.b_ConcreteCracked, kTrue);

    // A level cracked by its axial tension: every tension slice carries 0,
    // while the core concrete still follows its parabola.
    CurrentSection.PrestressingStrainInConcrete = 0.0;
    Bottom_Strain(0.0);
    CurrentSection.b_TensionCracked = kTrue;
    Calc_Concrete_Stress();
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(SliceStresses.ConcreteStress(i), 0.0);
    CurrentSection.i_CoreConcreteModel = MaterialCodes.i_ConcreteModel_Parabola;
    CurrentSection.b_ConcreteCracked = kFalse;
    Calc_Core_Concrete_Stress();
    EXPECT_LT(SliceStresses.CoreConcreteStress(1), 0.0);
}

TEST_F(ConcreteLaws, ConfinedCoreFollowsMander)
{
    ManderParams.rd_Fcc = 6.0;
    ManderParams.rd_EpsCC = 0.005;
    ManderParams.rd_ManderR = 1.5;
    ManderParams.rd_EpsCU = 0.015;
    struct { double e, s; } cases[] = {
        {0.005, 6.0},
        {0.0025, 6.0 * 1.5 * 0.5 / (0.5 + std::pow(0.5, 1.5))},
        {0.010, 6.0 * 1.5 * 2.0 / (0.5 + std::pow(2.0, 1.5))},
        {0.015, 6.0 * 1.5 * 3.0 / (0.5 + std::pow(3.0, 1.5))},
        {0.016, 0.001},
    };
    for (auto& c : cases) {
        Strain_All(c.e);
        Calc_Confined_Concrete_Stress();
        EXPECT_NEAR(SliceStresses.ConfinedConcreteStress(7), c.s, 1e-12) << c.e;
    }
    // Tension as the unconfined law.
    Strain_All(-0.00005);
    Calc_Confined_Concrete_Stress();
    Calc_Cover_Concrete_Stress();
    EXPECT_DOUBLE_EQ(SliceStresses.ConfinedConcreteStress(7), SliceStresses.CoverConcreteStress(7));
}

TEST_F(ConcreteLaws, CoreConcreteHasNoDescendingLine)
{
    const double e0 = CurrentSection.rd_Eps0;
    CurrentSection.i_CoreConcreteModel = MaterialCodes.i_ConcreteModel_Parabola;
    Strain_All(0.003);
    Calc_Core_Concrete_Stress();
    const double r = 0.003 / e0;
    EXPECT_NEAR(SliceStresses.CoreConcreteStress(1), 4.0 * (2.0 * r - r * r), 1e-12);
    // Past twice the peak strain the parabola would give tension under
    // compression; the core concrete carries nothing there instead.
    Strain_All(0.0038);
    Calc_Core_Concrete_Stress();
    EXPECT_EQ(SliceStresses.CoreConcreteStress(1), 0.0);
    Strain_All(0.005);
    Calc_Core_Concrete_Stress();
    EXPECT_EQ(SliceStresses.CoreConcreteStress(1), 0.001);

    // The core law only sets the cracking flag, never clears it.
    CurrentSection.b_ConcreteCracked = kTrue;
    Strain_All(0.001);
    Calc_Core_Concrete_Stress();
    EXPECT_EQ(CurrentSection.b_ConcreteCracked, kTrue);

    // Without a core concrete law nothing is written.
    CurrentSection.i_CoreConcreteModel = MaterialCodes.i_ConcreteModel_None;
    SliceStresses.CoreConcreteStress.fill(7.0);
    Calc_Core_Concrete_Stress();
    EXPECT_EQ(SliceStresses.CoreConcreteStress(1), 7.0);
}

TEST_F(ConcreteLaws, ConcreteWithoutStrengthCarriesNothing)
{
    CurrentSection.rd_Fc = 0.0;
    Calc_Confined_Concrete_Params(CurrentSection.i_ConcreteModel);
    EXPECT_EQ(CurrentSection.rd_Ec, 0.0);
    EXPECT_EQ(CurrentSection.rd_Eps0, 0.0);
    Strain_All(0.001);
    Calc_Concrete_Stress();
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(SliceStresses.ConcreteStress(i), 0.0);
}

} // namespace
