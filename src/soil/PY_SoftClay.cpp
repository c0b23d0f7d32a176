// Soft clay p-y criteria after Matlock: "SoftClay" with J = 0.5 and
// "SoftClyJ" with J given per layer. Cube-root curve up to 8 y50 (static), or
// to 3 y50 followed by the cyclic degradation towards the transition depth;
// sloping-ground factors on the bearing factor; 17-point printed curves.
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

// Cube-root curve value 0.5 (1e-5)^(1/3) at the small-deflection limit.
constexpr double kCubeRootAtLimit = 0.010772173450159421;
// Static curve value at 3 y50 over pu: 0.5 x 3^(1/3).
constexpr double kCyclicPeakRatio = 0.7211247851537042;

struct SoftClayCurve {
    double pu;     // ultimate resistance after the slope factor
    double pc;     // cyclic peak resistance
    double pr;     // cyclic residual resistance
    double y50;    // deflection at half the ultimate resistance
    double k0;     // modulus below 1e-5 y50
    double zeq;    // equivalent depth
    double Xr;     // transition depth
    bool cyclic;
};

double Soft_Clay_P(const SoftClayCurve& s, double y)
{
    if (y < 1.0e-5 * s.y50) return s.k0 * y;
    if (!s.cyclic) {
        if (y <= 8.0 * s.y50) return 0.5 * s.pu * std::cbrt(y / s.y50);
        return s.pu;
    }
    if (y <= 3.0 * s.y50) return 0.5 * s.pu * std::cbrt(y / s.y50);
    if (s.zeq < s.Xr) {
        if (y <= 15.0 * s.y50) return s.pc + (y - 3.0 * s.y50) * (s.pr - s.pc) / (12.0 * s.y50);
        return s.pr;
    }
    return s.pc;
}

// Default Epsilon-50 by undrained strength; false when no band applies.
bool Default_E50_Soft_Clay(double c, double& e50)
{
    int units = AnalysisControl.IUNITS;
    if (std::isnan(c) || (units != kUnitsUSCS && units != kUnitsSI)) return false;
    const bool us = units == kUnitsUSCS;
    const double b1 = kStrength500Psf.In(us);
    const double b2 = kStrength1000Psf.In(us);
    const double b4 = kStrength4000Psf.In(us);
    if (Below_Limit(c, b1)) e50 = 0.02;
    else if (Below_Limit(c, b2)) e50 = 0.01;
    else if (Below_Limit(c, b4)) e50 = 0.005;
    else e50 = 0.004;
    return true;
}

void Write_Input_Error_12()
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (int u = 0; u < 2; ++u) {
        OutUnit& o = *units[u];
        o << "**** Input Data Error No. 12 ****" << Endl << Endl
          << "An error was detected that is related to an incompatibility between the input " << Endl
          << "data defining soil layering and soil shear strength values when computing a " << Endl
          << (u == 0 ? "p-y curve using the Matlock soft clay criteria." : "p-y curve using the soft clay criteria.") << Endl
          << Endl << "Problem:  A negative or zero value of cohesion was input for a soft clay soil." << Endl << Endl
          << "Solution:  Please check the depth values for soil layering and soil shear " << Endl
          << "strength values and revise the input data." << Endl << Endl;
    }
    Record_Fatal_Error("INP00012", 112);
}

void Write_Input_Error_71()
{
    OutUnit* units[2] = {&Out(UNIT_RUNMSG), &Out(UNIT_REPORT)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 71 ****" << Endl << Endl
           << "An error was detected that is related to an incompatibility between the input " << Endl
           << "data defining soil layering and soil shear strength values when computing a " << Endl
           << "p-y curve using the API soft clay criteria." << Endl
           << "Problem:  A negative or zero value of cohesion was input for a soft clay with J." << Endl
           << "Solution: Please compare the depth values for soil layering and soil shear " << Endl
           << "          strength values and revise the input data." << Endl << Endl;
    }
    Record_Fatal_Error("INP00071", 171);
}

