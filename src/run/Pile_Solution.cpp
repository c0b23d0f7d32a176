// One finite-difference solution of the laterally loaded pile: a beam-column
// with axial load on secant soil springs. The pentadiagonal system is reduced
// from the tip up to the recurrence Y(i) = b(i) Y(i-1) - a(i) Y(i-2) + c(i)
// + e(i); the pile-head condition closes it through a small dense system (or
// in closed form for prescribed deflection and slope), and the recurrence then
// gives the deflections from the head down.
#include "run/Pile_Solution.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "data/AnalysisOptions.h"
#include "data/FArray.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/TipResistanceCurves.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "run/Process_Start_State.h"

namespace quirn {

namespace {

// Recurrence coefficients and pivots of the reduced system, by node.
FArray<double, kNodeSlots> ca, cb, cc, ce, cD;
// The head system and its last solution (kept for the error listing).
double head_A[5][5];
double head_r[5];
double head_x[5];

// Force (or moment) of a tip resistance curve at movement u; keeps `value`
// when the curve has fewer than two points and u does not pass its last point.
void Tip_Curve_Lookup(double u, const FArray<double, kMaxTipCurvePoints>& disp,
                      const FArray<double, kMaxTipCurvePoints>& force, int n, double& value)
{
    if (n > kMaxTipCurvePoints) n = kMaxTipCurvePoints;
    if (n > 1) {
        int j = n;
        if (u <= disp(2)) {
            j = 2;
        } else {
            for (int k = 3; k <= n; ++k) {
                if (disp(k) >= u) { j = k; break; }
            }
        }
        double dd = disp(j) - disp(j - 1);
        // Two points at the same displacement make a vertical step: take the
        // force of the upper point instead of dividing by zero.
        if (dd != 0.0)
            value = force(j - 1) + (u - disp(j - 1)) * (force(j) - force(j - 1)) / dd;
        else
            value = force(j);
    }
    if (n >= 1 && u > disp(n)) value = force(n);
}

// One entry of the listing of the head system, in E12.4. An entry that is
// not a finite number (one that overflowed while the system was reduced, or a
// solution that a system without one left) cannot be written as a number:
// its field is filled with asterisks. Returns whether it was finite.
bool Write_Listed_Value(OutUnit& o, double v)
{
    if (!std::isfinite(v)) {
        o << std::string(12, '*');
        return false;
    }
    o << E(v, 12, 4);
    return true;
}

void Write_Pivot_Error(int unit, int k, double pivot)
{
    OutUnit& o = Out(unit);
    o << Endl << Endl << "**** Runtime Error No. 11 ****" << Endl << Endl;
    if (unit == UNIT_REPORT)
        o << "Problem:  Solution failed due to small pivot value in Gauss solver." << Endl;
    else
        o << "Problem:  Solution failed due to small pivot value." << Endl;
    o << "          Node number = " << I(k) << Endl;
    o << "          Pivot value = " << E(pivot, 12, 5) << Endl << Endl;
    o << "Solution: This error usually occurs when a lateral bearing capacity failure occurs. " << Endl;
    o << "          Reduce the load on the pile and repeat the analysis." << Endl;
    o << "          You may also consider increasing pile diameter or pile length." << Endl;
    bool all_finite = true;
    o << Endl << Endl << "[A] matrix " << Endl << Endl;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            o << "A[" << I(i + 1) << "," << I(j + 1) << "] = ";
            all_finite = Write_Listed_Value(o, head_A[j][i]) && all_finite;
            o << "     ";
        }
        o << Endl;
    }
    o << Endl;
    o << Endl << Endl << "{b} vector " << Endl << Endl;
    for (int i = 0; i < 5; ++i) {
        o << "b{" << I(i + 1) << "} = ";
        all_finite = Write_Listed_Value(o, head_r[i]) && all_finite;
        o << Endl;
    }
    o << Endl;
    o << Endl << Endl << "{x} vector " << Endl << Endl;
    for (int i = 0; i < 5; ++i) {
        o << "x{" << I(i + 1) << "} = ";
        all_finite = Write_Listed_Value(o, head_x[i]) && all_finite;
        o << Endl;
    }
    o << Endl;
    if (!all_finite) o << "An entry filled with asterisks is not a finite number." << Endl << Endl;
}

