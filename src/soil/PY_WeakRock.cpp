// Weak rock p-y criterion ("WeakRock") after Reese (1997): the ultimate
// resistance pur = alpha_r qu b (1 + 1.4 xr / b) near the rock surface and
// 5.2 alpha_r qu b below xr = 3b, the initial modulus Mir = kir Eir with kir
// rising from 100 to 500 over the same depth, and the curve p = Mir y up to
// yA, then p = pur / 2 (y / yrm)^0.25 up to pur at 16 yrm, with yrm = k_rm b.
// Also the lookups of RQD, k_rm and Eir at a depth.
#include <cmath>
#include <limits>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Depth_Compare.h"
#include "run/Error_Stop.h"
#include "soil/Limit_Warnings.h"
#include "soil/PY_Criteria.h"
#include "soil/PY_Criterion_Steps.h"
#include "soil/Rock_Lookups.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Type_Names.h"
#include "soil/Soil_Unit_Pairs.h"

namespace quirn {

namespace {

// Multiples of (16 yrm - yA) added to yA at printed points 3 to 15.
const double kPointFraction[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

// Unit word for depths in the error texts: m in SI, in otherwise.
const char* Length_Word() { return AnalysisControl.IUNITS == kUnitsSI ? "m" : "in"; }

// One weak-rock curve at one depth, built in Compute_PY_WeakRock and read by Weak_Rock_P for both
// the moduli and the printed points.
struct WeakRockCurve {
    double Mir;   // initial modulus
    double Pu;    // ultimate resistance
    double Yrm;   // k_rm b
    double Y_A;   // end of the straight line
};

// The end of the straight start, Y_A = (Pu / (2 Yrm^0.25 Mir))^1.333. The
// published exponent 1.333 is not the 4/3 that would make the formula free
// of units: it ties Y_A to the pounds and inches the criterion was fitted in.
// The formula is evaluated in those units in both systems, so that one rock
// gives one curve (in SI the values go to lb/in, in and psi and Y_A comes
// back in m).
double Weak_Rock_Y_A(double Pu, double Yrm, double Mir, bool us)
{
    if (us) return std::pow(Pu / (2.0 * std::pow(Yrm, 0.25) * Mir), 1.333);
    const double Pu_us = Pu * kLbInPerKNm, Yrm_us = Yrm / kMetersPerInch, Mir_us = Mir / kKPaPerPsi;
    return std::pow(Pu_us / (2.0 * std::pow(Yrm_us, 0.25) * Mir_us), 1.333) * kMetersPerInch;
}

// Straight line Mir y up to Y_A, then the fourth-root curve capped at Pu, which it reaches at y =
// 16 Yrm since 0.5 * 16^0.25 = 1. The Y_A formula solves Mir y = 0.5 Pu (y / Yrm)^0.25 for y, so
// the two pieces meet there as nearly as 1.333 matches 4/3.
double Weak_Rock_P(const WeakRockCurve& w, double y)
{
    if (y < w.Y_A) return w.Mir * y;
    const double p = 0.5 * w.Pu * std::pow(y / w.Yrm, 0.25);
    return p < w.Pu ? p : w.Pu;
}

// Each error writer prints its text to the report and the run messages in an order of its own and
// then records the fatal error; the callers return right after.
void Write_Input_Error_31(double d)
{
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << "**** Input Data Error No. 31 ****" << Endl << Endl
                  << "An error was detected that is related to an incompatibility" << Endl
                  << "between the input data defining the embedment of the pile and" << Endl
                  << "the maximum depth of the soil shear strength data." << Endl << Endl
                  << "Problem:  The value for a pile station depth is " << E(d, 12, 4) << Endl
                  << "This depth is below the deepest extent of the input data for" << Endl
                  << "RQD versus depth." << Endl << Endl
                  << "Solution:  Revise the input data by either extending the " << Endl
                  << "maximum depth for RQD or shorten the pile to correct this " << Endl
                  << "problem." << Endl << Endl;
    }
    Record_Fatal_Error("INP00031", 131);
}

void Write_Input_Error_49(double rqd)
{
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << "**** Input Data Error No. 49 ****" << Endl << Endl
                  << "Problem:  The interpolated value of RQD used for p-y curves in weak rock " << Endl
                  << "was found to be invalid because it was either less than zero or more than " << Endl
                  << "100 percent." << Endl << Endl
                  << "Solution:  Check your input data and revise in the data for RQD." << Endl << Endl
                  << "The interpolated value of RQD = " << E(rqd, 12, 4) << " %" << Endl << Endl;
    }
    Record_Fatal_Error("INP00049", 149);
}

void Write_Input_Error_62(int L)
{
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << "**** Input Data Error No. 62 ****" << Endl << Endl
                  << "Problem:   The input value for compressive strength is less than or equal to zero." << Endl
                  << Endl << "Solution:  Check the input values for layer " << I(L) << Endl;
    }
    Record_Fatal_Error("INP00062", 162);
}

