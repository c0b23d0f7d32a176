// One finite-difference solution of the laterally loaded pile: a beam-column
// with axial load on secant soil springs. The pentadiagonal system is reduced
// from the tip up to the recurrence Y(i) = b(i) Y(i-1) - a(i) Y(i-2) + c(i)
// + e(i); the pile-head condition closes it through a small dense system (or
// in closed form for prescribed deflection and slope), and the recurrence then
// gives the deflections from the head down. Every solution is checked against
// the statics of the pile, within what the rounding of its deflections
// allows; one that rounding has thrown off balance is refined from the
// residuals of its equations, or, where that fails, marked as unbalanced for
// the iteration to refuse. A pile with neither load nor lateral support does
// not move.
#include "run/Pile_Solution.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "data/AnalysisControl.h"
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

// The entries of a node array read by node number (entry [m] is node m)
// without an index check, for the sweeps along the pile once the node count
// has been checked.
template <typename T>
struct Node_Entries {
    T* first;  // node 1
    T& operator[](int m) const { return first[m - 1]; }
};
template <typename T>
Node_Entries<T> Nodes(FArray<T, kNodeSlots>& a) { return {a.data()}; }
template <typename T>
Node_Entries<const T> Nodes(const FArray<T, kNodeSlots>& a) { return {a.data()}; }
// The head system and its last solution (kept for the error listing).
double head_A[5][5];
double head_r[5];
double head_x[5];

// The check of a solution against the equations it solves, and its
// refinement. Deflections are held with two slots in front: y[i + 1] is
// Y(i) for i = -1..N.
double check_y[kNodeSlots + 2];      // the solution being checked and refined
double check_prev[kNodeSlots + 2];   // the deflections of the previous solution
double check_res[kNodeSlots + 2];    // residual of the equation of node m at [m]
double check_dy[kNodeSlots + 2];     // a correction, held as check_y
double check_c[kNodeSlots + 2];      // right-hand terms of the correction's recurrence
// The imbalance (a fraction of the largest shear or moment) that the last
// solution lost to rounding kept after its refinement.
double lost_imbalance;
// The last solution failed the check even refined (its deflections are those
// of the solve, unrefined), and whether rounding is the likely cause.
bool last_lost, last_lost_to_rounding;
// A solution of the case (since its first iteration) needed refinement.
bool refined_in_case;
// The median EI/(Es h^4) of the pile whose last solution was unbalanced.
double lost_stiffness_ratio;
// The median EI/(Es h^4) of the case's first solution, on the soil moduli of
// the curves before the pile has moved (or at the trial deflection of a pile
// that the soil does not hold at rest): how stiff the pile is against its
// soil, before any soil has given way under the load.
double start_stiffness_ratio;
// The solutions refined and lost since the work was last cleared.
Solution_Check_Count check_count;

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

// Along a pile with soil support, the median over the supported nodes of
// EI / (Es h^4): the bending stiffness of the pile against the soil spring of
// an increment. Past about 1e11 the recurrence loses the solution to
// rounding. The secant moduli of a soil that has given way under an
// overload fall without end as the deflections run away, and the ratio with
// them. 0 without support.
double Median_Stiffness_Ratio()
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const int n = PileSolutionScalars.i_Number_of_Nodes;
    const double h = PileSolutionScalars.rd_Increment_Length, h4 = h * h * h * h;
    double ratio[kNodeSlots];
    int m = 0;
    for (int i = 1; i <= n && m < kNodeSlots; ++i)
        if (A.Es_Node(i) > 0.0) ratio[m++] = A.EI_Node(i) / (A.Es_Node(i) * h4);
    if (m == 0) return 0.0;
    std::nth_element(ratio, ratio + m / 2, ratio + m);
    return ratio[m / 2];
}

// A stiffness ratio from which a small pivot is more likely lost to rounding
// than a failure of the soil.
constexpr double kRoundingStiffnessRatio = 1.0e10;

// Whether some deflection of the pile (the last solution's) has reached the
// deflection limit: the soil springs are then soft because the soil has given
// way under the load, or the iteration has not settled, whatever the
// stiffness ratio says.
bool Deflections_Past_Limit()
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const int n = PileSolutionScalars.i_Number_of_Nodes;
    const double limit = AnalysisControl.MaxDeflectionLimit;
    for (int i = 1; i <= n && i < kNodeSlots; ++i)
        if (!(std::fabs(A.Y_Node(i)) < limit)) return true;
    return false;
}

// The fewest pile increments the input accepts.
constexpr int kFewestIncrements = 40;

// What to change for a pile too stiff against its soil springs, after the
// figure EI/(Es h^4) (ratio): fewer increments, where the input allows them;
// at the fewest, a smaller elastic modulus, which leaves the response of a
// pile this stiff practically that of a rigid body (EI/(Es L^4) stays above
// ratio / 40^4 / 100, some 39 from the figure 1e10 on).
void Write_Stiff_Pile_Advice(OutUnit& o, double ratio, const char* first)
{
    const char* const more = "          ";
    const int n = AnalysisControl.NumberPileIncrements;
    if (n > kFewestIncrements) {
        o << first << "Reduce the number of pile increments (" << I(n) << "; the input accepts "
          << I(kFewestIncrements) << " to 500):" << Endl;
        o << more << "a longer increment makes the soil springs stiffer against the bending" << Endl;
        o << more << "stiffness of the pile. Check the elastic modulus and the moment of" << Endl;
        o << more << "inertia of the pile sections." << Endl;
        return;
    }
    o << first << "The number of pile increments, " << I(n) << ", is already the fewest the input" << Endl;
    o << more << "accepts. Check the elastic modulus and the moment of inertia of the pile" << Endl;
    o << more << "sections." << Endl;
    if (ratio >= kRoundingStiffnessRatio) {
        o << more << "A pile this stiff against its soil moves as a rigid body: with an elastic" << Endl;
        o << more << "modulus of the sections 100 times smaller its response is practically" << Endl;
        o << more << "the same, and far less of it is lost to rounding." << Endl;
    }
}