// A pile with no lateral support at all (no soil spring at any node and no
// tip shear spring) is a mechanism under head conditions 1 to 4: its system
// is singular, and round-off would let it "converge" to meaningless
// deflections. Such a solution is refused.
bool Pile_Has_Lateral_Support()
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    int n = PileSolutionScalars.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
        if (A.Es_Node(i) != 0.0) return true;
    }
    return Is_True(AnalysisOptions.UseTipShear) && TipResistanceCurves.i_TipShearPoints > 1;
}

void Write_No_Support_Error(int unit)
{
    OutUnit& o = Out(unit);
    o << Endl << Endl << "**** Runtime Error No. 11 ****" << Endl << Endl;
    o << "Problem:  The pile has no lateral support: no node lies in soil with a non-zero" << Endl;
    o << "          soil modulus and no pile-tip shear resistance is given." << Endl << Endl;
    o << "Solution: Check the depth of the ground surface below the pile head, the soil" << Endl;
    o << "          layers and the pile length." << Endl << Endl;
}

} // namespace

void Clear_Pile_Solution_Work()
{
    for (auto* column : {&ca, &cb, &cc, &ce, &cD}) Restore_Start_Value(*column);
    std::memset(head_A, 0, sizeof head_A);
    std::memset(head_r, 0, sizeof head_r);
    std::memset(head_x, 0, sizeof head_x);
}

void Solve_Gauss_Elimination(double a[5][5], double r[5], double x[5], int& n)
{
    // A system with an entry that is not a finite number (a bending stiffness
    // of zero at the pile head, a soil modulus that is not a number) has no
    // solution, whatever its pivots: its unknowns are made not-a-number, which
    // the load-case loop reports as such (Runtime Error 28). It is no
    // small-pivot failure (the pivot scale below would be infinite).
    bool finite = true;
    for (int j = 0; j < n; ++j) {
        if (!std::isfinite(r[j])) finite = false;
        for (int i = 0; i < n; ++i)
            if (!std::isfinite(a[j][i])) finite = false;
    }
    if (!finite) {
        for (int i = 0; i < n; ++i) x[i] = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    // A pivot is too small when it is below 1e-50 or when it has fallen to the
    // round-off level of the matrix entries (a singular head system).
    double scale = 0.0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) scale = std::fmax(scale, std::fabs(a[j][i]));
    const double tiny = std::fmax(1e-50, 1e-14 * scale);

    for (int k = 0; k < n - 1; ++k) {
        double piv = a[k][k];
        // A pivot that is not a number is left to the not-a-number test of the
        // load-case loop, which ends only the case.
        if (std::fabs(piv) < tiny) {
            for (int j = 0; j < 5; ++j)
                for (int i = 0; i < 5; ++i) head_A[j][i] = a[j][i];
            for (int i = 0; i < 5; ++i) { head_r[i] = r[i]; head_x[i] = x[i]; }
            Write_Pivot_Error(UNIT_REPORT, k + 1, piv);
            Write_Pivot_Error(UNIT_RUNMSG, k + 1, piv);
            Record_Fatal_Error("RUN00011", 211);
            return;
        }
        for (int i = k + 1; i < n; ++i) {
            if (a[k][i] == 0.0) continue;
            double f = a[k][i] / piv;
            for (int j = k + 1; j < n; ++j) a[j][i] -= f * a[j][k];
            r[i] -= f * r[k];
        }
    }
    x[n - 1] = r[n - 1] / a[n - 1][n - 1];
    for (int i = n - 2; i >= 0; --i) {
        double s = r[i];
        for (int j = i + 1; j < n; ++j) s -= a[j][i] * x[j];
        x[i] = s / a[i][i];
    }
}

