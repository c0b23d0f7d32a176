// Section resultants of the fibre model: slice strains of a plane section at a
// curvature and neutral-axis depth, the per-kind sequence of material laws and
// force sums that gives the total axial force, the per-slice forces, and the
// component moments about the centre of the section depth.
#include "section/Section_Resultants.h"

#include "data/CurrentSection.h"
#include "data/MaterialCodes.h"
#include "data/MomentCurvatureResults.h"
#include "data/SectionForceTotals.h"
#include "data/SectionKindCodes.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "section/Concrete_Laws.h"
#include "section/Steel_Laws.h"

namespace quirn {

namespace {

int Slice_Count()
{
    int n = CurrentSection.NumSlices;
    return n > kNumSlices ? kNumSlices : n;
}

double Current_Curvature()
{
    const CurrentSection_Block& cs = CurrentSection;
    const int j = cs.i_CurvePoint;
    const int k = cs.i_ThrustLevel;
    if (j < 1 || j > kMEICurvePoints || k < 1 || k > kMEIThrusts) return 0.0;
    return MomentCurvatureResults.MCCurvature(j, k);
}

// Lever arm of slice i about the centre of the section depth.
double Lever_Arm(int i)
{
    return CurrentSection.rd_Depth / 2.0 - CurrentSection.SliceDepth(i);
}

// Concrete sum of one zone.
void Compute_Concrete_Force_One_Zone()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    t.ForceConcrete = 0.0;
    for (int i = 1; i <= n; ++i) {
        SliceForces.ConcreteForce(i) = SliceStresses.ConcreteStress(i) * SliceAreas.ConcreteArea(i);
        t.ForceConcrete += SliceForces.ConcreteForce(i);
    }
}

// H-section sum over the H slices.
void Compute_HPile_Force()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    t.ForceH = 0.0;
    for (int i = sa.i_HTopSlice; i <= sa.i_HBottomSlice; ++i) {
        if (i < 1 || i > n) continue;
        SliceForces.InsertForce(i) = SliceStresses.InsertStress(i) * sa.HPSliceArea(i);
        t.ForceH += SliceForces.InsertForce(i);
    }
}

} // namespace

void Calc_Slice_Strains(const double& phi, const double& c)
{
    CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    for (int i = 1; i <= n; ++i) cs.SliceStrain(i) = phi * (c - cs.SliceDepth(i));
}

