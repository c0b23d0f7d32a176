// Pile buckling analysis: under a constant pile-head condition the axial
// thrust rises in equal steps from a minimum to a maximum compression (held
// to the axial structural capacity of section 1); each trial keeps the head
// deflection and the largest moment and shear. A hyperbola fitted to thrust
// against head deflection, (y - y1)/(T - T1) = b + a (y - y1), estimates the
// buckling capacity T1 + 1/a, which is then limited by the thrusts analysed.
#include <cmath>
#include <string>

#include "analyses/Special_Analyses.h"
#include "analyses/Special_Case_Solution.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/BucklingResults.h"
#include "data/LoadCaseResults.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SectionMomentCapacity.h"
#include "data/SpecialAnalysisControl.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"
#include "run/Node_Forces.h"

namespace quirn {

namespace {

constexpr int kFitPoints = 100;

bool SI() { return AnalysisControl.IUNITS == AnalysisControl.i_SI; }

// Sections whose axial structural capacity is computed: the concrete,
// drilled-shaft, steel-pipe and prestressed types.
bool Capacity_Known() { return PileSectionRecords(1).i_SectionType < 11; }

void Write_Capacity_Warning(const char* which)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << Endl << Endl << Endl;
    o << "WARNING:  The " << which << " compression loading specified for the pile buckling " << Endl;
    o << "          analysis exceeds the structural capacity of the pile. The " << which << " " << Endl;
    o << "          compression loading has been reduced to the axial compression " << Endl;
    o << "          capacity of the pile." << Endl << Endl;
    Record_Warning(-356);
}

// The compression range held to the axial capacity of section 1.
void Limit_Compression_Range()
{
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    if (!Capacity_Known()) return;
    const double c = PileSectionRecords(1).rd_AxialCompCapacity;
    if (c < sc.rd_BucklingMinCompression) {
        Write_Capacity_Warning("minimum");
        sc.rd_BucklingMinCompression = c;
        sc.rd_BucklingMaxCompression = c;
    }
    if (c < sc.rd_BucklingMaxCompression) {
        Write_Capacity_Warning("maximum");
        sc.rd_BucklingMaxCompression = c;
    }
}

// Head shear and second head condition of trial k, set for the solution and
// kept in the trial's case entries.
void Set_Trial_Head_Condition(int k)
{
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    PileHeadLoading_Block& H = PileHeadLoading;
    S.i_Type_BC = sc.i_BucklingFixity + 1;
    S.rd_Head_Shear = sc.rd_BucklingShear;
    H.Condition1(k) = sc.rd_BucklingShear;
    switch (S.i_Type_BC) {
    case 1: S.rd_Head_Moment = sc.rd_BucklingMoment; H.Condition2(k) = sc.rd_BucklingMoment; break;
    case 2: S.rd_Head_Slope = sc.rd_BucklingSlope; H.Condition2(k) = sc.rd_BucklingSlope; break;
    case 3: S.rd_Head_Rot_Stiffness = sc.rd_BucklingRotStiffness; H.Condition2(k) = sc.rd_BucklingRotStiffness; break;
    default: break;
    }
}

// Thrust, head deflection and the signed moment and shear of largest
// magnitude of kept trial j.
void Store_Buckling_Trial(int j, double thrust)
{
    BucklingResults_Block& B = BucklingResults;
    LoadCaseResults_Block& R = LoadCaseResults;
    B.Thrust_Buckling(j) = thrust;
    R.rd_Mmax_Pile = 0.0;
    R.rd_Vmax_Pile = 0.0;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    for (int n = 1; n <= N; ++n) {
        Compute_Node_Forces(n);
        if (std::fabs(R.rd_M_Current) > std::fabs(R.rd_Mmax_Pile)) R.rd_Mmax_Pile = R.rd_M_Current;
        if (std::fabs(R.rd_V_Current) > std::fabs(R.rd_Vmax_Pile)) R.rd_Vmax_Pile = R.rd_V_Current;
    }
    B.Ytop_Buckling(j) = PileNodeArrays.Y_Node(1);
    B.Mmax_Buckling(j) = R.rd_Mmax_Pile;
    B.Vmax_Buckling(j) = R.rd_Vmax_Pile;
}

std::string Force_Label() { return UnitLabels.c_Unit_Force.trimmed(); }
std::string Length_Label() { return UnitLabels.c_Unit_Length.trimmed(); }

void Write_Value_Line(const std::string& label, double v, const std::string& unit)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << label;
    if (o.column() < 56) o << Tab(56);
    o << "= ";
    Write_Real_Field(v, 12);
    if (!unit.empty()) o << " " << unit;
    o << Endl;
}

