// Section resultants of the fibre model: a nearly uniform strain on an
// elastic section gives N = E A eps and no moment; a linear strain about the
// centre gives M = E I phi and no axial force; the per-kind force totals; the
// parts without steel or wall carry nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "Fibre_Test_Support.h"
#include "section/Section_Resultants.h"
#include "section/Section_Slices.h"

using namespace quirn;
using quirn_test::kPi;

namespace {

// Builds the current section directly, sets the curvature of point 1 of level 1, and calls the
// resultant routines. Each test sets the material and shape fields before Set_Up, because Set_Up
// passes the current concrete models to Initialize_EI_Vars.
class Resultants : public quirn_test::Fibre_Test {
protected:
    void Set_Up(int kind, double D, double B = 0.0)
    {
        CurrentSection.i_SectionKind = kind;
        CurrentSection.rd_SectionD = D;
        CurrentSection.rd_SectionB = B;
        // The thrust passed is 0, and the section's own concrete models are passed through, so
        // these must be set before Set_Up is called.
        Initialize_EI_Vars(0.0, CurrentSection.i_ConcreteModel, CurrentSection.i_CoreConcreteModel);
    }
    void Steel_Section()
    {
        CurrentSection.i_MaterialClass = MaterialCodes.i_MaterialClass_Steel;
        CurrentSection.i_ConcreteModel = MaterialCodes.i_ConcreteModel_None;
        CurrentSection.i_SteelType = MaterialCodes.i_SteelType_Structural;
    }
    // Curvature of the current point (point 1 of level 1).
    void Curvature(double phi) { MomentCurvatureResults.MCCurvature(1, 1) = phi; }
};

TEST_F(Resultants, ElasticPipeUnderUniformAndLinearStrain)
{
    const double E = 29000.0, D = 24.0, t = 0.5;
    Steel_Section();
    CurrentSection.rd_CasingE = E;
    CurrentSection.rd_CasingFy = 1.0e9;   // stays elastic
    CurrentSection.rd_CasingWall = t;
    Set_Up(9, D);
    // For D 24 and t 0.5, A = pi / 4 * (576 - 529), about 36.91 in^2.
    const double A = kPi / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
    const double I = kPi / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));

    // A neutral axis far below the section: a strain of 1e-3 within 3e-8.
    Curvature(1.0e-9);
    // Slice strain is phi * (c - depth). With phi 1e-9 and c = 1e6 + 12, the centre at depth 12
    // sees exactly 1e-3, and the top and bottom differ from that by 1.2e-8.
    Compute_Axial_Thrust_Force(1.0e6 + 12.0);
    EXPECT_NEAR(SectionForceTotals.TotalAxialForce / (E * A * 1.0e-3), 1.0, 1e-6);
    // Only the casing carries load in a kind-9 steel pipe, so the total must equal the casing
    // force.
    EXPECT_DOUBLE_EQ(SectionForceTotals.TotalAxialForce, SectionForceTotals.ForceCasing);
    Calc_Steel_Pipe_Moment();
    EXPECT_NEAR(SectionForceTotals.MomentCasing, E * I * 1.0e-9, 1e-6);

    // Bending about the centre: no axial force, M = E I phi.
    const double phi = 1.0e-5;
    Curvature(phi);
    // With the axis at mid-depth the strains are equal and opposite on the two halves, so the
    // slice forces cancel.
    Compute_Axial_Thrust_Force(D / 2.0);
    EXPECT_NEAR(SectionForceTotals.TotalAxialForce, 0.0, 1e-9);
    Calc_Steel_Pipe_Moment();
    // The 2e-3 tolerance allows for the pipe being cut into slices rather than integrated exactly.
    EXPECT_NEAR(SectionForceTotals.MomentCasing / (E * I * phi), 1.0, 2e-3);

    // Curvature 0: no force wherever the neutral axis lies.
    Curvature(0.0);
    // With zero curvature every slice strain is phi * (c - depth) = 0, so the force is exactly 0
    // for an axis above, inside or below the section.
    for (double c : {-5.0, 3.0, 30.0}) {
        Compute_Axial_Thrust_Force(c);
        EXPECT_EQ(SectionForceTotals.TotalAxialForce, 0.0);
    }
}

