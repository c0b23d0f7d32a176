// Cemented c-phi soil p-y criterion ("Cem Silt"): an ultimate resistance made
// of a friction part formed like that of sand (the smaller of the wedge and
// flow resistances, scaled by the A coefficient) and a cohesion part formed
// like that of clay; the curve is a straight start, parabola and straight
// pieces (type 1), tri-linear (type 2) or bi-linear (type 3), chosen at every
// point. Sloping ground and pile batter enter by the direction of movement.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Unit_Pairs.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

constexpr double kPi = 3.141592653589793;

const double kRatios[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const double kAStatic[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
const double kBStatic[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.5, 0.5};
const double kACyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.9, 0.88, 0.88};
const double kBCyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.7, 0.55, 0.55, 0.55};

// Default subgrade modulus k = kc + kphi from the cohesion c, the friction
// angle (degrees) and the average effective unit weight. The band limits of
// c are 1000, 2000 and 4000 psf and the unit weight that separates soil above
// and below the water table is 12.225 kN/m3, the same in both unit systems.
double Default_k(double c, double phi_deg, double gamma, bool us, bool cyclic)
{
    double kc = kClayDefaultK[cyclic][Clay_Strength_Band(c, us)].In(us);
    const bool above = Above_Limit(gamma, kCemSiltWaterTableUnitWeight.In(us));
    int pb = At_Or_Below_Limit(phi_deg, 30.0) ? 0 : At_Or_Below_Limit(phi_deg, 36.0) ? 1 : 2;
    double kphi = (above ? kCemSiltFrictionKAboveWater : kCemSiltFrictionKBelowWater)[pb].In(us);
    return kc + kphi;
}

void Write_Input_Error_48(int L, double z, double c)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 48 ****" << Endl << Endl
           << "Problem:  A negative or zero value of cohesion was input for Layer " << I(L) << "," << Endl
           << "          a soil defined as cemented silt." << Endl << Endl
           << "          Layer = " << I(L) << ", Depth = " << F(z, 0, 3) << " " << UnitLabels.c_Unit_Length.str()
           << ", c = " << F(c, 0, 4) << " " << UnitLabels.c_Unit_Stress.str() << Endl << Endl
           << "Solution: Please revise and correct the input data. " << Endl
           << "          Both cohesion and friction angle should be non-zero for cemented silt." << Endl;
    }
    Record_Fatal_Error("INP00048", 148);
}

void Write_Input_Error_10()
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 10 ****" << Endl << Endl
           << "Problem:  A negative or zero value was input for the friction angle for a silt." << Endl << Endl
           << "Solution:  Please revise and correct the input data. " << Endl
           << "Both cohesion and friction angle must be non-zero for the cemented silt soil." << Endl;
    }
    Record_Fatal_Error("INP00010", 110);
}

void Write_Runtime_Error_23(int L)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Runtime Error No. 23 ****" << Endl << Endl
           << "A runtime error occurred due to the input ground slope angle being greater " << Endl
           << "than the angle of friction for cemented silt for layer " << I(L) << "." << Endl << Endl
           << "Problem:  The angle of the ground slope can not be greater than the angle of " << Endl
           << "          friction for cemented silt." << Endl << Endl
           << "Solution: Set the value for slope angle to be less than the angle of friction " << Endl
           << "          or convert the layer into an equivalent strength clay layer." << Endl << Endl;
    }
    Record_Fatal_Error("RUN00023", 223);
}

void Write_Input_Error_11(int L)
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 11 ****" << Endl << Endl
           << "An error was detected in the input data when computing a p-y." << Endl
           << "curve using the criteria for silt for layer " << I(L) << "." << Endl << Endl
           << "Problem:  The angle of the ground slope can not be greater " << Endl
           << "than the internal friction angle of cohesionless silt." << Endl << Endl
           << "Solution:  Set the value for slope angle to be less than " << Endl
           << "the angle of friction." << Endl << Endl;
    }
    Record_Fatal_Error("INP00011", 111);
}

// Everything formed at one evaluation point and direction.
struct CemSiltPoint {
    double x, z, zb, zeq, b, pm, ym, gamma, c, phi_deg, k, theta;
    double A, B;
    double ps, pu_c, Pu, Pm;  // friction part, cohesion part, ultimate, intermediate
    double yu, yme;           // 3b/80 and b/60
    double kx;                // initial slope k zeq
    double m, n, S, yk;       // straight piece slope, parabola exponent and factor, start of the parabola
    double Ymu, Yur, Pmu;
    int type;                 // 1, 2, 3, or 0 when no shape fits
};