// Rounding is the likely cause of a failure of the solve when the pile is
// far stiffer than its soil springs, both now and on the moduli the case
// started from, while its deflections are still within the deflection limit.
// Springs that have become soft only as the deflections grew are a soil
// that has given way under the load (the iteration's own tests end such a
// case), whatever deflection limit the input sets.
bool Rounding_Is_Likely_Cause()
{
    return !Deflections_Past_Limit() && start_stiffness_ratio >= kRoundingStiffnessRatio
        && Median_Stiffness_Ratio() >= kRoundingStiffnessRatio;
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
    const double ratio = Median_Stiffness_Ratio();
    if (Rounding_Is_Likely_Cause()) {
        o << "          Here the pile is too stiff against the soil springs for the number of" << Endl;
        o << "          pile increments: EI/(Es h^4) along the pile is" << E(ratio, 12, 4) << " (median)," << Endl;
        o << "          and the pivot is lost to rounding." << Endl;
        Write_Stiff_Pile_Advice(o, ratio, "          ");
    }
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

void Write_No_Support_Error(int unit)
{
    OutUnit& o = Out(unit);
    o << Endl << Endl << "**** Runtime Error No. 11 ****" << Endl << Endl;
    o << "Problem:  The pile has no lateral support: no node lies in soil with a non-zero" << Endl;
    o << "          soil modulus and no pile-tip shear resistance is given." << Endl << Endl;
    o << "Solution: Check the depth of the ground surface below the pile head, the soil" << Endl;
    o << "          layers and the pile length." << Endl << Endl;
}

// How well a solution satisfies the finite-difference equations it solves,
// measured by the statics of the pile. Summed from the head down, the
// residuals of the equations are the shear and the moment at each section
// that the deflections leave unbalanced against the loads and soil reactions
// above it; in these sums the bending terms cancel exactly, and so does the
// discretisation error: a solution of the equations balances to rounding.
// Below node k the unbalanced shear is s(k) = (shear of the loads and soil
// reactions above) - (M(k+1) - M(k)) - G (Y(k+1) - Y(k)), M(j) = R(j)
// kappa(j) being the bending moment (times h^2) that the deflections give,
// and the unbalanced moment t(k) grows by s(k-1) from one node to the next.
// Both are measured against the largest shear and moment along the pile that
// the statics of the applied loads and the soil reactions give. Forces are in
// the units of the equations, a force times h^3, moments a force times h^3
// times a number of spacings.
//
// Deflections held in double precision cannot balance a section better than
// their own rounding allows: the bending moment R kappa of a node carries an
// error of a few units in the last place of Y times R, and its differences,
// the shear, as much. Where the pile is very stiff against its springs and
// the deflection is nearly a rigid movement (a prescribed head deflection of
// a massive pier), this floor lies above the tolerance below, although the
// solution is as exact as its deflections can be written; the shears and
// moments then computed from them carry the same error.
struct Solution_Check {
    double shear = 0.0;         // largest unbalanced shear
    double moment = 0.0;        // largest unbalanced moment
    double force_scale = 0.0;   // largest shear by statics
    double moment_scale = 0.0;  // largest moment by statics
    double rounding = 0.0;      // the shear that the rounding of the deflections alone may leave unbalanced
    int sections = 0;           // sections whose shears the moment at the tip sums
};

// A solution is accepted when no section is out of balance by more than this
// fraction of the largest shear and moment (the rounding of a sound solve is
// many orders below it, and the discretisation error does not enter), or by
// more than the rounding of its deflections leaves, as long as that is no
// more than kTrustedImbalance of the largest.
constexpr double kBalanceTolerance = 1.0e-4;
constexpr double kTrustedImbalance = 1.0e-2;
// The rounding floor, in units in the last place of the largest deflection
// times the largest EI: the third difference of deflections rounded to their
// last place reaches about 3 units at the worst section of a pile.
constexpr double kRoundingUlps = 4.0;
// Corrections tried on a solution that fails the check.
constexpr int kRefinementSteps = 4;

// The imbalance allowed against a scale (the largest shear or moment).
double Allowed_Imbalance(double scale, double rounding)
{
    return std::max(kBalanceTolerance * scale, std::min(rounding, kTrustedImbalance * scale));
}
// The shear imbalance allowed; the moment's, which sums the shears of the
// sections above it, allows the rounding of each of them.
double Allowed_Shear(const Solution_Check& c) { return Allowed_Imbalance(c.force_scale, c.rounding); }
double Allowed_Moment(const Solution_Check& c) { return Allowed_Imbalance(c.moment_scale, c.sections * c.rounding); }

bool Check_Passed(const Solution_Check& c)
{
    // Results that are not numbers are the load-case loop's to report.
    if (!std::isfinite(c.shear + c.moment + c.force_scale + c.moment_scale + c.rounding)) return true;
    // Nothing on the pile to balance (a movement prescribed to a pile without soil).
    if (c.force_scale == 0.0 && c.moment_scale == 0.0) return true;
    return c.shear <= Allowed_Shear(c) && c.moment <= Allowed_Moment(c);
}

// The larger imbalance as a fraction of its scale (an imbalance against a
// scale of zero is infinite).
double Imbalance(const Solution_Check& c)
{
    auto fraction = [](double v, double scale) { return v == 0.0 ? 0.0 : v / scale; };
    return std::max(fraction(c.shear, c.force_scale), fraction(c.moment, c.moment_scale));
}

// How far a solution is from passing: the larger imbalance as a multiple of
// what is allowed; at most 1 passes.
double Excess(const Solution_Check& c)
{
    auto multiple = [](double v, double allowed) { return v == 0.0 ? 0.0 : v / allowed; };
    return std::max(multiple(c.shear, Allowed_Shear(c)), multiple(c.moment, Allowed_Moment(c)));
}

// The pile head's part in the statics, from the deflections Y(-1)..Y(3).
struct Head_Statics {
    double applied_shear = 0.0;   // h^3 V (conditions 1 to 3)
    double bending_shear = 0.0;   // the head shear times h^3 that the deflections give
    double reaction_shear = 0.0;  // the same where the head shear is a reaction (conditions 4, 5)
    double applied_turn = 0.0;    // h^2 M (conditions 1, 4)
    double bending_turn = 0.0;    // R1 kappa(1), the head moment times h^2 that the deflections give
    double unbalanced_turn = 0.0; // t(1): applied moment or rotational restraint less R1 kappa(1); 0 for 2, 5
};

Head_Statics Head_Terms(double ym1, double y0, double y1, double y2, double y3)
{
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const double h = S.rd_Increment_Length, h2 = h * h;
    const double G = S.rd_Axial_Load * h2;
    const double R1 = PileNodeArrays.EI_Node(1);
    const int type = S.i_Type_BC;
    const double kappa0 = (y1 - y0) - (y0 - ym1), kappa1 = (y2 - y1) - (y1 - y0), kappa2 = (y3 - y2) - (y2 - y1);
    Head_Statics hd;
    hd.bending_turn = R1 * kappa1;
    hd.bending_shear = 0.5 * (R1 * (kappa2 - kappa0) + G * (y2 - y0));
    if (type >= 1 && type <= 3) hd.applied_shear = h2 * h * S.rd_Head_Shear;
    else hd.reaction_shear = hd.bending_shear;
    if (type == 1 || type == 4) {
        hd.applied_turn = h2 * S.rd_Head_Moment;
        hd.unbalanced_turn = hd.applied_turn - hd.bending_turn;
    } else if (type == 3) {
        hd.unbalanced_turn = 0.5 * h * S.rd_Head_Rot_Stiffness * (y2 - y0) - hd.bending_turn;
    }
    return hd;
}

// The statics of the applied loads and soil reactions summed from the head
// down, over h^4: the shear below node N-1 and the moment at node N-1, and
// the largest magnitudes on the way. The head node carries half a spacing.
struct Statics_Sums {
    double stat = 0.0, mstat = 0.0;
    double largest_stat = 0.0, largest_mstat = 0.0;
};

// The sums at the head: its applied shear and moment and half the load of node 1.
Statics_Sums Start_Statics_Sums(double y1)
{
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const double h = S.rd_Increment_Length, h2 = h * h, h4 = h2 * h2;
    const int type = S.i_Type_BC;
    Statics_Sums s;
    if (type >= 1 && type <= 3) s.stat = h2 * h * S.rd_Head_Shear / h4;
    if (type == 1 || type == 4) s.mstat = h2 * S.rd_Head_Moment / h4;
    s.stat += 0.5 * (PileNodeArrays.Q_Node(1) - PileNodeArrays.Es_Node(1) * y1);
    s.largest_stat = std::fabs(s.stat);
    s.largest_mstat = std::fabs(s.mstat);
    return s;
}

// The statics closed at the tip: below node N-1 the tip moment stands in for
// M(N), and the tip node's own equation, weighed by R(N-1) / (R(N-1) + R(N))
// (a half for a pile of one stiffness), closes the shear. The moment at the
// tip is t(1) + the sum of s(1..N-1), taken in closed form:
// t(N) = t(1) + M(1) - h^2 M + h^4 mstat(N) + (N-1) (head reaction) - M(N) - G (Y(N) - Y(1)).
// With `largest` the largest imbalances found along the pile so far.
Solution_Check Close_Statics(const Head_Statics& hd, const Statics_Sums& sums, Node_Entries<const double> y,
                             Solution_Check largest)
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int N = S.i_Number_of_Nodes;
    const double h = S.rd_Increment_Length, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const double G = S.rd_Axial_Load * h2;
    const auto R = Nodes(A.EI_Node), k = Nodes(A.Es_Node), q = Nodes(A.Q_Node);
    const double Mt = h2 * S.rd_Tip_Moment, Vt = h3 * S.rd_Tip_Shear;
    const double dY = y[N] - y[N - 1];
    const double kappa = dY - (y[N - 1] - y[N - 2]);
    const double s = (h4 * sums.stat + hd.reaction_shear) - (Mt - R[N - 1] * kappa) - G * dY;
    const double rN = (h4 * (q[N] - k[N] * y[N]) + 2.0 * Mt - 2.0 * Vt) - ((R[N] + R[N - 1]) * kappa - 2.0 * G * dY);
    const double sN = s + R[N - 1] / (R[N - 1] + R[N]) * rN;
    const double mstat = sums.mstat + sums.stat;
    const double t = hd.unbalanced_turn + hd.bending_turn - hd.applied_turn + h4 * mstat + (N - 1) * hd.reaction_shear -
                     Mt - G * (y[N] - y[1]);
    Solution_Check c;
    c.sections = N - 1;
    c.shear = std::max({largest.shear, std::fabs(s), std::fabs(sN)});
    c.moment = std::max(largest.moment, std::fabs(t));
    c.force_scale = h4 * sums.largest_stat;
    c.moment_scale = h4 * std::max(sums.largest_mstat, std::fabs(mstat));
    // The rounding floor of the deflections decides only where the plain
    // tolerance is exceeded (it never lowers what is allowed).
    if (!(c.shear <= kBalanceTolerance * c.force_scale && c.moment <= kBalanceTolerance * c.moment_scale)) {
        double largest_R = 0.0, largest_y = 0.0;
        for (int j = 1; j <= N; ++j) {
            const double r = std::fabs(R[j]), a = std::fabs(y[j]);
            if (r > largest_R) largest_R = r;
            if (a > largest_y) largest_y = a;
        }
        c.rounding = kRoundingUlps * largest_R * (std::nextafter(largest_y, HUGE_VAL) - largest_y);
    }
    return c;
}

