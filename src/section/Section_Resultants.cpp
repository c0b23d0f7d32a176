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
static_assert(SliceArray::lo == 1, "slice i is stored at offset i - 1");

// Forces stress x area of slices lo..hi (only those in use) into force; returns their sum.
QUIRN_SLICE_LOOPS double Slice_Force_Sum(SliceArray& force, const SliceArray& stress, const SliceArray& area, int lo, int hi)
{
    // The slices in use of lo..hi lie within the tables: the loop runs on
    // the storage directly (slice i at offset i - 1; this sum is taken at
    // every Newton step).
    const int n = Slice_Count();
    const int first = lo < 1 ? 1 : lo;
    const int last = hi > n ? n : hi;
    double* f = force.data();
    const double* s = stress.data();
    const double* a = area.data();
    double sum = 0.0;
    for (int i = first; i <= last; ++i) {
        const double v = s[i - 1] * a[i - 1];
        f[i - 1] = v;
        sum += v;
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

// Compute_Concrete_Force_One_Zone and then Compute_Rebar_Force in one sweep of
// the slices: the two sums are independent, so their chains of additions
// (each in slice order, as apart) run side by side.
QUIRN_SLICE_LOOPS void Compute_Concrete_And_Rebar_Forces()
{
    const int n = Slice_Count();
    double* fc = SliceForces.ConcreteForce.data();
    double* fb = SliceForces.BarForce.data();
    const double* sc = SliceStresses.ConcreteStress.data();
    const double* sb = SliceStresses.BarStress.data();
    const double* ac = SliceAreas.ConcreteArea.data();
    const double* ab = SliceAreas.BarArea.data();
    double concrete = 0.0, bars = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double vc = sc[i - 1] * ac[i - 1];
        const double vb = sb[i - 1] * ab[i - 1];
        fc[i - 1] = vc;
        fb[i - 1] = vb;
        concrete += vc;
        bars += vb;
    }
    SectionForceTotals.ForceConcrete = concrete;
    SectionForceTotals.ForceBars = bars;
}

// The confined-core and cover concrete forces and their zone sums, and with
// bars also the bar forces and their sum (Compute_Rebar_Force): the sums are
// independent, each taken in slice order, so their chains of additions run
// side by side in one sweep of the slices.
QUIRN_SLICE_LOOPS void Sweep_Confined_Forces(bool bars)
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();
    double* cover = SliceForces.CoverConcreteForce.data();
    double* confined = SliceForces.ConfinedConcreteForce.data();
    double* bar = SliceForces.BarForce.data();
    const double* cover_s = SliceStresses.CoverConcreteStress.data();
    const double* confined_s = SliceStresses.ConfinedConcreteStress.data();
    const double* bar_s = SliceStresses.BarStress.data();
    const double* cover_a = SliceAreas.CoverConcreteArea.data();
    const double* confined_a = SliceAreas.ConfinedConcreteArea.data();
    const double* bar_a = SliceAreas.BarArea.data();
    double sum_confined = 0.0, sum_cover = 0.0, sum_bars = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double fv = cover_s[i - 1] * cover_a[i - 1];
        const double fc = confined_s[i - 1] * confined_a[i - 1];
        cover[i - 1] = fv;
        confined[i - 1] = fc;
        sum_confined += fc;
        sum_cover += fv;
        if (bars) {
            const double fb = bar_s[i - 1] * bar_a[i - 1];
            bar[i - 1] = fb;
            sum_bars += fb;
        }
    }
    t.ForceConfinedZone = sum_confined;
    t.ForceCoverZone = sum_cover;
    t.ForceConcrete = t.ForceConfinedZone + t.ForceCoverZone;
    if (bars) t.ForceBars = sum_bars;
}

// Compute_Concrete_Force and then Compute_Rebar_Force.
void Compute_Confined_Concrete_And_Rebar_Forces() { Sweep_Confined_Forces(true); }


// H-section sum over the H slices.
void Compute_HPile_Force()
{
    const SliceAreas_Block& sa = SliceAreas;
    SectionForceTotals.ForceH = Slice_Force_Sum(SliceForces.InsertForce, SliceStresses.InsertStress, sa.HPSliceArea,
                                                sa.i_HTopSlice, sa.i_HBottomSlice);
}

} // namespace

QUIRN_SLICE_LOOPS void Calc_Slice_Strains(const double& phi, const double& c)
{
    CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    const double p = phi, na = c;  // copies: the strain stores cannot change them
    double* strain = cs.SliceStrain.data();
    const double* depth = cs.SliceDepth.data();
    for (int i = 1; i <= n; ++i) strain[i - 1] = p * (na - depth[i - 1]);
}

