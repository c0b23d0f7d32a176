// Stiff clay without free water after Reese and Welch: fourth-root curve
// reaching pu at 16 y50, stretched under cyclic loading by the number of
// cycles. "StfClyAW" uses the secant at 2e-5 b for very small deflections;
// "StfClyAK" limits the curve by an initial line k z y.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "soil/Limit_Warnings.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Unit_Pairs.h"

namespace quirn {

namespace {

// Parameters of one p-y curve at one depth and direction, filled once per point in
// Compute_Stiff_Clay_Dry and read by Stiff_Clay_Dry_P for both the node moduli and the printed
// table.
struct StiffClayDryCurve {
    double pu;      // ultimate resistance
    double y50;     // 2.5 e50 b
    double N;       // number of cycles (at least 1 after normalising)
    double kz;      // initial line slope k zg (with k only)
    bool cyclic;
    bool with_k;
};

double Stiff_Clay_Dry_P(const StiffClayDryCurve& s, double y)
{
    if (!s.cyclic) {
        if (y > 16.0 * s.y50) return s.pu;
        double p = 0.5 * s.pu * std::pow(y / s.y50, 0.25);
        // With the k option p is the lower of the fourth-root curve and the line kz y, so the line
        // governs at small deflections; at the ground surface kz is zero and so is the whole
        // curve.
        if (s.with_k && s.kz * y < p) p = s.kz * y;
        return p;
    }
    double p = 0.5 * s.pu * std::pow(y / ((1.0 + 0.6 * std::log10(s.N)) * s.y50), 0.25);
    if (s.with_k && s.kz * y < p) p = s.kz * y;
    if (p > s.pu) p = s.pu;
    return p;
}

// Strength class 1..4 of c (psf bands 1000, 2000, 4000); 0 when none applies.
int Strength_Class(double c)
{
    int units = AnalysisControl.IUNITS;
    // A NaN strength, or a unit system other than the two known ones, gives class 0, which the
    // caller treats as no default for e50 or k.
    if (std::isnan(c) || (units != kUnitsUSCS && units != kUnitsSI)) return 0;
    const bool us = units == kUnitsUSCS;
    // The band is zero-based; adding 1 gives classes 1 to 4 that index the four-entry default
    // tables as cls - 1.
    return Clay_Strength_Band(c, us) + 1;
}

void Write_Input_Error_13(bool with_k)
{
    // The same message goes to the report and the run messages in opposite order for the two
    // criteria: report first without k, run messages first with k.
    OutUnit* order_aw[2] = {&Out(UNIT_REPORT), &Out(UNIT_RUNMSG)};
    OutUnit* order_ak[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    OutUnit** units = with_k ? order_ak : order_aw;
    for (int u = 0; u < 2; ++u) {
        OutUnit& o = *units[u];
        o << "**** Input Data Error No. 13 ****" << Endl << Endl << "An error was detected in the input data." << Endl
          << "Problem:  Zero was input for cohesion of stiff clay without free water." << Endl << Endl;
        if (with_k) {
            o << "Solution:  Please check the values of soil shear strength and revise " << Endl << "the input data."
              << Endl << Endl;
        } else {
            o << "Solution: Please check the values of soil shear strength and revise the input data." << Endl << Endl;
        }
    }
    Record_Fatal_Error("INP00013", 113);
}

void Compute_Stiff_Clay_Dry(int L, bool with_k)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const bool si = AnalysisControl.IUNITS == kUnitsSI;
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    SoilLayerTable_Block& T = SoilLayerTable;

    // A reference into the shared scalars, so the normalised count is written back. Without k,
    // anything below 1 and NaN (which fails >= 1) becomes 1; with k only an exact zero is
    // replaced.
    double& N = PileSolutionScalars.rd_NumberOfCycles;
    if (with_k) {
        if (N == 0.0) N = 1.0;
    } else if (!(N >= 1.0)) {
        N = 1.0;
    }

    for (int i = top; i <= bottom; ++i) {
        // In curve mode each depth is printed once per loading direction, and the direction is set
        // in PYCurveState before the lookups; when solving, one pass per node sets its modulus.
        const int ndir = curve_mode ? PYCurveState.i_PYNumDirections : 1;
        for (int d = 1; d <= ndir; ++d) {
            if (curve_mode) PYCurveState.i_PYDirection = d;
            double x = PileNodeArrays.X_Node(i);
            double z = PY_Point_Depth(i);
            double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;

            double pm, ym;
            PY_Point_Multipliers(z, pm, ym);
            double b = PY_Point_Width(x);
            // Each lookup may set the run error code; returning at once keeps a curve from being
            // built on a failed value.
            if (RunState.i_Error_Code > 0) return;
            const double y0 = 2.0e-5 * b;
            double c = fn_c(z);
            if (RunState.i_Error_Code > 0) return;
            const bool at_interface = Is_True(b_AtNode);
            PYCurveState.rd_PY_Cu = c;

            // A negative strength is refused at the first point too.
            if (c < 1.0e-10 && (i != top || c < 0.0)) {
                // At the top node a strength below 1e-10 passes unless negative; anywhere else it
                // marks the layer's strength rows and stops with error 13.
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilCu, L);
                Write_Input_Error_13(with_k);
                return;
            }
            // Range warnings are skipped at an interface, where the strength may belong to the
            // neighbouring layer; US warnings are recorded as negative numbers, SI warnings carry
            // the value.
            if (!at_interface) {
                const int base = with_k ? 3261 : 3061;
                if (us && Below_Limit(c, kStrength500Psf.us)) Record_Warning(-base);
                if (us && Above_Limit(c, kStrength8000Psf.us)) Record_Warning(-(base + 1));
                if (si && Below_Limit(c, kStrength500Psf.si)) Record_Limit_Warning(base + 2, c);
                if (si && Above_Limit(c, kStrength8000Psf.si)) Record_Limit_Warning(base + 3, c);
            }
            if (L == 1) {
                fn_Avg_Cu_to_Depth_X(z);
                if (RunState.i_Error_Code > 0) return;
            }
            double gamma = PY_Point_Gamma(z);
            if (RunState.i_Error_Code > 0) return;
            double e50 = fn_E50_at_Depth_X(z);
            if (RunState.i_Error_Code > 0) return;
            const int cls = Strength_Class(c);
            // A non-positive e50 takes the class default, softer clay getting the larger strain
            // (class 1 gives 0.011, class 4 gives 0.004); with class 0 the input stays.
            if (e50 <= 0.0 && cls > 0) {
                static const double e50_default[4] = {0.011, 0.007, 0.005, 0.004};
                e50 = e50_default[cls - 1];
            }

            // Initial modulus: the layer's k, or the default of the strength
            // class when no positive k was given at the layer top.
            double k = 0.0;
            if (with_k) {
                // Writes into the layer table: a missing bottom k becomes the top k, so the
                // modulus over the layer is constant and later nodes see the filled value.
                if (T.KLayerBottom(L) <= 0.0) T.KLayerBottom(L) = T.KLayerTop(L);
                k = PY_Layer_Subgrade_Modulus(L, z);
                if (T.KLayerTop(L) <= 0.0 && cls > 0) {
                    k = kClayDefaultK[cyclic][cls - 1].In(us);
                }
            }

            const double zeq = PY_Equivalent_Depth(L, z, zg);
            // Wedge resistance. With gamma = 0 it equals 9 c b at zeq = 12 b, since (6 b + 3 b) c
            // = 9 b c; above that depth it is the smaller and governs pu.
            double pct = (0.5 * zeq + 3.0 * b) * c + gamma * zeq * b;
            const double theta = PYCurveState.EffectiveSlope;
            const double t = std::fabs(theta);
            // For t = 0.2 rad F_down is about 0.83 and F_up about 1.25; both are 1 at t = 0.
            const double F_down = 1.0 / (1.0 + std::tan(t));
            const double F_up = 0.70710678119 * std::cos(t) / std::cos(t + 0.7853981633974483);
            const double dv = PY_Direction_Value(i);
            double factor;
            // F_down when the direction value and the slope are on the same side of 1e-20, F_up
            // otherwise.
            if (dv > 1.0e-20) factor = theta > 1.0e-20 ? F_down : F_up;
            else factor = theta > 1.0e-20 ? F_up : F_down;
            // Only pct is scaled; pcd stays 9 c b, so a slope can change which of the two becomes
            // pu.
            if (t > 1.0e-20) pct *= factor;
            const double pcd = 9.0 * c * b;

            StiffClayDryCurve s;
            s.pu = pct < pcd ? pct : pcd;
            s.y50 = 2.5 * e50 * b;
            s.N = N;
            s.kz = k * zg;
            s.cyclic = cyclic;
            s.with_k = with_k;

            if (!curve_mode) {
                double y = PY_Node_Deflection(i, ym);
                double es;
                if (with_k) {
                    // Secant p/y scaled by pm/ym; below 1e-14 the slope kz of the initial line
                    // avoids 0/0.
                    es = y >= 1.0e-14 ? (pm / ym) * (Stiff_Clay_Dry_P(s, y) / y) : s.kz;
                } else if (y >= y0) {
                    es = (Stiff_Clay_Dry_P(s, y) / y) * pm / ym;
                } else {
                    // Below y0 = 2e-5 b the modulus is held at the static secant at y0, 0.5 pu
                    // (y0/y50)^0.25 / y0 rewritten as (y50/y0)^0.75 0.5 pu / y50, so it stays
                    // finite as y goes to zero.
                    es = std::pow(s.y50 / y0, 0.75) * 0.5 * s.pu / s.y50 * pm / ym;
                }
                PY_Set_Node_Modulus(i, es);
                continue;
            }

            // Curve mode: the printed block of this depth and direction.
            OutUnit& rpt = Out(UNIT_REPORT);
            rpt << Endl << Endl
                << (cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                           : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water")
                << Endl;
            if (with_k) rpt << "with Option of Defining Initial k" << Endl;
            rpt << Endl;
            PY_Value_Line("Soil Layer Number", I(L, 12));
            const std::string top_label = std::string(with_k ? "Depth of top of Layer " : "Depth of top of layer ") +
                                          std::to_string(L) + " below pile head  ";
            if (with_k) {
                PY_Value_Line(top_label, F(PY_Depth_Out(T.XLayerTop(L)), 12, 3), PY_Depth_Word());
            }
            PY_Value_Line("Depth of p-y curve below pile head", F(PY_Depth_Out(z), 12, 3), PY_Depth_Word());
            PY_Value_Line("Depth of p-y curve below ground surface", F(PY_Depth_Out(zg), 12, 3), PY_Depth_Word());
            if (!with_k) {
                PY_Value_Line(top_label, F(PY_Depth_Out(T.XLayerTop(L)), 12, 3), PY_Depth_Word());
                // When pcd governs pu the printed equivalent depth is the plain depth below
                // ground.
                PY_Value_Line("Equiv. depth of p-y curve below ground surface",
                              F(PY_Depth_Out(s.pu == pcd ? zg : zeq), 12, 3), PY_Depth_Word());
            } else {
                PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                              F(PY_Depth_Out(zeq), 12, 3), PY_Depth_Word());
            }
            PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
            if (!with_k) {
                PY_Angle_Lines();
                PY_Direction_Line(d);
                PY_Value_Line("Undrained cohesion", F(c, 12, 3), PY_Word_Stress());
                if (us) PY_Value_Line("Undrained cohesion", F(144.0 * c, 12, 3), "psf");
                PY_Value_Line("Average effective unit weight", F(gamma, 12, 5), us ? "pci" : "kN/m3");
                if (us) PY_Value_Line("Average effective unit weight", F(1728.0 * gamma, 12, 3), "pcf");
                PY_Value_Line("Epsilon-50", F(e50, 12, 5));
            } else {
                PY_Value_Line("Undrained cohesion", F(us ? 144.0 * c : c, 12, 3), PY_Word_Soil_Stress());
                PY_Value_Line(cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight",
                              us ? F(1728.0 * gamma, 12, 3) : F(gamma, 12, 5), PY_Word_Unit_Weight());
                if (!cyclic) {
                    PY_Angle_Lines();
                    PY_Direction_Line(d);
                }
                PY_Value_Line(cyclic ? "kpy" : "k_py", F(k, 12, 0), PY_Word_Subgrade());
                PY_Value_Line(cyclic ? "Epsilon-50" : "Epsilon_50", F(e50, 12, 5));
            }
            PY_Value_Line("Pct", F(pct, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("Pcd", F(pcd, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("Pu", F(s.pu, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("y50", F(s.y50, 12, with_k ? 3 : 5), PY_Word_Length());
            PY_Value_Line("p-multiplier", F(pm, 12, 5));
            PY_Value_Line("y-multiplier", F(ym, 12, 5));
            PY_Value_Line("Sloping Ground Factor", F(factor, 12, 3));
            if (cyclic) {
                PY_Value_Line(with_k ? "Number of Cycles of Loading" : "Number of cycles of loading",
                              F(with_k ? std::trunc(N) : N, 12, 0), "cycles");
            }
            int units = AnalysisControl.IUNITS;
            Write_PY_Table_Heading(units);
            PY_Plot_Line7(i, d, true, with_k ? "Stiff clay w/o free water with k" : "Stiff clay w/o free water");
            const std::string word = with_k ? "stiff clay w/o water with k" : "stiff clay w/o water";
            // Where the curve reaches pu: 16 C y50 = (16 + 9.6 log10 N) y50, which is 16 y50 for N
            // = 1.
            const double span = (16.0 + 9.6 * std::log10(N)) * s.y50;
            const double stretch = PY_Stretch_Factor(i, 1.25 * span);
            for (int kp = 1; kp <= 17; ++kp) {
                // Points 1 to 16 lie at ((kp - 1) / 15)^4 of the span, so on the fourth-root curve
                // p rises in equal steps of pu / 15 (point 9, at 0.081 span, gives 8/15 pu) unless
                // the k line is lower; point 17 shows the flat part.
                double y = (kp <= 16 ? std::pow((kp - 1) / 15.0, 4) * span : 1.25 * span) * stretch;
                // The curve is evaluated at unscaled y; only the printed pair is scaled by ym and
                // pm.
                PY_Curve_Point(kp, ym * y, pm * Stiff_Clay_Dry_P(s, y), word);
            }
        }
    }
}

} // namespace

// Criterion without an initial k.
void Compute_PY_StfClyAW(int& L) { Compute_Stiff_Clay_Dry(L, false); }

// Criterion limited by the initial line k zg y.
void Compute_PY_StfClyAK(int& L) { Compute_Stiff_Clay_Dry(L, true); }

} // namespace quirn