double Cem_Silt_P(const CemSiltPoint& s, double y)
{
    switch (s.type) {
    case 1:
        if (y < s.yk) return s.kx * y;
        if (y <= s.yme) return s.S * std::pow(y, 1.0 / s.n);
        if (y <= s.yu) return s.Pm + s.m * (y - s.yme);
        return s.Pu;
    case 2:
        if (y < s.Ymu) return s.kx * y;
        if (y < s.yu) return s.Pmu + s.m * (y - s.Ymu);
        return s.Pu;
    default:
        if (y < s.Yur) return s.kx * y;
        return s.Pu;
    }
}

// Step 15: the shape values of a curve with the initial slope kx, the
// ultimate resistance Pu and the resistance Pm at ym.
void Shape_Values(CemSiltPoint& s, double kx, double Pu, double Pm)
{
    if (s.zb < 0.0) {
        s.m = 0.0;
        s.n = 0.0;
        s.S = 0.0;
        s.yk = 2.0 * s.b;
    } else {
        s.m = (Pu - Pm) / (s.yu - s.yme);
        if (s.m == 0.0) {
            // A level straight piece: the parabola flattens into it.
            s.n = HUGE_VAL;
            s.S = Pm;
            s.yk = kx != 0.0 ? Pm / kx : 0.0;
        } else {
            s.n = Pm / (std::fabs(s.m) * s.yme);
            s.S = s.n != 0.0 ? Pm / std::pow(s.yme, 1.0 / s.n) : 0.0;
            s.yk = kx != 0.0 ? std::pow(s.S / kx, s.n / (s.n - 1.0)) : 0.0;
        }
    }
    s.Ymu = (Pm - s.m * s.yme) / (kx - s.m);
    s.Yur = Pu / kx;
}

// Step 16: the curve type from the shape values; false when no shape fits.
bool Choose_Type(CemSiltPoint& s, double kx, double Pu, double Pm)
{
    if (Pm <= 0.0 && Pu <= 0.0) {
        // No resistance at all (no cohesion and no unit weight): the curve
        // is zero, printed over the usual range.
        s.type = 3;
        s.Yur = s.yu;
    } else if (s.yme <= s.Ymu && s.Ymu < s.yu) {
        s.Pmu = kx * s.Ymu;
        s.type = s.Yur < s.yu ? 2 : 3;
    } else if (s.Yur >= s.yu) {
        s.type = 3;
    } else if (0.0 <= s.yk && s.yk < s.yme) {
        s.type = 1;
    } else {
        return false;
    }
    return true;
}

// The curve at the ground surface, where the initial slope k zeq and the
// friction part (so Pu) are zero, and Yur = Pu / kx is 0 / 0. It is the limit
// of the curves just below the surface: p = 0 at every deflection, with the
// shape that those curves take as the depth goes to zero. Near the surface
// kx, the friction part and Pu grow in proportion to the depth (zeq = zb in
// the top layer), so Yur tends to the ratio of their rates, Pu_rate / k.
// With cohesion, Pm keeps the cohesion part: the straight piece from
// (ym, Pm) falls to Pu = 0 at yu, where the ever flatter initial line meets
// it, so Ymu tends to yu. Without cohesion at the surface Pm = 1.5 Pu,phi +
// Pu,c grows in proportion to the depth too (the cohesion with it), and
// every shape value is that of the rates. ps_rate and puc_rate are the rates
// of the friction and cohesion parts; false when no shape fits.
bool Shape_At_Ground_Surface(CemSiltPoint& s, double ps_rate, double puc_rate)
{
    const double Pu_rate = s.A * ps_rate;
    if (s.pu_c > 0.0) {
        Shape_Values(s, 0.0, 0.0, s.Pm);
        s.Ymu = s.yu;
        s.Yur = Pu_rate / s.k;
        s.type = s.Yur < s.yu ? 2 : 3;
        return true;
    }
    const double Pm_rate = 1.5 * ps_rate + puc_rate;
    Shape_Values(s, s.k, Pu_rate, Pm_rate);
    if (!Choose_Type(s, s.k, Pu_rate, Pm_rate)) return false;
    // The resistances themselves are zero.
    s.m = 0.0;
    s.S = 0.0;
    s.Pmu = 0.0;
    return true;
}

