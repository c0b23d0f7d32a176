// Moment-curvature curves of the current section on the fibre model: the
// thrust levels and their checks against the axial capacities, one curve per
// level by stepping the curvature and balancing the axial forces at each
// step, the nominal moment capacity, the equivalent elasto-plastic curve, the
// section tables the pile solution reads, and the report and plot records.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/CurrentSection.h"
#include "data/ElastoPlasticCurves.h"
#include "data/LRFDFactoredLoads.h"
#include "data/MCTableLayout.h"
#include "data/ManderParams.h"
#include "data/MomentCurvatureResults.h"
#include "data/NeutralAxisState.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/SectionMEITables.h"
#include "data/SectionMomentCapacity.h"
#include "data/SliceStresses.h"
#include "data/SpecialAnalysisControl.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"
#include "section/Section_Analysis.h"
#include "section/Section_Slices.h"

namespace quirn {

namespace {

// Material class 1 is the steel section; the stopping strain, first curvature step and nominal
// moment all branch on it.
bool Steel_Section() { return CurrentSection.i_MaterialClass == 1; }
bool Prestressed() { return CurrentSection.i_SteelType > 2; }

// Runtime error block of a thrust check.
void Thrust_Error(int number, const std::string& problem, const char* label1, double v1, const char* label2, double v2,
                  const char* solution)
{
    const std::string force = CurrentSection.c_Sect_Unit_Force.trimmed();
    Out(UNIT_REPORT) << Endl << Endl << "**** Runtime Error No. " << I(number) << " ****" << Endl << Endl
                     << "Problem:  " << problem << Endl
                     << label1 << F(v1, 15, 3) << " " << force << Endl
                     << label2 << F(v2, 15, 3) << " " << force << Endl << Endl
                     << solution << Endl << Endl;
    // The code text is "RUN" plus five digits, for example 26 gives RUN00026, which is eight
    // characters plus the terminator. The fatal number is offset by 200, so 26 is recorded as 226.
    char code[9];
    std::snprintf(code, sizeof code, "RUN%05d", number);
    Record_Fatal_Error(code, 200 + number);
}

const char* kCapacitySolution = "Solution: Change the properties of the section to increase the axial structural capacity.";

// The texts of the check of one capacity against the thrust levels.
struct Capacity_Check {
    int error;                    // runtime error number
    const char* problem_head;     // problem text before the load case number
    const char* problem_tail;     // problem text after the load case number
    const char* load_label;       // label of the line of the thrust
    const char* capacity_label;   // label of the line of the capacity
};

// The error of a thrust level k of value P beyond the capacity of a check.
void Capacity_Error(const Capacity_Check& c, int k, double P, double capacity)
{
    // The problem line puts the level number between the two texts, for example "...load case no.
    // 3 exceeds...".
    Thrust_Error(c.error, c.problem_head + std::to_string(k) + c.problem_tail, c.load_label, P, c.capacity_label,
                 capacity, kCapacitySolution);
}

// The thrust levels 1..n against the compressive capacity Pc and the tensile
// capacity Pt (negative); the first level beyond one ends the run with the
// error of that check, and the result is false.
bool Thrust_Levels_Within_Capacity(int n, double Pc, double Pt, const Capacity_Check& compression,
                                   const Capacity_Check& tension)
{
    // Levels are checked in order, compression before tension at each level. The first failure
    // reports that single error and stops, so later levels are never checked.
    for (int k = 1; k <= n; ++k) {
        const double P = CurrentSection.MCThrust(k);
        if (P > Pc) {
            Capacity_Error(compression, k, P, Pc);
            return false;
        }
        if (P < Pt) {
            Capacity_Error(tension, k, P, Pt);
            return false;
        }
    }
    return true;
}

void Thrust_Table()
{
    const CurrentSection_Block& cs = CurrentSection;
    Out(UNIT_REPORT) << "   Number     Axial Thrust Force" << Endl << Tab(20) << cs.c_Sect_Unit_Force.trimmed() << Endl
                     << "   ------     ------------------" << Endl;
    // One row per level up to the section's count: the number in width 7, then the thrust in a
    // 12-wide field with three decimals.
    for (int k = 1; k <= cs.i_Number_of_MCThrusts; ++k)
        Out(UNIT_REPORT) << I(k, 7) << Blanks(9) << F(cs.MCThrust(k), 12, 3) << Endl;
}

// Filters, checks and reports the thrust levels. False when the run ends.
bool Prepare_Thrust_Levels(double Pc, double Pt)
{
    CurrentSection_Block& cs = CurrentSection;
    const AnalysisControl_Block& ac = AnalysisControl;
    const bool us = cs.i_SectionUnits == 1;
    // The count is clamped to 0..kMaxMCThrusts so that it cannot index past the thrust array.
    int n = std::clamp(cs.i_Number_of_MCThrusts, 0, kMaxMCThrusts);

    if (ac.i_Analysis_Type == ac.i_Analysis_EIOnly) {
        bool filtered = false;
        if (n > 0) {
            int kept = 0;
            for (int k = 1; k <= n; ++k) {
                double P = cs.MCThrust(k);
                // Axial-thrust options 0 and 1 read the input as fractions of capacity: positive
                // fractions scale Pc and negative ones scale Pt by their magnitude. With Pc = 1000
                // and Pt = -200, an input of 0.5 gives 500 and -0.5 gives -100.
                if (ac.i_AxialThrustOption == 0 || ac.i_AxialThrustOption == 1) P = (P >= 0.0) ? P * Pc : std::fabs(P) * Pt;
                // Only values strictly between Pt and Pc are kept. They are compacted to the front
                // in input order, and a value equal to a capacity is dropped.
                if (Pt < P && P < Pc) cs.MCThrust(++kept) = P;
            }
            // The slots past the kept values are zeroed so that no dropped thrust remains behind
            // the new count.
            for (int k = kept + 1; k <= kMaxMCThrusts; ++k) cs.MCThrust(k) = 0.0;
            filtered = kept < n;
            n = kept;
            cs.i_Number_of_MCThrusts = n;
            // The axial thrust table is rewritten to match the filtered list and its count.
            AxialThrustTable.i_Number_of_Thrusts = n;
            for (int k = 1; k <= n; ++k) AxialThrustTable.AxialThrust(k) = cs.MCThrust(k);
        }
        if (filtered)
            Out(UNIT_REPORT) << Endl << "The following computations were performed only for the axial thrust values in the valid range."
                             << Endl;
        Out(UNIT_REPORT) << Endl << Endl << "Input Axial Thrust Forces:" << Endl << std::string(26, '-') << Endl << Endl
                         << "Number of Axial Thrust Force Values Determined from Input Data = " << I(n) << Endl << Endl;
        Out(UNIT_PLOT) << I(n, 5) << Tab(105) << "Line 3d : Number of axial thrusts for EI-only computations" << Endl;
    } else if (Is_True(AnalysisOptions.UseLRFD)) {
        // The levels checked are the section's own LRFD levels: the thrust
        // table's count may differ and would reach past them.
        if (!Thrust_Levels_Within_Capacity(
                n, Pc, Pt,
                {26, "The axial thrust loading for LRFD load case no. ", " exceeds the nominal axial compression capacity.",
                 "          Factored axial thrust loading      = ", "          Nominal axial compression capacity = "},
                {27, "The axial thrust load for LRFD load case no. ", " exceeds the nominal axial tension capacity.",
                 "          Factored axial thrust load     = ", "          Nominal axial tensile capacity = "}))
            return false;
        Out(UNIT_REPORT) << Endl << Endl << "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
                         << I(n) << Endl << Endl;
        // The plot count comes from the LRFD load table, not from the checked count `n`.
        Out(UNIT_PLOT) << I(LRFDFactoredLoads.i_Number_of_LRFD_Thrusts, 5) << Tab(105)
                       << "Line 3c : Number of axial thrusts for LRFD analyses" << Endl;
    } else if (ac.i_Analysis_Type == ac.i_Analysis_Lateral) {
        if (Is_True(AnalysisOptions.ComputePileBuckling)) {
            const double f = us ? 1000.0 : 1.0;
            // The buckling limits are divided by 1000 for US sections to bring them to the units
            // of Pc.
            const double Pmin = SpecialAnalysisControl.rd_BucklingMinCompression / f;
            const double Pmax = SpecialAnalysisControl.rd_BucklingMaxCompression / f;
            const char* sol = "Solution: Enter a value smaller than the structural capacity or change the properties of the section to increase the axial structural capacity.";
            // The minimum limit is checked before the maximum, and each failure ends the run on
            // its own.
            if (Pmin > Pc) {
                Thrust_Error(49, "The input value for minimum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                             "          Minimum Compression Load, Buckling = ", Pmin,
                             "          Nominal axial compressive capacity = ", Pc, sol);
                return false;
            }
            if (Pmax > Pc) {
                Thrust_Error(50, "The input value for maximum compresion load for buckling analysis exceeds the axial structural capacity in compression.",
                             "          Maximum Compression Load, Buckling = ", Pmax,
                             "          Nominal axial compressive capacity = ", Pc, sol);
                return false;
            }
        }
        if (!Thrust_Levels_Within_Capacity(
                n, Pc, Pt,
                {24, "The axial thrust load for load case no. ", " exceeds the axial structural capacity in compression.",
                 "          Axial thrust load                  = ", "          Nominal axial compressive capacity = "},
                {25, "The axial thrust load for LRFD load case no. ", " exceeds the axial structural capacity in tension.",
                 "          Axial thrust load              = ", "          Nominal axial tensile capacity = "}))
            return false;
        Out(UNIT_REPORT) << Endl << Endl << "Number of Axial Thrust Force Values Determined from Pile-head Loadings = "
                         << I(n) << Endl << Endl;
        // The plot count comes from the axial thrust table, not from `n`.
        Out(UNIT_PLOT) << I(AxialThrustTable.i_Number_of_Thrusts, 5) << Tab(105)
                       << "Line 3a : Number of axial thrusts for conventional analysis" << Endl;
    }
    // An analysis type matching none of the branches above reaches the table with no capacity
    // check.
    Thrust_Table();
    Write_Run_Message_Notes();
    // Steel stresses of all levels are cleared before any curve is computed. Kinds that never set
    // this stress therefore report 0.
    MomentCurvatureResults.MCMaxSteelStress.fill(0.0);
    return true;
}

// Largest value of a slice table (the first of equal ones; a comparison with
// not-a-number keeps the value before).
double Largest(const FArray<double, kNumSlices>& a)
{
    const double* p = a.data();
    double v = p[0];
    // Slices are compared in index order, starting from slice 0.
    for (int i = 1; i < kNumSlices; ++i) v = std::max(v, p[i]);
    return v;
}

// Value of largest magnitude of a slice table (the first of equal magnitudes).
double Largest_Magnitude(const FArray<double, kNumSlices>& a)
{
    const double* p = a.data();
    double v = p[0];
    for (int i = 1; i < kNumSlices; ++i)
        if (std::fabs(p[i]) > std::fabs(v)) v = p[i];
    return v;
}

// Extreme stresses and smallest bar strain of point (j, k) for the report.
void Point_Extremes(int j, int k)
{
    const CurrentSection_Block& cs = CurrentSection;
    const SliceStresses_Block& ss = SliceStresses;
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int kind = cs.i_SectionKind;
    const bool bars = cs.i_SteelType == 2;
    // This is cleared at every point, so only kind 3 with bars ever reports a nonzero bar strain.
    mc.MCMinBarStrain(j, k) = 0.0;
    // Concrete and bar stresses are taken for bar-reinforced kinds 1, 3, 6, 7, 14 and 15, and for
    // every prestressed section.
    if (((kind == 1 || kind == 3 || kind == 6 || kind == 7 || kind == 14 || kind == 15) && bars) || Prestressed()) {
        mc.MCMaxConcStress(j, k) = Largest(ss.ConcreteStress);
        mc.MCMaxSteelStress(j, k) = Largest_Magnitude(ss.BarStress);
    }
    if (kind == 3 && bars && cs.NumBars > 0) {
        // Strain of the bar farthest into tension: curvature times the
        // distance of the bar from the neutral axis (compression positive).
        const double phi = mc.MCCurvature(j, k), c = mc.MCNADepth(j, k), top = cs.SliceY(0);
        double smallest = 0.0;
        for (int i = 1; i <= cs.NumBars && i <= kMaxShapePoints; ++i) {
            // Take curvature 0.001, neutral-axis depth 10, top 12 and bar y of -10. The bar lies
            // 22 below the top, so its strain is 0.001 × (10 − 22) = -0.012.
            const double strain = phi * (c - (top - cs.YbarRot(i)));
            // The first bar seeds the minimum, so a single bar gives its own strain even when that
            // strain is positive.
            if (i == 1 || strain < smallest) smallest = strain;
        }
        mc.MCMinBarStrain(j, k) = smallest;
    }
    if ((kind == 6 && bars) || kind == 7 || kind == 14 || kind == 15) mc.MCMaxCasingStress(j, k) = Largest_Magnitude(ss.CasingStress);
    if (kind == 7 || kind == 14 || kind == 15) mc.MCMaxCoreStress(j, k) = Largest_Magnitude(ss.InsertStress);
    // Kinds 9, 16 and 17 share one column (code 12). That column reads the casing slot, which is
    // why kinds 16 and 17 store their insert stress there below.
    if (kind == 9) mc.MCMaxCasingStress(j, k) = Largest_Magnitude(ss.CasingStress);
    if (kind == 12 || kind == 13) {
        mc.MCMaxConfStress(j, k) = Largest(ss.ConfinedConcreteStress);
        mc.MCMaxCoverStress(j, k) = Largest(ss.CoverConcreteStress);
        mc.MCMaxSteelStress(j, k) = Largest_Magnitude(ss.BarStress);
    }
    if (kind == 16 || kind == 17) mc.MCMaxCasingStress(j, k) = Largest_Magnitude(ss.InsertStress);
}

// Run marks of point (j, k); true when the curve ends at this point.
bool Marks_And_Stop(int j, int k, double eps_s)
{
    CurrentSection_Block& cs = CurrentSection;
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int kind = cs.i_SectionKind;
    // All marks are cleared first, so a mark shows only for a point whose own state sets it.
    mc.MCCrackMark(j, k) = "";
    mc.MCTensionMark(j, k) = "";
    mc.MCYieldMark(j, k) = "";
    if (Is_True(cs.b_ConcreteCracked)) mc.MCCrackMark(j, k) = "C";
    if (Is_True(cs.b_SteelYielded)) mc.MCYieldMark(j, k) = "Y";
    const double top = mc.MCTopStrain(j, k), bot = mc.MCBotStrain(j, k);
    // The T mark needs a bar strain below -0.005 together with a top strain of at least 0.003.
    // Only kind 3 fills the bar strain (Point_Extremes), so for the other kinds the 0 never
    // passes.
    if (kind >= 1 && kind <= 8 && mc.MCMinBarStrain(j, k) < -0.005 && top >= 0.003) mc.MCTensionMark(j, k) = "T";

    bool stop = false;
    if (Steel_Section()) {
        // A steel curve stops when either extreme fibre strain reaches `eps_s`. When `eps_s` is 0,
        // the curve stops at its first point.
        stop = std::max(std::fabs(top), std::fabs(bot)) >= eps_s;
    } else if (kind == 12 || kind == 13) {
        // Confined (Mander) kinds stop at the ultimate confined strain or at twice `rd_EpsCC`,
        // whichever the top fibre reaches first.
        stop = top >= ManderParams.rd_EpsCU || top >= 2.0 * ManderParams.rd_EpsCC;
    } else {
        stop = top >= 0.0038;
    }
    // A prestressed concrete section stops once the neutral axis is shallower than 10 percent of
    // its depth. Z replaces the Y mark on that point.
    if (!Steel_Section() && Prestressed() && mc.MCNADepth(j, k) < 0.1 * cs.rd_Depth) {
        stop = true;
        mc.MCYieldMark(j, k) = "Z";
    }
    // A zero or negative moment ends the curve whatever the strains are.
    if (mc.MCMoment(j, k) <= 0.0) stop = true;
    if (stop) cs.b_StopCurve = kTrue;
    return stop;
}

// Nominal moment capacity of level k.
void Nominal_Moment(int k)
{
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int NP = mc.MCNumPoints(k);
    if (NP < 2) {
        // A curve of one point has no interval: its only point.
        mc.MCNominalMoment(k) = mc.MCMoment(1, k);
        mc.MCNominalMomentStrain(k) = mc.MCTopStrain(1, k);
        // Warning 355 is raised for a concrete section under compression whose only point is below
        // a strain of 0.003.
        if (!Steel_Section() && CurrentSection.MCThrust(k) > 0.0 && mc.MCTopStrain(1, k) < 0.003) Record_Warning(-355);
        return;
    }
    int i = 1;
    // This finds `i` so that point i+1 is the first point at or beyond a strain of 0.003, starting
    // from point 2; if no point reaches it, `i` is NP−1. For top strains 0.0005, 0.001, 0.002,
    // 0.0031 and 0.004, `i` is 3.
    if (!(mc.MCTopStrain(2, k) >= 0.003)) {
        bool found = false;
        while (i + 1 < NP) {
            ++i;
            if (mc.MCTopStrain(i + 1, k) >= 0.003) { found = true; break; }
        }
        if (!found) i = NP - 1;
    }
    i = std::min(i, kMEICurvePoints - 1);
    if (Steel_Section()) {
        // Steel sections take their last computed point, whatever its strain.
        mc.MCNominalMoment(k) = mc.MCMoment(NP, k);
        mc.MCNominalMomentStrain(k) = mc.MCTopStrain(NP, k);
        return;
    }
    const double e1 = mc.MCTopStrain(i, k), e2 = mc.MCTopStrain(i + 1, k);
    if (e2 > 0.003 && mc.MCMoment(i + 1, k) > 0.0) {
        const double m1 = mc.MCMoment(i, k), m2 = mc.MCMoment(i + 1, k);
        // This interpolates linearly at a strain of 0.003. With e1 = 0.002, e2 = 0.0031, m1 = 900
        // and m2 = 1000 it gives 900 + 0.001 × 100 / 0.0011 ≈ 990.9. Equal strains fall back to
        // m2.
        mc.MCNominalMoment(k) = (e2 != e1) ? m1 + (0.003 - e1) * (m2 - m1) / (e2 - e1) : m2;
        mc.MCNominalMomentStrain(k) = 0.003;
    } else {
        // When the curve never passes 0.003, or the next moment is not positive, point `i` is
        // used. A compression level then also gets warning 355.
        mc.MCNominalMoment(k) = mc.MCMoment(i, k);
        mc.MCNominalMomentStrain(k) = e1;
        if (CurrentSection.MCThrust(k) > 0.0) Record_Warning(-355);
    }
}

// Equivalent elasto-plastic (CALTRANS) curve of level k.
void Elasto_Plastic_Curve(int k)
{
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const int NP = mc.MCNumPoints(k);
    // The four points are the origin, the yield point, the start of the plastic plateau and the
    // last curvature. Each point stores the secant stiffness M/φ.
    auto set = [&](int i, double phi, double m, double ei) {
        mc.MCEPCurvature(i, k) = phi;
        mc.MCEPMoment(i, k) = m;
        mc.MCEPEI(i, k) = ei;
    };
    if (NP < 2) {
        // One point: elastic to it, then flat.
        const double phi = mc.MCCurvature(1, k), m = mc.MCMoment(1, k);
        const double ei = phi != 0.0 ? m / phi : 0.0;
        set(1, 0.0, 0.0, ei);
        set(2, phi, m, ei);
        set(3, 2.0 * phi, m, phi != 0.0 ? m / (2.0 * phi) : 0.0);
        set(4, 3.0 * phi, m, phi != 0.0 ? m / (3.0 * phi) : 0.0);
        return;
    }
    // A curve on which the steel never yields, or yields only at its last
    // point, takes the point two before its end as the yield point, so that
    // a segment of the curve remains to balance the plastic moment on.
    int iy = mc.MCFirstYieldPoint(k);
    // For example, NP = 3 with no yield point gives iy = 1, and NP = 2 also gives 1.
    if (iy < 1 || iy >= NP) iy = std::max(1, NP - 2);
    auto phi = [&](int j) { return mc.MCCurvature(j, k); };
    auto M = [&](int j) { return mc.MCMoment(j, k); };
    const double phi_y = phi(iy), M_y = M(iy);
    // The elastic branch is the secant from the origin to the yield point; a zero curvature leaves
    // it 0.
    const double EI_y = (phi_y != 0.0) ? M_y / phi_y : 0.0;
    set(1, 0.0, 0.0, EI_y);
    set(2, phi_y, M_y, EI_y);

    // The plateau starts as the mean of the yield moment and moments iy+2..NP; these are NP−iy
    // values, which matches the divisor. Mmax and Mmin bracket the search.
    double Mmax = M_y, Mmin = M_y, sum = M_y;
    for (int j = iy + 2; j <= NP; ++j) {
        Mmax = std::max(Mmax, M(j));
        Mmin = std::min(Mmin, M(j));
        sum += M(j);
    }
    double Mp = sum / (NP - iy);
    double A = 0.0;
    // Trapezoidal area under the computed curve from point iy+1 to the last point; `d` is measured
    // against it.
    for (int j = iy + 1; j <= NP - 1; ++j) A += (M(j) + M(j + 1)) / 2.0 * (phi(j + 1) - phi(j));
    // Without area beyond the yield point there is nothing to balance.
    if (A != 0.0 && EI_y != 0.0) {
        // This is a bisection on the plateau moment. `d` is a strip-weighted sum of half the gap
        // between the elasto-plastic and computed moments at each strip's right end. A negative
        // `d` raises Mp toward Mmax and a positive `d` lowers it toward Mmin. It stops when |d|/A
        // is below 1e-4, or after 50 passes.
        for (int it = 1; it <= 50; ++it) {
            const double phi_p = Mp / EI_y;
            double d = 0.0;
            for (int j = iy + 1; j <= NP - 1; ++j) {
                const double x = phi(j + 1);
                const double mep = (x < phi_p) ? EI_y * x : Mp;
                d += (phi(j + 1) - phi(j)) * 0.5 * (mep - M(j + 1));
            }
            if (std::fabs(d) / std::fabs(A) < 0.0001) break;
            if (it == 50) break;
            if (d <= 0.0) { Mmin = Mp; Mp = (Mp + Mmax) / 2.0; }
            else { Mmax = Mp; Mp = (Mp + Mmin) / 2.0; }
        }
    }
    // The plateau begins where the elastic line reaches Mp. A zero EI_y places it at the yield
    // curvature.
    const double phi_p = (EI_y != 0.0) ? Mp / EI_y : phi_y;
    const double phi_u = phi(NP);
    set(3, phi_p, Mp, EI_y);
    set(4, phi_u, Mp, phi_u != 0.0 ? Mp / phi_u : 0.0);
}

// Table rows of level k, warning 305 and the elasto-plastic table.
void Level_Report(int k)
{
    if (Is_True(AnalysisOptions.PrintSummaryOnly)) return;
    const CurrentSection_Block& cs = CurrentSection;
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const MCTableLayout_Block& t = MCTableLayout;
    const int w = t.MCColumnWidth, g = t.MCColumnGap;
    const int NP = mc.MCNumPoints(k);
    for (int j = 1; j <= NP; ++j) {
        // All 14 slots are visited, and `default` skips the empty (0) ones. Run marks (code 9) are
        // written raw, with no field or gap, matching their heading.
        for (int slot = 1; slot <= 14; ++slot) {
            const int c = t.MCColumnCodes(slot);
            double v = 0.0;
            switch (c) {
            case 1: v = mc.MCCurvature(j, k); break;
            case 2: v = mc.MCMoment(j, k); break;
            case 3: v = mc.MCEI(j, k); break;
            case 4: v = mc.MCNADepth(j, k); break;
            case 5: v = mc.MCTopStrain(j, k); break;
            case 6: v = mc.MCBotStrain(j, k); break;
            case 7: v = mc.MCMaxConcStress(j, k); break;
            case 8: v = mc.MCMaxSteelStress(j, k); break;
            case 9:
                Out(UNIT_REPORT) << mc.MCCrackMark(j, k).str() << mc.MCYieldMark(j, k).str() << mc.MCTensionMark(j, k).str();
                continue;
            // Codes 10 and 12 both read the casing slot; Point_Extremes fills it per kind.
            case 10: case 12: v = mc.MCMaxCasingStress(j, k); break;
            case 11: v = mc.MCMaxCoreStress(j, k); break;
            case 13: v = mc.MCMaxConfStress(j, k); break;
            case 14: v = mc.MCMaxCoverStress(j, k); break;
            default: continue;
            }
            Write_Real_Field(v, w);
            Write_Blank_Columns(g);
        }
        Write_Blank_Line();
    }
    const int kind = cs.i_SectionKind;
    // For non-Mander concrete under zero or compressive thrust, this warns when the curve used all
    // kMEICurvePoints points, meaning no stop test ended it earlier.
    if (!Steel_Section() && kind != 12 && kind != 13 && NP >= kMEICurvePoints && cs.MCThrust(k) >= 0.0) {
        Out(UNIT_REPORT) << Endl << "Warning: " << I(kMEICurvePoints)
                         << " values were calculated for moment-curvature for axial thrust " << I(k) << "." << Endl << Endl
                         << "This usually indicates that the pile is too weak or is under-reinforced," << Endl
                         << "where all reinforcing steel has yielded." << Endl
                         << "The input data should be examined and the amount of steel reinforcement " << Endl
                         << "should be increased if necessary." << Endl << Endl;
        Record_Warning(-305);
    }
    if (Is_True(cs.b_ElastoPlastic)) {
        int e = 1;
        // Heading mode 1 writes only the first three column headings, which match the three values
        // of each of the four rows below.
        Write_MC_Table_Heading(e);
        Out(UNIT_REPORT) << Endl;
        for (int i = 1; i <= 4; ++i) {
            Write_Real_Field(mc.MCEPCurvature(i, k), w); Write_Blank_Columns(g);
            Write_Real_Field(mc.MCEPMoment(i, k), w); Write_Blank_Columns(g);
            Write_Real_Field(mc.MCEPEI(i, k), w); Write_Blank_Columns(g);
            Write_Blank_Line();
        }
    }
}

// Copies the section's curves into the tables the pile solution reads.
void Store_Section_Tables(int s)
{
    const CurrentSection_Block& cs = CurrentSection;
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    SectionMEITables_Block& T = SectionMEITables;
    ElastoPlasticCurves_Block& ep = ElastoPlasticCurves;
    const bool us = cs.i_SectionUnits == 1;
    // Only as many levels as the section tables hold are stored; extra levels are computed but not
    // kept.
    const int n = std::clamp(cs.i_Number_of_MCThrusts, 0, kMEIThrusts);
    for (int k = 1; k <= n; ++k) {
        AxialThrustTable.AxialThrust(k) = cs.MCThrust(k);
        const int np = std::clamp(mc.MCNumPoints(k), 0, kMEICurvePoints);
        T.SectionCurvePoints(s, k) = np;
        ep.EPNumPoints(s, k) = 4;
        // The capacity is scaled by 1000 for US sections; Plot_Records divides it back.
        SectionMomentCapacity(s, k) = mc.MCNominalMoment(k) * (us ? 1000.0 : 1.0);
        for (int j = 1; j <= np; ++j) {
            T.SectionMoment(s, k, j) = mc.MCMoment(j, k);
            T.SectionEI(s, k, j) = mc.MCEI(j, k);
            T.SectionCurvature(s, k, j) = mc.MCCurvature(j, k);
        }
        // By default there is no hinge. The elasto-plastic branch below replaces the first four
        // points, sets the count to 4 and marks point 3, the plateau start, as the hinge.
        T.SectionHingeFlag(s, k) = 0;
        T.SectionHingePoint(s, k) = 0;
        if (Is_True(cs.b_ElastoPlastic)) {
            for (int i = 1; i <= 4; ++i) {
                ep.EPMoment(s, k, i) = mc.MCEPMoment(i, k);
                ep.EPEI(s, k, i) = mc.MCEPEI(i, k);
                ep.EPCurvature(s, k, i) = mc.MCEPCurvature(i, k);
                T.SectionMoment(s, k, i) = mc.MCEPMoment(i, k);
                T.SectionEI(s, k, i) = mc.MCEPEI(i, k);
                T.SectionCurvature(s, k, i) = mc.MCEPCurvature(i, k);
            }
            ep.b_ElastoPlasticUsed = kTrue;
            T.SectionCurvePoints(s, k) = 4;
            T.SectionHingeFlag(s, k) = 1;
            T.SectionHingePoint(s, k) = 3;
        }
    }
}

void Plot_Records(int s)
{
    const CurrentSection_Block& cs = CurrentSection;
    const MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    const SectionMEITables_Block& T = SectionMEITables;
    const ElastoPlasticCurves_Block& ep = ElastoPlasticCurves;
    const bool us = cs.i_SectionUnits == 1;
    const int n = std::clamp(cs.i_Number_of_MCThrusts, 0, kMEIThrusts);
    const char* m_label = us ? "Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                             : "Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=";
    for (int k = 1; k <= n; ++k) {
        const int np = std::clamp(mc.MCNumPoints(k), 0, kMEICurvePoints);
        Out(UNIT_PLOT) << I(np, 5) << Blanks(10) << E(AxialThrustTable.AxialThrust(k), 15, 7)
                       << E(SectionMomentCapacity(s, k) / (us ? 1000.0 : 1.0), 15, 7) << Tab(105)
                       << (us ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                              : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
                       << I(s) << ", Thrust " << I(k) << Endl;
        // The elasto-plastic points replace the first four of the table; the
        // computed curve itself is what the records show.
        for (int j = 1; j <= np; ++j) {
            const bool replaced = Is_True(cs.b_ElastoPlastic) && j <= 4;
            // For j of 4 or less the table holds elasto-plastic points, so the computed values are
            // read from the results instead.
            const double m = replaced ? mc.MCMoment(j, k) : T.SectionMoment(s, k, j);
            const double ei = replaced ? mc.MCEI(j, k) : T.SectionEI(s, k, j);
            const double phi = replaced ? mc.MCCurvature(j, k) : T.SectionCurvature(s, k, j);
            Out(UNIT_PLOT) << E(m, 15, 7) << E(ei, 15, 7) << E(phi, 15, 7) << Tab(105) << "Line 5acd : " << m_label
                           << I(s) << ", AxLd#=" << I(k) << ", CurvPnt#=" << I(j) << Endl;
        }
        if (Is_True(cs.b_ElastoPlastic)) {
            // The elasto-plastic records always list four points.
            Out(UNIT_PLOT) << I(ep.EPNumPoints(s, k), 5) << Blanks(10) << Tab(105)
                           << "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section " << I(s) << ", Thrust " << I(k)
                           << Endl;
            for (int i = 1; i <= 4; ++i) {
                Out(UNIT_PLOT) << E(ep.EPMoment(s, k, i), 15, 7) << E(ep.EPEI(s, k, i), 15, 7)
                               << E(ep.EPCurvature(s, k, i), 15, 7) << Tab(105) << "Line 5ace : " << m_label << I(s)
                               << ", AxLd#=" << I(k) << ", CurvPnt#=" << I(i) << Endl;
            }
        }
    }
}

void Summary_Tables(int s)
{
    const CurrentSection_Block& cs = CurrentSection;
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    OutUnit& rpt = Out(UNIT_REPORT);
    const bool us = cs.i_SectionUnits == 1;
    const int n = std::clamp(cs.i_Number_of_MCThrusts, 0, kMEIThrusts);
    rpt << Endl << Endl << std::string(80, '-') << Endl
        << "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " << I(s) << Endl
        << std::string(80, '-') << Endl << Endl;
    // Steel sections list only the thrust and nominal moment; concrete adds the strain and the
    // factored table.
    if (Steel_Section()) {
        rpt << "                                            Nominal    " << Endl
            << "Load               Axial                    Moment     " << Endl
            << " No.              Thrust                   Capacity    " << Endl
            << (us ? "                   kips                     in-kips    " : "                    kN                       kN-m      ")
            << Endl << "----         ----------------          ----------------" << Endl;
        for (int k = 1; k <= n; ++k) {
            rpt << I(k, 3) << Blanks(10);
            Write_Real_Field(cs.MCThrust(k), 16);
            Write_Blank_Columns(10);
            Write_Real_Field(mc.MCNominalMoment(k), 16);
            Write_Blank_Line();
        }
        rpt << Endl << "Note that the values in the above table are not factored by a strength" << Endl
            << "reduction factor for LRFD." << Endl << Endl
            << "The value of the strength reduction factor depends on the provisions of the " << Endl
            << "LRFD code being followed." << Endl << Endl
            << "The above values should be multiplied by the appropriate strength reduction " << Endl
            << "factor to compute ultimate moment capacity according to the LRFD structural " << Endl
            << "design standard being followed." << Endl << Endl << Endl;
        return;
    }
    rpt << "Moment values interpolated at maximum compressive strain = 0.003" << Endl
        << "or maximum developed moment if pile fails at smaller strains." << Endl << Endl
        << " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp." << Endl
        << "  No." << Tab(20) << cs.c_Sect_Unit_Force.trimmed() << Tab(41) << UnitLabels.c_Unit_Moment_Wide.trimmed()
        << Tab(62) << "Strain" << Endl
        << " ----         ----------------     ------------------     ------------" << Endl;
    for (int k = 1; k <= n; ++k)
        rpt << I(k, 4) << F(cs.MCThrust(k), 22, 3) << F(mc.MCNominalMoment(k), 22, 3)
            << F(mc.MCNominalMomentStrain(k), 21, 8) << Endl;
    rpt << Endl << "Note that the values of moment capacity in the table above are not " << Endl
        << "factored by a strength reduction factor (phi-factor)." << Endl << Endl
        << "In ACI 318, the value of the strength reduction factor depends on whether " << Endl
        << "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70)." << Endl << Endl
        << "The above values should be multiplied by the appropriate strength reduction " << Endl
        << "factor to compute ultimate moment capacity according to ACI 318, Section " << Endl
        << "9.3.2.2 or the value required by the design standard being followed." << Endl << Endl
        << "The following table presents factored moment capacities and corresponding " << Endl
        << "bending stiffnesses computed for common resistance factor values used for " << Endl
        << "reinforced concrete sections." << Endl;
    rpt << Endl << "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff." << Endl
        << "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom " << Endl
        << (us ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
               : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ")
        << Endl << "-----  ------------  ------------  ------------  ------------  ------------" << Endl;
    const double factors[3] = {0.65, 0.70, 0.75};
    // Each factor (0.65, 0.70, 0.75) runs over every level, and a blank line separates the groups
    // but does not follow the last.
    for (int q = 0; q < 3; ++q) {
        const double phi_f = factors[q];
        for (int k = 1; k <= n; ++k) {
            double x = phi_f * mc.MCNominalMoment(k), ei = 0.0;
            int kk = k, np = mc.MCNumPoints(k);
            // The EI at the factored moment is read from the level's computed moment and EI
            // columns over its `np` points; `ei` stays 0 unless the call sets it.
            fn_EI_at_Moment(kk, x, ei, mc.MCMoment, mc.MCEI, np);
            rpt << I(k, 4) << Tab(11) << F(phi_f, 5, 2) << Blanks(6);
            Write_Real_Field(mc.MCNominalMoment(k), 12);
            Write_Blank_Columns(2);
            // The factored thrust applies the same factor as the moment.
            Write_Real_Field(phi_f * cs.MCThrust(k), 12);
            Write_Blank_Columns(2);
            Write_Real_Field(x, 12);
            Write_Blank_Columns(2);
            Write_Real_Field(ei, 12);
            Write_Blank_Line();
        }
        if (q < 2) rpt << " " << Endl;
    }
    rpt << Endl << Endl;
}

} // namespace

void Compute_Moment_Curvature(int& mode)
{
    (void)mode;  // one mode: the full computation
    CurrentSection_Block& cs = CurrentSection;
    MomentCurvatureResults_Block& mc = MomentCurvatureResults;
    SectionForceTotals_Block& ft = SectionForceTotals;
    const int s = RunState.i_Current_Section;
    // Section numbers outside the table range produce no curves and no records.
    if (s < 1 || s > kMEISections) return;
    PileSectionRecord& r = PileSectionRecords(s);
    const bool us = cs.i_SectionUnits == 1;
    const int kind = cs.i_SectionKind;
    // A kind without a fibre model (no cross-section to slice) has no curves.
    if (kind < 1 || kind > 17 || kind == 4 || kind == 8) return;

    // First-point increment of concrete sections.
    const double D_in = us ? r.rd_SectionDiameter : r.rd_SectionDiameter / 0.0254;
    // The diameter is taken in inches, divided by 24, rounded and kept at least 1. For a 48-inch
    // section m = 2, which gives a first step of 6.25e-7 rad/in.
    const int m = std::max(1, (int)std::lround(D_in / 24.0));
    // The SI constant is 1.25e-6 rad/in divided by 0.0254, that is the same step expressed in
    // rad/m.
    const double dphi_concrete = (us ? 1.25e-6 : 4.9212598425196856e-05) / m;

    // Set-up.
    cs.i_ThrustLevel = 1;
    // Only the first loading angle is used, converted from degrees to radians, for every level.
    double angle = cs.MCLoadingAngle(1) * cs.Pi / 180.0;
    Initialize_EI_Vars(angle, cs.i_ConcreteModel, cs.i_CoreConcreteModel);
    // A set-up error ends the computation before any report or table is written.
    if (RunState.i_Error_Code > 0) return;
    if (Prestressed()) {
        // The capacities from the force totals are stored on the section record, scaled by 1000
        // for US sections.
        r.rd_AxialCompCapacity = ft.AxialCompCapacity * (us ? 1000.0 : 1.0);
        r.rd_AxialTensCapacity = ft.AxialTensCapacity * (us ? 1000.0 : 1.0);
    }
    if (!Steel_Section() && cs.i_ConcreteModel == 2) Write_Concrete_Properties();

    const double Pc = ft.AxialCompCapacity, Pt = ft.AxialTensCapacity, Pcr = ft.TensileCrackingLoad;
    // A failed thrust check has already recorded its fatal error; nothing more is computed.
    if (!Prepare_Thrust_Levels(Pc, Pt)) return;
    // The count is re-read because the EI-only branch may have filtered the levels.
    const int n = std::clamp(cs.i_Number_of_MCThrusts, 0, kMaxMCThrusts);

    // Steel sections: stresses from record units to ksi.
    const double fs = us ? 1000.0 : 1.0;
    // Steel strength and modulus are converted from record units to ksi so that fy/Es gives a
    // strain.
    const double fy = cs.rd_SteelSectionFy / fs, Es = cs.rd_SteelSectionE / fs;
    const double As = cs.rd_SteelSectionArea, cfib = cs.rd_ExtremeFibre;

    for (int k = 1; k <= n; ++k) {
        if (RunState.i_Error_Code > 0) return;
        cs.i_ThrustLevel = k;
        const double P = cs.MCThrust(k);
        // The section state is rebuilt only when the thrust differs from the previous level, so
        // equal neighbouring levels reuse it.
        if (k > 1 && cs.MCThrust(k) != cs.MCThrust(k - 1)) {
            Initialize_EI_Vars(angle, cs.i_ConcreteModel, cs.i_CoreConcreteModel);
            if (RunState.i_Error_Code > 0) return;
        }
        // Stop, yield and first-yield state is reset per level so that marks and the yield point
        // do not carry over.
        cs.b_StopCurve = kFalse;
        cs.b_SteelYielded = kFalse;
        mc.MCFirstYieldPoint(k) = 0;

        // Cracking of the whole section by axial tension.
        if (Steel_Section() || P >= 0.0 || P >= Pcr) {
            cs.b_ConcreteCracked = cs.b_TensionCracked = kFalse;
        } else {
            cs.b_ConcreteCracked = cs.b_TensionCracked = kTrue;
            double A = 0.0;
            if (cs.rd_SumBarArea > 0.0) A = cs.rd_SumBarArea;
            // The prestressing area overrides the bar area when both are positive. The steel
            // strain is the axial force over area times modulus.
            if (cs.rd_PrestressSteelArea > 0.0) A = cs.rd_PrestressSteelArea;
            if (A > 0.0 && cs.rd_BarE != 0.0) cs.PrestressingStrainInSteel = P / (A * cs.rd_BarE);
        }

        // Each level's neutral-axis search starts from mid-depth.
        NeutralAxisState.rd_NADepth = 0.5 * cs.rd_Depth;
        mc.MCNADepth(1, k) = 0.0;
        int e = 0;
        Write_MC_Table_Heading(e);

        double dphi0 = dphi_concrete, eps_s = 0.0;
        if (Steel_Section()) {
            // A section without area, modulus or depth keeps the concrete step.
            if (As > 0.0 && Es > 0.0 && cfib > 0.0) {
                // Take fy = 50, Es = 29000, P = 0 and cfib = 10. The first step is 1.7 × 50 /
                // 29000 / 10 / 80 ≈ 3.66e-6, and the stopping strain is 5 × 50 / 29000 ≈ 0.00862.
                dphi0 = (1.7 * fy / Es - P / (As * Es)) / cfib / 80.0;
                eps_s = 5.0 * fy / Es - P / (As * Es);
            }
            // A zero, negative or non-finite step (for example from a large tension) falls back to
            // the concrete step.
            if (!(dphi0 > 0.0) || !std::isfinite(dphi0)) dphi0 = dphi_concrete;
        }
        cs.rd_dPhi0 = dphi0;

        double dphi = dphi0, phi = 0.0;
        int j = 0;
        while (true) {
            ++j;
            if (j == 1) {
                dphi = dphi0;
                phi = dphi0;
            } else {
                // For non-Mander kinds, points up to 39 step by dphi0, 40..79 by 2·dphi0, 80..119
                // by 8·dphi0 and from 120 by 48·dphi0. Mander kinds also double at points 15 and
                // 30.
                if ((j == 15 || j == 30) && (kind == 12 || kind == 13)) dphi *= 2.0;
                if (j == 40) dphi *= 2.0;
                if (j == 80) dphi *= 4.0;
                if (j == 120) dphi *= 6.0;
                phi += dphi;
            }
            cs.rd_dPhi = dphi;
            cs.i_CurvePoint = j;
            mc.MCCurvature(j, k) = phi;
            // The yield flag is saved before the search so that the first point at which it turns
            // on is recorded as the yield point for the elasto-plastic curve.
            const Logical yielded_before = cs.b_SteelYielded;
            Find_Neutral_Axis(k);
            if (RunState.i_Error_Code > 0) {
                // The points computed so far are recorded before returning on an error.
                mc.MCNumPoints(k) = j;
                return;
            }
            if (!Is_True(yielded_before) && Is_True(cs.b_SteelYielded)) mc.MCFirstYieldPoint(k) = j;
            Point_Extremes(j, k);
            Compute_Section_Moment(k);
            if (Marks_And_Stop(j, k, eps_s)) break;
            // The curve is capped at the table size even when no stop test has ended it.
            if (j >= kMEICurvePoints) break;
        }
        mc.MCNumPoints(k) = j;

        // The nominal moment and elasto-plastic curve must be computed before the level report,
        // which prints the elasto-plastic table.
        Nominal_Moment(k);
        if (Is_True(cs.b_ElastoPlastic)) Elasto_Plastic_Curve(k);
        Level_Report(k);
    }

    // Tables, plot records and the summary are written once, after every level has its curve.
    Store_Section_Tables(s);
    Plot_Records(s);
    Summary_Tables(s);
}

} // namespace quirn