void Write_Condition_Block()
{
    OutUnit& o = Out(UNIT_REPORT);
    const PileHeadLoading_Block& H = PileHeadLoading;
    const std::string force = Force_Label();
    const std::string moment = Length_Label() + UnitLabels.c_Unit_Dash.trimmed() + force;
    switch (SpecialAnalysisControl.i_BucklingFixity) {
    case 0:
        o << "Pile-head Condition 0, Shear Force and Moment" << Endl << Endl;
        o << "Shear      = " << F(H.Condition1(1), 15, 0) << " " << force << Endl;
        o << "Moment     = " << F(H.Condition2(1), 15, 0) << " " << moment << Endl;
        break;
    case 1:
        o << "Pile-head Condition 1, Shear Force and Pile-head Slope" << Endl << Endl;
        o << "Shear      = " << F(H.Condition1(1), 15, 0) << " " << force << Endl;
        o << "Slope      = " << F(H.Condition2(1), 15, 5) << Endl;
        break;
    case 2:
        o << "Pile-head Condition 2, Shear Force and Rotational Restraint" << Endl << Endl;
        o << "Shear      = " << F(H.Condition1(1), 15, 0) << " " << force << Endl;
        o << "Rot. Rest. = " << E(H.Condition2(1), 15, 7) << " " << moment << "/Radian" << Endl;
        break;
    default:
        break;
    }
}

void Write_No_Trial_Error()
{
    OutUnit& o = Out(UNIT_REPORT);
    o << Endl << Endl << "**** Runtime Error No. 47 ****" << Endl << Endl;
    o << "Problem: No computations for pile buckling were successful." << Endl;
    o << "         This may be due to either no pile-head loading being specified or " << Endl;
    o << "         by specification of pile-head loading that is too high to obtain " << Endl;
    o << "         a solution." << Endl;
    o << "Solution: Please revise the input data for control of pile buckling analyses." << Endl << Endl;
    RunState.i_Error_Code = 247;
    Out(UNIT_PLOT) << I(0, 5) << E(0.0, 15, 7) << E(0.0, 15, 7) << Tab(105)
                   << "Line 18: Number of buckling points computed, Vtop, Mtop" << Endl;
}

void Write_Trial_Table(int count)
{
    OutUnit& o = Out(UNIT_REPORT);
    const BucklingResults_Block& B = BucklingResults;
    o << Endl << Endl;
    o << "   Trial          Axial        Pile Head        Maximum        Maximum  " << Endl;
    o << "   Thrust         Thrust       Deflection       Moment          Shear   " << Endl;
    if (SI())
        o << "   Number           kN           meters          kN-m            kN     " << Endl;
    else
        o << "   Number           lbs          inches         in-lbs           lbs    " << Endl;
    o << "------------   ------------   ------------   ------------   ------------" << Endl;
    for (int j = 1; j <= count; ++j) {
        int w = 8;
        Write_Integer_Field(j, w);
        Write_Blank_Columns(7);
        Write_Real_Field(B.Thrust_Buckling(j), 12);
        Write_Blank_Columns(3);
        Write_Real_Field(B.Ytop_Buckling(j), 12);
        Write_Blank_Columns(3);
        Write_Real_Field(B.Mmax_Buckling(j), 12);
        Write_Blank_Columns(3);
        Write_Real_Field(B.Vmax_Buckling(j), 12);
        Write_Blank_Line();
    }
}

// Number of kept trials used by the fit: up to the last one before the head
// deflection changes sign or reaches zero. A first trial without deflection
// gives no sign to compare with: then every kept trial counts.
int Fit_Point_Count(int count)
{
    const BucklingResults_Block& B = BucklingResults;
    if (count <= 2 || B.Ytop_Buckling(1) == 0.0) return count;
    for (int j = 2; j <= count; ++j) {
        if (B.Ytop_Buckling(j) * B.Ytop_Buckling(1) <= 0.0) return j - 1;
    }
    return count;
}

// What the fit of the first n kept trials yields.
struct Buckling_Fit {
    bool estimated = false;  // the hyperbola has an asymptote: T1 + 1/a is an estimate
    const char* reason = ""; // why there is no estimate
    double r2 = 0.0;         // R-squared of the fit
};