// The curve at a point below the ground surface where both parts are zero:
// the top of a layer without cohesion under layers that add no overburden.
// The initial slope kx stays, while the friction and cohesion parts grow from
// zero in proportion to the distance below the point (ps_rate, puc_rate):
// the curves just below are of type 1 whose straight start, parabola factor
// S and slope m shrink to zero, with the exponent n = Pm / (|m| ym) of the
// rates. The limit is that type 1 curve of no resistance.
void Shape_Without_Resistance(CemSiltPoint& s, double ps_rate, double puc_rate)
{
    double Pu_rate = s.A * ps_rate, Pm_rate = 1.5 * ps_rate + puc_rate;
    if (Pm_rate <= 0.0) {
        // Neither part grows at first order: the friction part's shape.
        Pu_rate = s.A;
        Pm_rate = 1.5;
    }
    Shape_Values(s, s.kx, Pu_rate, Pm_rate);
    s.m = 0.0;
    s.S = 0.0;
    s.yk = 0.0;
    s.Pmu = 0.0;
    s.type = 1;
}

// The rows of the report block from the layer number to "Pu = A Pu,phi";
// full adds the equivalent layer-top rows, the angles and the direction.
void Write_Rows(int L, const CemSiltPoint& s, bool full, int d)
{
    const bool us = PY_US_Units();
    const SoilLayerTable_Block& T = SoilLayerTable;
    const std::string Ls = Format_I(L, 0);
    const char* dw = PY_Depth_Word();
    PY_Value_Line("Soil Layer Number", I(L, 12));
    PY_Depth_Lines(L, s.z, s.zb);
    if (full) {
        PY_Value_Line("Equiv. depth of top of Layer " + Ls + " below pile head",
                      F(PY_Depth_Out(PileSolutionScalars.rd_Ground_Surface_Depth + T.XLayerTopEq(L)), 12, 3), dw);
        PY_Value_Line("Equiv. depth of top of Layer " + Ls + " below ground surface",
                      F(PY_Depth_Out(T.XLayerTopEq(L)), 12, 3), dw);
    }
    PY_Value_Line("Equiv. depth of p-y curve below ground surface", F(PY_Depth_Out(s.zeq), 12, 3), dw);
    PY_Value_Line("Pile diameter", F(PY_Diameter_Out(s.b), 12, 3), PY_Word_Diameter());
    PY_Value_Line("Avg. eff. unit weight to depth", F(s.gamma, 12, 5), us ? "pci" : "kN/m3");
    if (us) PY_Value_Line("Average Effective Unit Weight", F(1728.0 * s.gamma, 12, 3), "pcf");
    PY_Value_Line("Undrained cohesion", F(s.c, 12, 3), PY_Word_Stress());
    if (us) PY_Value_Line("Undrained cohesion", F(144.0 * s.c, 12, 3), "psf");
    PY_Value_Line("Angle of friction, phi", F(s.phi_deg, 12, 3), " deg.");
    PY_Value_Line("k (interp. from input)", F(s.k, 12, 3), PY_Word_Subgrade());
    if (full) {
        PY_Angle_Lines();
        PY_Direction_Line(d);
    }
    const char* lw = PY_Word_Length();
    const char* pw = PY_Word_Line_Load();
    PY_Value_Line("x/B ratio", F(s.zeq / s.b, 12, 3));
    PY_Value_Line("A parameter = fn(x/B)", F(s.A, 12, 5));
    PY_Value_Line("B parameter = fn(x/B)", F(s.B, 12, 5));
    PY_Value_Line("ym = b/60", F(s.yme, 12, 5), lw);
    PY_Value_Line("yu = 3b/80", F(s.yu, 12, 5), lw);
    PY_Value_Line("Pu,phi", F(s.ps, 12, 3), pw);
    PY_Value_Line("Pu,c", F(s.pu_c, 12, 3), pw);
    PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", F(s.Pm, 12, 3), pw);
    PY_Value_Line("Pu = A Pu,phi", F(s.Pu, 12, 3), pw);
}

void Write_Runtime_Error_46(int L, const CemSiltPoint& s)
{
    Out(UNIT_REPORT) << Endl << "**** Runtime Error No. 46 ****" << Endl << Endl
                     << "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve." << Endl
                     << "Solution: Check the input data for the cemented c-phi soil layers." << Endl << Endl;
    Write_Rows(L, s, false, 0);
    Out(UNIT_RUNMSG) << Endl << "**** Runtime Error No. 46 ****" << Endl << Endl
                     << "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve." << Endl
                     << "Solution: Check the input data for the cemented c-phi soil layers." << Endl << Endl;
    Record_Fatal_Error("RUN00046", 246);
}

} // namespace

