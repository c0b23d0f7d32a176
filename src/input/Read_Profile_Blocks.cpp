// The profile and control blocks: pile-tip shear and moment curves, ground
// slope and pile batter, group-action p-y multipliers, the depths of printed
// p-y curves, and the control values of the pile-head stiffness matrix,
// pushover and buckling analyses.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PYOutputDepths.h"
#include "data/RunState.h"
#include "data/SpecialAnalysisControl.h"
#include "data/TipResistanceCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"
#include "report/Unit_Factors.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

// Input Data Error of a buckling compression range whose minimum exceeds its maximum.
constexpr int kErrBucklingRange = 51;

// A point count above what a special analysis is checked against does not
// stop the run. The report is started again after the input is read, so the
// notice also goes to the run-message file, where it stays.
void Report_Points_Above_Limit(const std::string& problem)
{
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << "**** INPUT ERROR ****" << Endl << Endl << problem << Endl;
    }
}

// Points 1..n of a tip resistance curve: running number, displacement or
// rotation, force or moment.
void Read_Tip_Curve(const char* block, const char* progress, int& count, FArray<double, kMaxTipCurvePoints>& x,
                    FArray<double, kMaxTipCurvePoints>& y, const char* x_name, Load_Unit x_unit, const char* y_name,
                    Load_Unit y_unit)
{
    int n = count;
    if (!Read_Statement(block, {n})) return;
    if (n > kMaxTipCurvePoints) {
        Report_Count_Beyond_Storage(block, "curve points", n, 0, kMaxTipCurvePoints);
        return;
    }
    count = n;
    if (n <= 0) return;
    Out(UNIT_RUNMSG) << progress << Endl;
    for (int i = 1; i <= n; ++i) {
        int k = 0;
        if (!Read_Statement(block, {k, x(i), y(i)})) return;
        const std::string of_point = " of curve point " + std::to_string(i);
        if (!Check_Load_Value(block, x_name + of_point, x(i), x_unit)
            || !Check_Load_Value(block, y_name + of_point, y(i), y_unit))
            return;
    }
}

// Input Data Error 64: a p-multiplier below zero or a y-multiplier of zero or
// less, which would turn the soil resistance round or scale the deflection
// of a p-y curve to nothing.
bool Check_PY_Multipliers(int i)
{
    const PYModifierTable_Block& pm = PYModifierTable;
    const bool p_ok = pm.PMultiplier(i) >= 0.0, y_ok = pm.YMultiplier(i) > 0.0;
    if (p_ok && y_ok) return true;
    Point_Input_Error_At(p_ok ? &pm.YMultiplier(i) : &pm.PMultiplier(i));
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 64 ****" << Endl << Endl << "Problem:  The "
          << (p_ok ? "y-multiplier" : "p-multiplier") << " of row " << Format_I(i, 0) << " of the p-y multipliers is "
          << Strip_Blanks(Format_E(p_ok ? pm.YMultiplier(i) : pm.PMultiplier(i), 16, 6, u.mark())) << "." << Endl
          << (p_ok ? "          A y-multiplier must be greater than zero."
                   : "          A p-multiplier must not be less than zero.")
          << Endl << "Solution: Correct row " << Format_I(i, 0) << " of the GROUP EFFECT FACTORS data." << Endl << Endl;
    }
    Record_Fatal_Error("INP00064", 164);
    return false;
}

// One control value of a special analysis: a pile-head load, deflection,
// slope, stiffness or thrust, which the analysis puts on the pile head.
bool Read_Control_Value(const char* block, const std::string& what, double& value, Load_Unit unit)
{
    return Read_Statement(block, {value}) && Check_Load_Value(block, what, value, unit);
}

} // namespace

void Read_Tip_Shear_Curve()
{
    TipResistanceCurves_Block& tc = TipResistanceCurves;
    Read_Tip_Curve("TIP SHEAR", "Reading tip shear data", tc.i_TipShearPoints, tc.TipShearDisp, tc.TipShearForce,
                   "tip displacement", Load_Unit::Deflection, "tip shear force", Load_Unit::Force);
}

void Read_Tip_Moment_Curve()
{
    TipResistanceCurves_Block& tc = TipResistanceCurves;
    Read_Tip_Curve("TIP MOMENT", "Reading tip moment data", tc.i_TipMomentPoints, tc.TipRotation, tc.TipMoment,
                   "tip rotation", Load_Unit::Rotation, "tip moment", Load_Unit::Moment);
}

// Input Data Error 38: a ground slope or pile batter angle of a right angle
// or more, which no wedge of soil and no pile axis can have.
bool Check_Angle(const char* name, const double& degrees)
{
    if (std::fabs(degrees) < 90.0) return true;
    Point_Input_Error_At(&degrees);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 38 ****" << Endl << Endl
          << "Problem:  The " << name << " angle in the PILE BATTER AND SLOPE data is "
          << Strip_Blanks(Format_E(degrees, 16, 6, u.mark())) << " degrees." << Endl
          << "Solution: Give an angle between -90 and 90 degrees." << Endl << Endl;
    }
    Record_Fatal_Error("INP00038", 138);
    return false;
}