// The statics of a solution section by section, from the deflections
// Y(1..N) (y), Y(0) and Y(-1).
Solution_Check Measure_Statics(Node_Entries<const double> y, double y0, double ym1)
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int N = S.i_Number_of_Nodes;
    const double h = S.rd_Increment_Length, h2 = h * h, h4 = h2 * h2;
    const double G = S.rd_Axial_Load * h2;
    const auto R = Nodes(A.EI_Node), k = Nodes(A.Es_Node), q = Nodes(A.Q_Node);
    const Head_Statics hd = Head_Terms(ym1, y0, y[1], y[2], y[3]);
    Statics_Sums sums = Start_Statics_Sums(y[1]);
    Solution_Check largest;
    double t = hd.unbalanced_turn, Mm = hd.bending_turn;
    largest.moment = std::fabs(t);
    for (int j = 2; j <= N - 1; ++j) {
        // The section below node j-1, then the load of node j.
        const double dY = y[j] - y[j - 1];
        const double M = R[j] * ((y[j + 1] - y[j]) - dY);
        const double s = (h4 * sums.stat + hd.reaction_shear) - (M - Mm) - G * dY;
        t += s;
        sums.mstat += sums.stat;
        largest.shear = std::max(largest.shear, std::fabs(s));
        largest.moment = std::max(largest.moment, std::fabs(t));
        sums.largest_mstat = std::max(sums.largest_mstat, std::fabs(sums.mstat));
        sums.stat += q[j] - k[j] * y[j];
        sums.largest_stat = std::max(sums.largest_stat, std::fabs(sums.stat));
        Mm = M;
    }
    return Close_Statics(hd, sums, y, largest);
}