void Write_Input_Error_16()
{
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << "**** Input Data Error No. 16 ****" << Endl << Endl
                  << "An error was detected when computing the p-y curve for weak rock." << Endl
                  << "Problem:   The input value for the compressive strength of a weak rock was " << Endl
                  << "           input as negative or zero (0)." << Endl << Endl
                  << "Solution:  Check the depth values for soil layering and soil shear strength " << Endl
                  << "           values and correct the input data." << Endl << Endl;
    }
    Record_Fatal_Error("INP00016", 116);
}

void Write_Input_Error_63(int L, double z)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        Out(unit) << "**** Input Data Error No. 63 ****" << Endl << Endl
                  << "Problem:  The input value for k_rm for weak rock is less than or equal to zero " << Endl
                  << "          or greater than 0.01 at depth = " << F(z, 0, 3) << " " << Length_Word() << Endl;
    }
    OutUnit& r = Out(UNIT_REPORT);
    r << "Solution: Check the input values for layer " << I(L) << Endl << "The input data are:" << Endl << Endl
      << "   Depth        k_rm   " << Endl;
    std::string unit = Length_Word();
    // Pads the unit word to three characters so m lines up under the depth column as in does.
    unit.resize(3, ' ');
    r << "   " << unit << Endl << "----------   ----------" << Endl;
    // Every soil row up to kMaxSoilRows is listed, showing each k_rm against its depth.
    int n = T.i_Num_Soil_Points;
    if (n > kMaxSoilRows) n = kMaxSoilRows;
    for (int J = 1; J <= n; ++J) {
        Write_Real_Field(T.XSoilPoint(J), 10);
        Write_Blank_Columns(3);
        Write_Real_Field(T.SoilKrm(J), 10);
        Write_Blank_Line();
    }
    r << Endl;
    Record_Fatal_Error("INP00063", 163);
}

void Write_Runtime_Error_22(int L)
{
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << "**** Runtime Error No. 22 ****" << Endl << Endl
                  << "An error was detected when computing the p-y curve for weak rock. " << Endl
                  << "Problem:  The input value for k_rm is less than or equal to zero. " << Endl
                  << "Solution: Check the input values for weak rock properties in soil layer " << I(L) << Endl << Endl;
    }
    Record_Fatal_Error("RUN00022", 222);
}

// The three rock criteria; Compute_PY_WeakRock adds the thickness of any unbroken run of them
// directly above to the depth into rock.
bool Is_Rock_Keyword(int K)
{
    const std::string key = Soil_Keyword_of_Layer(K);
    return key == "WeakRock" || key == "Vuggy LS" || key == "MassRock";
}

void Write_Weak_Rock_Block(int L, double zb, double b, double gamma, double qu, double Eir, double RQD, double krm,
                           double alpha, double Xr, double kir, const WeakRockCurve& w, double pm, double ym)
{
    const bool us = PY_US_Units();
    const double gs = PileSolutionScalars.rd_Ground_Surface_Depth;
    PY_Curve_Heading("p-y Curve Computed Using Weak Rock Criteria", L, 12, gs + zb, zb);
    PY_Value_Line("Pile diameter", F(PY_Diameter_Out(b), 12, 3), PY_Word_Diameter());
    if (us) PY_Value_Line("Average effective unit weight", F(1728.0 * gamma, 12, 3), "pcf");
    else PY_Value_Line("Average effective unit weight", F(gamma, 12, 5), "kN/m3");
    PY_Value_Line("Unconfined compressive strength", F(qu, 12, 3), PY_Word_Stress());
    PY_Value_Line("Eir", F(Eir, 12, 0), PY_Word_Stress());
    PY_Value_Line("RQD", F(RQD, 12, 3), "%");
    PY_Value_Line("k_rm", F(krm, 12, 5));
    PY_Value_Line("Alpha_r", F(alpha, 12, 3));
    PY_Value_Line("Xr", F(Xr, 12, 3), PY_Word_Length());
    PY_Value_Line("kir", F(kir, 12, 0));
    PY_Value_Line("Mir", E(w.Mir, 12, 5), PY_Word_Stress());
    // Yu is printed as 3 b / 80, for b = 36 in that is 1.35 in.
    PY_Value_Line("Yu", F(3.0 * b / 80.0, 12, 5), PY_Word_Length());
    PY_Value_Line("Yrm", F(w.Yrm, 12, 5), PY_Word_Length());
    PY_Value_Line("Y_A", E(w.Y_A, 12, 5), PY_Word_Length());
    PY_Value_Line("Pu", F(w.Pu, 12, 3), PY_Word_Line_Load());
    PY_Value_Line("p-multiplier", F(pm, 12, 5));
    PY_Value_Line("y-multiplier", F(ym, 12, 5));
}

} // namespace

