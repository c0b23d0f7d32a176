// Reese sand p-y criterion: wedge and flow resistances with ground-slope and
// pile-batter terms, the empirical A and B coefficients by depth over width,
// and the curve of an initial line, a parabola from the initial line to
// (ym, pm) and a straight line to (yu, pu).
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
#include "report/Limit_Compare.h"
#include "run/Error_Stop.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/PY_Node_Terms.h"
#include "soil/PY_Sand_API.h"
#include "soil/Soil_Lookups.h"

namespace quirn {

namespace {

constexpr double kPi = 3.141592653589793;

const double kRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kA_Static[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
const double kB_Static[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5};
const double kA_Cyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};
const double kB_Cyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55};

struct ReeseSandCurve {
    double pu, pmp;   // resistances at yu and at ym'
    double yu, ymp;   // 3b/80 and b/60
    double ki;        // initial slope k zg
    double m, n, C;   // straight line slope, parabola exponent and factor
    double yk, pk;    // end of the initial line on the parabola
};

// The curve without the initial-line limit.
double Reese_Sand_Curve(const ReeseSandCurve& s, double y)
{
    if (y > s.yk || y >= s.ymp) {
        if (y > s.yu) return s.pu;
        if (y > s.ymp) return s.pmp + s.m * (y - s.ymp);
        return s.n == 0.0 ? 0.0 : s.C * std::pow(y, 1.0 / s.n);
    }
    return s.ki * y;
}

double Reese_Sand_P(const ReeseSandCurve& s, double y)
{
    double p = Reese_Sand_Curve(s, y);
    return s.ki * y < p ? s.ki * y : p;
}

void Write_Input_Error_8()
{
    Out(UNIT_RUNMSG) << "**** Input Data Error No. 8 ****" << Endl << Endl
                     << "An error was detected in the input data for friction angle." << Endl
                     << "Problem:  Zero was input for the friction angle for a sand when computing " << Endl
                     << "          a p-y curve using the Reese et al. criteria." << Endl << Endl
                     << "Solution: Check values of soil strength values and revise the input data." << Endl << Endl;
    Record_Fatal_Error("INP00008", 108);
}

void Write_Friction_Warning()
{
    Out(UNIT_RUNMSG) << Endl << "**** Warning ****" << Endl << Endl
                     << "An unreasonable value for friction angle was input for a Reese sand layer. " << Endl
                     << "The input value is either smaller than 20 degrees or higher than 48 degrees." << Endl
                     << "The input data should be checked for correctness." << Endl << Endl
                     << "The input value for friction angle was used in computations." << Endl << Endl;
    Record_Warning(-302);
}

void Write_Input_Error_9(int L, double phi_deg)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 9 ****" << Endl << Endl
           << "An error was found in the input data when computing a p-y curve using the " << Endl
           << "Reese sand criteria for layer " << I(L) << "." << Endl << Endl
           << "Problem:  The angle of the ground slope can not be greater than the " << Endl
           << "          friction angle of the sand because the slope would be unstable." << Endl << Endl
           << "Solution: Set the value for slope angle to be less than the angle of friction." << Endl << Endl;
    }
    const double slope_deg = PYCurveState.GroundSlope * 180.0 / kPi;
    if (phi_deg < slope_deg) {
        OutUnit* later[2] = {&Out(UNIT_REPORT), &Out(UNIT_RUNMSG)};
        for (OutUnit* o : later) {
            *o << "In this case, the ground slope angle for layer " << I(L) << " is " << F(slope_deg, 0, 2)
               << " degrees " << Endl << "and is greater than the sand's friction angle of " << F(phi_deg, 0, 2)
               << " degrees. " << Endl << Endl
               << "The friction angle of this sand must be higher than the ground slope angle." << Endl;
        }
    }
    Record_Fatal_Error("INP00009", 109);
}