void Write_NaN_Modulus_Error(int number, int node)
{
    static const char* head[4] = {"**** Runtime Error No. 33 ****", "**** Runtime Error No. 34 ****",
                                  "**** Runtime Error No. 35 ****", "**** Runtime Error No 36. ****"};
    static const char* text[4] = {
        "The default value of soil modulus computed in soft clay is not-a-number for node number ",
        "The computed value of soil modulus computed in soft clay is not-a-number for node number ",
        "The default value of soil modulus computed in API soft clay is not-a-number for node number ",
        "The computed value of soil modulus computed in API soft clay is not-a-number for node number "};
    int k = number - 33;
    Out(UNIT_REPORT) << head[k] << Endl << Endl << text[k] << I(node) << Endl << Endl
                     << "This problem is usually due to a required soil property or a y-multiplier equal to zero."
                     << Endl;
    RunState.i_Error_Code = 200 + number;
}

// The printed deflections of point k (multiples of y50).
double Printed_Y_Ratio(int k, bool cyclic, bool with_J)
{
    if (k == 1) return 0.0;
    if (!cyclic) {
        if (k <= 16) return std::pow(2.0 * (k - 1) / 15.0, 3);
        return 8.5;
    }
    if (k == 16) return 15.0;
    if (k == 17) return 16.0;
    if (with_J) {
        static const double r[13] = {0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0};
        if (k == 15) return 9.0;
        return r[k - 2];
    }
    if (k == 15) return 3.0;
    return std::pow((k - 1) / 14.0 * 1.4422495703074083, 3);
}

