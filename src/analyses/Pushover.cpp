// Pushover analysis: the pile head is pushed through a series of imposed
// deflections with a pinned head (zero moment), a fixed head (zero slope) or
// both series in turn, at a constant axial thrust; every step keeps the head
// deflection and shear, the largest moment and shear along the pile with
// their positions, and a mark when a plastic hinge has formed.
#include <cmath>
#include <string>

#include "analyses/Pushover.h"
#include "analyses/Special_Analyses.h"
#include "analyses/Special_Case_Solution.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/LoadCaseResults.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/PushoverResults.h"
#include "data/RunState.h"
#include "data/SpecialAnalysisControl.h"
#include "report/File_Units.h"
#include "run/Node_Forces.h"
#include "run/Pile_Solution.h"

namespace quirn {

namespace {

// Imposed head deflections and head types of the steps; the number of steps,
// or -1 when the fixity or the distribution is unknown.
int Build_Pushover_Steps(int n)
{
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    PileHeadLoading_Block& H = PileHeadLoading;
    const int fixity = sc.i_PushoverFixity, dist = sc.i_PushoverDistribution;
    if (fixity < 0 || fixity > 2 || dist < 0 || dist > 2) return -1;
    const double ymin = sc.rd_PushoverMinDeflection, ymax = sc.rd_PushoverMaxDeflection;
    const double step = n > 1 ? (ymax - ymin) / (n - 1) : 0.0;
    for (int k = 1; k <= n; ++k) {
        H.LoadType(k) = fixity == 1 ? 5 : 4;
        H.Condition2(k) = 0.0;
        switch (dist) {
        case 0:
            H.Condition1(k) = k == 1 ? ymin : ymin + std::log10(static_cast<double>(k)) * (ymax - ymin) / std::log10(static_cast<double>(n));
            break;
        case 1:
            H.Condition1(k) = k == 1 ? ymin : ymin + (k - 1) * step;
            break;
        default:
            H.Condition1(k) = sc.PushoverDeflections(k);
            break;
        }
    }
    if (fixity != 2) return n;
    for (int k = 1; k <= n; ++k) {
        H.LoadType(n + k) = 5;
        H.Condition2(n + k) = 0.0;
        H.Condition1(n + k) = H.Condition1(k);
    }
    return 2 * n;
}

// Results of converged step k.
void Store_Pushover_Step(int k)
{
    PushoverResults_Block& P = PushoverResults;
    const LoadCaseResults_Block& R = LoadCaseResults;
    const PileNodeArrays_Block& A = PileNodeArrays;
    if (PileHeadLoading.LoadType(k) == 4) ++P.i_Number_of_Pinned_Steps;
    if (PileHeadLoading.LoadType(k) == 5) ++P.i_Number_of_Fixed_Steps;
    P.Mmax_Pushover(k) = 0.0;
    P.Vmax_Pushover(k) = 0.0;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    for (int n = 1; n <= N; ++n) {
        Compute_Node_Forces(n);
        if (n == 1) {
            P.Ytop_Pushover(k) = A.Y_Node(1);
            P.Vtop_Pushover(k) = R.rd_V_Current;
        }
        // Ties go to the deeper node.
        const double m = std::fabs(R.rd_M_Current), v = std::fabs(R.rd_V_Current);
        P.Mmax_Pushover(k) = std::fmax(m, P.Mmax_Pushover(k));
        if (m == P.Mmax_Pushover(k)) P.XMmax_Pushover(k) = A.X_Node(n);
        P.Vmax_Pushover(k) = std::fmax(v, P.Vmax_Pushover(k));
        if (v == P.Vmax_Pushover(k)) P.XVmax_Pushover(k) = A.X_Node(n);
    }
    P.c_Hinge_Pushover(k) = Is_True(PileSolutionScalars.ib_Plastic_Hinge) ? "P.Hinge" : "";
}

void Write_NaN_Failure(int k, int it)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << Endl << Endl << "**** Runtime Error No. 28 ****" << Endl << Endl;
    o << "An error has occured during pushover analysis." << Endl;
    o << "Either top deflection or maximum change in deflection is not-a-number " << Endl;
    o << "after iteration " << I(it) << " for pushover analysis." << Endl << Endl;
    o << "The pushover analysis step is " << I(k) << Endl;
    RunState.i_Error_Code = 228;
}

void Write_No_Convergence(int it)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << Endl << Endl << Endl << "**** Runtime Error No. 48 ****" << Endl << Endl;
    if (it < 1000) {
        o << "The limit on iterations has been reached in computing pile pushover analysis. " << Endl;
        o << "Please increase the maximum number of iterations to 1000 in the Program Options " << Endl;
        o << "and Settings and repeat the analysis." << Endl << Endl;
    } else {
        o << "The limit of 1000 iterations has been reached. Please increase the convergence" << Endl;
        o << "tolerance in the Program Options and Settings and repeat the analysis." << Endl << Endl;
    }
    RunState.i_Error_Code = 248;
}

} // namespace

void Compute_Pushover()
{
    if (!Is_True(AnalysisOptions.ComputePushover)) return;
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    PushoverResults_Block& P = PushoverResults;
    Limit_Special_Points(sc.i_PushoverPoints, "pushover steps");
    int steps = Build_Pushover_Steps(sc.i_PushoverPoints);
    if (steps < 0) {
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
            Out(unit) << Endl << "No pushover step was computed: the pile-head fixity (" << I(sc.i_PushoverFixity)
                      << ") and the distribution of deflections (" << I(sc.i_PushoverDistribution)
                      << ") must each be 0, 1 or 2." << Endl << Endl;
        }
        steps = 0;
    }
    P.i_Number_of_Pinned_Steps = 0;
    P.i_Number_of_Fixed_Steps = 0;

    // The shear at a fixed head is found with the step's own imposed slope,
    // which the node forces take from the case entry named as the current
    // stiffness case.
    const int saved_running = RunState.ib_KMatrix_Running, saved_case = RunState.i_KMatrix_Case;
    for (int k = 1; k <= steps; ++k) {
        Out(UNIT_RUNMSG) << "Computing pile response for pushover case " << I(k) << Endl;
        RunState.ib_KMatrix_Running = -1;
        RunState.i_KMatrix_Case = k;
        SpecialCaseOutcome out = Solve_Special_Case(Head_Case_Setup(k, sc.rd_PushoverAxialThrust, 10));
        if (out.result == Special_Case_Result::Converged) Store_Pushover_Step(k);
        RunState.ib_KMatrix_Running = saved_running;
        RunState.i_KMatrix_Case = saved_case;
        switch (out.result) {
        case Special_Case_Result::Converged: break;
        case Special_Case_Result::NotANumber: Write_NaN_Failure(k, out.iterations); return;
        case Special_Case_Result::DeflectionLimit:
        case Special_Case_Result::IterationLimit: Write_No_Convergence(out.iterations); return;
        case Special_Case_Result::LostToRounding:
            // No pushover beyond a step without a solution: the analysis ends on Runtime Error 12.
            RunState.i_Error_Code = kLostToRoundingStatus;
            return;
        case Special_Case_Result::Error: return;
        }
    }
    Write_Pushover_Results();
}

} // namespace quirn
