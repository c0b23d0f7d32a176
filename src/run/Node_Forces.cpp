// Internal forces at a pile node from the finite-difference deflections, and
// the nodal bending stiffness taken from the moment-curvature curves of the
// pile sections at the current curvature and axial load.
#include "run/Node_Forces.h"

#include <cmath>

#include "data/AnalysisControl.h"
#include "data/AxialThrustTable.h"
#include "data/LoadCaseResults.h"
#include "data/NodeMomentCapacity.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SectionMEITables.h"
#include "run/Pile_Nodes.h"
#include "run/Depth_Compare.h"

namespace quirn {

namespace {

// Deflection of node i, with the imaginary nodes above the head.
double Yn(int i)
{
    // Nodes 0 and -1 are imaginary points above the head, kept in scalars because the node array
    // starts at 1; the central differences at nodes 1 and 2 reach them.
    if (i == 0) return PileSolutionScalars.rd_Y_Above_Head;
    if (i == -1) return PileSolutionScalars.rd_Y_Above_Head2;
    return PileNodeArrays.Y_Node(i);
}

// Curvature of node i from the deflections; 0 at the tip.
double Node_Curvature(int i)
{
    int N = PileSolutionScalars.i_Number_of_Nodes;
    double h2 = PileSolutionScalars.rd_Increment_Length * PileSolutionScalars.rd_Increment_Length;
    // The absolute value is returned, so the curve lookups below work on the magnitude of
    // curvature; the tip and any index outside 1..N give 0.
    if (i == 1) return std::fabs(Yn(2) - 2.0 * Yn(1) + Yn(0)) / h2;
    if (i >= 2 && i <= N - 1) return std::fabs(Yn(i + 1) - 2.0 * Yn(i) + Yn(i - 1)) / h2;
    return 0.0;
}

// USCS runs scale the table values by 1000 and SI runs use them as they are; Update_Nodal_EI
// divides nodal moments by 1000 in USCS before comparing them with table moments.
double Units_Factor() { return AnalysisControl.IUNITS == AnalysisControl.i_USCS ? 1000.0 : 1.0; }

} // namespace

void Compute_Node_Forces(int& i)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    LoadCaseResults_Block& R = LoadCaseResults;
    const int N = S.i_Number_of_Nodes;
    const double h = S.rd_Increment_Length, h2 = h * h;
    const double P = S.rd_Axial_Load;

    // Only the tip branch keeps this default, so the tip shear equals the tip spring shear; nodes
    // 1 to N-1 overwrite it.
    R.rd_V_Current = S.rd_Tip_Shear;
    // Node 2 takes node 1's stiffness before the head nodes are evaluated, so the head moment and
    // the moment at node 2 (used for condition 5) share the head EI.
    if (i < 3) A.EI_Node(2) = A.EI_Node(1);