// Least-squares line of Z = (y - y1)/(T - T1) against X = y - y1 over points
// 2..n. The estimate T1 + 1/a exists only when the points span a range of
// thrust and deflection and the slope a is positive (a hyperbola rising to an
// asymptote); otherwise a and b are 0 where they have no value, and the
// estimate is the largest thrust solved, which then limits the capacity.
Buckling_Fit Fit_Hyperbola(int n)
{
    BucklingResults_Block& B = BucklingResults;
    Buckling_Fit fit;
    B.rd_Buckling_a = 0.0;
    B.rd_Buckling_b = 0.0;
    B.rd_Buckling_Capacity = n >= 1 ? B.Thrust_Buckling(n) : 0.0;
    if (n <= 2) {
        fit.reason = "Fewer than three trials are available, so no hyperbolic curve is fitted.";
        return fit;
    }
    const double y1 = B.Ytop_Buckling(1), t1 = B.Thrust_Buckling(1);
    for (int i = 2; i <= n; ++i) {
        if (B.Thrust_Buckling(i) == t1) {
            fit.reason = "The trials do not span a range of axial thrust, so no hyperbolic curve is fitted.";
            return fit;
        }
    }
    FArray<double, kFitPoints> X, Z;
    X.fill(0.0);
    Z.fill(0.0);
    const int m = n - 1;
    double xs = 0.0, zs = 0.0;
    for (int i = 1; i <= m; ++i) {
        X(i) = B.Ytop_Buckling(i + 1) - y1;
        Z(i) = X(i) / (B.Thrust_Buckling(i + 1) - t1);
        xs += X(i);
        zs += Z(i);
    }
    const double xbar = xs / m, zbar = zs / m;
    double sxz = 0.0, sxx = 0.0, szz = 0.0;
    for (int i = 1; i <= m; ++i) {
        sxz += (X(i) - xbar) * (Z(i) - zbar);
        sxx += (X(i) - xbar) * (X(i) - xbar);
        szz += (Z(i) - zbar) * (Z(i) - zbar);
    }
    const double a = sxz / sxx, b = zbar - xbar * a;
    const double r = sxz / (m * std::sqrt(szz / m) * std::sqrt(sxx / m));
    fit.r2 = std::isfinite(r) ? r * r : 0.0;
    if (!std::isfinite(a) || !std::isfinite(b)) {
        fit.reason = "The pile-head deflection does not change over the trials, so no hyperbolic curve is fitted.";
        return fit;
    }
    B.rd_Buckling_a = a;
    B.rd_Buckling_b = b;
    if (!(a > 0.0)) {
        fit.reason = "The fitted hyperbolic curve has no asymptote (slope a is not positive), so it gives no estimate.";
        return fit;
    }
    B.rd_Buckling_Capacity = 1.0 / a + t1;
    fit.estimated = true;
    return fit;
}

void Write_Notes()
{
    OutUnit& o = Out(UNIT_REPORT);
    o << "Note: The axial buckling capacity is a function of pile-head loading, pile-head " << Endl;
    o << "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil" << Endl;
    o << "conditions. It is recommended that all analyses of pile buckling be performed " << Endl;
    o << "using the maximum pile-head loads expected for the structure in order to compute" << Endl;
    o << "the most conservative estimate of pile buckling capacity." << Endl << Endl;
    o << "The pile buckling capacity estimated from the hyperbolic curve fitting method " << Endl;
    o << "usually over-estimates the pile buckling capacity for nonlinear piles because " << Endl;
    o << "buckling capacity may be controlled by the development of a plastic hinge in " << Endl;
    o << "the pile. Please check the magnitude of maximum moment developed in the pile " << Endl;
    o << "and compare the value to the plastic moment capacity for the pile. If the " << Endl;
    o << "values are close, report the buckling capacity as the last computed value of " << Endl;
    o << "axial thrust for which a solution was reported. " << Endl << Endl;
}

void Write_Plot_Records(int n)
{
    const BucklingResults_Block& B = BucklingResults;
    const bool si = SI();
    OutUnit& plot = Out(UNIT_PLOT);
    plot << I(n, 5) << E(B.rd_Buckling_Capacity, 15, 7) << E(B.rd_Buckling_a, 15, 7) << E(B.rd_Buckling_b, 15, 7)
         << Tab(105)
         << (si ? "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept"
                : "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept")
         << Endl;
    for (int j = 1; j <= n; ++j) {
        plot << E(B.Thrust_Buckling(j), 15, 7) << E(B.Ytop_Buckling(j), 15, 7) << E(B.Mmax_Buckling(j), 15, 7)
             << E(B.Vmax_Buckling(j), 15, 7) << Tab(105)
             << (si ? "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"
                    : "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)")
             << Endl;
    }
}

} // namespace

