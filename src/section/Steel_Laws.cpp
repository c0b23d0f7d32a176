// Steel stress-strain laws of the fibre model: elastic-perfectly plastic
// reinforcing bars, casing, pipe, pipe core and H section; the PCI power
// formulas of the seven-wire strands (250, 270 and grade 300), the bilinear
// laws of smooth and deformed prestressing bars, the linear-to-rupture law of
// carbon fiber composite cable; and the Park and Paulay strain-hardening law of
// the bars of confined sections.
#include "section/Steel_Laws.h"

#include <cmath>

#include "data/CurrentSection.h"
#include "data/ManderParams.h"
#include "data/MaterialCodes.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SliceAreas.h"
#include "data/SliceStresses.h"
#include "report/Unit_Factors.h"
#include "section/Strand_Sizes.h"
#include "section/Current_Slices.h"

namespace quirn {

namespace {

constexpr double kStrandE = 28500.0;   // modulus of seven-wire strand (ksi)
constexpr double kBarE = 29000.0;      // modulus of prestressing bars (ksi)

// Elastic-perfectly plastic stress; yielded is set when the clamp acts.
double Clamp_Stress(double E, double fy, double e, bool& yielded)
{
    double s = E * e;
    if (s > fy) {
        s = fy;
        yielded = true;
    }
    if (s < -fy) {
        s = -fy;
        yielded = true;
    }
    return s;
}

// The clamp over slices first..last of a steel part, evaluated only where the
// part has area; every other slice of the stress array is cleared. A slice
// without steel carries no steel stress, and the strain of the concrete there
// (beyond the bars, inside or outside the ring of a casing) must not raise the
// yield flag nor stand as the largest steel stress. True when the clamp acted.
QUIRN_SLICE_LOOPS bool Clamp_Where_Steel(FArray<double, kNumSlices>& stress, const FArray<double, kNumSlices>& area, int first,
                       int last, double E, double fy)
{
    const int n = Slice_Count();
    const int lo = first < 1 ? 0 : first - 1;   // offsets lo..hi-1
    const int hi = last < n ? last : n;
    const double* strain = CurrentSection.SliceStrain.data();
    const double* a = area.data();
    double* out = stress.data();
    for (int i = 0; i < lo; ++i) out[i] = 0.0;
    // The clamp of Clamp_Stress by selections alone, so that the slices with
    // and without steel (a pattern of the bar layout) cost alike and run
    // side by side; any collects, slice by slice, whether the clamp acted on
    // steel (an or of selections, without a branch in the loop).
    unsigned any = 0;
    for (int i = lo; i < hi; ++i) {
        const double s0 = E * strain[i];
        const double s1 = s0 > fy ? fy : s0;
        const double s2 = s1 < -fy ? -fy : s1;
        const double ai = a[i];
        out[i] = ai > 0.0 ? s2 : 0.0;
        any |= static_cast<unsigned>(ai > 0.0) & (static_cast<unsigned>(s0 > fy) | static_cast<unsigned>(s1 < -fy));
    }
    for (int i = hi < lo ? lo : hi; i < kNumSlices; ++i) out[i] = 0.0;
    return any != 0;
}

// Size code of the first strand of the current section.
int First_Strand_Size()
{
    const int s = RunState.i_Current_Section;
    if (s < 1 || s > kMaxSections) return -1;
    return PileSectionRecords(s).StrandSize(1);
}

// Stress of a strand or prestressing bar of the given grade at strain e (ksi,
// or the unit system's stress for CFCC).
double Strand_Stress(int steel_type, double e, int size_code, bool si)
{
    const MaterialCodes_Block& M = MaterialCodes;
    const double ae = std::fabs(e);
    if (steel_type == M.i_SteelType_PCI250) {
        if (e <= -0.0076) return -(250.0 - 0.04 / (ae - 0.0064));
        if (e <= 0.0076) return kStrandE * e;
        return 250.0 - 0.04 / (e - 0.0064);
    }
    if (steel_type == M.i_SteelType_PCI270) {
        if (e < -0.0086) return -(270.0 - 0.04 / (ae - 0.007));
        if (e <= 0.0086) return kStrandE * e;
        return 270.0 - 0.04 / (e - 0.007);
    }
    if (steel_type == M.i_SteelType_Grade300) {
        if (e <= -0.0088846) return -(300.0 - 0.0835 / (ae - 0.0071));
        if (e <= 0.0088846) return kStrandE * e;
        return 300.0 - 0.0835 / (e - 0.0071);
    }
    double fy = 0.0;
    if (steel_type == M.i_SteelType_Smooth145) fy = 145.0;
    else if (steel_type == M.i_SteelType_Smooth160) fy = 160.0;
    else if (steel_type == M.i_SteelType_Deformed) {
        if (size_code == 1) fy = 157.0;
        else if (size_code == 3 || size_code == 5) fy = 160.0;
        else fy = 150.0;
    }
    if (fy > 0.0) {
        bool unused = false;
        return Clamp_Stress(kBarE, fy, e, unused);
    }
    if (steel_type == M.i_SteelType_CFCC) {
        // The cables are rated in SI; US customary runs take the same values
        // in ksi.
        if (size_code < 0 || size_code >= kCFCCSizes) return 0.0;
        const double E = si ? kCFCC[size_code].modulus : kCFCC[size_code].modulus / kKPaPerKsi;
        const double fpu = si ? kCFCC[size_code].fpu : kCFCC[size_code].fpu / kKPaPerKsi;
        const double eu = fpu / E;
        if (e > -eu && e <= eu) return E * e;
        return 0.0;   // ruptured
    }
    return 0.0;
}

} // namespace

void Calc_Steel_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const MaterialCodes_Block& M = MaterialCodes;
    const FArray<double, kNumSlices>& area = SliceAreas.BarArea;
    FArray<double, kNumSlices>& stress = SliceStresses.BarStress;
    const int n = Slice_Count();
    if (cs.i_SteelType == M.i_SteelType_Rebar) {
        if (Clamp_Where_Steel(stress, area, 1, n, cs.rd_BarE, cs.rd_BarFy) && cs.NumBars > 0)
            cs.b_SteelYielded = kTrue;
        return;
    }
    stress.fill(0.0);
    if (cs.i_SteelType >= M.i_SteelType_PCI250 && cs.i_SteelType <= M.i_SteelType_CFCC) {
        const bool si = cs.i_SectionUnits == 2;
        const int size_code = First_Strand_Size();
        const double factor = (si && cs.i_SteelType != M.i_SteelType_CFCC) ? kKPaPerKsi : 1.0;
        for (int i = 1; i <= n; ++i) {
            if (!(area(i) > 0.0)) continue;   // no strand in this slice
            const double e = cs.SliceStrain(i) + cs.PrestressingStrainInSteel;
            stress(i) = Strand_Stress(cs.i_SteelType, e, size_code, si) * factor;
        }
    }
}

