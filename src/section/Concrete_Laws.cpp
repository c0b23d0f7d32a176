// Concrete stress-strain laws of the fibre model: the parabolic law with a
// straight descending branch and tension cracking for the section concrete and
// the cover, the confined-concrete law of Mander for the confined core, and
// the parabola of the concrete filling a pipe core; with the parameters Ec,
// ft, eps0 and the cracking strain formed from f'c in ksi.
#include "section/Concrete_Laws.h"

#include <cmath>

#include "data/CurrentSection.h"
#include "data/ManderParams.h"
#include "data/MaterialCodes.h"
#include "data/NeutralAxisState.h"
#include "data/SliceAreas.h"
#include "data/SliceForces.h"
#include "data/SliceStresses.h"
#include "report/Unit_Factors.h"
#include "section/Current_Slices.h"

namespace quirn {

namespace {

// The confined law leaves out the slices without confined area (see
// Leave_Out_Confined_Stress_Without_Area), and has left some out since the
// last completion.
bool g_leave_out_without_area = false;
bool g_left_out = false;

constexpr double kCrushStrain = 0.0038;     // strain beyond which concrete is crushed
constexpr double kCrushedStress = 0.001;    // token stress of crushed concrete

// Strain of the bottom fibre at the current point, without prestrain.
double Bottom_Fibre_Strain()
{
    return (NeutralAxisState.rd_NADepth - CurrentSection.rd_Depth) * Current_Curvature();
}

// The slices [lo, hi) of the n in use whose stress a concrete law has to
// work out: every slice while the concrete has not cracked, else the run of
// slices between the tension slices at either end (a cracked tension slice
// carries nothing). Every other slice of the table carries nothing.
void Law_Range(int n, int& lo, int& hi)
{
    const double* strain = CurrentSection.SliceStrain.data();
    lo = 0;
    hi = n < 0 ? 0 : n;
    if (!Is_True(CurrentSection.b_ConcreteCracked)) return;
    while (lo < hi && strain[lo] <= 0.0) ++lo;
    while (hi > lo && strain[hi - 1] <= 0.0) --hi;
}

// The parabola f'c (2 r - r^2) at r = |e / eps0| of slices [lo, hi):
// ratio[i] = e / eps0 and parab[i] its value. Slice by slice the same
// operations as the laws take one at a time; computed apart from the branches
// of the laws, the divisions of all slices run side by side.
void Parabola_Terms(int lo, int hi, double fc, double e0, double* ratio, double* parab)
{
    const double* strain = CurrentSection.SliceStrain.data();
    for (int i = lo; i < hi; ++i) {
        const double q = strain[i] / e0;
        const double r = std::fabs(q);
        ratio[i] = q;
        parab[i] = fc * (2.0 * r - r * r);
    }
}

// Tension branch shared by the section, cover and confined laws: taken
// slice by slice, a tension slice carries the negative parabola f'c (2 r -
// r^2), r = |e / eps0|, until the first whose value falls below the tensile
// strength (or any, once the section is marked as cracked in tension) cracks
// the concrete; from that slice on no tension slice carries anything. Returns
// the offset of that slice in [lo, hi), lo when the concrete had cracked
// before, hi when it does not crack, and marks the concrete cracked. With it
// known the slices of a law are independent.
int First_Cracked_Slice(int lo, int hi, const double* parab)
{
    CurrentSection_Block& cs = CurrentSection;
    if (Is_True(cs.b_ConcreteCracked)) return lo;
    const double* strain = cs.SliceStrain.data();
    const bool tension_cracked = Is_True(cs.b_TensionCracked);
    const double ft = cs.rd_Ft;
    int crack = lo;
    while (crack < hi && !(strain[crack] <= 0.0 && (-parab[crack] < ft || tension_cracked))) ++crack;
    if (crack < hi) cs.b_ConcreteCracked = kTrue;
    return crack;
}

// The slices of a stress table outside [lo, hi) carry nothing.
void Clear_Outside(FArray<double, kNumSlices>& stress, int lo, int hi)
{
    double* out = stress.data();
    for (int i = 0; i < lo; ++i) out[i] = 0.0;
    for (int i = hi; i < kNumSlices; ++i) out[i] = 0.0;
}

// The unconfined law at slices [lo, hi): a tension slice takes the negative
// parabola when tension_carried, else nothing; a slice in compression up to
// the crushing strain the parabola below eps0 and beyond it the descending
// line (f'c when the peak strain lies at or beyond the crushing strain); the
// token stress beyond the crushing strain. Every value is worked out at every
// slice and the law chooses among them: no branches, and the slices side by
// side.
void Choose_Unconfined(int lo, int hi, bool tension_carried, double fc, double e0, const double* ratio,
                       const double* parab, double* out)
{
    const double* strain = CurrentSection.SliceStrain.data();
    const bool descending = kCrushStrain > e0;
    for (int i = lo; i < hi; ++i) {
        const double e = strain[i];
        const double p = parab[i];
        const double line = fc - 0.15 * fc * (e - e0) / (kCrushStrain - e0);
        const double beyond = descending ? line : fc;
        const double up = ratio[i] < 1.0 ? p : beyond;
        const double c = e <= kCrushStrain ? up : kCrushedStress;
        const double t = tension_carried ? -p : 0.0;
        out[i] = e <= 0.0 ? t : c;
    }
}

// The confined law at slices [lo, hi), power(i) = x^r in compression up to
// the ultimate strain: a tension slice takes the negative parabola of the
// unconfined concrete when tension_carried, else nothing; a slice in
// compression up to the ultimate strain f'cc r x / (r - 1 + x^r) (nothing
// without confined parameters, or where the denominator vanishes); the token
// stress beyond. Chosen among values worked out at every slice, as in
// Choose_Unconfined.
void Choose_Confined(int lo, int hi, bool tension_carried, double ecc, double ecu, double r, double fcc_r,
                     const double* x, const double* power, const double* parab, double* out)
{
    const double* strain = CurrentSection.SliceStrain.data();
    for (int i = lo; i < hi; ++i) {
        const double e = strain[i];
        const double den = r - 1.0 + power[i];
        const double q = fcc_r * x[i] / den;
        const double mander = den != 0.0 ? q : 0.0;
        const double compression = ecc > 0.0 ? mander : 0.0;
        const double c = e <= ecu ? compression : kCrushedStress;
        const double t = tension_carried ? -parab[i] : 0.0;
        out[i] = e <= 0.0 ? t : c;
    }
}

// Section and cover concrete: parabola to eps0, straight line down to
// 0.85 f'c at the crushing strain, token stress beyond.
QUIRN_SLICE_LOOPS void Unconfined_Law(FArray<double, kNumSlices>& stress)
{
    CurrentSection_Block& cs = CurrentSection;
    const int n = Slice_Count();
    // Concrete without strength (or without a concrete law) carries nothing.
    if (!(cs.rd_Fc > 0.0) || !(cs.rd_Eps0 > 0.0)) {
        stress.fill(0.0);
        return;
    }
    const double fc = cs.rd_Fc;
    const double e0 = cs.rd_Eps0;
    double ratio[kNumSlices], parab[kNumSlices];
    int lo, hi;
    Law_Range(n, lo, hi);
    Parabola_Terms(lo, hi, fc, e0, ratio, parab);
    double* out = stress.data();
    const int crack = First_Cracked_Slice(lo, hi, parab);
    Choose_Unconfined(lo, crack, true, fc, e0, ratio, parab, out);
    Choose_Unconfined(crack, hi, false, fc, e0, ratio, parab, out);
    Clear_Outside(stress, lo, hi);
}

} // namespace

void Calc_Confined_Concrete_Params(const int& model)
{
    CurrentSection_Block& cs = CurrentSection;
    const bool si = cs.i_SectionUnits == 2;
    // The parameters are formed in ksi; SI values are converted for the
    // computation and the input values are restored exactly afterwards.
    const double fc_in = cs.rd_Fc;
    const double fy_in = cs.rd_BarFy;
    const double e_in = cs.rd_BarE;
    if (si) {
        cs.rd_Fc /= kKPaPerKsi;
        cs.rd_BarFy /= kKPaPerKsi;
        cs.rd_BarE /= kKPaPerKsi;
    }
    if (model == MaterialCodes.i_ConcreteModel_None) {
        cs.rd_Ec = 0.0;
    } else if (model == MaterialCodes.i_ConcreteModel_Parabola) {
        const double fc = cs.rd_Fc;
        if (fc > 0.0) {
            const double s = std::sqrt(1000.0 * fc);
            cs.rd_Ec = 57.0 * s;
            cs.rd_Ft = (cs.i_SteelType == MaterialCodes.i_SteelType_Rebar) ? -0.0075 * s : -0.004 * s;
            cs.rd_Eps0 = 1.7 * fc / cs.rd_Ec;
            // A tensile strength beyond the parabola's peak is reached at its peak.
            const double q = 1.0 + cs.rd_Ft / fc;
            cs.rd_EpsCrack = -(1.0 - std::sqrt(q > 0.0 ? q : 0.0)) * cs.rd_Eps0;
        } else {
            // Concrete without strength: no stiffness, no strength.
            cs.rd_Ec = 0.0;
            cs.rd_Ft = 0.0;
            cs.rd_Eps0 = 0.0;
            cs.rd_EpsCrack = 0.0;
        }
        if (si) {
            cs.rd_Ec *= kKPaPerKsi;
            cs.rd_Ft *= kKPaPerKsi;
        }
    }
    cs.rd_Fc = fc_in;
    cs.rd_BarFy = fy_in;
    cs.rd_BarE = e_in;
}

void Calc_Concrete_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const double eb = Bottom_Fibre_Strain() + cs.PrestressingStrainInConcrete;
    cs.b_ConcreteCracked = (eb < cs.rd_EpsCrack) ? kTrue : kFalse;
    if (cs.i_ConcreteModel != MaterialCodes.i_ConcreteModel_Parabola) {
        SliceStresses.ConcreteStress.fill(0.0);
        return;
    }
    Unconfined_Law(SliceStresses.ConcreteStress);
}