void Read_Batter_And_Slope()
{
    const char* block = "PILE BATTER AND SLOPE";
    const double kPi = 3.141592653589793;
    Out(UNIT_RUNMSG) << "Reading pile batter and ground slope angles" << Endl;
    PYCurveState_Block& ps = PYCurveState;
    double slope = ps.GroundSlope * 180.0 / kPi;
    double batter = ps.PileBatter * 180.0 / kPi;
    if (!Read_Statement(block, {slope}) || !Check_Angle("ground slope", slope)) return;
    ps.GroundSlope = slope * kPi / 180.0;
    Copy_Value_Line(&ps.GroundSlope, &slope);
    if (!Read_Statement(block, {batter}) || !Check_Angle("pile batter", batter)) return;
    ps.PileBatter = batter * kPi / 180.0;
    Copy_Value_Line(&ps.PileBatter, &batter);
    ps.EffectiveSlope = ps.GroundSlope - ps.PileBatter;
}

void Read_PY_Modifiers()
{
    const char* block = "GROUPEFF";
    PYModifierTable_Block& pm = PYModifierTable;
    int n = pm.i_Num_PY_Modifiers;
    if (!Read_Statement(block, {n})) return;
    // The count is kept also with the option off, and a later option line
    // may switch the modifiers on: it must always fit the table.
    if (n > kMaxPYModifiers) {
        Report_Count_Beyond_Storage(block, "p-y multiplier rows", n, 0, kMaxPYModifiers);
        return;
    }
    pm.i_Num_PY_Modifiers = n;
    if (!Is_True(AnalysisOptions.UsePYModifiers)) return;
    Out(UNIT_RUNMSG) << "Reading p-y multiplier data" << Endl;
    for (int i = 1; i <= n; ++i) {
        int k = 0;
        if (!Read_Statement(block, {k, pm.XPYModifier(i), pm.PMultiplier(i), pm.YMultiplier(i)})) return;
        if (!Check_PY_Multipliers(i)) return;
    }
}

bool PY_Modifier_Table_Not_Applied()
{
    return Is_True(AnalysisOptions.UsePYModifiers) && PYModifierTable.i_Num_PY_Modifiers < 2;
}

void Read_PY_Output_Depths()
{
    const char* block = "DEPTHS OF PRINTED P-Y CURVES";
    PYOutputDepths_Block& od = PYOutputDepths;
    for (int i = 1; i <= kMaxPYDepths; ++i) {
        od.PY_Output_Record(i).PY_YValue.fill(0.0);
        od.PY_Output_Record(i).i_PY_Number_of_YValues = 0;
        od.PY_Output_Record(i).i_PY_Record_Flag = 0;
    }

    if (PYCurveState.PrintPYCurves == 1) {
        Out(UNIT_RUNMSG) << "Reading p-y output depths and optional y-values data" << Endl;
        int n = od.i_Number_of_PY_Depths;
        if (!Read_Statement(block, {n})) return;
        if (n > kMaxPYDepths) {
            Report_Count_Beyond_Storage(block, "p-y output depths", n, 0, kMaxPYDepths);
            return;
        }
        od.i_Number_of_PY_Depths = n;
        for (int i = 1; i <= n; ++i) {
            int k = 0;
            if (!Read_Statement(block, {k, od.PY_Output_Record(i).rd_PY_Depth})) return;
            od.PY_Output_Record(i).i_PY_Record_Flag = 0;
        }
    }

    // Ascending depths (whole records exchanged), then near repeats dropped:
    // the first of each group of depths within 1.0e-6 ft (3.048e-7 m; the
    // depths are still in the input unit) stays.
    const double repeat = From_US(1.0e-6, 12.0 * kMetersPerInch).In(AnalysisControl.IUNITS != AnalysisControl.i_SI);
    int n = std::min(od.i_Number_of_PY_Depths, kMaxPYDepths);
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (od.PY_Output_Record(j).rd_PY_Depth < od.PY_Output_Record(i).rd_PY_Depth) {
                std::swap(od.PY_Output_Record(i), od.PY_Output_Record(j));
                Swap_Value_Lines(&od.PY_Output_Record(i).rd_PY_Depth, &od.PY_Output_Record(j).rd_PY_Depth);
            }
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(od.PY_Output_Record(j).rd_PY_Depth - od.PY_Output_Record(i).rd_PY_Depth) < repeat) {
                for (int k = j; k < n; ++k) {
                    od.PY_Output_Record(k).rd_PY_Depth = od.PY_Output_Record(k + 1).rd_PY_Depth;
                    Copy_Value_Line(&od.PY_Output_Record(k).rd_PY_Depth, &od.PY_Output_Record(k + 1).rd_PY_Depth);
                }
                --n;
            } else {
                ++j;
            }
        }
    }
    if (n < od.i_Number_of_PY_Depths) od.i_Number_of_PY_Depths = n;
}