void Solve_Pile_Deflections(int& iteration)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const TipResistanceCurves_Block& T = TipResistanceCurves;
    const int N = S.i_Number_of_Nodes;
    if (N < 5 || N + 1 > kNodeSlots) {
        Refuse_Unavailable("a pile of fewer than 4 or more than 503 increments");
        return;
    }
    const double h = S.rd_Increment_Length;
    const double P = S.rd_Axial_Load;
    const double G = P * h * h;
    const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;

    A.EI_Node(2) = A.EI_Node(1);
    if (iteration == 1) S.rd_Prev_dYmax = 0.0;

    if (S.i_Type_BC >= 1 && S.i_Type_BC <= 4 && !Pile_Has_Lateral_Support()) {
        Write_No_Support_Error(UNIT_REPORT);
        Write_No_Support_Error(UNIT_RUNMSG);
        Record_Fatal_Error("RUN00011", 211);
        return;
    }

    // Tip springs, from the previous solution's tip movement. A curve of fewer
    // than two points keeps the magnitude of the previous value (its sign is
    // set anew below, so it cannot flip from one solution to the next).
    double yN = A.Y_Node(N);
    if (!Is_True(AnalysisOptions.UseTipShear)) {
        S.rd_Tip_Shear = 0.0;
    } else {
        S.rd_Tip_Shear = std::fabs(S.rd_Tip_Shear);
        Tip_Curve_Lookup(std::fabs(yN), T.TipShearDisp, T.TipShearForce, T.i_TipShearPoints, S.rd_Tip_Shear);
    }
    double t = (A.Y_Node(N) - A.Y_Node(N - 1)) / h;
    if (!Is_True(AnalysisOptions.UseTipMoment)) {
        S.rd_Tip_Moment = 0.0;
    } else {
        S.rd_Tip_Moment = std::fabs(S.rd_Tip_Moment);
        Tip_Curve_Lookup(std::fabs(t), T.TipRotation, T.TipMoment, T.i_TipMomentPoints, S.rd_Tip_Moment);
    }
    // The springs resist the movement.
    if (yN < 0.0) S.rd_Tip_Shear = -S.rd_Tip_Shear;
    if (t > 0.0) S.rd_Tip_Moment = -S.rd_Tip_Moment;
    const double Vt = S.rd_Tip_Shear, Mt = S.rd_Tip_Moment;

    auto R = [&](int i) { return A.EI_Node(i < 1 ? 1 : i); };
    auto k = [&](int i) { return A.Es_Node(i); };
    auto q = [&](int i) { return A.Q_Node(i); };

    // Tip node N.
    {
        double Ssum = R(N) + R(N - 1);
        cD(N) = k(N) * h4 + Ssum - 2.0 * G;
        ca(N) = Ssum / cD(N);
        cb(N) = 2.0 * (Ssum - G) / cD(N);
        cc(N) = q(N) * h4 / cD(N);
        ce(N) = (2.0 * h2 * Mt - 2.0 * h3 * Vt) / cD(N);
    }
    // Node N-1.
    {
        int m = N - 1;
        double T1 = 2.0 * R(m) - G;
        cD(m) = 4.0 * R(m) + R(m - 1) + k(m) * h4 - 2.0 * G - cb(N) * T1;
        ca(m) = R(m - 1) / cD(m);
        cb(m) = (2.0 * (R(m) * (1.0 - ca(N)) + R(m - 1)) - (1.0 - ca(N)) * G) / cD(m);
        cc(m) = (q(m) * h4 + cc(N) * T1) / cD(m);
        // The tip moment acts on the curvature of node N-1 as well: its
        // five-point stencil reaches Y(N+1), which the tip moment fixes.
        ce(m) = (ce(N) * T1 - h2 * Mt) / cD(m);
    }
    // Nodes N-2 down to 1 (R(0) is taken as R(1)).
    for (int m = N - 2; m >= 1; --m) {
        double Rm = R(m), Rm1 = R(m - 1), Rp1 = R(m + 1);
        cD(m) = (2.0 * Rm - G) * (2.0 - cb(m + 1)) + k(m) * h4 + Rm1 +
                (1.0 - ca(m + 2) - cb(m + 1) * (2.0 - cb(m + 2))) * Rp1;
        double F = 2.0 * Rm + (2.0 - cb(m + 2)) * Rp1 - G;
        ca(m) = Rm1 / cD(m);
        cb(m) = (2.0 * (Rm + Rm1) - (1.0 - ca(m + 1)) * G - (F + G) * ca(m + 1)) / cD(m);
        cc(m) = (q(m) * h4 + cc(m + 1) * F - cc(m + 2) * Rp1) / cD(m);
        ce(m) = (ce(m + 1) * F - ce(m + 2) * Rp1) / cD(m);
    }

    // Head system.
    const double R1 = A.EI_Node(1);
    double oldY1 = A.Y_Node(1), oldY2 = A.Y_Node(2);
    double newY1 = oldY1, newY2 = oldY2, newY0 = S.rd_Y_Above_Head, newYm1 = S.rd_Y_Above_Head2;
    double (&a)[5][5] = head_A;
    double (&r)[5] = head_r;
    double (&x)[5] = head_x;
    auto clear_system = [&]() {
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) a[j][i] = 0.0;
        for (int i = 0; i < 5; ++i) r[i] = 0.0;
    };
    // a[column][row]
    if (S.i_Type_BC >= 1 && S.i_Type_BC <= 3) {
        // Unknowns Y(3), Y(2), Y(1), Y(0), Y(-1).
        clear_system();
        double g = 2.0 - G / R1;
        a[0][0] = 1.0; a[1][0] = -g; a[3][0] = g; a[4][0] = -1.0;
        r[0] = 2.0 * h3 * S.rd_Head_Shear / R1;
        a[0][1] = 1.0; a[1][1] = -cb(3); a[2][1] = ca(3);
        r[1] = cc(3) + ce(3);
        a[1][2] = 1.0; a[2][2] = -cb(2); a[3][2] = ca(2);
        r[2] = cc(2) + ce(2);
        if (S.i_Type_BC == 1) {
            a[1][3] = 1.0; a[2][3] = -2.0; a[3][3] = 1.0;
            r[3] = S.rd_Head_Moment * h2 / R1;
        } else if (S.i_Type_BC == 2) {
            a[1][3] = 1.0; a[3][3] = -1.0;
            r[3] = 2.0 * h * S.rd_Head_Slope;
        } else {
            double tt = h * S.rd_Head_Rot_Stiffness / (2.0 * R1);
            a[1][3] = 1.0 - tt; a[2][3] = -2.0; a[3][3] = 1.0 + tt;
            r[3] = 0.0;
        }
        a[2][4] = 1.0; a[3][4] = -cb(1); a[4][4] = ca(1);
        r[4] = cc(1) + ce(1);
        int n = 5;
        Solve_Gauss_Elimination(a, r, x, n);
        if (RunState.i_Error_Code > 0) return;
        newY2 = x[1]; newY1 = x[2]; newY0 = x[3]; newYm1 = x[4];
    } else if (S.i_Type_BC == 4) {
        // Unknowns Y(2), Y(1), Y(0), Y(-1).
        clear_system();
        a[0][0] = 1.0; a[1][0] = -2.0; a[2][0] = 1.0;
        r[0] = S.rd_Head_Moment * h2 / R1;
        a[1][1] = 1.0;
        r[1] = S.rd_Head_Deflection;
        a[0][2] = 1.0; a[1][2] = -cb(2); a[2][2] = ca(2);
        r[2] = cc(2) + ce(2);
        a[1][3] = 1.0; a[2][3] = -cb(1); a[3][3] = ca(1);
        r[3] = cc(1) + ce(1);
        int n = 4;
        Solve_Gauss_Elimination(a, r, x, n);
        if (RunState.i_Error_Code > 0) return;
        newY2 = x[0]; newY1 = x[1]; newY0 = x[2]; newYm1 = x[3];
    } else if (S.i_Type_BC == 5) {
        double y = S.rd_Head_Deflection;
        double s = 2.0 * h * S.rd_Head_Slope;
        newY1 = y;
        newY2 = (cc(2) + ce(2) + cb(2) * y + ca(2) * s) / (1.0 + ca(2));
        newY0 = newY2 - s;
        newYm1 = (cc(1) + ce(1) + cb(1) * newY0 - y) / ca(1);
        // Without bending stiffness at the head (a(1) = 0) the equation of
        // node 1 does not fix Y(-1): as for the other conditions, a system
        // without a solution leaves deflections that are not numbers.
        if (!std::isfinite(newY2) || !std::isfinite(newY0) || !std::isfinite(newYm1))
            newY1 = newY2 = newY0 = newYm1 = std::numeric_limits<double>::quiet_NaN();
    }
    A.Y_Node(1) = newY1;
    A.Y_Node(2) = newY2;
    S.rd_Y_Above_Head = newY0;
    S.rd_Y_Above_Head2 = newYm1;

    // Deflections down the pile and the largest change against the last solution.
    S.i_Node_of_dYmax = 2;
    S.dYmax = std::fmax(std::fabs(oldY1 - newY1), std::fabs(oldY2 - newY2));
    for (int j = 3; j <= N; ++j) {
        double old = A.Y_Node(j);
        double y = cb(j) * A.Y_Node(j - 1) - ca(j) * A.Y_Node(j - 2) + cc(j) + ce(j);
        A.Y_Node(j) = y;
        double d = std::fabs(old - y);
        if (d > S.dYmax) {
            S.dYmax = d;
            S.i_Node_of_dYmax = j;
        }
    }
    S.rd_Delta_dYmax = std::fabs(S.dYmax - S.rd_Prev_dYmax);
    S.rd_Prev_dYmax = S.dYmax;
    A.Y_Node(N + 1) = 2.0 * A.Y_Node(N) - A.Y_Node(N - 1);
}

} // namespace quirn