TEST_F(Resultants, YieldedPipeCarriesItsSquashLoad)
{
    Steel_Section();
    CurrentSection.rd_CasingE = 29000.0;
    CurrentSection.rd_CasingFy = 36.0;
    CurrentSection.rd_CasingWall = 0.5;
    Set_Up(9, 24.0);
    Curvature(1.0e-9);
    // phi 1e-9 times c 1e7 gives a strain of 0.01, far past the yield strain 36 / 29000, about
    // 0.00124. Every fibre is at Fy, so the force is 36 * 36.91, about 1329.
    Compute_Axial_Thrust_Force(1.0e7);   // strain 0.01 everywhere
    EXPECT_NEAR(SectionForceTotals.TotalAxialForce, 36.0 * kPi / 4.0 * (576.0 - 529.0), 1e-6);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kTrue);
}

TEST_F(Resultants, ElasticHPileBending)
{
    const double E = 29000.0, bf = 10.0, d = 12.0, tf = 0.5, tw = 0.3;
    Steel_Section();
    CurrentSection.rd_InsertE = E;
    CurrentSection.rd_InsertFy = 1.0e9;
    CurrentSection.rd_HFlangeThickness = tf;
    CurrentSection.rd_HWebThickness = tw;
    const double phi = 2.0e-5;
    Curvature(phi);

    // Kind 16 bends the H about its strong axis over its depth d, so the axis at d / 2 is the
    // centre.
    Set_Up(16, d, bf);
    Compute_Axial_Thrust_Force(d / 2.0);
    EXPECT_NEAR(SectionForceTotals.TotalAxialForce, 0.0, 1e-9);
    Calc_HPile_Moment();
    const double Ix = bf * d * d * d / 12.0 - (bf - tw) * std::pow(d - 2.0 * tf, 3) / 12.0;
    EXPECT_NEAR(SectionForceTotals.MomentH / (E * Ix * phi), 1.0, 1e-3);

    // Kind 17 bends about the weak axis, so the section depth becomes the flange width and the
    // centre is at bf / 2.
    Set_Up(17, d, bf);
    Compute_Axial_Thrust_Force(bf / 2.0);
    EXPECT_NEAR(SectionForceTotals.TotalAxialForce, 0.0, 1e-9);
    Calc_HPile_Moment();
    const double Iy = 2.0 * tf * bf * bf * bf / 12.0 + (d - 2.0 * tf) * tw * tw * tw / 12.0;
    EXPECT_NEAR(SectionForceTotals.MomentH / (E * Iy * phi), 1.0, 2e-3);

    // Nearly uniform strain: N = E A eps.
    Curvature(1.0e-9);
    Compute_Axial_Thrust_Force(1.0e6);
    // A = 2 * 10 * 0.5 + 11 * 0.3 = 13.3.
    const double A = 2.0 * bf * tf + (d - 2.0 * tf) * tw;
    EXPECT_NEAR(SectionForceTotals.ForceH / (E * A * 1.0e-3), 1.0, 1e-5);
}

TEST_F(Resultants, ReinforcedShaftUnderNearlyUniformCompression)
{
    const double D = 36.0, fc = 4.0;
    CurrentSection.rd_Fc = fc;
    CurrentSection.rd_BarE = 29000.0;
    CurrentSection.rd_BarFy = 60.0;
    for (int k = 1; k <= 4; ++k) {
        CurrentSection.NumBars = k;
        // The four bars sit at 90, 180, 270 and 360 degrees on a 14 in radius. NumBars ends the
        // loop at 4.
        CurrentSection.Xbar(k) = 14.0 * std::cos(k * kPi / 2.0);
        CurrentSection.Ybar(k) = 14.0 * std::sin(k * kPi / 2.0);
        CurrentSection.Dbar(k) = 1.0;
        CurrentSection.Abar(k) = 0.79;
    }
    Set_Up(3, D);
    Curvature(1.0e-9);
    Compute_Axial_Thrust_Force(1.0e6);   // strain 1e-3
    // eps0 is read after the call, so its value is the one the concrete law used.
    const double e0 = CurrentSection.rd_Eps0;
    const double r = 1.0e-3 / e0;
    const double Ac = kPi * D * D / 4.0 - 4 * 0.79;
    // Dividing by the parabola fc * (2r - r^2) over the gross circle less the four bar areas
    // checks that bar holes are taken out of the concrete.
    EXPECT_NEAR(SectionForceTotals.ForceConcrete / (fc * (2 * r - r * r) * Ac), 1.0, 1e-4);
    // 29000 * 1e-3 = 29 ksi is below the 60 ksi yield, so each bar is elastic: 29 * 4 * 0.79 =
    // 91.64.
    EXPECT_NEAR(SectionForceTotals.ForceBars / (29.0 * 4 * 0.79), 1.0, 1e-4);
    EXPECT_DOUBLE_EQ(SectionForceTotals.TotalAxialForce,
                     SectionForceTotals.ForceConcrete + SectionForceTotals.ForceBars);
    Calc_Concrete_Moment();
    Calc_Rebar_Moment();
    // What remains is the bending of the tiny curvature and the slicing of the
    // bars: small beside force times depth.
    EXPECT_LT(std::fabs(SectionForceTotals.MomentConcrete), 1e-5 * SectionForceTotals.ForceConcrete * D);
    EXPECT_LT(std::fabs(SectionForceTotals.MomentBars), 1e-4 * SectionForceTotals.ForceBars * D);
}