// The residuals (right-hand side less left-hand side) of the equations at the
// deflections y (y[i + 1] = Y(i), i = -1..N); those of the nodes go to
// check_res[m]. Each equation is evaluated from differences of the
// deflections, bending moments first: the terms of a stiff pile are large and
// cancel, and taken one by one they would bury the loads under their own
// rounding. The head's shear and moment (or rotational-restraint) equations
// give `shear` and `turn`.
struct Head_Residuals {
    double shear = 0.0;  // 2 h^3 V - R1 (kappa(2) - kappa(0)) - G (Y(2) - Y(0)) (conditions 1 to 3)
    double turn = 0.0;   // t(1) (conditions 1, 3, 4)
};

Head_Residuals Row_Residuals(const double* y)
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int N = S.i_Number_of_Nodes;
    const double h = S.rd_Increment_Length;
    const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    const double G = S.rd_Axial_Load * h2;
    const double Mt = h2 * S.rd_Tip_Moment, Vt = h3 * S.rd_Tip_Shear;
    const auto R = Nodes(A.EI_Node), k = Nodes(A.Es_Node), q = Nodes(A.Q_Node);
    // Second difference of the deflections centred on node j.
    auto kappa = [y](int j) { return (y[j + 2] - y[j + 1]) - (y[j + 1] - y[j]); };
    // Bending moment times h^2 of node j; R(0) is taken as R(1), and the tip
    // moment stands in for M(N).
    auto M = [&](int j) { return j >= N ? Mt : R[j < 1 ? 1 : j] * kappa(j); };

    const Head_Statics hd = Head_Terms(y[0], y[1], y[2], y[3], y[4]);
    Head_Residuals head;
    if (S.i_Type_BC >= 1 && S.i_Type_BC <= 3) head.shear = 2.0 * (hd.applied_shear - hd.bending_shear);
    head.turn = hd.unbalanced_turn;
    // Node m: (M(m+1) - M(m)) - (M(m) - M(m-1)) + G kappa(m) + k(m) h^4 Y(m) = q(m) h^4.
    double Mp = M(0), Mm = M(1);
    for (int m = 1; m <= N - 1; ++m) {
        const double Mn = M(m + 1);
        check_res[m] = h4 * (q[m] - k[m] * y[m + 1]) - (((Mn - Mm) - (Mm - Mp)) + G * kappa(m));
        Mp = Mm;
        Mm = Mn;
    }
    // Tip node N: (R(N) + R(N-1)) kappa(N-1) - 2 G (Y(N) - Y(N-1)) + k(N) h^4 Y(N)
    //             = q(N) h^4 + 2 h^2 Mt - 2 h^3 Vt.
    check_res[N] = (h4 * (q[N] - k[N] * y[N + 1]) + 2.0 * Mt - 2.0 * Vt) -
                   ((R[N] + R[N - 1]) * kappa(N - 1) - 2.0 * G * (y[N + 1] - y[N]));
    return head;
}