    if (i == 1) {
        double Sl = (Yn(2) - Yn(0)) / (2.0 * h);
        double M = A.EI_Node(1) * (Yn(2) - 2.0 * Yn(1) + Yn(0)) / h2;
        // Shear is EI times the third difference of deflection, plus the axial load times the
        // slope.
        double V = A.EI_Node(1) * (Yn(3) - 2.0 * Yn(2) + 2.0 * Yn(0) - Yn(-1)) / (2.0 * h2 * h) + P * Sl;
        // Under head condition 5 the slope is prescribed by the current case, or by the K-matrix
        // case while that loop runs. The shear is then a second-order one-sided difference of the
        // moments at nodes 1 to 3.
        if (S.i_Type_BC == 5) {
            int c = Is_True(RunState.ib_KMatrix_Running) ? RunState.i_KMatrix_Case : RunState.i_Load_Case;
            Sl = PileHeadLoading.Condition2(c);
            double M2 = A.EI_Node(2) * (Yn(1) - 2.0 * Yn(2) + Yn(3)) / h2;
            double M3 = A.EI_Node(3) * (Yn(2) - 2.0 * Yn(3) + Yn(4)) / h2;
            V = P * Sl + (4.0 * M2 - 3.0 * M - M3) / (2.0 * h);
        }
        // The head shear or moment is written back only for the conditions where it is an unknown
        // of the solution.
        if (S.i_Type_BC == 4 || S.i_Type_BC == 5) S.rd_Head_Shear = V;
        if (S.i_Type_BC == 2 || S.i_Type_BC == 3 || S.i_Type_BC == 5) S.rd_Head_Moment = M;
        R.rd_Head_Slope_Current = Sl;
        R.rd_Slope_Current = Sl;
        R.rd_M_Current = M;
        A.M_Node(1) = M;
        R.rd_V_Current = V;
        A.V_Node(1) = V;
        A.S_Node(1) = Sl;
    } else if (i == N) {
        // The tip carries the moment of the tip moment spring (0 without one)
        // and the shear of the tip shear spring.
        R.rd_M_Current = S.rd_Tip_Moment;
        A.M_Node(N) = S.rd_Tip_Moment;
        A.V_Node(N) = R.rd_V_Current;
        // The tip slope is a backward difference because there is no node below the tip.
        double Sl = (Yn(N) - Yn(N - 1)) / h;
        R.rd_Slope_Current = Sl;
        A.S_Node(N) = Sl;
    } else {
        double M = A.EI_Node(i) * (Yn(i - 1) - 2.0 * Yn(i) + Yn(i + 1)) / h2;
        R.rd_M_Current = M;
        A.M_Node(i) = M;
        double Sl = (Yn(i + 1) - Yn(i - 1)) / (2.0 * h);
        R.rd_Slope_Current = Sl;
        A.S_Node(i) = Sl;
        double Mp = A.EI_Node(i + 1) * (Yn(i) - 2.0 * Yn(i + 1) + Yn(i + 2)) / h2;
        // The moment above comes from M_Node(i-1), stored by the previous call, so nodes must be
        // processed top-down. The moment below is computed fresh from EI_Node(i+1).
        double V = P * Sl + (Mp - A.M_Node(i - 1)) / (2.0 * h);
        R.rd_V_Current = V;
        A.V_Node(i) = V;
    }

    double x = A.X_Node(i);
    // This call sets the width, area, inertia, fibre depth and EI scalars for node i; the stress
    // below and the type-12 branch of Update_Nodal_EI read them.
    Compute_Pile_Properties_at_Depth_X(x);
    R.rd_Stress_Current = 0.0;
    // With zero inertia or area the stress stays 0. Otherwise the stress is |P|/A + |M|c/I, where
    // c is half the width, or half the fibre depth for an elastic embedded pole (shape 6).
    if (S.rd_Inertia_at_X != 0.0 && S.rd_Area_at_X != 0.0) {
        double c = S.rd_Width_at_X / 2.0;
        int s = A.Section_of_Node(i);
        if (s >= 1 && s <= kMaxSections) {
            const PileSectionRecord& sec = PileSectionRecords(s);
            if ((sec.i_SectionType == 11 || sec.i_SectionType == 12) && sec.i_ElasticShape == 6)
                c = S.rd_Fibre_Depth_at_X / 2.0;
        }
        R.rd_Stress_Current = std::fabs(P) / S.rd_Area_at_X + std::fabs(R.rd_M_Current) * c / S.rd_Inertia_at_X;
    }
}