namespace {

using Section_Step = void (*)();
using Kind_Code = int SectionKindCodes_Block::*;
using Part_Force = double SectionForceTotals_Block::*;

// The material laws and force sums of the kinds of section that share them,
// and the part forces that add up to the total axial force, each in the order
// they are taken.
struct Kind_Sequence {
    Kind_Code kinds[4];        // kinds that take the sequence, null past the last
    Section_Step steps[10];    // laws and force sums in order, null past the last
    Part_Force parts[5];       // part forces summed in order, null past the last
};

using Codes = SectionKindCodes_Block;
using Totals = SectionForceTotals_Block;

const Kind_Sequence kKindSequences[] = {
    {{&Codes::i_Kind_SquarePile, &Codes::i_Kind_DrilledShaft, &Codes::i_Kind_NoncircularPile, &Codes::i_Kind_CompositePile},
     {Calc_Concrete_Stress, Calc_Steel_Stress, Compute_Concrete_And_Rebar_Forces},
     {&Totals::ForceConcrete, &Totals::ForceBars}},
    {{&Codes::i_Kind_SquarePileWithCore},
     {Calc_Concrete_Stress, Calc_Steel_Stress, Calc_Core_Steel_Stress, Compute_Concrete_Force_One_Zone,
      Compute_Rebar_Force, Compute_Core_Force},
     {&Totals::ForceConcrete, &Totals::ForceBars, &Totals::ForceCore}},
    {{&Codes::i_Kind_ShaftWithPipeInsert},
     {Calc_Concrete_Stress, Compute_Concrete_Force_One_Zone, Calc_Steel_Stress, Compute_Rebar_Force,
      Calc_Core_Steel_Stress, Compute_Core_Force, Calc_Core_Concrete_Stress, Compute_Concrete_Force_Inside_Core},
     {&Totals::ForceConcrete, &Totals::ForceBars, &Totals::ForceCore, &Totals::ForceCoreConcrete}},
    {{&Codes::i_Kind_ShaftWithCasing},
     {Calc_Concrete_Stress, Compute_Concrete_Force_One_Zone, Calc_Casing_Stress, Compute_Casing_Force,
      Calc_Steel_Stress, Compute_Rebar_Force},
     {&Totals::ForceConcrete, &Totals::ForceCasing, &Totals::ForceBars}},
    {{&Codes::i_Kind_ShaftWithCasingAndCore},
     {Calc_Concrete_Stress, Compute_Concrete_Force_One_Zone, Calc_Casing_Stress, Compute_Casing_Force,
      Calc_Steel_Stress, Compute_Rebar_Force, Calc_Core_Steel_Stress, Compute_Core_Force, Calc_Core_Concrete_Stress,
      Compute_Concrete_Force_Inside_Core},
     {&Totals::ForceCasing, &Totals::ForceCore, &Totals::ForceCoreConcrete, &Totals::ForceConcrete, &Totals::ForceBars}},
    {{&Codes::i_Kind_SteelPipePile}, {Calc_Casing_Stress, Compute_Casing_Force}, {&Totals::ForceCasing}},
    {{&Codes::i_Kind_RectangularPileConfined, &Codes::i_Kind_DrilledShaftConfined},
     {Calc_Confined_Concrete_Stress, Calc_Cover_Concrete_Stress, Calc_Confined_Rebar_Stress,
      Compute_Confined_Concrete_And_Rebar_Forces},
     {&Totals::ForceBars, &Totals::ForceConcrete}},
    {{&Codes::i_Kind_ShaftWithCasingAndHStrongCore, &Codes::i_Kind_ShaftWithCasingAndHWeakCore},
     {Calc_Concrete_Stress, Compute_Concrete_Force_One_Zone, Calc_Casing_Stress, Compute_Casing_Force,
      Calc_Steel_Stress, Compute_Rebar_Force, Calc_HPile_Stress, Compute_HPile_Force},
     {&Totals::ForceConcrete, &Totals::ForceCasing, &Totals::ForceBars, &Totals::ForceH}},
    {{&Codes::i_Kind_SteelHStrongPile, &Codes::i_Kind_SteelHWeakPile}, {Calc_HPile_Stress, Compute_HPile_Force}, {&Totals::ForceH}},
};

// The sequence of the section kind, null for a kind without one.
const Kind_Sequence* Sequence_of_Kind(int kind)
{
    for (const Kind_Sequence& q : kKindSequences) {
        for (Kind_Code k : q.kinds) {
            if (k != nullptr && SectionKindCodes.*k == kind) return &q;
        }
    }
    return nullptr;
}

} // namespace

void Compute_Axial_Thrust_Force(const double& c)
{
    SectionForceTotals_Block& t = SectionForceTotals;
    const double phi = Current_Curvature();
    Calc_Slice_Strains(phi, c);

    const Kind_Sequence* q = Sequence_of_Kind(CurrentSection.i_SectionKind);
    if (q == nullptr) return;
    for (Section_Step step : q->steps) {
        if (step != nullptr) step();
    }
    double total = t.*(q->parts[0]);
    for (int i = 1; i < 5 && q->parts[i] != nullptr; ++i) total += t.*(q->parts[i]);
    t.TotalAxialForce = total;
}

void Mark_Steel_Yield(const double& c)
{
    Calc_Slice_Strains(Current_Curvature(), c);
    const Kind_Sequence* q = Sequence_of_Kind(CurrentSection.i_SectionKind);
    if (q == nullptr) return;
    const Section_Step steel_laws[] = {Calc_Steel_Stress, Calc_Confined_Rebar_Stress, Calc_Casing_Stress,
                                       Calc_Core_Steel_Stress, Calc_HPile_Stress};
    for (Section_Step step : q->steps) {
        for (Section_Step law : steel_laws) {
            if (step != nullptr && step == law) step();
        }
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

void Compute_Concrete_Force() { Sweep_Confined_Forces(false); }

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