void Calc_Cover_Concrete_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const double eb = Bottom_Fibre_Strain() + cs.PrestressingStrainInConcrete;
    cs.b_ConcreteCracked = (eb < cs.rd_EpsCrack) ? kTrue : kFalse;
    Unconfined_Law(SliceStresses.CoverConcreteStress);
}

QUIRN_SLICE_LOOPS void Calc_Confined_Concrete_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    const ManderParams_Block& mp = ManderParams;
    const int n = Slice_Count();
    const double eb = Bottom_Fibre_Strain();
    cs.b_ConcreteCracked = (eb < cs.rd_EpsCrack) ? kTrue : kFalse;
    FArray<double, kNumSlices>& stress = SliceStresses.ConfinedConcreteStress;
    if (!(cs.rd_Fc > 0.0) || !(cs.rd_Eps0 > 0.0)) {
        stress.fill(0.0);
        return;
    }
    const double r = mp.rd_ManderR;
    const double ecc = mp.rd_EpsCC;
    const double ecu = mp.rd_EpsCU;
    const double fcc_r = mp.rd_Fcc * r;
    // The tension parabola of the unconfined concrete, and e / eps_cc.
    double ratio[kNumSlices], parab[kNumSlices], x[kNumSlices];
    int lo, hi;
    Law_Range(n, lo, hi);
    Parabola_Terms(lo, hi, cs.rd_Fc, cs.rd_Eps0, ratio, parab);
    const double* strain = cs.SliceStrain.data();
    // x^r only where the law takes it (the slices in compression up to the
    // ultimate strain), one call at a time.
    for (int i = lo; i < hi; ++i) x[i] = ecc > 0.0 ? strain[i] / ecc : 0.0;
    double power[kNumSlices];
    const double* area = SliceAreas.ConfinedConcreteArea.data();
    for (int i = lo; i < hi; ++i) {
        const double e = strain[i];
        const bool mander = e > 0.0 && e <= ecu && ecc > 0.0;
        if (mander && g_leave_out_without_area && area[i] == 0.0) {
            g_left_out = true;
            power[i] = 1.0 - r;   // the denominator vanishes: no stress for now
        } else {
            power[i] = mander ? std::pow(x[i], r) : 0.0;
        }
    }
    const int crack = First_Cracked_Slice(lo, hi, parab);
    Choose_Confined(lo, crack, true, ecc, ecu, r, fcc_r, x, power, parab, stress.data());
    Choose_Confined(crack, hi, false, ecc, ecu, r, fcc_r, x, power, parab, stress.data());
    Clear_Outside(stress, lo, hi);
}