void Read_Kmatrix_Control()
{
    const char* block = "FOUNDATION STIFFNESS";
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    if (!Read_Statement(block, {sc.i_KmatrixMethod})) return;
    if (!Read_Statement(block, {sc.i_KmatrixPoints})) return;
    if (sc.i_KmatrixPoints > kMaxSpecialPoints) {
        Report_Points_Above_Limit("Problem:  The number of point for K matrix  = " + Format_I(sc.i_KmatrixPoints, 0)
                                  + " and exceeds the maximum of 101");
    }
    if (!Read_Statement(block, {sc.i_KmatrixDistribution})) return;
    if (sc.i_KmatrixMethod == 2) {
        if (!Read_Control_Value(block, "maximum pile-head deflection", sc.rd_KmatrixMaxDeflection, Load_Unit::Deflection)) return;
        if (!Read_Control_Value(block, "maximum pile-head rotation", sc.rd_KmatrixMaxRotation, Load_Unit::Rotation)) return;
    }
}

void Read_Pushover_Control()
{
    const char* block = "PILE PUSHOVER ANALYSIS DATA";
    if (!Is_True(AnalysisOptions.ComputePushover)) return;
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    if (!Read_Statement(block, {sc.i_PushoverFixity})) return;
    if (!Read_Statement(block, {sc.i_PushoverDistribution})) return;
    int n = sc.i_PushoverPoints;
    if (!Read_Statement(block, {n})) return;
    sc.i_PushoverPoints = n;
    if (n > kMaxSpecialPoints) {
        Report_Points_Above_Limit("Problem:  The number of pushover steps = " + Format_I(n, 0)
                                  + " and exceeds the maximum of " + Format_I(kMaxSpecialPoints, 0));
    }
    const int dist = sc.i_PushoverDistribution;
    if (dist == 0 || dist == 1) {
        if (!Read_Control_Value(block, "maximum pile-head deflection", sc.rd_PushoverMaxDeflection, Load_Unit::Deflection)) return;
        if (!Read_Control_Value(block, "minimum pile-head deflection", sc.rd_PushoverMinDeflection, Load_Unit::Deflection)) return;
    } else if (dist == 2 && n > 0) {
        if (n > kPushoverListStorage) {
            Report_Count_Beyond_Storage(block, "pushover deflections", n, 0, kPushoverListStorage);
            return;
        }
        for (int i = 1; i <= n; ++i) {
            if (!Read_Control_Value(block, "pile-head deflection " + std::to_string(i), sc.PushoverDeflections(i),
                                    Load_Unit::Deflection)) return;
        }
    }
    Read_Control_Value(block, "axial thrust", sc.rd_PushoverAxialThrust, Load_Unit::Force);
}

void Read_Buckling_Control()
{
    const char* block = "DATA PILE BUCKLING ANALYSIS";
    if (!Is_True(AnalysisOptions.ComputePileBuckling)) return;
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    if (!Read_Statement(block, {sc.i_BucklingFixity})) return;
    if (!Read_Statement(block, {sc.i_BucklingLoads})) return;
    if (sc.i_BucklingLoads > kMaxSpecialPoints) {
        Report_Points_Above_Limit("Problem:  The number of pile buckling steps = " + Format_I(sc.i_BucklingLoads, 0)
                                  + " and exceeds the maximum of " + Format_I(kMaxSpecialPoints, 0));
    }
    if (!Read_Control_Value(block, "pile-head shear force", sc.rd_BucklingShear, Load_Unit::Force)) return;
    if (!Read_Control_Value(block, "pile-head moment", sc.rd_BucklingMoment, Load_Unit::Moment)) return;
    if (!Read_Control_Value(block, "pile-head slope", sc.rd_BucklingSlope, Load_Unit::Rotation)) return;
    if (!Read_Control_Value(block, "pile-head rotational stiffness", sc.rd_BucklingRotStiffness,
                                Load_Unit::Rotational_Stiffness)) return;
    if (!Read_Control_Value(block, "minimum compression loading", sc.rd_BucklingMinCompression,
                                Load_Unit::Force)) return;
    if (!Read_Control_Value(block, "maximum compression loading", sc.rd_BucklingMaxCompression,
                                Load_Unit::Force)) return;
    if (sc.rd_BucklingMinCompression > sc.rd_BucklingMaxCompression) {
        // The trials raise the thrust from the minimum to the maximum; a
        // reversed range has no such steps.
        Point_Input_Error_At(&sc.rd_BucklingMinCompression, &sc.rd_BucklingMaxCompression);
        const char mark = Out(UNIT_RUNMSG).mark();
        Write_Section_Input_Error(kErrBucklingRange,
            std::string("In the ") + block + " block the minimum compression loading ("
                + Strip_Blanks(Render_Field(E(sc.rd_BucklingMinCompression, 13, 6), mark))
                + ") exceeds the maximum compression loading ("
                + Strip_Blanks(Render_Field(E(sc.rd_BucklingMaxCompression, 13, 6), mark)) + ").",
            "Give a minimum compression loading that is not greater than the maximum compression loading.");
    }
}

} // namespace quirn