double fn_EI_at_Node(int& i, int& s, int& k)
{
    const SectionMEITables_Block& T = SectionMEITables;
    const double f = Units_Factor();
    int n = T.SectionCurvePoints(s, k);
    if (n > kMEICurvePoints) n = kMEICurvePoints;
    // The initial EI is always taken from the first curve point. An empty curve, a moment within
    // the first point's moment, or a curvature within the first point's curvature all keep that
    // value.
    PileNodeArrays.EI_Initial_Node(i) = f * T.SectionEI(s, k, 1);
    if (n < 1) return f * T.SectionEI(s, k, 1);
    if (std::fabs(PileNodeArrays.M_Node(i)) <= T.SectionMoment(s, k, 1)) return f * T.SectionEI(s, k, 1);
    double phi = Node_Curvature(i);
    if (phi <= T.SectionCurvature(s, k, 1)) return f * T.SectionEI(s, k, 1);
    if (T.SectionHingeFlag(s, k) > 0) {
        int p = T.SectionHingePoint(s, k);
        // Reaching the hinge point's curvature flags a plastic hinge; Update_Nodal_EI clears the
        // flag at the start of each pass.
        if (p >= 1 && p <= kMEICurvePoints && phi >= T.SectionCurvature(s, k, p)) PileSolutionScalars.ib_Plastic_Hinge = -1;
    }
    if (phi < T.SectionCurvature(s, k, n)) {
        for (int j = 1; j <= n - 1; ++j) {
            double p1 = T.SectionCurvature(s, k, j), p2 = T.SectionCurvature(s, k, j + 1);
            if (p1 < phi && phi <= p2) {
                double m1 = T.SectionMoment(s, k, j), m2 = T.SectionMoment(s, k, j + 1);
                // Secant stiffness is the interpolated moment divided by curvature. For example,
                // points (0.001, 100) and (0.003, 200) with phi = 0.002 give M = 150 and EI =
                // 75000·f.
                double M = (m1 == m2) ? m1 : m1 + (m2 - m1) * (phi - p1) / (p2 - p1);
                return f * M / phi;
            }
        }
    }
    // Beyond the last curvature the moment is held at its last value, so EI keeps falling as
    // curvature grows.
    return f * T.SectionMoment(s, k, n) / phi;
}

void Update_Nodal_EI(int& k, double& p_table)
{
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const SectionMEITables_Block& T = SectionMEITables;
    const double f = Units_Factor();
    const bool uscs = AnalysisControl.IUNITS == AnalysisControl.i_USCS;
    S.ib_Plastic_Hinge = 0;
    // Without thrust levels there are no curves to read: the nodes keep their EI.
    if (k < 1 || k > kMEIThrusts) return;
    const int N = S.i_Number_of_Nodes;
    int m = i_NumSections;
    if (m > kMaxSections) m = kMaxSections;
    int s = 1;
    const double tol = fn_Depth_Tolerance();  // the pile and its nodes stay as they are through the pass
    for (int i = 1; i <= N; ++i) {
        int own = A.Section_of_Node(i);
        // Nodes whose own section has type 11 keep their EI.
        if (own >= 1 && own <= kMaxSections && PileSectionRecords(own).i_SectionType == 11) continue;
        for (int t = 1; t <= m; ++t) {
            // s becomes the first section whose bottom point is not above the node. If none
            // qualifies, s keeps its value from the previous node.
            if (!Depth_Is_Below(A.X_Node(i), PilePropertyPoints.XPileProp(2 * t), tol)) { s = t; break; }
        }
        Compute_Node_Forces(i);
        // The moment stays stored in table units, since fn_EI_at_Node compares M_Node(i) with
        // table moments.
        if (uscs) A.M_Node(i) /= 1000.0;
        double Mx = std::fmax(T.SectionMoment(s, k, 1), std::fabs(A.M_Node(i)));
        if (PileSectionRecords(s).i_SectionType == 12) {
            double Mp = NodeMomentCapacity(i);
            if (uscs) Mp /= 1000.0;
            double phi = Node_Curvature(i);
            // For type 12, EI is capacity over curvature once capacity is no more than Mx.
            // Otherwise the elastic EI from the property lookup is restored.
            if (Mp <= Mx && phi != 0.0) {
                A.EI_Node(i) = f * std::fabs(Mp / phi);
            } else {
                A.EI_Node(i) = S.rd_EI_at_X;
                A.EI_Initial_Node(i) = S.rd_EI_at_X;
            }
            continue;
        }
        double E1 = fn_EI_at_Node(i, s, k);
        A.EI_Node(i) = E1;
        const FArray<double, kMaxThrusts>& Th = AxialThrustTable.AxialThrust;
        if (k < AxialThrustTable.i_Number_of_Thrusts && k + 1 <= kMEIThrusts && p_table > Th(1)) {
            int k1 = k + 1;
            double E2 = fn_EI_at_Node(i, s, k1);
            double dT = Th(k1) - Th(k);
            // EI is linear in axial load between thrust levels k and k+1. For example, Th = 100
            // and 200, p = 150, E1 = 4e6 and E2 = 3e6 give 3.5e6.
            if (dT != 0.0) A.EI_Node(i) = E2 - (E2 - E1) * (Th(k1) - p_table) / dT;
        }
    }
}

} // namespace quirn