// J is the first row from 2 on that is not below the depth, tolerance applied; none means the
// depth lies below all RQD data, so error 31 is raised, marking the bottom of the last layer.
double fn_RQD_at_Depth_X(double& depth)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    const double d = depth;
    int n = T.i_Num_Soil_Points;
    if (n > kMaxSoilRows) n = kMaxSoilRows;
    int J = 0;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Is_Below(d, T.XSoilPoint(k))) {
            J = k;
            break;
        }
    }
    // A depth on a row (within the depth tolerance), such as the pile-tip
    // node of a profile that ends at the tip, takes that row.
    if (J == 0) {
        if (SoilLayerTable.i_Number_of_Layers >= 1)
            Point_Input_Error_At(&SoilLayerTable.XLayerBottom(SoilLayerTable.i_Number_of_Layers));
        Write_Input_Error_31(d);
        return 0.0;
    }
    double v;
    int upper = J - 1, lower = J;  // the rows the value comes from
    // On the last row its value is used with no interpolation.
    if (Depth_Is_On(d, T.XSoilPoint(n))) {
        v = T.SoilRQD(J);
        upper = lower = J;
    } else if (Depth_Is_On(d, T.XSoilPoint(J))) {
        upper = lower = J;
        // Two rows at one depth mark a layer boundary: 40 and 60 give 50, and 0 and 60 give 60. J
        // is below n here because a depth on the last row is handled above, so row J + 1 exists.
        if (T.XSoilPoint(J + 1) == T.XSoilPoint(J)) {
            lower = J + 1;
            const double u = T.SoilRQD(J), w = T.SoilRQD(J + 1);
            if (w < 1.0e-20) v = u;
            else if (u < 1.0e-20) v = w;
            else v = (u + w) * 0.5;
        } else {
            v = T.SoilRQD(J);
        }
    } else {
        // Linear between rows J - 1 and J: rows at 10 and 20 with RQD 20 and 60 give 40 at depth
        // 15.
        v = T.SoilRQD(J - 1) + (d - T.XSoilPoint(J - 1)) * (T.SoilRQD(J) - T.SoilRQD(J - 1)) /
                                   (T.XSoilPoint(J) - T.XSoilPoint(J - 1));
    }
    // An RQD outside 0 to 100 marks the one or two rows it came from, then returns 0 after error
    // 49.
    if (v < 0.0 || v > 100.0) {
        Point_Input_Error_At(&T.SoilRQD(upper), &T.SoilRQD(lower));
        Write_Input_Error_49(v);
        return 0.0;
    }
    return v;
}

double fn_krm_at_Depth_X(double& depth, int& L)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    const double d = depth;
    int n = T.i_Num_Soil_Points;
    if (n > kMaxSoilRows) n = kMaxSoilRows;
    // No rows, a layer below 1 or rows past the table give 0, which the caller's k_rm check turns
    // into error 63.
    if (n < 1 || L < 1 || 2 * L > kMaxSoilRows) return 0.0;
    int J = n < 2 ? 1 : n;
    // J becomes the row just below the depth; without such a row it stays at the last row.
    for (int k = 2; k <= n; ++k) {
        if (Depth_Is_Below(d, T.XSoilPoint(k - 1)) && !Depth_Is_Below(d, T.XSoilPoint(k))) {
            J = k;
            break;
        }
    }
    // Interpolates between the layer's own rows 2L - 1 and 2L, not rows J - 1 and J, so the value
    // stays that of layer L; rows at equal depth give the top value.
    auto in_layer = [&]() {
        const double top = T.XSoilPoint(2 * L - 1), bottom = T.XSoilPoint(2 * L);
        if (bottom == top) return T.SoilKrm(2 * L - 1);
        return T.SoilKrm(2 * L - 1) + (T.SoilKrm(2 * L) - T.SoilKrm(2 * L - 1)) * (d - top) / (bottom - top);
    };
    if (Depth_Is_On(d, T.XSoilPoint(n))) return T.SoilKrm(n);
    // A depth at the pile length, or one with no row below it but the last, skips the boundary
    // rule.
    if (J < n && !Depth_Is_On(d, PYCurveState.rd_PileLength)) {
        if (Depth_Is_On(d, T.XSoilPoint(J))) {
            // On a boundary with a duplicated row, a positive k_rm in the lower row wins, giving
            // the node the value of the layer below.
            if (T.XSoilPoint(J + 1) == T.XSoilPoint(J) && T.SoilKrm(J + 1) > 0.0) return T.SoilKrm(J + 1);
            return T.SoilKrm(J);
        }
        return in_layer();
    }
    if (Depth_Is_On(d, T.XSoilPoint(J))) return T.SoilKrm(J);
    return in_layer();
}