void Compute_Pile_Buckling()
{
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    BucklingResults_Block& B = BucklingResults;
    Limit_Special_Points(sc.i_BucklingLoads, "pile buckling trials");
    Limit_Compression_Range();
    int N = sc.i_BucklingLoads;
    if (sc.i_BucklingFixity < 0 || sc.i_BucklingFixity > 2) {
        // Without a known head condition a trial would run on whatever head
        // values an earlier case left.
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
            Out(unit) << Endl << "No pile buckling trial was computed: the pile-head fixity (" << I(sc.i_BucklingFixity)
                      << ") must be 0, 1 or 2." << Endl << Endl;
        }
        N = 0;
    }
    const double tmin = sc.rd_BucklingMinCompression, tmax = sc.rd_BucklingMaxCompression;

    int count = 0;
    for (int k = 1; k <= N; ++k) {
        // A single trial runs at the minimum compression.
        const double t = N > 1 ? tmin + (tmax - tmin) * (k - 1) / (N - 1) : tmin;
        Set_Trial_Head_Condition(k);
        SpecialCaseSetup setup;
        setup.case_number = k;
        setup.head_source = Head_Condition_Source::Direct;
        setup.axial_load = t;
        setup.set_distributed_loads = true;
        setup.soil_movement_profile = 0;
        setup.initial_py_pass = true;
        setup.nan_test = false;
        setup.deflection_limit_start = 10;
        setup.progress_line = "Computing lateral response of pile buckling trial " + Format_I(k, 0);
        SpecialCaseOutcome out = Solve_Special_Case(setup);
        if (out.result == Special_Case_Result::Error) return;
        if (out.result != Special_Case_Result::Converged) break;
        if (!Special_Trial_Accepted()) continue;
        ++count;
        Store_Buckling_Trial(count, t);
    }

    OutUnit& o = Out(UNIT_REPORT);
    const std::string force = Force_Label();
    Write_Section_Heading("Results of Pile Buckling Analysis");
    o << "Minimum Compression Loading for Pile Buckling Analysis = ";
    Write_Real_Field(tmin, 12);
    o << " " << force << Endl << Endl;
    o << "Maximum Compression Loading for Pile Buckling Analysis = ";
    Write_Real_Field(tmax, 12);
    o << " " << force << Endl << Endl;
    Write_Condition_Block();

    if (count == 0) {
        Write_No_Trial_Error();
        return;
    }
    Write_Trial_Table(count);

    if (Capacity_Known()) {
        double mx = B.Mmax_Buckling(1);
        for (int j = 2; j <= count; ++j) mx = std::fmax(mx, B.Mmax_Buckling(j));
        o << Endl << "Maximum moment is " << F(std::fabs(100.0 * mx / SectionMomentCapacity(1, 1)), 6, 2)
          << "% of the plastic moment capacity of pile section 1" << Endl << Endl;
    }

    const int n = Fit_Point_Count(count);
    const Buckling_Fit fit = Fit_Hyperbola(n);
    o << Endl << Endl
      << "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))" << Endl << Endl;
    if (fit.estimated) {
        o << "Pile buckling capacity estimated from hyperbolic curve = ";
        Write_Real_Field(B.rd_Buckling_Capacity, 12);
        o << " " << force << Endl;
    } else {
        o << fit.reason << Endl;
    }
    Write_Value_Line("Maximum axial thrust from analysis", B.Thrust_Buckling(n), force);

    // The capacity is limited by the largest thrust analysed: the peak thrust
    // solved when the trials (or the points of the fit) stop below the
    // maximum compression, or when the fit gives no estimate.
    const double tn = B.Thrust_Buckling(n);
    if (tmax > tn) B.rd_Buckling_Capacity = tn;
    else B.rd_Buckling_Capacity = std::fmin(tmax, B.rd_Buckling_Capacity);
    if (B.rd_Buckling_Capacity == tmax) {
        o << Endl << "Axial Buckling capacity is limited by the axial structural capacity of the " << Endl;
        o << "pile." << Endl << Endl;
    }
    if (B.rd_Buckling_Capacity == tn) {
        o << Endl << "Axial Buckling capacity is limited by the peak axial thrust reached in the " << Endl;
        o << "buckling analysis." << Endl << Endl;
    }

    Write_Value_Line("Fitting parameter a (slope)", B.rd_Buckling_a, force);
    Write_Value_Line("Fitting parameter b (intercept)", B.rd_Buckling_b, force);
    Write_Value_Line("Lateral pile deflection at minimum axial thrust, y(1)", B.Ytop_Buckling(1), Length_Label());
    Write_Value_Line("R-squared for fitted curve", fit.r2, "");
    o << Endl;
    Write_Notes();
    Write_Plot_Records(n);
}

} // namespace quirn