TEST_F(Resultants, SliceStrainsOfAPlaneSection)
{
    CurrentSection.rd_Fc = 4.0;
    Set_Up(1, 20.0, 12.0);
    Curvature(1.0e-4);
    Compute_Axial_Thrust_Force(10.0);
    // Slice 1 has the smallest depth, so it carries the largest compressive strain for this axis
    // at depth 10.
    EXPECT_DOUBLE_EQ(CurrentSection.SliceStrain(1), 1.0e-4 * (10.0 - CurrentSection.SliceDepth(1)));
    // The last of the 100 slices lies at depth 19.9, below the axis, so its strain is in tension:
    // -9.9e-4.
    EXPECT_NEAR(CurrentSection.SliceStrain(100), 1.0e-4 * (10.0 - 19.9), 1e-16);
    Curvature(0.0);
    for (double c : {0.0, 10.0, 40.0}) {
        Compute_Axial_Thrust_Force(c);
        EXPECT_EQ(SectionForceTotals.TotalAxialForce, 0.0) << c;
    }
}

TEST_F(Resultants, VoidWithoutSteelAndShaftWithoutCasingCarryNothing)
{
    CurrentSection.rd_Fc = 4.0;
    CurrentSection.rd_InsertE = 29000.0;
    CurrentSection.rd_InsertFy = 36.0;
    CurrentSection.CoreOuterDiameter(1) = 12.0;
    // Kind 5 is given a 12 in core but no core wall, so the core has no steel to carry force.
    Set_Up(5, 36.0);
    // The fills of 99 act as leftovers, so each core slice must be overwritten with 0 rather than
    // skipped.
    SliceStresses.InsertStress.fill(99.0);   // left by an earlier section
    SliceForces.InsertForce.fill(99.0);
    Curvature(1.0e-4);
    Compute_Axial_Thrust_Force(18.0);
    EXPECT_EQ(SectionForceTotals.ForceCore, 0.0);
    for (int i = SliceAreas.i_CoreTopSlice; i <= SliceAreas.i_CoreBottomSlice; ++i) EXPECT_EQ(SliceForces.InsertForce(i), 0.0);
    Calc_Core_Moment();
    EXPECT_EQ(SectionForceTotals.MomentCore, 0.0);

    // A zero casing wall must give zero force on all 100 slices, and no yield flag, even though
    // the casing modulus and yield are set.
    CurrentSection.rd_CasingWall = 0.0;
    CurrentSection.rd_CasingE = 29000.0;
    CurrentSection.rd_CasingFy = 36.0;
    Set_Up(6, 36.0);
    SliceForces.CasingForce.fill(7.0);
    Compute_Axial_Thrust_Force(18.0);
    EXPECT_EQ(SectionForceTotals.ForceCasing, 0.0);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(SliceForces.CasingForce(i), 0.0);
    EXPECT_EQ(CurrentSection.b_SteelYielded, kFalse);
}