// Eir varies linearly over the layer: top 10, bottom 20, values 1000 and 3000 give 2000 at depth
// 15. A layer of zero thickness raises runtime error 20 and returns 0.
double fn_Eir_at_Depth_X(int& L, double& depth)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    const double top = T.XLayerTop(L), bottom = T.XLayerBottom(L);
    if (top == bottom) {
        // Here the fatal error is recorded before the message is written.
        Record_Fatal_Error("RUN00020", 220);
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
            Out(unit) << "**** Runtime Error No. 20 ****" << Endl << Endl
                      << "Problem:  The top and bottom elevations for weak rock layer are equal." << Endl
                      << "Solution: Correct the input data for elevations defining weak rock layer." << Endl << Endl;
        }
        return 0.0;
    }
    return T.KLayerTop(L) + (depth - top) * (T.KLayerBottom(L) - T.KLayerTop(L)) / (bottom - top);
}

void Compute_PY_WeakRock(int& L)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    const SoilLayerTable_Block& T = SoilLayerTable;
    const bool curve_mode = PY_In_Curve_Mode();
    const bool us = PY_US_Units();
    const int top_node = PileSolutionScalars.i_Top_Node;
    // Normalises the shared cycle count to 1 when it is not positive; the weak-rock curve does not
    // read it.
    if (PileSolutionScalars.rd_NumberOfCycles <= 0.0) PileSolutionScalars.rd_NumberOfCycles = 1.0;

    for (int i = top_node; i <= PileSolutionScalars.i_Bottom_Node; ++i) {
        double x = A.X_Node(i);
        double z = PY_Point_Depth(i);
        const double zb = z - PileSolutionScalars.rd_Ground_Surface_Depth;

        double pm, ym;
        PY_Point_Multipliers(z, pm, ym);
        if (RunState.i_Error_Code > 0) return;
        const double b = PY_Point_Width(x);
        if (RunState.i_Error_Code > 0) return;

        const double qu = fn_c(z);
        if (RunState.i_Error_Code > 0) return;
        PYCurveState.rd_PY_Cu = qu;
        // At an interface the strength may be the neighbour's: it is judged
        // only inside the layer. A strength of zero or less has no rock to
        // speak of in either unit system.
        if (!Is_True(b_AtNode)) {
            if (us) {
                if (Below_Limit(qu, kWeakRockLowStrength.us)) Record_Warning(-3071);
                if (Above_Limit(qu, kWeakRockHighStrength.us)) Record_Warning(-3072);
            } else {
                if (Below_Limit(qu, kWeakRockLowStrength.si)) Record_Limit_Warning(3073, qu);
                if (Above_Limit(qu, kWeakRockHighStrength.si)) Record_Limit_Warning(3074, qu);
            }
            // A non-positive strength inside the layer stops with error 62, marking the layer's
            // strength rows.
            if (qu <= 0.0) {
                Point_Error_At_Layer_Rows(SoilLayerTable.SoilCu, L);
                Write_Input_Error_62(L);
                return;
            }
        }

        const double RQD = fn_RQD_at_Depth_X(z);
        if (RunState.i_Error_Code > 0) return;
        const double Eir_lookup = fn_Eir_at_Depth_X(L, z);
        if (RunState.i_Error_Code > 0) return;
        // alpha_r = 1 - RQD / 150: 1 for RQD 0, 1/3 for RQD 100.
        const double alpha = 1.0 - 0.006666666667 * RQD;
        // At any node but the top node a strength below 1e-10, including one at an interface,
        // stops with error 16.
        if (i != top_node && qu < 1.0e-10) {
            Point_Error_At_Layer_Rows(SoilLayerTable.SoilCu, L);
            Write_Input_Error_16();
            return;
        }
        const double gamma = PY_Point_Gamma(z);
        if (RunState.i_Error_Code > 0) return;

        const double krm = fn_krm_at_Depth_X(z, L);
        if (RunState.i_Error_Code > 0) return;
        // k_rm must lie in (0, 0.01]; values outside 0.00005 to 0.0005 only draw warnings.
        if (krm <= 0.0 || Above_Limit(krm, 0.01)) {
            Point_Error_At_Layer_Rows(SoilLayerTable.SoilKrm, L);
            Write_Input_Error_63(L, z);
            return;
        }
        if (Below_Limit(krm, 0.00005)) Record_Warning(-316);
        if (Above_Limit(krm, 0.0005)) Record_Warning(-317);

        // Depth into rock: this layer and every rock layer directly above,
        // from 1e-8 in (2.54e-10 m) at the layer top.
        double Xr = z + From_US(1.0e-8, kMetersPerInch).In(us) - T.XLayerTop(L);
        // A node 30 in into layer L below a 60 in rock layer gets Xr of about 90 in; a non-rock
        // layer ends the sum.
        for (int k = L - 1; k >= 1 && Is_Rock_Keyword(k); --k) Xr += T.XLayerBottom(k) - T.XLayerTop(k);

        // A constant Eir is used when the top and bottom values match, otherwise the depth
        // interpolation.
        double Eir = T.KLayerTop(L);
        if (T.KLayerTop(L) != T.KLayerBottom(L)) Eir = Eir_lookup;

        double kir;
        WeakRockCurve w;
        // At Xr = 0, kir = 100 and Pu = alpha qu b; at Xr = 3 b, kir = 500 and Pu = 5.2 alpha qu
        // b, the deep value, so both run on unbroken across 3 b.
        if (Xr <= 3.0 * b) {
            kir = 100.0 + 400.0 * Xr / (3.0 * b);
            w.Pu = qu * alpha * b * (1.0 + 1.4 * Xr / b);
        } else {
            kir = 500.0;
            w.Pu = 5.2 * alpha * qu * b;
        }
        w.Mir = kir * Eir;
        w.Yrm = b * krm;
        // The fourth-root term divides by Yrm, so it must be positive.
        if (w.Yrm <= 0.0) {
            Write_Runtime_Error_22(L);
            return;
        }
        w.Y_A = Weak_Rock_Y_A(w.Pu, w.Yrm, w.Mir, us);
        // A negative initial modulus has no straight segment: the curve and
        // its moduli are left undefined, so that the solution reports them.
        if (w.Mir < 0.0) w.Y_A = std::numeric_limits<double>::quiet_NaN();

        if (!curve_mode) {
            const double y = PY_Node_Deflection(i, ym);
            double es;
            // A NaN Y_A passes NaN on; below Y_A or at zero deflection the modulus is Mir,
            // otherwise the secant p/y scaled by pm/ym.
            if (std::isnan(w.Y_A)) es = std::numeric_limits<double>::quiet_NaN();
            else if (y < w.Y_A || y == 0.0) es = w.Mir;
            else es = pm * Weak_Rock_P(w, y) / y / ym;
            PY_Set_Node_Modulus(i, es);
            continue;
        }

        Write_Weak_Rock_Block(L, zb, b, gamma, qu, Eir_lookup, RQD, krm, alpha, Xr, kir, w, pm, ym);
        int units = AnalysisControl.IUNITS;
        Write_PY_Table_Heading(units);
        PY_Plot_Line7(i, 1, false, "Weak rock");
        // Printed points: 0, Y_A, thirteen points from Y_A toward 16 Yrm at the listed fractions
        // (point 8 at 0.2), 16 Yrm where Pu is reached, and 20 Yrm on the flat part.
        const double y16 = 16.0 * w.Yrm;
        const double stretch = PY_Stretch_Factor(i, 20.0 * w.Yrm);
        for (int k = 1; k <= 17; ++k) {
            double y;
            if (k == 1) y = 0.0;
            else if (k == 2) y = w.Y_A;
            else if (k <= 15) y = w.Y_A + kPointFraction[k - 3] * (y16 - w.Y_A);
            else if (k == 16) y = y16;
            else y = 20.0 * w.Yrm;
            y *= stretch;
            PY_Curve_Point(k, ym * y, pm * Weak_Rock_P(w, y), "weak rock");
        }
        // A blank line closes the table of each depth.
        Out(UNIT_REPORT) << Endl;
    }
}

} // namespace quirn