// The head system of conditions 1 to 4 (a[column][row], unknowns as in
// Solve_Pile_Deflections) with the right-hand sides rhs[0..n-1], solved;
// the deflections Y(2), Y(1), Y(0), Y(-1) go to out[0..3]. False when the
// elimination failed (the status is then set).
bool Solve_Head_System(int type, const double rhs[5], double out[4])
{
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const double h = S.rd_Increment_Length;
    const double G = S.rd_Axial_Load * h * h;
    const double R1 = PileNodeArrays.EI_Node(1);
    double (&a)[5][5] = head_A;
    double (&r)[5] = head_r;
    double (&x)[5] = head_x;
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i) a[j][i] = 0.0;
    for (int i = 0; i < 5; ++i) r[i] = rhs[i];
    int n;
    if (type <= 3) {
        // Unknowns Y(3), Y(2), Y(1), Y(0), Y(-1).
        double g = 2.0 - G / R1;
        a[0][0] = 1.0; a[1][0] = -g; a[3][0] = g; a[4][0] = -1.0;
        a[0][1] = 1.0; a[1][1] = -cb(3); a[2][1] = ca(3);
        a[1][2] = 1.0; a[2][2] = -cb(2); a[3][2] = ca(2);
        if (type == 1) {
            a[1][3] = 1.0; a[2][3] = -2.0; a[3][3] = 1.0;
        } else if (type == 2) {
            a[1][3] = 1.0; a[3][3] = -1.0;
        } else {
            double tt = h * S.rd_Head_Rot_Stiffness / (2.0 * R1);
            a[1][3] = 1.0 - tt; a[2][3] = -2.0; a[3][3] = 1.0 + tt;
        }
        a[2][4] = 1.0; a[3][4] = -cb(1); a[4][4] = ca(1);
        n = 5;
    } else {
        // Unknowns Y(2), Y(1), Y(0), Y(-1).
        a[0][0] = 1.0; a[1][0] = -2.0; a[2][0] = 1.0;
        a[1][1] = 1.0;
        a[0][2] = 1.0; a[1][2] = -cb(2); a[2][2] = ca(2);
        a[1][3] = 1.0; a[2][3] = -cb(1); a[3][3] = ca(1);
        n = 4;
    }
    Solve_Gauss_Elimination(a, r, x, n);
    if (RunState.i_Error_Code > 0) return false;
    for (int i = 0; i < 4; ++i) out[i] = x[n - 4 + i];
    return true;
}

// Head deflections Y(2), Y(1), Y(0), Y(-1) (into out[0..3]) of condition 5,
// deflection y and 2 h times the slope s prescribed, from the reduced
// equations of nodes 2 and 1, whose right-hand terms are r2 and r1.
void Solve_Head_Closed_Form(double y, double s, double r2, double r1, double out[4])
{
    const double Y2 = (r2 + cb(2) * y + ca(2) * s) / (1.0 + ca(2));
    const double Y0 = Y2 - s;
    out[0] = Y2;
    out[1] = y;
    out[2] = Y0;
    out[3] = (r1 + cb(1) * Y0 - y) / ca(1);
}