void Compute_Soft_Clay(int L, bool with_J)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    const double N = PileSolutionScalars.rd_NumberOfCycles;
    const std::string word_plot = with_J ? "API soft clay" : "Soft clay";
    const std::string word_point = with_J ? "API soft clay" : "soft clay";

    for (int i = top; i <= bottom; ++i) {
        const int ndir = curve_mode ? PYCurveState.i_PYNumDirections : 1;
        for (int d = 1; d <= ndir; ++d) {
            if (curve_mode) PYCurveState.i_PYDirection = d;
            double x = PileNodeArrays.X_Node(i);
            double z = PY_Point_Depth(i);
            double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;

            double b = PY_Point_Width(x);
            if (RunState.i_Error_Code > 0) return;

            double c = fn_c(z);
            if (RunState.i_Error_Code > 0) return;
            const bool at_interface = Is_True(b_AtNode);
            PYCurveState.rd_PY_Cu = c;
            double gamma = PY_Point_Gamma(z);
            if (RunState.i_Error_Code > 0) return;
            double J = PYCurveState.rd_SoftClayJ;
            if (with_J) {
                J = fn_J_at_Depth_X(z);
                if (RunState.i_Error_Code > 0) return;
            }
            PYCurveState.rd_PY_J = J;
            double pm, ym;
            PY_Point_Multipliers(z, pm, ym);

            double e50 = 0.0;
            auto look_up_e50 = [&]() -> bool {
                e50 = fn_E50_at_Depth_X(z);
                if (RunState.i_Error_Code > 0) return false;
                if (e50 <= 0.0 && !Default_E50_Soft_Clay(c, e50)) {
                    RunState.i_Error_Code = with_J ? 238 : 237;
                    return false;
                }
                return true;
            };
            if (!with_J && !look_up_e50()) return;
            if (!at_interface) {
                if (us && Above_Limit(c, kStrength1250Psf.us)) Record_Warning(-3041);
                if (!us && AnalysisControl.IUNITS == kUnitsSI && Above_Limit(c, kStrength1250Psf.si))
                    Record_Limit_Warning(3042, c);
            }
            // A negative strength is refused at the first point too.
            if (c < 1.0e-10 && (i != top || c < 0.0)) {
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilCu, L);
                if (with_J) Write_Input_Error_71();
                else Write_Input_Error_12();
                return;
            }
            if (with_J && !look_up_e50()) return;

            SoftClayCurve s;
            s.cyclic = cyclic;
            // A point without strength (the first point of a layer may have
            // none) has the limit of the transition depths just below it: 0,
            // so the lower bound 2.5 b, where the average unit weight is
            // above zero; where the layers above add no overburden, the
            // strength and the unit weight both grow from zero, and the limit
            // is that of their rates of growth with depth.
            s.Xr = c > 0.0 ? 6.0 * b * c / (b * gamma + J * c) : 0.0;
            if (c == 0.0 && gamma == 0.0) {
                const double c_rate = fn_c_Rate_Below(z), gamma_rate = fn_Avg_Gamma_Rate_Below(z);
                if (RunState.i_Error_Code > 0) return;
                const double den = b * gamma_rate + J * c_rate;
                if (c_rate > 0.0 && den > 0.0) s.Xr = 6.0 * b * c_rate / den;
            }
            if (s.Xr < 2.5 * b) s.Xr = 2.5 * b;
            s.zeq = PY_Equivalent_Depth(L, z, zg);
            const double Np_flat = gamma * s.zeq / c + 3.0 + J * s.zeq / b;
            double Np = Np_flat;
            // Without strength the bearing factor is unbounded (or 0 / 0 at
            // the ground surface), but the resistances are not: the shallow
            // one Np c b = 3 c b + gamma zeq b + J zeq c is gamma zeq b, and
            // the ultimate resistance, at most 9 c b, is 0.
            const double pu_s_flat = c > 0.0 ? Np_flat * c * b : gamma * s.zeq * b;

            const double theta = PYCurveState.EffectiveSlope;
            const double t = std::fabs(theta);
            const double F_down = 1.0 / (1.0 + std::tan(t));
            const double F_up = 0.70710678119 * std::cos(t) / std::cos(t + 0.7853981633974483);
            const double F_pos = theta > 1.0e-20 ? F_down : F_up;
            const double F_neg = theta > 1.0e-20 ? F_up : F_down;
            const double dv = PY_Direction_Value(i);
            double F_applied = 1.0;
            if (dv > 1.0e-20) F_applied = F_pos;
            else if (dv < -1.0e-20) F_applied = F_neg;
            if (t > 1.0e-20) Np *= F_applied;

            s.pu = c > 0.0 ? (Np >= 9.0 ? 9.0 * c * b : Np * c * b) : 0.0;
            s.pc = kCyclicPeakRatio * s.pu;
            s.pr = s.pc * s.zeq / s.Xr;
            if (s.pc < s.pr) s.pr = s.pc;
            s.y50 = 2.5 * e50 * b;
            // Secant of the cube-root curve at 1e-5 y50, so that the modulus
            // does not jump where the small-deflection rule takes over; the
            // modulus is already in consistent units in both unit systems.
            s.k0 = kCubeRootAtLimit * s.pu / (1.0e-5 * s.y50);

            if (!curve_mode) {
                double y = PY_Node_Deflection(i, ym);
                double es;
                if (y < 1.0e-5 * s.y50) {
                    es = pm * s.k0 / ym;
                    if (std::isnan(es)) {
                        Write_NaN_Modulus_Error(with_J ? 35 : 33, i);
                        return;
                    }
                } else {
                    es = Soft_Clay_P(s, y) * pm / (ym * y);
                    if (std::isnan(es)) {
                        Write_NaN_Modulus_Error(with_J ? 36 : 34, i);
                        return;
                    }
                }
                PY_Set_Node_Modulus(i, es);
                continue;
            }

            // Curve mode: a curve whose modulus is not a number ends the run
            // as it does in solution mode, and is never printed.
            if (std::isnan(s.k0)) {
                Write_NaN_Modulus_Error(with_J ? 35 : 33, i);
                return;
            }

            // Curve mode: the printed block of this depth and direction.
            const bool many_cycles = N >= 2.0;
            std::string title = with_J ? "p-y Curve Computed Using the Soft Clay Criteria with J for "
                                       : "p-y Curve Computed Using the Soft Clay Criteria for ";
            title += many_cycles ? "Cyclic Loading" : "Static Loading";
            PY_Curve_Heading(title, L, 12, z, zg);
            PY_Value_Line("Equiv. depth of p-y curve below ground surface", F(PY_Depth_Out(s.zeq), 12, 3),
                          PY_Depth_Word());
            PY_Angle_Lines();
            PY_Direction_Line(d);
            PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
            if (!with_J) {
                PY_Value_Line("Average effective unit weight", F(gamma, 12, 5), us ? "pci" : "kN/m3");
                if (us) PY_Value_Line("Average effective unit weight", F(gamma * 1728.0, 12, 3), "pcf");
                PY_Value_Line("Undrained cohesion", F(c, 12, 3), PY_Word_Stress());
                if (us) PY_Value_Line("Undrained cohesion", F(144.0 * c, 12, 3), "psf");
                PY_Value_Line("Epsilon_50", F(e50, 12, 4));
                PY_Value_Line("J (default value)", F(J, 12, 4));
                PY_Value_Line("Transition depth Xr", F(PY_Depth_Out(s.Xr), 12, 3), PY_Depth_Word());
                PY_Value_Line("Static pu_s for flat ground", F(pu_s_flat, 12, 3), PY_Word_Line_Load());
                PY_Value_Line("Static pu_d for flat ground", F(9.0 * c * b, 12, 3), PY_Word_Line_Load());
            } else {
                PY_Value_Line("Average effective unit weight", F(us ? gamma * 1728.0 : gamma, 12, 5),
                              PY_Word_Unit_Weight());
                PY_Value_Line("Undrained cohesion", F(us ? 144.0 * c : c, 12, 3), PY_Word_Soil_Stress());
                PY_Value_Line("Epsilon_50", F(e50, 12, 3));
                PY_Value_Line("J parameter", F(J, 12, 3));
                PY_Value_Line("pu_s", F(pu_s_flat, 12, 3), PY_Word_Line_Load());
                PY_Value_Line("pu_d", F(9.0 * c * b, 12, 3), PY_Word_Line_Load());
            }
            PY_Value_Line("y_50", F(s.y50, 12, 5), PY_Word_Length());
            PY_Value_Line("p-multiplier", F(pm, 12, 3));
            PY_Value_Line("y-multiplier", F(ym, 12, 3));
            if (many_cycles) {
                if (with_J) PY_Value_Line("Number of cycles of loading", I_Count(N, 12));
                else PY_Value_Line("Number of cycles of loading", F(std::trunc(N), 12, 0), "cycles");
            }
            PY_Plot_Line7(i, d, true, word_plot, with_J ? "no. points on p-y curve no. " : "");
            PY_Value_Line("Positive-y Sloping Ground Factor", F(F_pos, 12, 3));
            PY_Value_Line("Negative-y Sloping Ground Factor", F(F_neg, 12, 3));
            PY_Value_Line("Sloping Ground Factor", F(t > 1.0e-20 ? F_applied : 1.0, 12, 3));
            PY_Value_Line(with_J ? "pu_static" : "Positive-y, static pu", F(s.pu, 12, 3), PY_Word_Line_Load());
            if (many_cycles) {
                PY_Value_Line(with_J ? "pu_cyclic" : "Positive-y, cyclic pu", F(s.pc, 12, 3), PY_Word_Line_Load());
            }
            int units = AnalysisControl.IUNITS;
            Write_PY_Table_Heading(units);
            const double stretch = PY_Stretch_Factor(i, Printed_Y_Ratio(17, cyclic, with_J) * s.y50);
            for (int k = 1; k <= 17; ++k) {
                double y = Printed_Y_Ratio(k, cyclic, with_J) * s.y50 * stretch;
                double p = k == 1 ? 0.0 : Soft_Clay_P(s, y);
                PY_Curve_Point(k, ym * y, pm * p, word_point);
            }
        }
    }
}

} // namespace

void Compute_PY_SoftClay(int& L) { Compute_Soft_Clay(L, false); }

void Compute_PY_SoftClyJ(int& L) { Compute_Soft_Clay(L, true); }

} // namespace quirn