void Calc_Core_Concrete_Stress()
{
    CurrentSection_Block& cs = CurrentSection;
    if (cs.i_CoreConcreteModel == MaterialCodes.i_ConcreteModel_None) return;
    const int n = Slice_Count();
    const double eb = Bottom_Fibre_Strain() + cs.PrestressingStrainInConcrete;
    if (eb < cs.rd_EpsCrack) cs.b_ConcreteCracked = kTrue;
    FArray<double, kNumSlices>& stress = SliceStresses.CoreConcreteStress;
    stress.fill(0.0);
    if (!(cs.rd_Fc > 0.0) || !(cs.rd_Eps0 > 0.0)) return;
    const double fc = cs.rd_Fc;
    const double e0 = cs.rd_Eps0;
    for (int i = 1; i <= n; ++i) {
        const double e = cs.SliceStrain(i);
        double s = 0.0;
        if (e <= 0.0) {
            if (!Is_True(cs.b_ConcreteCracked)) {
                const double rr = std::fabs(e / e0);
                s = -fc * (2.0 * rr - rr * rr);
                if (s < cs.rd_Ft) {
                    s = 0.0;
                    cs.b_ConcreteCracked = kTrue;
                }
            }
        } else if (e <= kCrushStrain) {
            const double rr = e / e0;
            s = fc * (2.0 * rr - rr * rr);
            // Past twice the peak strain the parabola would turn to tension
            // under compressive strain; the concrete then carries nothing.
            if (s < 0.0) s = 0.0;
        } else {
            s = kCrushedStress;
        }
        stress(i) = s;
    }
}

void Leave_Out_Confined_Stress_Without_Area(bool leave_out) { g_leave_out_without_area = leave_out; }

void Complete_Confined_Stress()
{
    if (!g_left_out) return;
    g_left_out = false;
    const CurrentSection_Block& cs = CurrentSection;
    const ManderParams_Block& mp = ManderParams;
    const int n = Slice_Count();
    const double r = mp.rd_ManderR;
    const double ecc = mp.rd_EpsCC;
    const double ecu = mp.rd_EpsCU;
    const double fcc_r = mp.rd_Fcc * r;
    const double* strain = cs.SliceStrain.data();
    const double* area = SliceAreas.ConfinedConcreteArea.data();
    double* stress = SliceStresses.ConfinedConcreteStress.data();
    double* force = SliceForces.ConfinedConcreteForce.data();
    for (int i = 0; i < n; ++i) {
        const double e = strain[i];
        if (!(e > 0.0 && e <= ecu && ecc > 0.0 && area[i] == 0.0)) continue;
        const double x = e / ecc;
        const double den = r - 1.0 + std::pow(x, r);
        stress[i] = den != 0.0 ? fcc_r * x / den : 0.0;
        force[i] = stress[i] * area[i];
    }
}

} // namespace quirn