void Compute_Axial_Thrust_Force(const double& c)
{
    const SectionKindCodes_Block& K = SectionKindCodes;
    SectionForceTotals_Block& t = SectionForceTotals;
    const int kind = CurrentSection.i_SectionKind;

    const double phi = Current_Curvature();
    Calc_Slice_Strains(phi, c);

    if (kind == K.i_Kind_SquarePile || kind == K.i_Kind_DrilledShaft || kind == K.i_Kind_NoncircularPile ||
        kind == K.i_Kind_CompositePile) {
        Calc_Concrete_Stress();
        Calc_Steel_Stress();
        Compute_Concrete_Force_One_Zone();
        Compute_Rebar_Force();
        t.TotalAxialForce = t.ForceConcrete + t.ForceBars;
    } else if (kind == K.i_Kind_SquarePileWithCore) {
        Calc_Concrete_Stress();
        Calc_Steel_Stress();
        Calc_Core_Steel_Stress();
        Compute_Concrete_Force_One_Zone();
        Compute_Rebar_Force();
        Compute_Core_Force();
        t.TotalAxialForce = t.ForceConcrete + t.ForceBars + t.ForceCore;
    } else if (kind == K.i_Kind_ShaftWithPipeInsert) {
        Calc_Concrete_Stress();
        Compute_Concrete_Force_One_Zone();
        Calc_Steel_Stress();
        Compute_Rebar_Force();
        Calc_Core_Steel_Stress();
        Compute_Core_Force();
        Calc_Core_Concrete_Stress();
        Compute_Concrete_Force_Inside_Core();
        t.TotalAxialForce = t.ForceConcrete + t.ForceBars + t.ForceCore + t.ForceCoreConcrete;
    } else if (kind == K.i_Kind_ShaftWithCasing) {
        Calc_Concrete_Stress();
        Compute_Concrete_Force_One_Zone();
        Calc_Casing_Stress();
        Compute_Casing_Force();
        Calc_Steel_Stress();
        Compute_Rebar_Force();
        t.TotalAxialForce = t.ForceConcrete + t.ForceCasing + t.ForceBars;
    } else if (kind == K.i_Kind_ShaftWithCasingAndCore) {
        Calc_Concrete_Stress();
        Compute_Concrete_Force_One_Zone();
        Calc_Casing_Stress();
        Compute_Casing_Force();
        Calc_Steel_Stress();
        Compute_Rebar_Force();
        Calc_Core_Steel_Stress();
        Compute_Core_Force();
        Calc_Core_Concrete_Stress();
        Compute_Concrete_Force_Inside_Core();
        t.TotalAxialForce = t.ForceCasing + t.ForceCore + t.ForceCoreConcrete + t.ForceConcrete + t.ForceBars;
    } else if (kind == K.i_Kind_SteelPipePile) {
        Calc_Casing_Stress();
        Compute_Casing_Force();
        t.TotalAxialForce = t.ForceCasing;
    } else if (kind == K.i_Kind_RectangularPileConfined || kind == K.i_Kind_DrilledShaftConfined) {
        Calc_Confined_Concrete_Stress();
        Calc_Cover_Concrete_Stress();
        Calc_Confined_Rebar_Stress();
        Compute_Concrete_Force();
        Compute_Rebar_Force();
        t.TotalAxialForce = t.ForceBars + t.ForceConcrete;
    } else if (kind == K.i_Kind_ShaftWithCasingAndHStrongCore || kind == K.i_Kind_ShaftWithCasingAndHWeakCore) {
        Calc_Concrete_Stress();
        Compute_Concrete_Force_One_Zone();
        Calc_Casing_Stress();
        Compute_Casing_Force();
        Calc_Steel_Stress();
        Compute_Rebar_Force();
        Calc_HPile_Stress();
        Compute_HPile_Force();
        t.TotalAxialForce = t.ForceConcrete + t.ForceCasing + t.ForceBars + t.ForceH;
    } else if (kind == K.i_Kind_SteelHStrongPile || kind == K.i_Kind_SteelHWeakPile) {
        Calc_HPile_Stress();
        Compute_HPile_Force();
        t.TotalAxialForce = t.ForceH;
    }
}

void Compute_Rebar_Force()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    t.ForceBars = 0.0;
    for (int i = 1; i <= n; ++i) {
        SliceForces.BarForce(i) = SliceStresses.BarStress(i) * SliceAreas.BarArea(i);
        t.ForceBars += SliceForces.BarForce(i);
    }
}

void Compute_Casing_Force()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    t.ForceCasing = 0.0;
    if (!(CurrentSection.rd_CasingWall > 0.0)) {
        SliceForces.CasingForce.fill(0.0);
        return;
    }
    for (int i = 1; i <= n; ++i) {
        SliceForces.CasingForce(i) = SliceStresses.CasingStress(i) * SliceAreas.CasingArea(i);
        t.ForceCasing += SliceForces.CasingForce(i);
    }
}

void Compute_Concrete_Force()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    t.ForceConfinedZone = 0.0;
    t.ForceCoverZone = 0.0;
    for (int i = 1; i <= n; ++i) {
        SliceForces.CoverConcreteForce(i) = SliceStresses.CoverConcreteStress(i) * SliceAreas.CoverConcreteArea(i);
        SliceForces.ConfinedConcreteForce(i) =
            SliceStresses.ConfinedConcreteStress(i) * SliceAreas.ConfinedConcreteArea(i);
        t.ForceConfinedZone += SliceForces.ConfinedConcreteForce(i);
        t.ForceCoverZone += SliceForces.CoverConcreteForce(i);
    }
    t.ForceConcrete = t.ForceConfinedZone + t.ForceCoverZone;
}