void Write_NaN_Modulus_Error(int number, int L, int node, double z, double phi_deg)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << "**** Runtime Error No. " << I(number) << " ****" << Endl << Endl
        << "The computed value of soil modulus computed in Reese Sand is not-a-number for " << Endl << "node number "
        << I(node) << (number == 31 ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ")
        << F(PY_Depth_Out(z), 0, 3) << " " << PY_Depth_Word() << Endl << Endl
        << "This problem is usually due to a required soil property being left equal to zero " << Endl
        << "or the combined effect of pile batter and ground slope exceeding the friction " << Endl
        << "angle of one of the sand layers." << Endl << Endl;
    const double slope_deg = PYCurveState.GroundSlope * 180.0 / kPi;
    if (phi_deg < slope_deg) {
        rpt << "In this case, for layer " << I(L) << " the ground slope angle is " << F(slope_deg, 0, 2)
            << " degrees " << Endl << "and is greater than the friction angle of " << F(phi_deg, 0, 2)
            << " degrees. " << Endl << Endl
            << "The friction angle of this soil must be higher than the ground slope angle in order to run." << Endl;
    }
    RunState.i_Error_Code = 200 + number;
}

// Secant modulus of node i in a solution pass from the node's curve s and its
// multipliers; false after a not-a-number modulus (Runtime Error 31 or 32).
bool Set_Reese_Sand_Modulus(const ReeseSandCurve& s, double pm, double ym, int L, int i, double z, double phi_deg)
{
    double y = PY_Node_Deflection(i, ym);
    double es;
    if (y < 1.0e-14) {
        es = s.ki;
        if (std::isnan(es)) {
            Write_NaN_Modulus_Error(32, L, i, z, phi_deg);
            return false;
        }
    } else {
        es = pm * Reese_Sand_P(s, y) / (y * ym);
        if (std::isnan(es)) {
            Write_NaN_Modulus_Error(31, L, i, z, phi_deg);
            return false;
        }
    }
    PY_Set_Node_Modulus(i, es);
    return true;
}

// Kept terms of a node (PY_Node_Terms.h): the multipliers and the curve, and
// the warnings and default-k bookkeeping of the evaluation.
enum { kTermPm = 1, kTermYm, kTermPu, kTermPmp, kTermYu, kTermYmp, kTermKi, kTermM, kTermN, kTermC, kTermYk, kTermPk };
enum { kWarnFriction = 1, kWarnDefaultK = 2, kDefaultK = 4 };

void Keep_Curve(PYNodeTermEntry& e, const ReeseSandCurve& s, double pm, double ym)
{
    const double v[12] = {pm, ym, s.pu, s.pmp, s.yu, s.ymp, s.ki, s.m, s.n, s.C, s.yk, s.pk};
    for (int k = 0; k < 12; ++k) e.Term(kTermPm + k) = v[k];
}

ReeseSandCurve Kept_Curve(const PYNodeTermEntry& e)
{
    ReeseSandCurve s;
    s.pu = e.Term(kTermPu);
    s.pmp = e.Term(kTermPmp);
    s.yu = e.Term(kTermYu);
    s.ymp = e.Term(kTermYmp);
    s.ki = e.Term(kTermKi);
    s.m = e.Term(kTermM);
    s.n = e.Term(kTermN);
    s.C = e.Term(kTermC);
    s.yk = e.Term(kTermYk);
    s.pk = e.Term(kTermPk);
    return s;
}

// The limit of the curves just below a point where the sand has no
// resistance: pu = A ps and pm = B ps are zero there, as they are where the
// layers above add no overburden, and at the ground surface, where the
// initial slope k zg is zero too. Near such a point ps grows in proportion to
// the unit weight or the depth, so the parabola's exponent n = pm / (m ym) =
// B (yu - ym) / ((A - B) ym) does not depend on it. Below the ground surface
// the parabola then shrinks to the origin (C and yk tend to 0); at the
// ground surface k zg shrinks with ps, and the shape is that of the curve of
// their rates of growth with depth: ps_rate and k. Returns that curve (the
// resistances of a rate curve are per unit depth).
ReeseSandCurve Reese_Sand_Limit_Shape(const ReeseSandCurve& s, double A, double B, double k, double ps_rate)
{
    ReeseSandCurve r = s;
    r.n = B * (s.yu - s.ymp) / ((A - B) * s.ymp);
    r.C = r.yk = r.pk = 0.0;
    if (s.ki == 0.0 && k > 0.0 && ps_rate > 0.0) {
        r.pu = A * ps_rate;
        r.pmp = B * ps_rate;
        r.ki = k;
        r.m = (r.pu - r.pmp) / (r.yu - r.ymp);
        r.C = r.pmp / std::pow(r.ymp, 1.0 / r.n);
        r.yk = std::pow(r.C / r.ki, r.n / (r.n - 1.0));
        r.pk = r.C * std::pow(r.yk, 1.0 / r.n);
    }
    return r;
}

