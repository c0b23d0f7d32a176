// Section resultants of the fibre model: slice strains of a plane section at a
// curvature and neutral-axis depth, the per-kind sequence of material laws and
// force sums that gives the total axial force, the per-slice forces, and the
// component moments about the centre of the section depth.
#include "section/Section_Resultants.h"

#include "data/CurrentSection.h"
#include "data/MaterialCodes.h"
#include "data/SectionForceTotals.h"
#include "data/SectionKindCodes.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "section/Concrete_Laws.h"
#include "section/Current_Slices.h"
#include "section/Steel_Laws.h"

namespace quirn {

namespace {

using SliceArray = FArray<double, kNumSlices>;

// Forces stress x area of slices lo..hi (only those in use) into force; returns their sum.
double Slice_Force_Sum(SliceArray& force, const SliceArray& stress, const SliceArray& area, int lo, int hi)
{
    const int n = Slice_Count();
    double sum = 0.0;
    for (int i = lo; i <= hi; ++i) {
        if (i < 1 || i > n) continue;
        force(i) = stress(i) * area(i);
        sum += force(i);
    }
    return sum;
}

// Lever arm of slice i about the centre of the section depth.
double Lever_Arm(int i)
{
    return CurrentSection.rd_Depth / 2.0 - CurrentSection.SliceDepth(i);
}

// Moment about the centre of the section depth of the slice forces of slices lo..hi in use.
double Slice_Force_Moment(const SliceArray& force, int lo, int hi)
{
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = lo; i <= hi; ++i) {
        if (i < 1 || i > n) continue;
        m += force(i) * Lever_Arm(i);
    }
    return m;
}

// Moment about the centre of the section depth of stress x area over all slices.
double Slice_Stress_Moment(const SliceArray& stress, const SliceArray& area)
{
    const int n = Slice_Count();
    double m = 0.0;
    for (int i = 1; i <= n; ++i) m += stress(i) * area(i) * Lever_Arm(i);
    return m;
}

// Concrete sum of one zone.
void Compute_Concrete_Force_One_Zone()
{
    SectionForceTotals.ForceConcrete =
        Slice_Force_Sum(SliceForces.ConcreteForce, SliceStresses.ConcreteStress, SliceAreas.ConcreteArea, 1, kNumSlices);
}

// H-section sum over the H slices.
void Compute_HPile_Force()
{
    const SliceAreas_Block& sa = SliceAreas;
    SectionForceTotals.ForceH = Slice_Force_Sum(SliceForces.InsertForce, SliceStresses.InsertStress, sa.HPSliceArea,
                                                sa.i_HTopSlice, sa.i_HBottomSlice);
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
    SectionForceTotals.ForceBars =
        Slice_Force_Sum(SliceForces.BarForce, SliceStresses.BarStress, SliceAreas.BarArea, 1, kNumSlices);
}

void Compute_Casing_Force()
{
    SectionForceTotals_Block& t = SectionForceTotals;
    t.ForceCasing = 0.0;
    if (!(CurrentSection.rd_CasingWall > 0.0)) {
        SliceForces.CasingForce.fill(0.0);
        return;
    }
    t.ForceCasing = Slice_Force_Sum(SliceForces.CasingForce, SliceStresses.CasingStress, SliceAreas.CasingArea, 1,
                                    kNumSlices);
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
    t.ForceCoreConcrete = 0.0;
    if (cs.i_CoreConcreteModel == MaterialCodes.i_ConcreteModel_None || !Is_True(cs.b_FillCoreWithConcrete)) return;
    t.ForceCoreConcrete = Slice_Force_Sum(SliceForces.CoreConcreteForce, SliceStresses.CoreConcreteStress,
                                          SliceAreas.CoreConcreteArea, 1, kNumSlices);
}

void Calc_Concrete_Moment()
{
    SectionForceTotals.MomentConcrete = Slice_Stress_Moment(SliceStresses.ConcreteStress, SliceAreas.ConcreteArea);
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
    SectionForceTotals.MomentCoreConcrete =
        Slice_Stress_Moment(SliceStresses.CoreConcreteStress, SliceAreas.CoreConcreteArea);
}

void Calc_Rebar_Moment()
{
    SectionForceTotals.MomentBars = Slice_Force_Moment(SliceForces.BarForce, 1, kNumSlices);
}

void Calc_Core_Moment()
{
    const SliceAreas_Block& sa = SliceAreas;
    SectionForceTotals.MomentCore = Slice_Force_Moment(SliceForces.InsertForce, sa.i_CoreTopSlice, sa.i_CoreBottomSlice);
}

void Calc_HPile_Moment()
{
    const SliceAreas_Block& sa = SliceAreas;
    SectionForceTotals.MomentH = Slice_Force_Moment(SliceForces.InsertForce, sa.i_HTopSlice, sa.i_HBottomSlice);
}

void Calc_Casing_Moment()
{
    SectionForceTotals.MomentCasing = Slice_Force_Moment(SliceForces.CasingForce, 1, kNumSlices);
}

void Calc_Steel_Pipe_Moment()
{
    Calc_Casing_Moment();
}

} // namespace quirn