TEST_F(Resultants, CasedShaftWithFilledPipeCoreAddsEveryPart)
{
    CurrentSection.rd_Fc = 4.0;
    CurrentSection.rd_BarE = 29000.0;
    CurrentSection.rd_BarFy = 60.0;
    CurrentSection.rd_CasingE = 29000.0;
    CurrentSection.rd_CasingFy = 36.0;
    CurrentSection.rd_CasingWall = 0.5;
    CurrentSection.rd_InsertE = 29000.0;
    CurrentSection.rd_InsertFy = 50.0;
    CurrentSection.CoreOuterDiameter(1) = 12.0;
    CurrentSection.rd_CoreSteelWall = 0.5;
    CurrentSection.b_FillCoreWithConcrete = kTrue;
    CurrentSection.i_CoreConcreteModel = MaterialCodes.i_ConcreteModel_Parabola;
    Set_Up(7, 36.0);
    Curvature(5.0e-5);
    Compute_Axial_Thrust_Force(20.0);
    const SectionForceTotals_Block& t = SectionForceTotals;
    EXPECT_NE(t.ForceCore, 0.0);
    EXPECT_NE(t.ForceCoreConcrete, 0.0);
    EXPECT_NE(t.ForceCasing, 0.0);
    // The total must be the sum of all five parts: casing, core steel, core concrete, shaft
    // concrete and bars.
    EXPECT_DOUBLE_EQ(t.TotalAxialForce, t.ForceCasing + t.ForceCore + t.ForceCoreConcrete + t.ForceConcrete + t.ForceBars);
    // The slice forces add up to the totals.
    double core = 0.0, casing = 0.0;
    // Casing force is summed over all 100 slices; core force only over the slices that the core
    // spans.
    for (int i = 1; i <= 100; ++i) casing += SliceForces.CasingForce(i);
    for (int i = SliceAreas.i_CoreTopSlice; i <= SliceAreas.i_CoreBottomSlice; ++i) core += SliceForces.InsertForce(i);
    EXPECT_NEAR(casing, t.ForceCasing, 1e-9);
    EXPECT_NEAR(core, t.ForceCore, 1e-9);
}

TEST_F(Resultants, ConfinedSectionSumsItsTwoZones)
{
    CurrentSection.rd_Fc = 5.0;
    CurrentSection.rd_BarCover = 3.0;
    CurrentSection.rd_BarE = 29000.0;
    CurrentSection.rd_BarFy = 60.0;
    ManderParams.rd_Fcc = 7.0;
    ManderParams.rd_EpsCC = 0.006;
    ManderParams.rd_ManderR = 1.6;
    ManderParams.rd_EpsCU = 0.02;
    // Kind 13 splits the concrete into a confined zone within the bar cover and a cover zone
    // outside it, using the Mander values set above.
    Set_Up(13, 36.0);
    Curvature(1.0e-4);
    Compute_Axial_Thrust_Force(20.0);
    const SectionForceTotals_Block& t = SectionForceTotals;
    EXPECT_DOUBLE_EQ(t.ForceConcrete, t.ForceConfinedZone + t.ForceCoverZone);
    EXPECT_DOUBLE_EQ(t.TotalAxialForce, t.ForceBars + t.ForceConcrete);
    Calc_Concrete_Moment_Two_Zones();
    EXPECT_DOUBLE_EQ(t.MomentConcrete, t.MomentConfinedZone + t.MomentCoverZone);
    // With the axis at 20 on a 36 in shaft, more than half the depth is in compression, so the
    // confined zone's moment is positive.
    EXPECT_GT(t.MomentConfinedZone, 0.0);
}

TEST_F(Resultants, SymmetricSliceForcesGiveNoMoment)
{
    CurrentSection.rd_Fc = 4.0;
    Set_Up(1, 20.0, 12.0);
    SliceForces.BarForce.fill(0.0);
    // For 100 slices of 0.2, slices 10 and 91 lie at depths 1.9 and 18.1, mirrored about mid-depth
    // 10, so equal forces give no moment.
    SliceForces.BarForce(10) = 5.0;
    SliceForces.BarForce(91) = 5.0;
    Calc_Rebar_Moment();
    EXPECT_NEAR(SectionForceTotals.MomentBars, 0.0, 1e-12);
    // Opposite forces make a couple: 2 * 5 * (10 - 1.9) = 81.
    SliceForces.BarForce(91) = -5.0;
    Calc_Rebar_Moment();
    EXPECT_NEAR(SectionForceTotals.MomentBars, 2.0 * 5.0 * (10.0 - CurrentSection.SliceDepth(10)), 1e-12);
}

} // namespace
