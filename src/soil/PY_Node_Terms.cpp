// Depth-only terms of the p-y curves kept per node through the iterations of
// one load case (see PY_Node_Terms.h).
#include "soil/PY_Node_Terms.h"

#include <cstdint>
#include <cstring>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "soil/PY_Criterion_Steps.h"

namespace quirn {

namespace {

// A not-a-number no computation produces: marks a pile property the lookup
// did not write.
constexpr std::uint64_t kUnwrittenBits = 0x7ff4c0ffee15dea1ULL;

// The marker's bits go into a double through memcpy, so the exact bit pattern arrives unchanged;
// no arithmetic result is relied on to produce it.
double Unwritten()
{
    double v;
    std::memcpy(&v, &kUnwrittenBits, sizeof v);
    return v;
}

// Compares bits rather than values because a NaN is unequal to itself under ==. A NaN that the
// lookup writes with any other bit pattern therefore counts as written.
bool Is_Unwritten(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b == kUnwrittenBits;
}

// The five pile properties of the width lookup, in the order of the bits.
double* Pile_Property(int k)
{
    PileSolutionScalars_Block& S = PileSolutionScalars;
    // k must lie in 0..4. The order here must match Kept_Property's, because bit k of
    // i_Properties_Written pairs entry k of both tables.
    double* p[5] = {&S.rd_Width_at_X, &S.rd_Inertia_at_X, &S.rd_Area_at_X, &S.rd_EI_at_X, &S.rd_Fibre_Depth_at_X};
    return p[k];
}

double* Kept_Property(PYNodeTermEntry& e, int k)
{
    // Same order as Pile_Property, so a bit set for k copies between matching fields.
    double* p[5] = {&e.rd_Width_at_X, &e.rd_Inertia_at_X, &e.rd_Area_at_X, &e.rd_EI_at_X, &e.rd_Fibre_Depth_at_X};
    return p[k];
}

double Kept_Property(const PYNodeTermEntry& e, int k)
{
    const double p[5] = {e.rd_Width_at_X, e.rd_Inertia_at_X, e.rd_Area_at_X, e.rd_EI_at_X, e.rd_Fibre_Depth_at_X};
    return p[k];
}

} // namespace

void Start_PY_Node_Terms()
{
    // Stamps run from 1; a stamp that wrapped around starts the count again
    // with every entry cleared.
    if (PYNodeTerms.i_Case_Stamp <= 0 || PYNodeTerms.i_Case_Stamp == 2147483647) {
        // Each entry's stamp must be cleared because the count restarts at 1. Otherwise an entry
        // kept under an old stamp 1 would match the new case.
        for (int i = 1; i <= kNodeSlots; ++i) PYNodeTerms.Entry(i).i_Case_Stamp = 0;
        PYNodeTerms.i_Case_Stamp = 0;
    }
    // Each call moves to a new stamp, so every entry kept under the previous stamp stops matching
    // in Kept_PY_Node_Terms.
    ++PYNodeTerms.i_Case_Stamp;
}

const PYNodeTermEntry* Kept_PY_Node_Terms(int criterion, int L, int i, double x, double z, double zg)
{
    const int stamp = PYNodeTerms.i_Case_Stamp;
    // A stamp of 0 or below means no case has been started, so nothing serves.
    if (stamp <= 0 || i < 1 || i > kNodeSlots) return nullptr;
    const PYNodeTermEntry& e = PYNodeTerms.Entry(i);
    const SoilLayerTable_Block& T = SoilLayerTable;
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    // The store holds one entry per node. Terms kept for another criterion or layer miss here and
    // are then replaced by New_PY_Node_Terms. An entry still at stamp 0 (prepared but never kept)
    // cannot match, since live stamps are at least 1.
    if (e.i_Case_Stamp != stamp || e.i_Criterion != criterion || e.i_Layer != L) return nullptr;
    // Doubles are compared exactly, so any change at all in depth, position, units, slope, layer k
    // or increment length counts as a miss.
    if (e.rd_X != x || e.rd_Z != z || e.rd_ZG != zg) return nullptr;
    if (e.i_Top_Node != S.i_Top_Node || e.i_RockLayersAbove != PYCurveState.i_RockLayersAbove) return nullptr;
    if (e.IUNITS != AnalysisControl.IUNITS || e.b_CyclicLoading != AnalysisOptions.b_CyclicLoading) return nullptr;
    if (e.EffectiveSlope != PYCurveState.EffectiveSlope || e.rd_PileLength != PYCurveState.rd_PileLength) return nullptr;
    if (e.rd_KLayerTop != T.KLayerTop(L) || e.rd_KLayerBottom != T.KLayerBottom(L)) return nullptr;
    if (e.rd_Increment_Length != S.rd_Increment_Length) return nullptr;
    return &e;
}

PYNodeTermEntry& New_PY_Node_Terms(int criterion, int L, int i, double x, double z, double zg)
{
    // Node numbers outside the store share its last slot, which then never serves.
    const bool stored = i >= 1 && i <= kNodeSlots;
    PYNodeTermEntry& e = PYNodeTerms.Entry(stored ? i : kNodeSlots);
    // Stamp 0 keeps the entry from serving until Keep_PY_Node_Terms. For an out-of-range node,
    // criterion 0 makes Keep leave the stamp at 0 for good, and any terms the last node had kept
    // there are overwritten.
    e.i_Case_Stamp = 0;
    e.i_Criterion = stored ? criterion : 0;
    e.i_Layer = L;
    e.i_Top_Node = PileSolutionScalars.i_Top_Node;
    e.i_RockLayersAbove = PYCurveState.i_RockLayersAbove;
    e.IUNITS = AnalysisControl.IUNITS;
    e.b_CyclicLoading = AnalysisOptions.b_CyclicLoading;
    e.rd_X = x;
    e.rd_Z = z;
    e.rd_ZG = zg;
    e.EffectiveSlope = PYCurveState.EffectiveSlope;
    e.rd_KLayerTop = SoilLayerTable.KLayerTop(L);
    e.rd_KLayerBottom = SoilLayerTable.KLayerBottom(L);
    e.rd_Increment_Length = PileSolutionScalars.rd_Increment_Length;
    e.rd_PileLength = PYCurveState.rd_PileLength;
    // The mask is cleared here; PY_Point_Width_Recorded sets it again from the lookup's writes.
    e.i_Properties_Written = 0;
    e.i_Warnings = 0;
    return e;
}

double PY_Point_Width_Recorded(double x, PYNodeTermEntry& e)
{
    double before[5];
    for (int k = 0; k < 5; ++k) {
        // Each property is saved and then overwritten with the marker, so afterwards any field
        // that still holds the marker is one the lookup did not touch.
        before[k] = *Pile_Property(k);
        *Pile_Property(k) = Unwritten();
    }
    const double b = PY_Point_Width(x);
    e.i_Properties_Written = 0;
    for (int k = 0; k < 5; ++k) {
        double* p = Pile_Property(k);
        // Untouched properties get their old values back. Written ones are copied into e and
        // flagged. For example, if the lookup writes only width and EI, the mask becomes 1 | 8 =
        // 9.
        if (Is_Unwritten(*p)) {
            *p = before[k];
        } else {
            *Kept_Property(e, k) = *p;
            e.i_Properties_Written |= 1 << k;
        }
    }
    return b;
}

void Keep_PY_Node_Terms(PYNodeTermEntry& e)
{
    const PYCurveState_Block& C = PYCurveState;
    e.rd_PY_Width = C.rd_PY_Width;
    e.rd_PY_Avg_Gamma = C.rd_PY_Avg_Gamma;
    e.rd_PY_Phi_Degrees = C.rd_PY_Phi_Degrees;
    e.rd_PY_Phi = C.rd_PY_Phi;
    e.rd_PY_Alpha = C.rd_PY_Alpha;
    e.rd_PY_Beta = C.rd_PY_Beta;
    e.rd_PY_K0 = C.rd_PY_K0;
    e.rd_PY_Ka = C.rd_PY_Ka;
    e.rd_PY_Kp = C.rd_PY_Kp;
    // Only a stored node (criterion not 0) gets the live stamp. Call this after the curve values
    // are in PYCurveState, since it copies them from there.
    if (e.i_Criterion != 0) e.i_Case_Stamp = PYNodeTerms.i_Case_Stamp;
}

void Restore_PY_Node_Terms(const PYNodeTermEntry& e)
{
    for (int k = 0; k < 5; ++k) {
        // Only the flagged properties are written back. The rest keep their current values, just
        // as a fresh lookup would have left them.
        if (e.i_Properties_Written & (1 << k)) *Pile_Property(k) = Kept_Property(e, k);
    }
    PYCurveState_Block& C = PYCurveState;
    C.rd_PY_Width = e.rd_PY_Width;
    C.rd_PY_Avg_Gamma = e.rd_PY_Avg_Gamma;
    C.rd_PY_Phi_Degrees = e.rd_PY_Phi_Degrees;
    C.rd_PY_Phi = e.rd_PY_Phi;
    C.rd_PY_Alpha = e.rd_PY_Alpha;
    C.rd_PY_Beta = e.rd_PY_Beta;
    C.rd_PY_K0 = e.rd_PY_K0;
    C.rd_PY_Ka = e.rd_PY_Ka;
    C.rd_PY_Kp = e.rd_PY_Kp;
}

} // namespace quirn