// One correction of the solution y (y[i + 1] = Y(i)): the system of the last
// solution solved, through the same reduction, for the residuals of its
// equations (check_res and the head's), and added to y. False when the head
// system failed.
bool Correct_Solution(double* y, const Head_Residuals& head)
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int N = S.i_Number_of_Nodes;
    const double h = S.rd_Increment_Length;
    const double G = S.rd_Axial_Load * h * h;
    const auto R = Nodes(A.EI_Node);

    // The recurrence's right-hand terms, from the tip up (R(0) is taken as R(1)).
    check_c[N] = check_res[N] / cD(N);
    check_c[N - 1] = (check_res[N - 1] + check_c[N] * (2.0 * R[N - 1] - G)) / cD(N - 1);
    for (int m = N - 2; m >= 1; --m) {
        const double F = 2.0 * R[m] + (2.0 - cb(m + 2)) * R[m + 1] - G;
        check_c[m] = (check_res[m] + check_c[m + 1] * F - check_c[m + 2] * R[m + 1]) / cD(m);
    }
    // The head: what its own conditions still lack.
    const int type = S.i_Type_BC;
    const double R1 = R[1];
    const double slope_left = 2.0 * h * S.rd_Head_Slope - (y[3] - y[1]);
    const double deflection_left = S.rd_Head_Deflection - y[2];
    double dhead[4] = {0.0, 0.0, 0.0, 0.0};
    if (type >= 1 && type <= 3) {
        const double rhs[5] = {head.shear / R1, check_c[3], check_c[2], type == 2 ? slope_left : head.turn / R1,
                               check_c[1]};
        if (!Solve_Head_System(type, rhs, dhead)) return false;
    } else if (type == 4) {
        const double rhs[5] = {head.turn / R1, deflection_left, check_c[2], check_c[1], 0.0};
        if (!Solve_Head_System(type, rhs, dhead)) return false;
    } else if (type == 5) {
        Solve_Head_Closed_Form(deflection_left, slope_left, check_c[2], check_c[1], dhead);
    }
    double* dy = check_dy;
    dy[3] = dhead[0];
    dy[2] = dhead[1];
    dy[1] = dhead[2];
    dy[0] = dhead[3];
    for (int j = 3; j <= N; ++j) dy[j + 1] = cb(j) * dy[j] - ca(j) * dy[j - 1] + check_c[j];
    for (int i = 0; i <= N + 1; ++i) y[i] += dy[i];
    return true;
}

// Refines a solution y (y[i + 1] = Y(i)) that fails the check by
// corrections from the residuals of its equations, which are exact where the
// solve is not: they are taken from differences. On success the refined
// deflections replace the solution's, with their largest change against the
// previous solution (check_prev). False when the corrections do not bring the
// solution within the tolerance, or stop bringing it closer.
bool Refine_Solution(double* y)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const int N = S.i_Number_of_Nodes;
    // The error listing of the head system shows the solution's own system.
    double saved_A[5][5], saved_r[5], saved_x[5];
    std::memcpy(saved_A, head_A, sizeof head_A);
    std::memcpy(saved_r, head_r, sizeof head_r);
    std::memcpy(saved_x, head_x, sizeof head_x);
    auto statics = [y]() { return Measure_Statics(Node_Entries<const double>{y + 2}, y[1], y[0]); };
    const Solution_Check first = statics();
    double imbalance = Imbalance(first), excess = Excess(first);
    bool passed = false;
    for (int step = 1; step <= kRefinementSteps && !passed; ++step) {
        if (!Correct_Solution(y, Row_Residuals(y))) return false;
        const Solution_Check c = statics();
        if (!(Excess(c) < excess)) break;
        excess = Excess(c);
        imbalance = Imbalance(c);
        passed = Check_Passed(c);
    }
    std::memcpy(head_A, saved_A, sizeof head_A);
    std::memcpy(head_r, saved_r, sizeof head_r);
    std::memcpy(head_x, saved_x, sizeof head_x);
    if (!passed) {
        lost_imbalance = imbalance;
        return false;
    }

    S.rd_Y_Above_Head2 = y[0];
    S.rd_Y_Above_Head = y[1];
    std::memcpy(A.Y_Node.data(), y + 2, sizeof(double) * N);
    S.i_Node_of_dYmax = 2;
    S.dYmax = std::fmax(std::fabs(check_prev[2] - y[2]), std::fabs(check_prev[3] - y[3]));
    for (int j = 3; j <= N; ++j) {
        const double d = std::fabs(check_prev[j + 1] - y[j + 1]);
        if (d > S.dYmax) {
            S.dYmax = d;
            S.i_Node_of_dYmax = j;
        }
    }
    return true;
}

// No load on the pile: no head shear, moment, deflection or slope that the
// head condition imposes, no nodal load (distributed loads and soil
// movement) and no force or moment of the tip springs.
bool Pile_Is_Unloaded()
{
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int type = S.i_Type_BC;
    if (S.rd_Tip_Shear != 0.0 || S.rd_Tip_Moment != 0.0) return false;
    if (type >= 1 && type <= 3 && S.rd_Head_Shear != 0.0) return false;
    if ((type == 1 || type == 4) && S.rd_Head_Moment != 0.0) return false;
    if (type == 2 && S.rd_Head_Slope != 0.0) return false;
    if (type == 4 && S.rd_Head_Deflection != 0.0) return false;
    for (int i = 1; i <= S.i_Number_of_Nodes; ++i)
        if (PileNodeArrays.Q_Node(i) != 0.0) return false;
    return true;
}

// The solution of the unloaded pile: no deflection anywhere, with the largest
// change against the previous solution as the solve reports it.
void Take_Unloaded_Solution()
{
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const int N = S.i_Number_of_Nodes;
    S.i_Node_of_dYmax = 2;
    S.dYmax = std::fmax(std::fabs(A.Y_Node(1)), std::fabs(A.Y_Node(2)));
    for (int j = 3; j <= N; ++j) {
        if (std::fabs(A.Y_Node(j)) > S.dYmax) {
            S.dYmax = std::fabs(A.Y_Node(j));
            S.i_Node_of_dYmax = j;
        }
    }
    for (int j = 1; j <= N + 1; ++j) A.Y_Node(j) = 0.0;
    S.rd_Y_Above_Head = S.rd_Y_Above_Head2 = 0.0;
    S.rd_Delta_dYmax = std::fabs(S.dYmax - S.rd_Prev_dYmax);
    S.rd_Prev_dYmax = S.dYmax;
}

} // namespace

