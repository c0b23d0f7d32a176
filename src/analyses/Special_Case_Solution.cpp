// The per-case solution of the special analyses: nodes, loads and elastic EI
// of the case, initial soil moduli, the pile-head condition and the first EI
// update, then finite-difference solutions alternating with p-y passes and EI
// updates until the deflections converge, the head deflection passes the
// deflection limit, a result is not a number or the iterations run out.
#include "analyses/Special_Case_Solution.h"

#include <cmath>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/PYCurveState.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SoilTypeTables.h"
#include "data/SpecialAnalysisControl.h"
#include "report/File_Units.h"
#include "run/Nodal_Loads.h"
#include "run/Node_Forces.h"
#include "run/Pile_Nodes.h"
#include "run/PY_Layer_Pass.h"
#include "run/Pile_Solution.h"
#include "soil/PY_Criteria.h"
#include "run/Depth_Compare.h"
#include "soil/PY_Node_Terms.h"

namespace quirn {

namespace {

bool Failed() { return RunState.i_Error_Code > 0; }

// Axial load in the units of the thrust table (kips or kN) and the thrust
// level that brackets it from below: the last level at or above it, the
// first level below it, 0 without levels.
int Thrust_Level(double& p_table)
{
    p_table = PileSolutionScalars.rd_Axial_Load;
    if (AnalysisControl.IUNITS == AnalysisControl.i_USCS) p_table /= 1000.0;
    const FArray<double, kMaxThrusts>& T = AxialThrustTable.AxialThrust;
    int n = AxialThrustTable.i_Number_of_Thrusts;
    if (n > kMaxThrusts) n = kMaxThrusts;
    if (n < 1) return 0;
    if (p_table >= T(n)) return n;
    for (int j = 1; j <= n - 1; ++j) {
        if (T(j) <= p_table && p_table < T(j + 1)) return j;
    }
    return 1;
}

// The bending stiffness of every node from the moment-curvature tables at the
// case's axial load. Piles analysed with the elastic EI of their property
// points have no tables, so their nodes keep the EI set from the properties.
bool Update_EI_From_Tables()
{
    if (AnalysisControl.i_Analysis_Type < AnalysisControl.i_Analysis_Lateral) return true;
    double p_table = 0.0;
    int t = Thrust_Level(p_table);
    Update_Nodal_EI(t, p_table);
    return !Failed();
}

void Set_Head_Values_From_Entry(int k)
{
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const PileHeadLoading_Block& H = PileHeadLoading;
    if (k < 1 || k > kHeadLoadStorage) return;
    S.i_Type_BC = H.LoadType(k);
    const double c1 = H.Condition1(k), c2 = H.Condition2(k);
    switch (S.i_Type_BC) {
    case 1: S.rd_Head_Shear = c1; S.rd_Head_Moment = c2; break;
    case 2: S.rd_Head_Shear = c1; S.rd_Head_Slope = c2; break;
    case 3: S.rd_Head_Shear = c1; S.rd_Head_Rot_Stiffness = c2; break;
    case 4: S.rd_Head_Deflection = c1; S.rd_Head_Moment = c2; break;
    case 5: S.rd_Head_Deflection = c1; S.rd_Head_Slope = c2; break;
    default: break;
    }
}

// Nodes, loads, elastic EI, soil movements, initial soil moduli, head
// condition and first EI update; false on a run-ending status.
bool Set_Up_Special_Case(const SpecialCaseSetup& setup)
{
    // A new case: the depth terms the p-y criteria kept belong to the last one.
    Start_PY_Node_Terms();
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const bool lrfd = Is_True(AnalysisOptions.UseLRFD);
    int N = S.i_Number_of_Nodes;
    if (N > kNodeSlots - 1) N = kNodeSlots - 1;

    if (setup.set_distributed_loads) A.Q_Node.fill(0.0);
    int profile = RunState.i_Dist_Load_Profile;
    const double cb = std::cos(PYCurveState.PileBatter);
    for (int i = 1; i <= N; ++i) {
        A.X_Node(i) = (i - 1) * S.rd_Increment_Length;
        A.Z_Node(i) = A.X_Node(i) * cb;
        if (setup.set_distributed_loads && !lrfd) {
            // The tip node carries the load of its half spacing whatever
            // rounding left in (N-1) h.
            double x = (i == N) ? PYCurveState.rd_PileLength : A.X_Node(i);
            double w = fn_Distributed_Load_at_Depth_X(x, profile);
            A.Q_Node(i) = w;
            A.W_Node(i) = w;
        }
        double x = A.X_Node(i);
        Compute_Pile_Properties_at_Depth_X(x);
        A.EI_Node(i) = S.rd_EI_at_X;
    }
    if (N >= 1 && A.X_Node(N) != PYCurveState.rd_PileLength) A.X_Node(N) = PYCurveState.rd_PileLength;
    Assign_Nodes_To_Sections(N);
    Assign_Nodes_To_Layers(N);
    if (lrfd) Compute_LRFD_Distributed_Loads();

    int mp = setup.soil_movement_profile;
    if (mp >= 0 && mp <= 100 && SoilMovementProfiles.i_SoilMovementPoints(mp) > 1) Compute_Soil_Movement_at_Nodes(N, mp);
    if (!setup.progress_line.empty()) Out(UNIT_RUNMSG) << setup.progress_line << Endl;

    A.Y_Node.fill(0.0);

    // Initial soil moduli: soil acts at and below the ground surface; vuggy
    // limestone layers set theirs from the start. Their pass is repeated after
    // each node's initial modulus; the moduli left are those of the last pass,
    // and the count of rock layers above goes on from its value on entry.
    const int nl = Layers_In_Use();
    const double initial_modulus = fn_Initial_Soil_Modulus();
    for (int i = 1; i <= N; ++i) {
        A.Es_Node(i) = !Depth_Is_Above(A.Z_Node(i), S.rd_Ground_Surface_Depth) ? initial_modulus : 0.0;
        for (int L = 1; L <= nl; ++L) {
            if (SoilLayerTable.i_TopNodeInLayer(L) == 0 || !Layer_Criterion_Is(L, "Vuggy LS")) continue;
            S.i_Top_Node = SoilLayerTable.i_TopNodeInLayer(L);
            S.i_Bottom_Node = SoilLayerTable.i_BottomNodeInLayer(L);
            Compute_PY_VuggyLS(L);
            if (PYCurveState.i_RockLayersAbove > 0) PYCurveState.b_LayerBelowRock(L) = kTrue;
            if (Failed()) return false;
            ++PYCurveState.i_RockLayersAbove;
        }
    }

    if (setup.initial_py_pass) {
        int first = 1;
        Update_Soil_Moduli(first);
        if (Failed()) return false;
    }

    S.rd_Tip_Shear = 0.0;
    if (setup.head_source == Head_Condition_Source::Case_Entries) Set_Head_Values_From_Entry(setup.case_number);
    S.rd_Axial_Load = setup.axial_load;
    Start_From_Trial_Deflection();
    if (Failed()) return false;
    return Update_EI_From_Tables();
}

// The case lost to rounding: Runtime Error 12 is written, no status left.
SpecialCaseOutcome Lost_To_Rounding(SpecialCaseOutcome out)
{
    Write_Stiff_Pile_Error(UNIT_REPORT);
    Write_Stiff_Pile_Error(UNIT_RUNMSG);
    out.result = Special_Case_Result::LostToRounding;
    return out;
}

} // namespace

SpecialCaseSetup Head_Case_Setup(int k, double axial_load, int limit_start)
{
    SpecialCaseSetup setup;
    setup.case_number = k;
    setup.head_source = Head_Condition_Source::Case_Entries;
    setup.axial_load = axial_load;
    setup.set_distributed_loads = false;
    setup.soil_movement_profile = 0;
    setup.initial_py_pass = false;
    setup.nan_test = true;
    setup.deflection_limit_start = limit_start;
    return setup;
}

SpecialCaseOutcome Solve_Special_Case(const SpecialCaseSetup& setup)
{
    SpecialCaseOutcome out;
    out.result = Special_Case_Result::Error;
    if (!Set_Up_Special_Case(setup)) return out;

    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int limit = AnalysisControl.IterationsLimit;
    const double tol = AnalysisControl.ConvergenceTolerance;
    for (int it = 1; it <= limit; ++it) {
        out.iterations = it;
        Solve_Pile_Deflections(it);
        if (Failed()) return out;
        if (Solution_Lost_To_Rounding()) return Lost_To_Rounding(out);
        const double ytop = PileNodeArrays.Y_Node(1);
        if (setup.nan_test && (std::isnan(ytop) || std::isnan(S.dYmax))) {
            out.result = Special_Case_Result::NotANumber;
            return out;
        }
        if (S.dYmax <= tol) {
            // At rest on deflections that do not satisfy their equations.
            if (it > 5 && Solution_Unbalanced()) return Lost_To_Rounding(out);
            if (it > 5) {
                out.result = Special_Case_Result::Converged;
                return out;
            }
        } else if (it > setup.deflection_limit_start && std::fabs(ytop) >= AnalysisControl.MaxDeflectionLimit) {
            out.result = Special_Case_Result::DeflectionLimit;
            return out;
        }
        if (!PY_Layer_Pass()) return out;
        if (!Update_EI_From_Tables()) return out;
    }
    out.result = Special_Case_Result::IterationLimit;
    out.iterations = limit + 1;
    return out;
}

bool Special_Trial_Accepted()
{
    return std::fabs(PileNodeArrays.Y_Node(1)) <= AnalysisControl.MaxDeflectionLimit &&
           PileSolutionScalars.dYmax < AnalysisControl.ConvergenceTolerance;
}

void Limit_Special_Points(int& count, const char* what)
{
    if (count < 0) count = 0;
    if (count <= kMaxSpecialPoints) return;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << "The number of " << what << " (" << I(count) << ") exceeds the maximum of "
                  << I(kMaxSpecialPoints) << "; only the first " << I(kMaxSpecialPoints) << " are computed." << Endl
                  << Endl;
    }
    count = kMaxSpecialPoints;
}

} // namespace quirn
