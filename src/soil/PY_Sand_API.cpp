// API sand p-y criterion: p = A pu tanh(k z y / (A pu)) with the API
// coefficients C1, C2, C3 of the wedge and flow resistances and terms for
// sloping ground and pile batter; and the default subgrade modulus of sand
// from the friction angle.
#include "soil/PY_Sand_API.h"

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
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/PY_Node_Terms.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Unit_Pairs.h"

namespace quirn {

namespace {

constexpr double kPi = 3.141592653589793;

// The same text goes to the report and to the run message unit, then the fatal error is recorded.
// fn_Default_k_Sand then returns 0, and Compute_PY_APISand checks RunState.i_Error_Code right
// after that call.
void Write_Runtime_Error_13()
{
    OutUnit* units[2] = {&Out(UNIT_REPORT), &Out(UNIT_RUNMSG)};
    for (OutUnit* o : units) {
        *o << Endl << Endl << "**** Runtime Error No. 13 ****" << Endl << Endl
           << "Problem:  Generic units have been selected for use in computations in      " << Endl
           << "combination with default values of k for a layer classified as API sand    " << Endl
           << "criteria. This combination of data cannot be used because Quirn cannot     " << Endl
           << "compute default values of subgrade modulus in generic units.               " << Endl << Endl
           << "Solution:  You must select either US customary for SI units for the        " << Endl
           << "units of computation to use a default value for subgrade subgrade modulus  " << Endl
           << "for the API sand criteria or enter an appropriate proper value by entering " << Endl
           << "a non-zero for k." << Endl;
    }
    Record_Fatal_Error("RUN00013", 213);
}

void Write_Input_Error_1(int L)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 1 ****" << Endl << Endl
           << "An error was detected in the input data when computing a p-y." << Endl
           << "curve using the API sand criteria for layer " << I(L) << "." << Endl << Endl
           << "Problem:  A zero was input for the friction angle for sand." << Endl << Endl
           << "Solution:  Check the friction angle values and revise the " << Endl
           << "data to correct this problem." << Endl << Endl;
    }
    Record_Fatal_Error("INP00001", 101);
}

void Write_Input_Error_2(int L, double phi_deg)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 2 ****" << Endl << Endl
           << "An error was detected in the input data when computing a p-y curve using the " << Endl
           << "API criteria for sand for layer " << I(L) << "." << Endl << Endl
           << "Problem:  The combined angles of pile batter and ground slope can not be " << Endl
           << "          greater than the internal friction angle of the sand." << Endl << Endl
           << "Solution: Set the combined values for pile batter and ground slope angle to " << Endl
           << "          be less than the angle of friction." << Endl << Endl;
    }
    const double slope_deg = PYCurveState.GroundSlope * 180.0 / kPi;
    if (slope_deg > phi_deg) {
        OutUnit* later[2] = {&Out(UNIT_REPORT), &Out(UNIT_RUNMSG)};
        for (OutUnit* o : later) {
            *o << "In this case, for layer " << I(L) << " the ground slope angle is " << F(slope_deg, 0, 2)
               << " degrees " << Endl << "and is greater than the friction angle of " << F(phi_deg, 0, 2)
               << " degrees. " << Endl << Endl
               << "The friction angle of this soil must be higher than the ground slope angle in order to run."
               << Endl;
        }
    }
    Record_Fatal_Error("INP00002", 102);
}

// The API sand curve p(y) = A pu tanh(k z y / (A pu)); no resistance at the
// ground surface, nor where pu is zero (the limit of A pu tanh(...), which
// never exceeds A pu, as pu goes to 0).
double API_Sand_P(double A, double pu, double ki, double zg, double y)
{
    return zg >= 1.0e-10 && pu != 0.0 ? A * pu * std::tanh(ki * y / (A * pu)) : 0.0;
}

// Kept terms of a node (PY_Node_Terms.h): the multipliers, A, pu and k z, and
// the warnings and default-k bookkeeping of the evaluation.
enum { kTermPm = 1, kTermYm, kTermA, kTermPu, kTermKi };
// Bits of i_Warnings; for example, kWarnFriction | kDefaultK = 5. The kTerm values above index
// Term() of a kept entry.
enum { kWarnFriction = 1, kWarnDefaultK = 2, kDefaultK = 4 };

} // namespace