QUIRN_SLICE_LOOPS void Calc_Confined_Rebar_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const ManderParams_Block& mp = ManderParams;
    const FArray<double, kNumSlices>& area = SliceAreas.BarArea;
    FArray<double, kNumSlices>& stress = SliceStresses.BarStress;
    const int n = Slice_Count();
    const double E = cs.rd_BarE;
    const double fy = cs.rd_BarFy;
    bool yielded = false;
    if (!Is_True(mp.b_BarHardening)) {
        yielded = Clamp_Where_Steel(stress, area, 1, n, E, fy);
    } else {
        stress.fill(0.0);
        const double ey = (E != 0.0) ? fy / E : HUGE_VAL;   // no modulus: no stress, no yield
        const double esh = mp.rd_EpsSH;
        const double esu = mp.rd_EpsSU;
        const double p = esu - esh;
        const double fsu = fy * mp.rd_FsuRatio;
        const double q = (30.0 * p + 1.0) * (30.0 * p + 1.0);
        // The hardening curve exists only for an ultimate strain beyond its onset.
        const double m = (p > 0.0) ? ((mp.rd_FsuRatio) * q - 1.0 - 60.0 * p) / (15.0 * p * p) : 0.0;
        for (int i = 1; i <= n; ++i) {
            if (!(area(i) > 0.0)) continue;   // no bar in this slice
            const double e = cs.SliceStrain(i);
            const double ae = std::fabs(e);
            const double sg = (e < 0.0) ? -1.0 : 1.0;
            if (ae >= ey) yielded = true;
            double s;
            if (ae <= ey) s = E * e;
            else if (ae <= esh) s = sg * fy;
            else if (ae <= esu) {
                const double d = ae - esh;
                s = sg * fy * ((m * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - m) / (2.0 * q));
            } else {
                s = sg * fsu;
            }
            stress(i) = s;
        }
    }
    if (yielded && cs.NumBars > 0) cs.b_SteelYielded = kTrue;
}

void Calc_Casing_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    // A casing without wall has no area, carries nothing and cannot yield.
    if (Clamp_Where_Steel(SliceStresses.CasingStress, SliceAreas.CasingArea, 1, Slice_Count(), cs.rd_CasingE,
                          cs.rd_CasingFy))
        cs.b_SteelYielded = kTrue;
}

void Calc_Core_Steel_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const SliceAreas_Block& sa = SliceAreas;
    // A void core (no steel wall) has no steel stress anywhere.
    if (!(cs.rd_CoreSteelWall > 0.0)) {
        SliceStresses.InsertStress.fill(0.0);
        return;
    }
    if (Clamp_Where_Steel(SliceStresses.InsertStress, sa.CoreArea, sa.i_CoreTopSlice, sa.i_CoreBottomSlice,
                          cs.rd_InsertE, cs.rd_InsertFy))
        cs.b_SteelYielded = kTrue;
}

void Calc_HPile_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const SliceAreas_Block& sa = SliceAreas;
    if (Clamp_Where_Steel(SliceStresses.InsertStress, sa.HPSliceArea, sa.i_HTopSlice, sa.i_HBottomSlice,
                          cs.rd_InsertE, cs.rd_InsertFy))
        cs.b_SteelYielded = kTrue;
}

} // namespace quirn