void Compute_PY_CemSilt(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    SoilLayerTable_Block& T = SoilLayerTable;

    for (int i = top; i <= bottom; ++i) {
        const int ndir = curve_mode ? PYCurveState.i_PYNumDirections : 1;
        for (int d = 1; d <= ndir; ++d) {
            if (curve_mode) PYCurveState.i_PYDirection = d;
            CemSiltPoint s;
            // 1. Depths, pile width and the soil at the point.
            s.x = PileNodeArrays.X_Node(i);
            s.z = PY_Point_Depth(i);
            s.zb = s.z - PileSolutionScalars.rd_Ground_Surface_Depth;
            PYCurveState.rd_PY_Depth = s.zb;
            s.b = PY_Point_Width(s.x);
            if (RunState.i_Error_Code > 0) return;
            PY_Point_Multipliers(s.z, s.pm, s.ym);
            if (RunState.i_Error_Code > 0) return;
            s.gamma = PY_Point_Gamma(s.z);
            if (RunState.i_Error_Code > 0) return;
            s.c = fn_c(s.z);
            if (RunState.i_Error_Code > 0) return;
            PYCurveState.rd_PY_Cu = s.c;
            // 2. A cemented soil has cohesion below its layer top (and no
            // negative one at its top).
            if (s.c < 1.0e-10 && (s.c < 0.0 || Depth_Is_Below(s.z, T.XLayerTop(L)))) {
                Point_Error_At_Layer_Rows(T.SoilCu, L);
                Write_Input_Error_48(L, s.z, s.c);
                return;
            }
            // 3. Friction angle.
            s.phi_deg = fn_Phi_at_Depth_X(s.z);
            if (RunState.i_Error_Code > 0) return;
            const double phir = s.phi_deg * kPi / 180.0;
            PYCurveState.rd_PY_Phi_Degrees = s.phi_deg;
            PYCurveState.rd_PY_Phi = phir;
            if (phir < 1.0e-10) {
                Point_Error_At_Layer_Rows(T.SoilPhi, L);
                Write_Input_Error_10();
                return;
            }
            // 4. Subgrade modulus, from the layer or by default.
            if (T.KLayerTop(L) > 0.0) {
                if (T.KLayerBottom(L) == 0.0) T.KLayerBottom(L) = T.KLayerTop(L);
                const double thick = T.XLayerBottom(L) - T.XLayerTop(L);
                if (T.KLayerBottom(L) == T.KLayerTop(L) || thick <= 0.0) s.k = T.KLayerTop(L);
                else s.k = T.KLayerTop(L) + (s.z - T.XLayerTop(L)) * (T.KLayerBottom(L) - T.KLayerTop(L)) / thick;
            } else {
                s.k = Default_k(s.c, s.phi_deg, s.gamma, us, cyclic);
            }
            // 5., 6. Earth-pressure terms and the slope checks.
            const double alpha = 0.5 * phir, beta = 0.25 * kPi + 0.5 * phir, K0 = 0.4;
            s.theta = PYCurveState.EffectiveSlope;
            const double t = std::fabs(s.theta);
            if (t > phir) {
                Write_Runtime_Error_23(L);
                return;
            }
            const double Ka0 = std::pow(std::tan(0.25 * kPi - alpha), 2);
            double Ka = Ka0;
            const double ct = std::cos(t), cp = std::cos(phir);
            if (t > 1.0e-10) {
                const double r = std::sqrt(std::fmax(ct * ct - cp * cp, 0.0));
                Ka = ct * (ct - r) / (ct + r);
            }
            const double tb2 = std::pow(std::tan(beta), 2);
            PYCurveState.rd_PY_Alpha = alpha;
            PYCurveState.rd_PY_Beta = beta;
            PYCurveState.rd_PY_K0 = K0;
            PYCurveState.rd_PY_Ka = Ka;
            PYCurveState.rd_PY_Kp = tb2;
            PYCurveState.rd_PY_J = PYCurveState.rd_SoftClayJ;
            if (ct * ct - cp * cp < 1.0e-10 && s.c <= 0.0) {
                Point_Error_At_Layer_Rows(T.SoilPhi, L);
                Write_Input_Error_11(L);
                return;
            }
            // 7., 8. Equivalent depth and the A and B coefficients.
            s.zeq = PY_Equivalent_Depth(L, s.z, s.zb);
            s.A = fn_Coef_at_Depth_Ratio(s.zeq, s.b, cyclic ? kACyclic : kAStatic, kRatios);
            s.B = fn_Coef_at_Depth_Ratio(s.zeq, s.b, cyclic ? kBCyclic : kBStatic, kRatios);
            // 9. Direction value and deflection.
            const double sdir = PY_Direction_Value(i);
            // 10. Initial slope.
            s.kx = s.k * s.zeq;
            // 11. Wedge resistance, with the slope factors by the direction.
            const double tphi = std::tan(phir), tal = std::tan(alpha), tbe = std::tan(beta), sbe = std::sin(beta);
            const double tbm = std::tan(beta - phir);
            double G = 1.0, H = 1.0;
            bool wedge = true;
            if (t > 1.0e-20) {
                const double tb = std::tan(t) * tbe;
                double F = 1.0;
                if (sdir != 1.0e-14 && s.theta != 1.0e-14) {
                    const bool same = (sdir > 1.0e-14) == (s.theta > 1.0e-14);
                    F = same ? 1.0 + tb : 1.0 - tb;
                }
                if (F > 1.0e-20) {
                    const double D = tb / F;
                    H = 4.0 * D * D * D - 3.0 * D * D + 1.0;
                    G = 1.0 / F;
                } else {
                    wedge = false;
                }
            }
            // 12. Flow resistance with the level-ground coefficient.
            PYCurveState.rd_PY_Ka = Ka0;
            // Both resistances are the true depth zb times a bracket; the
            // brackets alone are their rates of growth with depth.
            const double flow = K0 * tphi * std::pow(tbe, 4) + Ka0 * (std::pow(tbe, 8) - 1.0);
            const double psd = s.gamma * s.b * s.zb * flow;
            double ps_rate = s.gamma * s.b * flow;
            // The friction part over gamma' (its rate per unit of gamma').
            double ps_rate_bracket = s.b * s.zb * flow;
            s.ps = psd;
            if (wedge) {
                const double bracket = (s.zeq * G * tal * tbe + s.b) * G * tbe / tbm - Ka * s.b +
                                       H * K0 * s.zeq * tphi * sbe / (tbm * std::cos(alpha)) +
                                       H * K0 * s.zeq * tbe * (sbe * tphi - tal);
                const double pst = s.gamma * s.zb * bracket;
                if (pst < psd) s.ps = pst;
                if (s.gamma * bracket < ps_rate) ps_rate = s.gamma * bracket;
                if (s.zb * bracket < ps_rate_bracket) ps_rate_bracket = s.zb * bracket;
            }
            // 13. Cohesion part; none without cohesion (a point at the layer top).
            // The sloping-ground factor; a direction value or slope exactly
            // at the limit takes none.
            double Fc = 1.0;
            const bool sloped_cohesion = t > 1.0e-20 && sdir != 1.0e-20 && s.theta != 1.0e-20;
            if (sloped_cohesion) {
                const bool same = (sdir > 1.0e-20) == (s.theta > 1.0e-20);
                Fc = same ? 1.0 / (1.0 + std::tan(t)) : 0.7071067811865476 * std::cos(t) / std::cos(t + 0.25 * kPi);
            }
            s.pu_c = 0.0;
            if (s.c > 0.0) {
                double Np = 3.0 + PYCurveState.rd_SoftClayJ * s.zeq / s.b + s.gamma * s.zb / s.c;
                if (sloped_cohesion) Np *= Fc;
                s.pu_c = s.c * s.b * Np;
                if (9.0 * s.c * s.b < s.pu_c) s.pu_c = 9.0 * s.c * s.b;
            }
            // 14., 15. Characteristic points and shape values.
            s.yu = 3.0 * s.b / 80.0;
            s.yme = s.b / 60.0;
            s.Pu = s.A * s.ps;
            s.Pm = 1.5 * s.ps + s.pu_c;
            s.Pmu = 0.0;
            // Where the cohesion starts from zero, the rates of growth with
            // depth just below the point of the cohesion part c b Np = c b
            // (3 + J zeq / b) + gamma' zb b (at most 9 c b), and, below the
            // ground surface where no overburden lies above, of the friction
            // part (its bracket times the rate of gamma').
            bool shaped = true;
            if (s.kx == 0.0 && s.Pu == 0.0 && s.zb == 0.0) {
                double puc_rate = 0.0;
                if (s.c == 0.0) {
                    // At the surface zb = zeq = 0 and gamma' stays.
                    const double c_rate = fn_c_Rate_Below(s.z);
                    puc_rate = std::fmin(Fc * (3.0 * c_rate + s.gamma) * s.b, 9.0 * c_rate * s.b);
                }
                shaped = Shape_At_Ground_Surface(s, ps_rate, puc_rate);
            } else if (s.kx > 0.0 && s.Pu == 0.0 && s.Pm == 0.0 && s.zb > 0.0) {
                const double gamma_rate = fn_Avg_Gamma_Rate_Below(s.z), c_rate = fn_c_Rate_Below(s.z);
                if (RunState.i_Error_Code > 0) return;
                const double puc_rate =
                    std::fmin(Fc * (c_rate * s.b * (3.0 + PYCurveState.rd_SoftClayJ * s.zeq / s.b) +
                                    gamma_rate * s.zb * s.b),
                              9.0 * c_rate * s.b);
                Shape_Without_Resistance(s, gamma_rate * ps_rate_bracket, puc_rate);
            } else {
                Shape_Values(s, s.kx, s.Pu, s.Pm);
                shaped = Choose_Type(s, s.kx, s.Pu, s.Pm);
            }
            if (!shaped) {
                Write_Runtime_Error_46(L, s);
                return;
            }

            // 17. Solution mode: the secant modulus at the node's deflection.
            if (!curve_mode) {
                const double y = PY_Node_Deflection(i, s.ym);
                const double es = y < 1.0e-14 ? s.kx : s.pm * Cem_Silt_P(s, y) / (y * s.ym);
                if (es < 0.0) Out(UNIT_RUNMSG) << "An error ocurred" << Endl;
                PY_Set_Node_Modulus(i, es);
                continue;
            }

            // Curve mode: the report block, plot records and 17 points.
            OutUnit& rpt = Out(UNIT_REPORT);
            rpt << Endl << Endl
                << (cyclic ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                           : "p-y Curve Computed Using the Static Criteria for Cemented Silt")
                << Endl << Endl;
            Write_Rows(L, s, true, d);
            const char* lw = PY_Word_Length();
            const char* pw = PY_Word_Line_Load();
            if (s.type == 1) {
                rpt << "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu." << Endl;
                PY_Value_Line("Slope m from point m to point u", F(s.m, 12, 5));
                PY_Value_Line("Parabola exponent n", F(s.n, 12, 5));
                PY_Value_Line("S", F(s.S, 12, 5));
                PY_Value_Line("yk", F(s.yk, 12, 5), lw);
                PY_Value_Line("Pk", F(s.kx * s.yk, 12, 3), pw);
            } else if (s.type == 2) {
                rpt << "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu." << Endl;
                PY_Value_Line("Ymu", F(s.Ymu, 12, 5), lw);
                PY_Value_Line("Pmu", F(s.Pmu, 12, 5), pw);
            } else {
                rpt << "This is a type 3 (bi-linear) curve with Yu < Yur." << Endl;
                PY_Value_Line("Yur", F(s.Yur, 12, 5), lw);
                PY_Value_Line("Pur", F(s.Pu, 12, 5), pw);
            }
            PY_Value_Line("p-multiplier", F(s.pm, 12, 5));
            PY_Value_Line("y-multiplier", F(s.ym, 12, 5));
            int units = AnalysisControl.IUNITS;
            Write_PY_Table_Heading(units);
            PY_Plot_Line7(i, d, true, "Cemented silt");
            double yk[17];
            yk[0] = 0.0;
            for (int k = 2; k <= 17; ++k) {
                double y;
                if (s.type == 1) {
                    if (k == 2) y = s.yk;
                    else if (k <= 14) y = s.yk + (k - 2) * (s.yme - s.yk) / 13.0;
                    else if (k == 15) y = s.yme;
                    else if (k == 16) y = s.yu;
                    else y = 1.05 * s.yu;
                } else if (s.type == 2) {
                    if (k <= 14) y = (k - 1) * s.Ymu / 14.0;
                    else if (k == 15) y = s.Ymu;
                    else if (k == 16) y = s.yu;
                    else y = 1.05 * s.yu;
                } else {
                    if (k <= 15) y = (k - 1) * s.Yur / 15.0;
                    else if (k == 16) y = s.Yur;
                    else y = 1.05 * s.Yur;
                }
                yk[k - 1] = y;
            }
            const double stretch = PY_Stretch_Factor(i, yk[16]);
            for (int k = 1; k <= 17; ++k) {
                const double y = yk[k - 1] * stretch;
                PY_Curve_Point(k, s.ym * y, s.pm * Cem_Silt_P(s, y), "cemented c-phi");
            }
        }
    }
}

} // namespace quirn