void Compute_Core_Force()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    t.ForceCore = 0.0;
    const bool no_steel = !(CurrentSection.CoreOuterDiameter(1) > 0.0) || !(CurrentSection.rd_CoreSteelWall > 0.0);
    for (int i = sa.i_CoreTopSlice; i <= sa.i_CoreBottomSlice; ++i) {
        if (i < 1 || i > n) continue;
        if (no_steel) {
            SliceForces.InsertForce(i) = 0.0;
        } else {
            SliceForces.InsertForce(i) = SliceStresses.InsertStress(i) * sa.CoreArea(i);
            t.ForceCore += SliceForces.InsertForce(i);
        }
    }
}

void Compute_Concrete_Force_Inside_Core()
{
    const CurrentSection_Block& cs = CurrentSection;
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    t.ForceCoreConcrete = 0.0;
    if (cs.i_CoreConcreteModel == MaterialCodes.i_ConcreteModel_None || !Is_True(cs.b_FillCoreWithConcrete)) return;
    for (int i = 1; i <= n; ++i) {
        SliceForces.CoreConcreteForce(i) = SliceStresses.CoreConcreteStress(i) * SliceAreas.CoreConcreteArea(i);
        t.ForceCoreConcrete += SliceForces.CoreConcreteForce(i);
    }
}

void Calc_Concrete_Moment()
{
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = 1; i <= n; ++i) m += SliceStresses.ConcreteStress(i) * SliceAreas.ConcreteArea(i) * Lever_Arm(i);
    SectionForceTotals.MomentConcrete = m;
}

void Calc_Concrete_Moment_Two_Zones()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    t.MomentConfinedZone = 0.0;
    t.MomentCoverZone = 0.0;
    for (int i = 1; i <= n; ++i) {
        t.MomentConfinedZone += SliceStresses.ConfinedConcreteStress(i) * SliceAreas.ConfinedConcreteArea(i) * Lever_Arm(i);
        t.MomentCoverZone += SliceStresses.CoverConcreteStress(i) * SliceAreas.CoverConcreteArea(i) * Lever_Arm(i);
    }
    t.MomentConcrete = t.MomentConfinedZone + t.MomentCoverZone;
}

void Calc_Concrete_Core_Moment()
{
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = 1; i <= n; ++i) m += SliceStresses.CoreConcreteStress(i) * SliceAreas.CoreConcreteArea(i) * Lever_Arm(i);
    SectionForceTotals.MomentCoreConcrete = m;
}

void Calc_Rebar_Moment()
{
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = 1; i <= n; ++i) m += SliceForces.BarForce(i) * Lever_Arm(i);
    SectionForceTotals.MomentBars = m;
}

void Calc_Core_Moment()
{
    const SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = sa.i_CoreTopSlice; i <= sa.i_CoreBottomSlice; ++i) {
        if (i < 1 || i > n) continue;
        m += SliceForces.InsertForce(i) * Lever_Arm(i);
    }
    SectionForceTotals.MomentCore = m;
}

void Calc_HPile_Moment()
{
    const SliceAreas_Block& sa = SliceAreas;
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = sa.i_HTopSlice; i <= sa.i_HBottomSlice; ++i) {
        if (i < 1 || i > n) continue;
        m += SliceForces.InsertForce(i) * Lever_Arm(i);
    }
    SectionForceTotals.MomentH = m;
}

void Calc_Casing_Moment()
{
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = 1; i <= n; ++i) m += SliceForces.CasingForce(i) * Lever_Arm(i);
    SectionForceTotals.MomentCasing = m;
}

void Calc_Steel_Pipe_Moment()
{
    Calc_Casing_Moment();
}

} // namespace quirn