double fn_Default_k_Sand(double& phi, double& gamma, int& unit_code)
{
    // Unit code 3 is a fatal error. Any other code that is neither US customary nor SI returns 0
    // with no message.
    if (unit_code == 3) {
        Write_Runtime_Error_13();
        return 0.0;
    }
    if (unit_code != kUnitsUSCS && unit_code != kUnitsSI) return 0.0;
    const double phi_d = phi * 180.0 / kPi;
    // The light set of coefficients applies when gamma is at or below the light-sand limit in the
    // computation units.
    const bool light = At_Or_Below_Limit(gamma, kLightSandUnitWeight.In(unit_code == kUnitsUSCS));
    // Three bands of phi in degrees: linear through the origin below 27.6423, a polynomial up to
    // and including 45, and a constant above.
    const bool lower = Below_Limit(phi_d, 27.6423), middle = At_Or_Below_Limit(phi_d, 45.0);
    double k;
    if (light) {
        if (lower) k = 10.206825192482938 * phi_d / 27.6423;
        else if (middle) k = ((0.0166 * phi_d - 1.55262) * phi_d + 58.42955) * phi_d - 769.18353;
        else k = 228.76572;
    } else {
        if (lower) k = 10.206780684071944 * phi_d / 27.6423;
        else if (middle) k = (0.4168 * phi_d - 8.1254) * phi_d - 83.664;
        else k = 394.713;
    }
    // The value is in US customary units as computed and is converted only for SI.
    return unit_code == kUnitsSI ? k * kKNm3PerPci : k;
}