void Clear_Pile_Solution_Work()
{
    for (auto* column : {&ca, &cb, &cc, &ce, &cD}) Restore_Start_Value(*column);
    std::memset(head_A, 0, sizeof head_A);
    std::memset(head_r, 0, sizeof head_r);
    std::memset(head_x, 0, sizeof head_x);
    for (auto* work : {&check_y, &check_prev, &check_res, &check_dy, &check_c}) Restore_Start_Value(*work);
    lost_imbalance = 0.0;
    lost_stiffness_ratio = 0.0;
    start_stiffness_ratio = 0.0;
    last_lost = last_lost_to_rounding = false;
    refined_in_case = false;
    check_count = Solution_Check_Count{};
}

bool Pile_Has_Lateral_Support()
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    int n = PileSolutionScalars.i_Number_of_Nodes;
    for (int i = 1; i <= n; ++i) {
        if (A.Es_Node(i) != 0.0) return true;
    }
    return Is_True(AnalysisOptions.UseTipShear) && TipResistanceCurves.i_TipShearPoints > 1;
}

Solution_Check_Count Solution_Checks_So_Far() { return check_count; }

bool Solution_Unbalanced() { return last_lost; }

bool Solution_Lost_To_Rounding() { return last_lost_to_rounding; }

void Write_Stiff_Pile_Error(int unit)
{
    OutUnit& o = Out(unit);
    const double ratio = lost_stiffness_ratio;
    o << Endl << Endl << "**** Runtime Error No. 12 ****" << Endl << Endl;
    o << "Problem:  The finite-difference solution of the pile was lost to rounding: the" << Endl;
    o << "          pile is too stiff against the soil springs for the number of pile" << Endl;
    o << "          increments: EI/(Es h^4) along the pile is" << E(ratio, 12, 4) << " (median)." << Endl;
    o << "          Even refined, the computed deflections leave the shear or the moment" << Endl;
    o << "          of a section out of balance by" << E(lost_imbalance, 12, 4) << " times the largest in the pile." << Endl
      << Endl;
    Write_Stiff_Pile_Advice(o, ratio, "Solution: ");
    o << Endl;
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
    last_lost = last_lost_to_rounding = false;
    if (N < 5 || N + 1 > kNodeSlots) {
        Refuse_Unavailable("a pile of fewer than 4 or more than 503 increments");
        return;
    }
    const double h = S.rd_Increment_Length;
    const double P = S.rd_Axial_Load;
    const double G = P * h * h;
    const double h2 = h * h, h3 = h2 * h, h4 = h2 * h2;

    A.EI_Node(2) = A.EI_Node(1);
    if (iteration == 1) {
        S.rd_Prev_dYmax = 0.0;
        refined_in_case = false;
        start_stiffness_ratio = Median_Stiffness_Ratio();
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

    if (S.i_Type_BC >= 1 && S.i_Type_BC <= 4 && !Pile_Has_Lateral_Support()) {
        // Nothing moves a pile that nothing loads, supported or not.
        if (Pile_Is_Unloaded()) {
            Take_Unloaded_Solution();
            return;
        }
        Write_No_Support_Error(UNIT_REPORT);
        Write_No_Support_Error(UNIT_RUNMSG);
        Record_Fatal_Error("RUN00011", 211);
        return;
    }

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
    // Node m of the arrays below is entry [m]: the node count was checked
    // above, so the two sweeps read and write the arrays directly.
    const auto pa = Nodes(ca), pb = Nodes(cb), pc = Nodes(cc), pe = Nodes(ce), pD = Nodes(cD);
    const auto pY = Nodes(A.Y_Node);
    const auto pR = Nodes(std::as_const(A.EI_Node)), pk = Nodes(std::as_const(A.Es_Node)),
               pq = Nodes(std::as_const(A.Q_Node));
    // Nodes N-2 down to 1 (R(0) is taken as R(1)).
    for (int m = N - 2; m >= 1; --m) {
        double Rm = pR[m], Rm1 = pR[m > 1 ? m - 1 : 1], Rp1 = pR[m + 1];
        const double D = (2.0 * Rm - G) * (2.0 - pb[m + 1]) + pk[m] * h4 + Rm1 +
                         (1.0 - pa[m + 2] - pb[m + 1] * (2.0 - pb[m + 2])) * Rp1;
        pD[m] = D;
        double F = 2.0 * Rm + (2.0 - pb[m + 2]) * Rp1 - G;
        pa[m] = Rm1 / D;
        pb[m] = (2.0 * (Rm + Rm1) - (1.0 - pa[m + 1]) * G - (F + G) * pa[m + 1]) / D;
        pc[m] = (pq[m] * h4 + pc[m + 1] * F - pc[m + 2] * Rp1) / D;
        pe[m] = (pe[m + 1] * F - pe[m + 2] * Rp1) / D;
    }

    // Head system.
    const double R1 = A.EI_Node(1);
    double oldY1 = A.Y_Node(1), oldY2 = A.Y_Node(2);
    double newY1 = oldY1, newY2 = oldY2, newY0 = S.rd_Y_Above_Head, newYm1 = S.rd_Y_Above_Head2;
    // The previous solution, for the largest change after a refinement.
    check_prev[0] = newYm1;
    check_prev[1] = newY0;
    std::memcpy(check_prev + 2, A.Y_Node.data(), sizeof(double) * N);
    double head[4];
    if (S.i_Type_BC >= 1 && S.i_Type_BC <= 3) {
        double rhs[5] = {2.0 * h3 * S.rd_Head_Shear / R1, cc(3) + ce(3), cc(2) + ce(2), 0.0, cc(1) + ce(1)};
        if (S.i_Type_BC == 1) rhs[3] = S.rd_Head_Moment * h2 / R1;
        else if (S.i_Type_BC == 2) rhs[3] = 2.0 * h * S.rd_Head_Slope;
        if (!Solve_Head_System(S.i_Type_BC, rhs, head)) return;
        newY2 = head[0]; newY1 = head[1]; newY0 = head[2]; newYm1 = head[3];
    } else if (S.i_Type_BC == 4) {
        double rhs[5] = {S.rd_Head_Moment * h2 / R1, S.rd_Head_Deflection, cc(2) + ce(2), cc(1) + ce(1), 0.0};
        if (!Solve_Head_System(S.i_Type_BC, rhs, head)) return;
        newY2 = head[0]; newY1 = head[1]; newY0 = head[2]; newYm1 = head[3];
    } else if (S.i_Type_BC == 5) {
        Solve_Head_Closed_Form(S.rd_Head_Deflection, 2.0 * h * S.rd_Head_Slope, cc(2) + ce(2), cc(1) + ce(1), head);
        newY2 = head[0]; newY1 = head[1]; newY0 = head[2]; newYm1 = head[3];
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

    // Deflections down the pile and the largest change against the last
    // solution; alongside, the statics of the loads and soil reactions.
    double dYmax = std::fmax(std::fabs(oldY1 - newY1), std::fabs(oldY2 - newY2));
    int node_of_dYmax = 2;
    Statics_Sums sums = Start_Statics_Sums(newY1);
    const double head_stat = sums.stat, head_mstat = sums.mstat;
    double Ym2 = newY1, Ym1 = newY2;  // Y(j-2), Y(j-1)
    for (int j = 3; j <= N; ++j) {
        double old = pY[j];
        double y = pb[j] * Ym1 - pa[j] * Ym2 + pc[j] + pe[j];
        pY[j] = y;
        double d = std::fabs(old - y);
        if (d > dYmax) {
            dYmax = d;
            node_of_dYmax = j;
        }
        // The moment at node j-1, then its load.
        sums.mstat += sums.stat;
        sums.stat += pq[j - 1] - pk[j - 1] * Ym1;
        Ym2 = Ym1;
        Ym1 = y;
    }
    S.dYmax = dYmax;
    S.i_Node_of_dYmax = node_of_dYmax;

    // The solution must satisfy the equations it solves. Its overall statics
    // are measured against the shear and moment at a few sections (the head,
    // below the head node, the tip), which are at most the largest: where
    // that does not settle it, wherever the solution may be the converged
    // one, and in a case whose solutions have needed refinement (so that a
    // refined solution and an unrefined one do not follow each other as if
    // the iteration moved), it is measured section by section against the
    // largest. One that
    // fails is refined; one that cannot be refined is marked as unbalanced,
    // and as lost to rounding when the pile is far stiffer than its springs
    // with its deflections still within the deflection limit. Otherwise the
    // soil or the load may be what keeps the case from a solution, and the
    // iteration's own tests are to tell.
    // Deflections that have run past the deflection limit while the iteration
    // has not come to rest are no answer (the soil has given way under the
    // load, and the deflection test of the iteration ends such a case, or the
    // iteration has yet to settle): they are taken as solved.
    const bool at_rest = dYmax <= AnalysisControl.ConvergenceTolerance;
    if (at_rest || !Deflections_Past_Limit()) {
        ++check_count.checked;
        const auto Y = Nodes(std::as_const(A.Y_Node));
        const Head_Statics hd = Head_Terms(newYm1, newY0, newY1, newY2, Y[3]);
        sums.largest_stat = std::max(std::fabs(head_stat), std::fabs(sums.stat));
        sums.largest_mstat = std::max(std::fabs(head_mstat), std::fabs(head_mstat + head_stat));
        Solution_Check head_only;
        head_only.moment = std::fabs(hd.unbalanced_turn);
        bool passed = Check_Passed(Close_Statics(hd, sums, Y, head_only));
        if (!passed || at_rest || refined_in_case) passed = Check_Passed(Measure_Statics(Y, newY0, newYm1));
        if (!passed) {
            refined_in_case = true;
            double* y = check_y;
            y[0] = newYm1;
            y[1] = newY0;
            std::memcpy(y + 2, A.Y_Node.data(), sizeof(double) * N);
            ++check_count.refined;
            if (!Refine_Solution(y)) {
                // A failed head system has set its own status.
                if (RunState.i_Error_Code > 0) return;
                ++check_count.lost;
                last_lost = true;
                last_lost_to_rounding = Rounding_Is_Likely_Cause();
                lost_stiffness_ratio = Median_Stiffness_Ratio();
            }
        }
    }

    S.rd_Delta_dYmax = std::fabs(S.dYmax - S.rd_Prev_dYmax);
    S.rd_Prev_dYmax = S.dYmax;
    A.Y_Node(N + 1) = 2.0 * A.Y_Node(N) - A.Y_Node(N - 1);
}

} // namespace quirn
