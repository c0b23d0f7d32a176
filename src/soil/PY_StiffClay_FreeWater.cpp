// Stiff clay with free water after Reese: static square-root curve with its
// softening segments and residual resistance (coefficient As), or the cyclic
// curve with its peak at 0.45 yp (coefficient Ac); both limited by the initial
// line k z y. Sloping-ground factor on the wedge resistance.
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
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"
#include "soil/Limit_Warnings.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Unit_Pairs.h"

namespace quirn {

namespace {

// Holds the parameters of one curve at one depth and direction; Stiff_Clay_Water_P reads only this
// struct, so every value it needs must be set before a call.
struct StiffClayWaterCurve {
    double pc;    // smaller of wedge and flow resistance
    double pr;    // residual resistance
    double y50;   // e50 b
    double As;    // static coefficient
    double Ac;    // cyclic coefficient
    double kz;    // initial slope k zg
    bool cyclic;
};

// The static curve is made of four pieces, each breakpoint a multiple of A = As y50. The cyclic
// curve breaks at multiples of yp = 4.1 As y50. The pieces meet end to end. For example, at y = 6A
// the softening term is 0.055 pc 5^1.25 ≈ 0.411 pc, which gives the start value of the linear
// piece.
double Stiff_Clay_Water_P(const StiffClayWaterCurve& s, double y)
{
    double p;
    if (!s.cyclic) {
        const double A = s.As * s.y50;
        if (y <= A) {
            p = 0.5 * s.pc * std::sqrt(y / s.y50);
        } else if (y <= 6.0 * A) {
            p = 0.5 * s.pc * std::sqrt(y / s.y50) - 0.055 * s.pc * std::pow(y / A - 1.0, 1.25);
        } else if (y <= 18.0 * A) {
            p = 0.5 * s.pc * std::sqrt(6.0 * s.As) - 0.411 * s.pc - 0.0625 * s.pc * (y - 6.0 * A) / s.y50;
        } else {
            p = s.pr;
        }
    } else {
        const double yp = 4.1 * s.As * s.y50;
        if (y <= 0.6 * yp) {
            // This term is zero at y = 0 and reaches its peak Ac pc at y = 0.45 yp. At 0.6 yp it
            // gives (1/3)^2.5 ≈ 0.064, so p ≈ 0.936 Ac pc, the start of the next piece.
            p = s.Ac * s.pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        } else if (y <= 1.8 * yp) {
            p = 0.936 * s.Ac * s.pc - 0.085 * s.pc * (y - 0.6 * yp) / s.y50;
        } else {
            // The constant is the linear piece taken at 1.8 yp: 0.085 × 1.2 = 0.102, so the curve
            // stays flat beyond that deflection.
            p = 0.936 * s.Ac * s.pc - 0.102 * s.pc * yp / s.y50;
        }
    }
    // In both branches, p is capped by the initial straight line kz y, so the p-y curve never
    // rises above it.
    if (s.kz * y < p) p = s.kz * y;
    return p;
}

// Strength class 1..4 of c (psf bands 1000, 2000, 4000); 0 when none applies.
int Strength_Class(double c)
{
    int units = AnalysisControl.IUNITS;
    if (std::isnan(c) || (units != kUnitsUSCS && units != kUnitsSI)) return 0;
    const bool us = units == kUnitsUSCS;
    return Clay_Strength_Band(c, us) + 1;
}

void Write_Input_Error_14()
{
    // Writes the same message to the report and to the run messages, then records a fatal input
    // error.
    OutUnit* units[2] = {&Out(UNIT_REPORT), &Out(UNIT_RUNMSG)};
    for (OutUnit* o : units) {
        *o << "**** Input Data Error No. 14 ****" << Endl << Endl
           << "An error was detected in the input data used to compute p-y curves in " << Endl
           << "stiff clay with free water." << Endl << Endl
           << "Problem:  A zero was input for the cohesion of a stiff clay. " << Endl << Endl
           << "Solution:  Check and compare the values of shear strength and revise the " << Endl
           << "input so that the strength values are correct for the soil type specified." << Endl << Endl;
    }
    Record_Fatal_Error("INP00014", 114);
}

// Gives the printed deflection of point k, from 1 to 17. Static: 0 to 6A in steps of 0.5 A, then
// 10, 14, 18 and 19 A, so the segment ends at 6A and 18A are printed. Cyclic: 0 to 0.6 yp in steps
// of 0.05 yp, then 1.0, 1.4, 1.8 and 1.9 yp.
double Printed_Y(int k, const StiffClayWaterCurve& s)
{
    if (!s.cyclic) {
        const double A = s.As * s.y50;
        static const double tail[4] = {10.0, 14.0, 18.0, 19.0};
        if (k <= 13) return (k - 1) * 0.5 * A;
        return tail[k - 14] * A;
    }
    const double yp = 4.1 * s.As * s.y50;
    static const double tail[4] = {1.0, 1.4, 1.8, 1.9};
    if (k == 1) return 0.0;
    if (k <= 13) return 0.05 * (k - 1) * yp;
    return tail[k - 14] * yp;
}

} // namespace

void Compute_PY_StfClyBW(int& L)
{
    const int top = PileSolutionScalars.i_Top_Node;
    const int bottom = PileSolutionScalars.i_Bottom_Node;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const bool si = AnalysisControl.IUNITS == kUnitsSI;
    const bool cyclic = Is_True(AnalysisOptions.b_CyclicLoading);
    SoilLayerTable_Block& T = SoilLayerTable;
    // These carry over from node to node and from direction to direction. For a second direction
    // at the same node, c_prev already equals c, so the average becomes c itself.
    double c_prev = 0.0;
    bool first_evaluation = true;

    for (int i = top; i <= bottom; ++i) {
        const int ndir = curve_mode ? PYCurveState.i_PYNumDirections : 1;
        for (int d = 1; d <= ndir; ++d) {
            if (curve_mode) PYCurveState.i_PYDirection = d;
            double x = PileNodeArrays.X_Node(i);
            double z = PY_Point_Depth(i);
            double zg = z - PileSolutionScalars.rd_Ground_Surface_Depth;

            double pm, ym;
            PY_Point_Multipliers(z, pm, ym);
            double b = PY_Point_Width(x);
            if (RunState.i_Error_Code > 0) return;
            double c = fn_c(z);
            if (RunState.i_Error_Code > 0) return;
            const bool at_interface = Is_True(b_AtNode);
            PYCurveState.rd_PY_Cu = c;

            // A negative strength is refused at the first point too.
            if (c < 1.0e-10 && (i != top || c < 0.0)) {
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilCu, L);
                Write_Input_Error_14();
                return;
            }
            // Range warnings are skipped when the point lies on a layer interface.
            if (!at_interface) {
                if (us && Below_Limit(c, kStrength500Psf.us)) Record_Warning(-3051);
                if (us && Above_Limit(c, kStrength8000Psf.us)) Record_Warning(-3052);
                if (si && Below_Limit(c, kStrength500Psf.si)) Record_Limit_Warning(3053, c);
                if (si && Above_Limit(c, kStrength8000Psf.si)) Record_Limit_Warning(3054, c);
            }

            double gamma = PY_Point_Gamma(z);
            if (RunState.i_Error_Code > 0) return;
            // The average is the running mean of this point and the one before. In the first layer
            // it is replaced by the looked-up average from the surface down to z.
            double ca = first_evaluation ? c : 0.5 * (c_prev + c);
            if (L == 1) {
                ca = fn_Avg_Cu_to_Depth_X(z);
                if (RunState.i_Error_Code > 0) return;
            }
            c_prev = c;
            first_evaluation = false;
            PYCurveState.rd_PY_Avg_Cu = ca;

            // Subgrade modulus of the layer, or the default of its strength class.
            if (T.KLayerBottom(L) <= 0.0) T.KLayerBottom(L) = T.KLayerTop(L);
            double k = PY_Layer_Subgrade_Modulus(L, z);
            const int cls = Strength_Class(c);
            // A top modulus that is not positive selects the default for the strength class. The
            // row is cyclic (1) or static (0), and the column is cls - 1.
            if (T.KLayerTop(L) <= 0.0 && cls > 0) {
                k = kClayDefaultK[cyclic][cls - 1].In(us);
            }

            double e50 = fn_E50_at_Depth_X(z);
            if (RunState.i_Error_Code > 0) return;
            // A missing e50 takes the class default: 0.011 for the weakest class down to 0.004 for
            // the strongest. Without a class it stays as looked up.
            if (e50 <= 0.0 && cls > 0) {
                static const double e50_default[4] = {0.011, 0.007, 0.005, 0.004};
                e50 = e50_default[cls - 1];
            }

            const double zeq = PY_Equivalent_Depth(L, z, zg);
            StiffClayWaterCurve s;
            s.cyclic = cyclic;
            s.As = fn_As_Stiff_Clay(zeq / b);
            s.Ac = fn_Ac_Stiff_Clay(zeq / b);
            // This is the wedge resistance. For example, with ca = 1, b = 10, gamma = 0 and zeq =
            // 5: 2.83 × 5 + 2 × 10 = 34.15. That is below pcd = 110, so pc = 34.15.
            double pct = (gamma * b + 2.83 * ca) * zeq + 2.0 * ca * b;
            s.kz = k * zg;

            const double theta = PYCurveState.EffectiveSlope;
            const double t = std::fabs(theta);
            const double F_down = 1.0 / (1.0 + std::tan(t));
            // At zero slope both factors equal 1, because cos 45° = 0.7071. The factor printed
            // below is then 1 even though it is not applied.
            const double F_up = 0.7071067811865476 * std::cos(t) / std::cos(t + 0.7853981633974483);
            const double dv = PY_Direction_Value(i);
            double factor;
            // A positive direction value takes the downslope factor when theta is positive, and
            // the upslope factor otherwise. A non-positive direction value takes the reverse
            // choice.
            if (dv > 1.0e-20) factor = theta > 1.0e-20 ? F_down : F_up;
            else factor = theta > 1.0e-20 ? F_up : F_down;
            if (t > 1.0e-20) pct *= factor;

            const double pcd = 11.0 * c * b;
            s.pc = pct < pcd ? pct : pcd;
            s.y50 = e50 * b;
            // The residual equals each curve's final value. Static: the linear piece at 18A, where
            // 0.0625 × 12 As = 0.75 As. Cyclic: 0.102 × 4.1 As = 0.4182 As.
            s.pr = cyclic ? s.pc * (0.936 * s.Ac - 0.4182 * s.As)
                          : s.pc * (0.5 * std::sqrt(6.0 * s.As) - 0.411 - 0.75 * s.As);

            // Solution mode stores the secant modulus pm p / (y ym) for the node and skips
            // printing.
            if (!curve_mode) {
                double y = PY_Node_Deflection(i, ym);
                double es;
                if (y >= 1.0e-14) {
                    es = (pm * Stiff_Clay_Water_P(s, y) / y) / ym;
                    if (!cyclic && std::isnan(es)) {
                        Out(UNIT_RUNMSG) << "Not-a-Number error in stiff clay with water at line 502" << Endl;
                    }
                } else {
                    // Below 1e-14, y would make the secant ill-defined, so the initial slope kz is
                    // used as it stands.
                    es = s.kz;
                }
                PY_Set_Node_Modulus(i, es);
                continue;
            }

            // Curve mode: the printed block of this depth and direction.
            PY_Curve_Heading(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                                    : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
                             L, 12, z, zg);
            PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                          F(PY_Depth_Out(zeq), 12, 3), PY_Depth_Word());
            PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
            PY_Value_Line(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth",
                          F(us ? 144.0 * c : c, 12, 3), PY_Word_Soil_Stress());
            PY_Value_Line("Average cohesion between ground surface and depth",
                          F(us ? 144.0 * ca : ca, 12, (!us && cyclic) ? 3 : 5), PY_Word_Soil_Stress());
            PY_Value_Line("Average Eff. Unit Weight", us ? F(1728.0 * gamma, 12, 3) : F(gamma, 12, 5),
                          PY_Word_Unit_Weight());
            PY_Angle_Lines();
            PY_Direction_Line(d);
            PY_Value_Line("k", F(k, 12, 3), PY_Word_Subgrade());
            PY_Value_Line("Epsilon50", F(e50, 12, 5));
            PY_Value_Line("y50", F(s.y50, 12, 3), PY_Word_Length());
            PY_Value_Line("As", F(s.As, 12, cyclic ? 3 : 5));
            PY_Value_Line(cyclic ? "Ac" : "Ac (not used)", F(s.Ac, 12, 5));
            PY_Value_Line("pct", F(pct, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("pcd", F(pcd, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("pc", F(s.pc, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("pu", F(s.pr, 12, 3), PY_Word_Line_Load());
            PY_Value_Line("p-multiplier", F(pm, 12, 5));
            PY_Value_Line("y-multiplier", F(ym, 12, 5));
            PY_Value_Line("Sloping Ground Factor", F(factor, 12, 3));
            if (cyclic) {
                PY_Value_Line("Number of Cycles of Loading", F(std::trunc(PileSolutionScalars.rd_NumberOfCycles), 12, 0),
                              "cycles");
            }
            int units = AnalysisControl.IUNITS;
            Write_PY_Table_Heading(units);
            PY_Plot_Line7(i, d, true, "Stiff clay with free water");
            const std::string word = cyclic ? "cyclic stiff clay w/free water" : "static stiff clay w/free water";
            // The stretch factor is found from the last printed deflection, and all 17 points are
            // scaled by it alike.
            const double stretch = PY_Stretch_Factor(i, Printed_Y(17, s));
            for (int kp = 1; kp <= 17; ++kp) {
                double y = Printed_Y(kp, s) * stretch;
                double yo = ym * y, po = pm * Stiff_Clay_Water_P(s, y);
                // Static points go through the shared point writer. Cyclic points are laid out
                // field by field in the same loop; both then feed the plot line.
                if (!cyclic) {
                    Write_PY_Point(yo, po);
                } else {
                    Write_Blank_Columns(3);
                    Write_Real_Field(yo, 12);
                    Write_Blank_Columns(5);
                    Write_Real_Field(po, 12);
                    Write_Blank_Line();
                }
                PY_Plot_Line8(kp, yo, po, word);
            }
        }
    }
}

} // namespace quirn