void Compute_PY_APISand(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    SoilLayerTable_Block& T = SoilLayerTable;

    for (int i = top; i <= bottom; ++i) {
        // Only curve mode loops over directions. A solution pass runs once with d = 1 and leaves
        // i_PYDirection alone.
        const int ndir = curve_mode ? PYCurveState.i_PYNumDirections : 1;
        for (int d = 1; d <= ndir; ++d) {
            if (curve_mode) PYCurveState.i_PYDirection = d;
            double x = PileNodeArrays.X_Node(i);
            double z = PY_Point_Depth(i);
            double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;
            PYCurveState.rd_PY_Depth = zg;

            // On level ground the curve of a node depends on its depth alone:
            // a later pass of the case takes its terms from the first.
            PYNodeTermEntry* kept = nullptr;
            // Reuse happens only in a solution pass on level ground. Curve mode and sloping ground
            // always compute fresh, and kept stays null, so nothing is stored.
            if (!curve_mode && std::fabs(PYCurveState.EffectiveSlope) <= 1.0e-10) {
                if (const PYNodeTermEntry* e = Kept_PY_Node_Terms(kTermsAPISand, L, i, x, z, zg)) {
                    Restore_PY_Node_Terms(*e);
                    // The warnings and default-k zeroing of the first evaluation are repeated, so
                    // a reused pass leaves warnings and the layer table as a fresh evaluation
                    // would.
                    if (e->i_Warnings & kWarnFriction) Record_Warning(-303);
                    if (e->i_Warnings & kDefaultK) {
                        T.KLayerTop(L) = 0.0;
                        T.KLayerBottom(L) = 0.0;
                        if (e->i_Warnings & kWarnDefaultK) Record_Warning(-3030);
                    }
                    const double ym = e->Term(kTermYm);
                    const double y = PY_Node_Deflection(i, ym);
                    const double ki = e->Term(kTermKi);
                    PY_Set_Node_Modulus(
                        i, y >= 1.0e-14 ? e->Term(kTermPm) * API_Sand_P(e->Term(kTermA), e->Term(kTermPu), ki, zg, y) / y / ym
                                        : ki);
                    continue;
                }
                kept = &New_PY_Node_Terms(kTermsAPISand, L, i, x, z, zg);
            }

            // The recording lookup lets Restore_PY_Node_Terms repeat exactly the pile-property
            // writes this width lookup makes.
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

            int warnings = 0;
            // A friction angle outside 20 to 48 degrees warns, but the computation goes on.
            if (Below_Limit(phi_deg, 20.0) || Above_Limit(phi_deg, 48.0)) {
                Record_Warning(-303);
                warnings |= kWarnFriction;
            }
            bool default_k = false;
            // A layer top k at or below 0 selects the default k. Both ends are zeroed, and the
            // narrower band of 29 to 41 degrees gets its own warning.
            if (T.KLayerTop(L) <= 0.0) {
                T.KLayerTop(L) = 0.0;
                T.KLayerBottom(L) = 0.0;
                default_k = true;
                warnings |= kDefaultK;
                if (Below_Limit(phi_deg, 29.0) || Above_Limit(phi_deg, 41.0)) {
                    Record_Warning(-3030);
                    warnings |= kWarnDefaultK;
                }
            }
            double k = PY_Layer_Subgrade_Modulus(L, z);
            // The top node of the range is not checked for a zero friction angle.
            if (i > top && phi < 1.0e-10) {
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilPhi, L);
                Write_Input_Error_1(L);
                return;
            }

            // The wedge (shallow) resistance uses the equivalent depth zeq; the flow (deep)
            // resistance uses the true depth below ground, zg.
            const double zeq = PY_Equivalent_Depth(L, z, zg);
            const double alpha = 0.5 * phi;
            const double beta = 0.25 * kPi + 0.5 * phi;
            const double K0 = 0.4;
            // For phi = 30 degrees: beta = 60 degrees, the Kp stored is tan^2 60 = 3, and Ka =
            // tan^2 30 = 1/3.
            const double Ka = std::pow(std::tan(0.25 * kPi - 0.5 * phi), 2);
            const double tb2 = std::pow(std::tan(beta), 2);
            PYCurveState.rd_PY_Alpha = alpha;
            PYCurveState.rd_PY_Beta = beta;
            PYCurveState.rd_PY_K0 = K0;
            PYCurveState.rd_PY_Ka = Ka;
            PYCurveState.rd_PY_Kp = tb2;
            const double tphi = std::tan(phi), tal = std::tan(alpha), tbe = std::tan(beta), sbe = std::sin(beta);
            // Kx is Ka on level ground and Kas on a slope; C2 and C3 are the only coefficients
            // that depend on it.
            auto coefficients = [&](double Kx, double& C1, double& C2, double& C3) {
                C1 = tbe * (tb2 * tal + K0 * (tphi * sbe * (1.0 / std::cos(alpha) + 1.0) - tal));
                C2 = tb2 - Kx;
                C3 = std::pow(tbe, 6) + K0 * tphi * std::pow(tbe, 4) - Kx;
            };
            double C1, C2, C3, pus, pud;
            // Both resistances are the unit weight times a depth times a
            // bracket; where they are zero the brackets decide which one
            // controls next to the point (their rates of growth with depth at
            // the ground surface).
            double shallow_term, deep_term;
            bool flow_only = false;
            const double theta = PYCurveState.EffectiveSlope;
            const double t = std::fabs(theta);
            if (t <= 1.0e-10) {
                coefficients(Ka, C1, C2, C3);
                // Level ground: pus = gamma zeq (C1 zeq + C2 b) and pud = C3 b gamma zg.
                pus = (C1 * zeq + C2 * b) * gamma * zeq;
                pud = C3 * b * gamma * zg;
                shallow_term = C1 * zeq + C2 * b;
                deep_term = C3 * b;
            } else {
                const double ct = std::cos(t);
                // Cosine falls on [0, pi/2], so this rejects a combined angle t at or above phi,
                // within the tolerance. For example, t = phi gives exactly 0.
                if (ct * ct - std::cos(phi) * std::cos(phi) < 1.0e-10) {
                    Point_Error_At_Layer_Rows(SoilLayerTable.SoilPhi, L);
                    Write_Input_Error_2(L, phi_deg);
                    return;
                }
                const double r = std::sqrt(ct * ct - std::cos(phi) * std::cos(phi));
                // At t = 0, r = sin phi, and Kas = (1 - sin phi)/(1 + sin phi), which equals Ka.
                const double Kas = ct * (ct - r) / (ct + r);
                coefficients(Kas, C1, C2, C3);
                const double tbm = std::tan(beta - phi);
                const double first = K0 * zeq * tphi * sbe / (std::cos(alpha) * tbm);
                const double third = K0 * zeq * tbe * (tphi * sbe - tal);
                double wedge = first + (b + zeq * tal * tbe) * tbe / tbm + third - Kas * b;
                // Slope factor by the direction of movement against the slope;
                // a direction value within 1e-14 of zero counts as positive.
                const double tb = std::tan(t) * tbe;
                const bool theta_pos = theta > 1.0e-14;
                const double s = PY_Direction_Value(i);
                const bool s_pos = !(s < -1.0e-14);
                // F = 1 + tb when the direction value and the slope have the same sign, otherwise
                // 1 - tb.
                const double F = s_pos == theta_pos ? 1.0 + tb : 1.0 - tb;
                if (F > 1.0e-20) {
                    double H, second;
                    if (F > 1.0) {
                        const double D = tb / F;
                        H = 4.0 * D * D * D - 3.0 * D * D + 1.0;
                        const double G = 1.0 / F;
                        second = (b * G + zeq * tal * tbe * G * G) * tbe / tbm;
                    } else {
                        H = 1.0 + 3.0 * tb / ((1.0 + tb) * F);
                        const double G = (1.0 + tb) / F;
                        second = (b * G + zeq * tal * tbe) * tbe / tbm;
                    }
                    wedge = H * first + second - Kas * b + H * third;
                }
                double pst = gamma * zeq * wedge;
                // The sloped-ground flow coefficient uses Ka, not Kas.
                const double flow = K0 * tphi * std::pow(tbe, 4) + Ka * (std::pow(tbe, 8) - 1.0);
                pud = b * gamma * zg * flow;
                shallow_term = wedge;
                deep_term = b * flow;
                // When F is 1e-10 or less, the wedge is dropped and the flow resistance stands in
                // for both.
                if (F <= 1.0e-10) {
                    pst = pud;
                    flow_only = true;
                }
                pus = pst;
            }
            // Where both are zero: the wedge term zeq shallow_term against the
            // flow term zg deep_term, or at the ground surface their rates.
            if (zg > 0.0) {
                shallow_term *= zeq;
                deep_term *= zg;
            }
            if (flow_only) shallow_term = deep_term;
            // The smaller of pud and pus controls. When both are 0 the brackets decide. For
            // example, at zg = 0 on level ground this compares C3 b with C1 zeq + C2 b.
            const bool deep = pud == pus && pus == 0.0 ? deep_term < shallow_term : pud < pus;
            const double pu = deep ? pud : pus;
            if (k == 0.0) {
                int units = AnalysisControl.IUNITS;
                k = fn_Default_k_Sand(phi, gamma, units);
                if (RunState.i_Error_Code > 0) return;
            }
            // Initial slope k z, taken with the true depth below ground.
            const double ki = k * zg;
            double A = 0.9;
            // Cyclic loading keeps A = 0.9. Static loading uses 3 - 0.8 D/b with a floor of 0.9.
            // For example, D = 2b gives 1.4, and any D of 2.625b or more gives 0.9.
            if (!cyclic) {
                const double D = deep ? zg : zeq;
                A = 3.0 - 0.8 * D / b;
                if (A < 0.9) A = 0.9;
            }
            auto P = [&](double y) { return API_Sand_P(A, pu, ki, zg, y); };

            if (!curve_mode) {
                if (kept) {
                    kept->Term(kTermPm) = pm;
                    kept->Term(kTermYm) = ym;
                    kept->Term(kTermA) = A;
                    kept->Term(kTermPu) = pu;
                    kept->Term(kTermKi) = ki;
                    kept->i_Warnings = warnings;
                    Keep_PY_Node_Terms(*kept);
                }
                double y = PY_Node_Deflection(i, ym);
                // The secant modulus pm p/y / ym. Below 1e-14 the initial slope ki is used, which
                // avoids 0/0.
                PY_Set_Node_Modulus(i, y >= 1.0e-14 ? pm * P(y) / y / ym : ki);
                continue;
            }

            // Curve mode: the printed block of this depth and direction.
            OutUnit& rpt = Out(UNIT_REPORT);
            PY_Curve_Heading(cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                    : "p-y Curve Computed Using API Sand Criteria for Static Loading",
                             L, 12, z, zg);
            if (us) {
                PY_Value_Line("Equiv. depth of p-y curve below ground surface", F(PY_Depth_Out(zeq), 12, 3), "ft");
                PY_Value_Line("Pile diameter              ", F(b, 12, 3), "in");
                // 1728 is cubic inches per cubic foot.
                PY_Value_Line("Average effective unit weight", F(1728.0 * gamma, 12, 3), "pcf");
            } else {
                PY_Value_Line("Equivalent depth of p-y curve below ground surface", F(zeq, 12, 3), "m");
                PY_Value_Line("Pile diameter              ", F(1000.0 * b, 12, 3), "mm");
                PY_Value_Line("Average effective unit weight", F(gamma, 12, 5), "kN/m3");
            }
            PY_Angle_Lines();
            PY_Direction_Line(d);
            PY_Value_Line("Angle of friction          ", F(phi_deg, 12, 3), "degrees");
            PY_Value_Line("A                          ", F(A, 12, 5));
            PY_Value_Line("k_py                       ", F(k, 12, 3), PY_Word_Subgrade());
            PY_Value_Line("C1                         ", F(C1, 12, 5));
            PY_Value_Line("C2                         ", F(C2, 12, 5));
            PY_Value_Line("C3                         ", F(C3, 12, 5));
            PY_Value_Line("Pus                        ", F(pus, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("Pud                        ", F(pud, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("Pu                         ", F(pu, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("p-multiplier               ", F(pm, 12, 5));
            PY_Value_Line("y-multiplier               ", F(ym, 12, 5));
            rpt << Endl;
            if (PYCurveState.i_RockLayersAbove > 0) {
                rpt << "This layer is below one or more layers of rock. In this case, the " << Endl
                    << "layering correction is not used and the true depth below the ground " << Endl
                    << "surface is used when computing the p-y curve. " << Endl;
            } else {
                rpt << "This p-y curve is computed using the equivalent depth." << Endl;
            }
            int units = AnalysisControl.IUNITS;
            Write_PY_Table_Heading(units);
            PY_Plot_Line7(i, d, true, "API sand");
            // The deflections of the printed points reach 2 pi A pu / (k z);
            // at the ground surface, where pu and k z are both zero, the limit
            // of the ratio: the rates of growth of pu (gamma times the
            // controlling bracket) and of k z (k).
            double dy = ki != 0.0 ? (kPi / 8.0) * A * pu / ki : (us ? 0.05 : 0.00127);
            // At the ground surface the step uses the rates of growth: gamma times the controlling
            // bracket for pu, and k for k z.
            if (ki == 0.0 && pu == 0.0 && zg == 0.0 && k > 0.0 && gamma > 0.0)
                dy = (kPi / 8.0) * A * gamma * (deep ? deep_term : shallow_term) / k;
            // The stretch factor is taken at 16 dy, the last point printed, and multiplies the
            // step.
            dy *= PY_Stretch_Factor(i, 16.0 * dy);
            for (int kp = 1; kp <= 17; ++kp) {
                // Seventeen evenly spaced points from 0 to 16 dy.
                const double y = (kp - 1) * dy;
                PY_Curve_Point(kp, ym * y, pm * P(y), "API sand");
            }
            // The note is printed only when this evaluation took the default k.
            if (default_k) {
                rpt << Endl << "The above p-y curve was computed using the internal default value of k." << Endl
                    << Endl;
            }
        }
    }
}

} // namespace quirn