// Deflection of printed point k before the stretch (shape 1, 2 or 3).
double Printed_Y(int k, int shape, const ReeseSandCurve& s)
{
    if (k == 1) return 0.0;
    if (shape == 3) {
        const double y3 = s.pu / s.ki;
        if (k <= 15) return (k - 1) * y3 / 14.0;
        return y3 + 0.2 * (k - 15) * y3;
    }
    if (k >= 15) return s.yu + 0.2 * (k - 15) * s.yu;
    if (shape == 2) {
        const double m2 = (s.pu - s.pk) / (s.yu - s.yk);
        const double y2 = (s.pu - m2 * s.yu) / (s.ki - m2);
        return y2 + (k - 2) * (s.yu - y2) / 13.0;
    }
    if (k <= 12) return s.yk + (k - 2) * (s.ymp - s.yk) / 11.0;
    if (k == 13) return s.ymp;
    return 13.0 * s.ymp * 60.0 / 480.0;
}

} // namespace

void Compute_PY_Sand(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    SoilLayerTable_Block& T = SoilLayerTable;

    for (int i = top; i <= bottom; ++i) {
        const int ndir = curve_mode ? PYCurveState.i_PYNumDirections : 1;
        for (int d = 1; d <= ndir; ++d) {
            if (curve_mode) PYCurveState.i_PYDirection = d;
            double x = PileNodeArrays.X_Node(i);
            double z = PY_Point_Depth(i);
            double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;

            // On level ground the curve of a node depends on its depth alone:
            // a later pass of the case takes its terms from the first.
            PYNodeTermEntry* kept = nullptr;
            if (!curve_mode && std::fabs(PYCurveState.EffectiveSlope) <= 1.0e-15) {
                if (const PYNodeTermEntry* e = Kept_PY_Node_Terms(kTermsReeseSand, L, i, x, z, zg)) {
                    Restore_PY_Node_Terms(*e);
                    if (e->i_Warnings & kDefaultK) {
                        T.KLayerTop(L) = 0.0;
                        T.KLayerBottom(L) = 0.0;
                    }
                    if (e->i_Warnings & kWarnFriction) Write_Friction_Warning();
                    if (e->i_Warnings & kWarnDefaultK) Record_Warning(-3020);
                    if (!Set_Reese_Sand_Modulus(Kept_Curve(*e), e->Term(kTermPm), e->Term(kTermYm), L, i, z,
                                                e->rd_PY_Phi_Degrees))
                        return;
                    continue;
                }
                kept = &New_PY_Node_Terms(kTermsReeseSand, L, i, x, z, zg);
            }

            double b = kept ? PY_Point_Width_Recorded(x, *kept) : PY_Point_Width(x);
            if (RunState.i_Error_Code > 0) return;
            double gamma = PY_Point_Gamma(z);
            if (RunState.i_Error_Code > 0) return;
            const double phi_deg = fn_Phi_at_Depth_X(z);
            if (RunState.i_Error_Code > 0) return;
            double phi = phi_deg * kPi / 180.0;
            PYCurveState.rd_PY_Phi_Degrees = phi_deg;
            PYCurveState.rd_PY_Phi = phi;
            double pm, ym;
            PY_Point_Multipliers(z, pm, ym);

            // Subgrade modulus of the layer, or the default for the friction angle.
            bool default_k = false;
            double k;
            int warnings = 0;
            if (!(T.KLayerTop(L) > 0.0)) {
                T.KLayerTop(L) = 0.0;
                T.KLayerBottom(L) = 0.0;
                default_k = true;
                warnings |= kDefaultK;
                int units = AnalysisControl.IUNITS;
                k = fn_Default_k_Sand(phi, gamma, units);
                if (RunState.i_Error_Code > 0) return;
            } else {
                k = PY_Layer_Subgrade_Modulus(L, z);
            }

            if (phi < 1.0e-10) {
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilPhi, L);
                Write_Input_Error_8();
                return;
            }
            if (Below_Limit(phi_deg, 20.0) || Above_Limit(phi_deg, 48.0)) {
                Write_Friction_Warning();
                warnings |= kWarnFriction;
            }
            if (default_k && (Below_Limit(phi_deg, 29.0) || Above_Limit(phi_deg, 41.0))) {
                Record_Warning(-3020);
                warnings |= kWarnDefaultK;
            }

            const double alpha = 0.5 * phi;
            const double beta = 0.25 * kPi + 0.5 * phi;
            const double K0 = 0.4;
            const double Ka = std::pow(std::tan(0.25 * kPi - 0.5 * phi), 2);
            const double tbe = std::tan(beta), tal = std::tan(alpha), tphi = std::tan(phi), sbe = std::sin(beta);
            const double Kp = tbe * tbe;
            PYCurveState.rd_PY_Alpha = alpha;
            PYCurveState.rd_PY_Beta = beta;
            PYCurveState.rd_PY_K0 = K0;
            PYCurveState.rd_PY_Ka = Ka;
            PYCurveState.rd_PY_Kp = Kp;

            const double theta = PYCurveState.EffectiveSlope;
            const double t = std::fabs(theta);
            const double ct = std::cos(t), cphi = std::cos(phi);
            if (ct * ct - cphi * cphi < 1.0e-10) {
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilPhi, L);
                Write_Input_Error_9(L, phi_deg);
                return;
            }
            double Kas = Ka;
            if (t > 1.0e-10) {
                const double r = std::sqrt(ct * ct - cphi * cphi);
                Kas = ct * (ct - r) / (ct + r);
            }

            const double zeq = PY_Equivalent_Depth(L, z, zg);
            const double tbm = std::tan(beta - phi);
            const double first = K0 * zeq * tphi * sbe / (std::cos(alpha) * tbm);
            const double third = K0 * zeq * tbe * (tphi * sbe - tal);
            // Both resistances are the unit weight times a depth times a
            // bracket: the wedge pst = gamma zeq wedge, the flow psd =
            // gamma zg b flow.
            double wedge = first + (b + zeq * tal * tbe) * tbe / tbm + third - Kas * b;
            double pst = gamma * zeq * wedge;
            double Fs = 1.0;
            if (t > 1.0e-15) {
                const double tb = std::tan(t) * tbe;
                const bool theta_pos = theta > 1.0e-14;
                const bool moving_pos = PY_Direction_Value(i) > 1.0e-14;
                Fs = moving_pos == theta_pos ? 1.0 + tb : 1.0 - tb;
                if (Fs > 1.0e-20) {
                    double G, H;
                    if (Fs > 1.0) {
                        const double D = tb / Fs;
                        H = 4.0 * D * D * D - 3.0 * D * D + 1.0;
                        G = 1.0 / Fs;
                    } else {
                        H = 1.0 + 3.0 * tb / (Fs * (1.0 + tb));
                        G = (1.0 + tb) / Fs;
                    }
                    wedge = (b + zeq * tal * tbe * G) * G * tbe / tbm - Kas * b + H * first + H * third;
                    pst = gamma * zeq * wedge;
                }
            }
            const double flow = Ka * (std::pow(tbe, 8) - 1.0) + K0 * tphi * std::pow(tbe, 4);
            const double psd = b * gamma * zg * flow;
            const bool flow_only = Fs <= 1.0e-10 && t > 1.0e-10;
            if (flow_only) pst = psd;
            const double ps = psd < pst ? psd : pst;
            // Where the resistances are zero (no overburden above the point,
            // or the ground surface) the shallow one controls when its bracket
            // grows more slowly with depth: the wedge term zeq wedge against
            // b zg flow below the ground surface, their rates wedge and b flow
            // at it (where zeq = zg = 0).
            const double shallow_term = flow_only ? b * flow : (zg > 0.0 ? zeq * wedge : wedge);
            const double deep_term = zg > 0.0 ? b * zg * flow : b * flow;
            const bool shallow_controls = ps == 0.0 ? deep_term > shallow_term : psd > pst;

            ReeseSandCurve s;
            const double A = fn_Coef_at_Depth_Ratio(zeq, b, cyclic ? kA_Cyclic : kA_Static, kRatios);
            const double B = fn_Coef_at_Depth_Ratio(zeq, b, cyclic ? kB_Cyclic : kB_Static, kRatios);
            s.pu = A * ps;
            s.pmp = B * ps;
            s.yu = 3.0 * b / 80.0;
            s.ymp = b / 60.0;
            s.ki = k * zg;
            s.m = (s.pu - s.pmp) / (s.yu - s.ymp);
            // The shape of the curve (n, yk and the printed deflections) is
            // that of the curve itself, or where it has no resistance that of
            // its limit from the curves just below.
            ReeseSandCurve shape_curve = s;
            if (ps != 0.0) {
                s.n = s.pmp / (s.m * s.ymp);
                s.C = s.pmp / std::pow(s.ymp, 1.0 / s.n);
                s.yk = std::pow(s.C / s.ki, s.n / (s.n - 1.0));
                s.pk = s.C * std::pow(s.yk, 1.0 / s.n);
                shape_curve = s;
            } else {
                const double ps_rate = gamma * (shallow_term < deep_term ? shallow_term : deep_term);
                shape_curve = Reese_Sand_Limit_Shape(s, A, B, k, ps_rate);
                s.n = shape_curve.n;
                s.C = 0.0;
                s.yk = shape_curve.yk;
                s.pk = 0.0;
            }
            int shape = 0;
            if (s.yk < s.ymp && s.ymp < s.yu) shape = 1;
            else if (s.ymp < s.yk && s.yk < s.yu) shape = 2;
            else if (s.ymp < s.yu && s.yu < s.yk) shape = 3;

            if (!curve_mode) {
                if (kept) {
                    Keep_Curve(*kept, s, pm, ym);
                    kept->i_Warnings = warnings;
                    Keep_PY_Node_Terms(*kept);
                }
                if (!Set_Reese_Sand_Modulus(s, pm, ym, L, i, z, phi_deg)) return;
                continue;
            }

            // Curve mode: the printed block of this depth and direction.
            OutUnit& rpt = Out(UNIT_REPORT);
            PY_Curve_Heading(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                    : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
                             L, 12, z, zg);
            PY_Value_Line("Equiv. depth of p-y curve below ground surface", F(PY_Depth_Out(zeq), 12, 3),
                          PY_Depth_Word());
            PY_Value_Line("Ground slope angle         ", F(PYCurveState.GroundSlope * 180.0 / kPi, 12, 3), "degrees");
            PY_Value_Line("Pile batter angle          ", F(PYCurveState.PileBatter * 180.0 / kPi, 12, 3), "degrees");
            PY_Value_Line("Effective slope angle      ", F(theta * 180.0 / kPi, 12, 3), "degrees");
            PY_Direction_Line(d);
            PY_Value_Line("Pile Diameter           ", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
            PY_Value_Line("Angle of Friction          ", F(phi_deg, 12, 3), "degrees");
            PY_Value_Line("Average Effective Unit Weight", F(PY_US_Units() ? 1728.0 * gamma : gamma, 12, 3),
                          PY_Word_Unit_Weight());
            PY_Value_Line("k_py                       ", F(k, 12, 3), PY_Word_Subgrade());
            PY_Value_Line("K active                   ", F(Ka, 12, 3));
            PY_Value_Line("K passive                  ", F(Kp, 12, 3));
            PY_Value_Line("K0                         ", F(K0, 12, 3));
            PY_Value_Line("Pst                        ", F(pst, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("Psd                        ", F(psd, 12, 3), PY_Word_Line_Load());
            PY_Value_Line(shallow_controls ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)   ",
                          F(ps, 12, 3), PY_Word_Line_Load());
            PY_Value_Line(cyclic ? "A (cyclic)       " : "A (static)       ", F(A, 12, 4));
            PY_Value_Line(cyclic ? "B (cyclic)       " : "B (static)       ", F(B, 12, 4));
            const std::string lw = PY_Word_Line_Load(), dw = PY_Word_Length();
            PY_Value_Line("C = Pm/(Ym^(1/n))      ", F(s.C, 12, 4));
            PY_Value_Line("n = Pm/(m Ym)          ", F(s.n, 12, 4));
            PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)    ", F(s.m, 12, 4));
            PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", F(s.yk, 12, 4), dw);
            PY_Value_Line("Pk                     ", F(s.pk, 12, 3), lw);
            PY_Value_Line("Ym = b/60              ", F(s.ymp, 12, 4), dw);
            PY_Value_Line("Pm = B ps              ", F(s.pmp, 12, 3), lw);
            PY_Value_Line("Yu = 3b/80             ", F(s.yu, 12, 4), dw);
            PY_Value_Line("Pu = A Ps              ", F(s.pu, 12, 3), lw);
            PY_Value_Line("Maximum Es value       ", F(s.ki, 12, 3), lw + "/" + dw);
            PY_Value_Line("p-multiplier           ", F(pm, 12, 5));
            PY_Value_Line("y-multiplier           ", F(ym, 12, 5));
            rpt << Endl;
            if (PYCurveState.i_RockLayersAbove > 0) {
                rpt << "This layer is below one or more layers of rock. In this case, the layering " << Endl
                    << "correction is not used and the true depth below the ground surface is used " << Endl
                    << "when computing the p-y curve. " << Endl << Endl;
            } else {
                rpt << "This p-y curve is computed using the equivalent depth." << Endl << Endl;
            }
            if (shape == 1) rpt << "This curve has the normal shape where Yk < Ym < Yu." << Endl;
            if (shape == 2) rpt << "This curve has a tri-linear shape because Ym < Yk < Yu." << Endl;
            if (shape == 3) rpt << "This curve has a bi-linear shape because Ym < Yu < Yk." << Endl;
            int units = AnalysisControl.IUNITS;
            Write_PY_Table_Heading(units);
            PY_Plot_Line7(i, d, true, "Reese sand");

            // Where equality leaves the shape open, the printed deflections
            // follow the rule of the nearest shape.
            int rule = shape;
            if (rule == 0) rule = s.yk <= s.ymp ? 1 : (s.yk < s.yu ? 2 : 3);
            if (rule == 3 && !(shape_curve.ki > 0.0)) rule = 1;
            const double reference = rule == 3 ? 1.4 * shape_curve.pu / shape_curve.ki : 1.4 * s.yu;
            const double stretch = PY_Stretch_Factor(i, reference);
            for (int kp = 1; kp <= 17; ++kp) {
                double y = Printed_Y(kp, rule, shape_curve) * stretch;
                double p = Reese_Sand_Curve(s, y);
                if (s.ki * y < p) {
                    // The initial line lies below the curve: the curve follows
                    // the line up to pu.
                    if (kp == 16 && s.ki > 0.0) {
                        y = s.pu / s.ki;
                        p = s.pu;
                    } else if (kp == 17 && s.ki > 0.0) {
                        y = 1.025 * s.yu + s.pu / s.ki;
                        p = s.pu;
                    } else {
                        p = s.ki * y;
                    }
                }
                PY_Curve_Point(kp, ym * y, pm * p, "sand");
            }
            if (default_k) {
                rpt << Endl << "The above p-y curve was computed using internal default values of k." << Endl << Endl;
            } else {
                rpt << Endl;
            }
        }
    }
}

} // namespace quirn
