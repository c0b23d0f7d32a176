// The load-case loop of the lateral analysis: for every case the set-up of
// nodes, loads, bending stiffness, soil movement, initial soil moduli and the
// pile-head condition, then the iteration on secant soil moduli and nodal EI
// until the deflections converge, with the case-ending errors (not-a-number
// results, the deflection limit, non-convergence) and the case report.
#include "run/Load_Case_Loop.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "analyses/Special_Analyses.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/AxialThrustTable.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDInput.h"
#include "data/LoadCaseResults.h"
#include "data/PYCurveState.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/SoilMovementProfiles.h"
#include "data/SoilTypeTables.h"
#include "data/UnitLabels.h"
#include "data/WarningRegister.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "run/Load_Case_Results.h"
#include "run/Nodal_Loads.h"
#include "run/PY_Layer_Pass.h"
#include "run/Node_Forces.h"
#include "run/Pile_Nodes.h"
#include "run/Pile_Solution.h"
#include "soil/PY_Criteria.h"
#include "run/Depth_Compare.h"
#include "soil/PY_Node_Terms.h"

namespace quirn {

namespace {

// Each case heading is framed by rule lines of 80 dashes. The 77-dash rules frame the
// convergence-performance banner of the non-convergence report.
const std::string kDashes80(80, '-');
const std::string kDashes77(77, '-');

// SI input selects the metric limits and wording of the non-convergence advice. Any other IUNITS
// value gets the USCS text.
bool SI_Units() { return AnalysisControl.IUNITS == AnalysisControl.i_SI; }

// The axial load in the units of the thrust table (kips or kN) and the thrust
// level at or below it: 1 below the first level, n above the last, 0 when
// there are no levels or the load is not a number.
int Thrust_Index(double& p_table)
{
    // In USCS units the axial load is divided by 1000 to reach the table's units; in SI it is used
    // as it stands. Levels 100, 200, 300 with a load of 250 give index 2, a load of 50 gives 1,
    // and a load of 300 gives 3.
    p_table = PileSolutionScalars.rd_Axial_Load;
    if (AnalysisControl.IUNITS == AnalysisControl.i_USCS) p_table /= 1000.0;
    const FArray<double, kMaxThrusts>& T = AxialThrustTable.AxialThrust;
    int n = AxialThrustTable.i_Number_of_Thrusts;
    // The count is clamped to the table's capacity, so a larger stored count still reads only real
    // entries.
    if (n > kMaxThrusts) n = kMaxThrusts;
    if (n < 1) return 0;
    if (p_table <= T(1)) return 1;
    for (int k = 1; k <= n - 1; ++k) {
        // The intervals are half-open, so a load equal to an inner level takes that level's index
        // rather than the one below.
        if (T(k) <= p_table && p_table < T(k + 1)) return k;
    }
    if (p_table >= T(n)) return n;
    // This is reached when p_table is NaN, because every comparison above is false for it.
    return 0;
}

void Write_Case_Heading(OutUnit& o, int lc)
{
    o << Endl << Endl << kDashes80 << Endl;
    // The nineteen spaces place the title within the 80-dash rules.
    o << std::string(19, ' ') << "Lateral Loading Analysis for Load Case Number " << I(lc) << Endl;
    o << kDashes80 << Endl << Endl;
}

// The report copy puts one extra blank before "Y(top)", so the two files carry slightly different
// lines. Tab(17) aligns the values after the iteration number.
void Write_Iteration_Line(OutUnit& o, int it, bool report)
{
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    o << "Iteration " << I(it) << "," << Tab(17) << (report ? " Y(top) =" : "Y(top) =") << E(PileNodeArrays.Y_Node(1), 12, 4)
      << ", dYmax =" << E(S.dYmax, 12, 4) << " at node " << I(S.i_Node_of_dYmax) << ", Delta dYmax ="
      << E(S.rd_Delta_dYmax, 12, 4) << Endl;
}

// Each node is tested separately for Y, Es and EI, so one node can give up to three lines in the
// run-message file.
void Report_NaN_Node_Values(int it)
{
    OutUnit& o = Out(UNIT_RUNMSG);
    const PileNodeArrays_Block& A = PileNodeArrays;
    for (int i = 1; i <= PileSolutionScalars.i_Number_of_Nodes; ++i) {
        if (std::isnan(A.Y_Node(i)))
            o << "Iteration " << I(it) << ", computed deflection Y is not-a-number at node " << I(i) << Endl;
        if (std::isnan(A.Es_Node(i)))
            o << "Iteration " << I(it) << ", computed soil modulus Es is not-a-number at node " << I(i) << Endl;
        if (std::isnan(A.EI_Node(i)))
            o << "Iteration " << I(it) << ", computed EI is not-a-number at node " << I(i) << Endl;
    }
}

void Write_NaN_Error(int lc, int it)
{
    OutUnit& o = Out(UNIT_REPORT);
    Write_Case_Heading(o, lc);
    o << "**** Runtime Error No. 28 ****" << Endl << Endl;
    // The caller got here because Y(top) or dYmax is NaN. When Y(top) is a number, dYmax was the
    // NaN.
    if (std::isnan(PileNodeArrays.Y_Node(1))) {
        o << "An error has occured when computing pile-top deflection." << Endl;
        o << "Top deflection is Not-A-Number after iteration " << I(it) << Endl;
    } else {
        o << "An error has occured when computing maximum change in deflections." << Endl;
        o << "Maximum change in deflection is Not-A-Number after iteration " << I(it) << Endl;
    }
    Report_NaN_Node_Values(it);
    // 228 is runtime error 28 in the 200+N status scheme. The case-end code of the loop prints it
    // and then clears it, so the next case still runs.
    RunState.i_Error_Code = 228;
}

// runmsg adds a blank line between the two lines of the solution advice in the run-message copy
// only.
void Write_Deflection_Limit_Block(OutUnit& o, bool runmsg)
{
    const std::string unit = UnitLabels.c_Unit_Length.str();
    o << Endl << Endl << "**** Runtime Error No. 9 ****" << Endl << Endl;
    o << "An error in the analysis was detected by the program. " << Endl << Endl;
    o << "Problem:  The computed deflection is larger than the specified deflection iteration limit." << Endl << Endl;
    o << "          The computed deflection of the pile head is " << E(PileNodeArrays.Y_Node(1), 12, 4) << " " << unit << Endl;
    o << "          The specified deflection iteration limit is    " << E(AnalysisControl.MaxDeflectionLimit, 12, 4) << " "
      << unit << Endl;
    o << "          This error may be due to overloading the pile or bad input data." << Endl << Endl;
    o << "Solution: Please check input values for pile loading and soil properties for accuracy " << Endl;
    if (runmsg) o << Endl;
    o << "          and/or increase the diameter and/or length of the pile if necessary." << Endl << Endl;
}

void Write_Deflection_Limit_Error(int lc)
{
    Write_Case_Heading(Out(UNIT_REPORT), lc);
    Write_Deflection_Limit_Block(Out(UNIT_REPORT), false);
    Write_Deflection_Limit_Block(Out(UNIT_RUNMSG), true);
    // Status 209 is recorded as fatal, but the loop's case-end step clears it after printing, so
    // only this case ends.
    Record_Fatal_Error("RUN00009", 209);
}

// Runtime Error 12, the solution lost to rounding, which ends the case.
void Write_Lost_To_Rounding_Error(int lc)
{
    // The report gets the case heading and then the text, while the run-message file gets the text
    // alone.
    Write_Case_Heading(Out(UNIT_REPORT), lc);
    Write_Stiff_Pile_Error(UNIT_REPORT);
    Write_Stiff_Pile_Error(UNIT_RUNMSG);
    RunState.i_Error_Code = kLostToRoundingStatus;
}

// The advice to raise the convergence tolerance; in SI its closing line names
// the upper limit as si_limit ("2.54E-6" after an estimate that cannot be
// computed, "0.00000254" after a computed one).
void Write_Raise_Block(OutUnit& o, bool si, const char* si_limit)
{
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    o << "The current value for convergence tolerance is less than the recommended upper limit of " << Endl;
    if (si)
        o << "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value " << Endl;
    else
        o << "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value " << Endl;
    o << "greater than " << E(S.dYmax, 12, 4) << " " << UnitLabels.c_Unit_Length.trimmed() << "." << Endl << Endl;
    if (si)
        o << "It is recommended that the convergence tolerance not be raised above " << si_limit << " meters." << Endl
          << Endl;
    else
        o << "It is recommended that the convergence tolerance not be raised above 0.0001 inches." << Endl << Endl;
}

// Runtime Error 10: the report block of a case that did not converge, with
// the estimate of the iterations it would need and the advice that follows.
void Write_Non_Convergence(int lc)
{
    OutUnit& o = Out(UNIT_REPORT);
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    const int limit = AnalysisControl.IterationsLimit;
    const double tol = AnalysisControl.ConvergenceTolerance;
    const std::string unit = UnitLabels.c_Unit_Length.trimmed();
    const bool si = SI_Units();

    Write_Case_Heading(o, lc);
    o << Endl << Endl << "------------------------------------" << Endl;
    o << "  ****  Runtime Error No. 10  ****  " << Endl;
    o << "------------------------------------" << Endl << Endl;
    o << "The analysis failed to converge within the limit of " << I(limit) << " iterations." << Endl << Endl;
    o << "Maximum change in nodal deflections                      = " << E(S.dYmax, 12, 4) << " " << unit << Endl << Endl;
    o << "Maximum change in nodal deflections from prior iteration = " << E(S.rd_Delta_dYmax, 12, 4) << " " << unit << Endl << Endl;
    o << "Minimum change in nodal deflections in all iterations    = " << E(S.rd_Min_dYmax, 12, 4) << " " << unit << Endl << Endl;
    o << "Specified convergence tolerance on nodal deflections     = " << E(tol, 12, 4) << " " << unit << Endl << Endl << Endl;
    o << kDashes77 << Endl;
    o << "         Analysis of Convergence Performance and Recommendations for         " << Endl;
    o << "         Modification of Iterations Limit and Convergence Tolerance          " << Endl;
    o << kDashes77 << Endl << Endl;
    o << "The following recommendations are made on the basis of an analysis of " << Endl;
    o << "convergence performance for the last analysis. " << Endl << Endl;

    // ylim is the recommended upper tolerance in the current units.
    const double ylim = si ? 2.54e-06 : 0.0001;
    // An estimate that is not a number, or infinite because the change of
    // dYmax has stalled at zero, cannot be turned into a count of iterations.
    double e = std::fabs(limit + (S.dYmax - tol) / S.rd_Delta_dYmax);
    if (!std::isfinite(e)) {
        o << "The estimated number of iterations needed to obtain a solution cannot be computed." << Endl;
        o << "for the current convergence limit values." << Endl << Endl;
        // The raise advice is given only when the tolerance is below the recommended limit and
        // dYmax already lies below that limit. In USCS the iteration limit must also be at most
        // 1000.
        if (!si && tol < 0.0001 && limit <= 1000 && S.dYmax < 0.0001) Write_Raise_Block(o, false, "");
        if (si && tol < 2.54e-06 && S.dYmax < 2.54e-06) Write_Raise_Block(o, true, "2.54E-6");
        return;
    }
    // Truncated to a 64-bit count; a larger estimate is held at the largest count.
    const double kMaxCount = 9.2e18;
    long long n = e >= kMaxCount ? INT64_MAX : static_cast<long long>(e);
    o << "The estimated number of iterations needed to obtain a solution for the current convergence " << Endl;
    o << "tolerance value is " << I(n) << " iterations." << Endl << Endl;

    // The first group holds runs whose tolerance is below the recommended upper limit. USCS also
    // needs an iteration limit of at most 1000.
    bool first_group = si ? tol < 2.54e-06 : (tol < 0.0001 && limit <= 1000);
    if (first_group) {
        // An estimate of exactly 1000 prints neither the "increase iterations" line nor the
        // "greater than 1000" line.
        if (n < 1000) {
            o << "A solution may be possible by increasing the maximum number of iterations to above this value." << Endl;
        } else if (n > 1000) {
            if (si)
                o << "The estimated number of iterations required to obtain a solution is greater than 1,000, so a " << Endl;
            else
                o << "The estimated number of iterations required to obtain a solution is greater than 1000, so a " << Endl;
            o << "solution can only be obtained if the convergence tolerance is increased in value." << Endl << Endl;
        }
        // Raising the tolerance above dYmax stays within the recommended limit only when dYmax is
        // already below it.
        if (S.dYmax < ylim) Write_Raise_Block(o, si, "0.00000254");
    }
    // When dYmax is at or above the recommended limit, no tolerance within that limit can accept
    // the last change.
    if (S.dYmax >= ylim) {
        if (n < 1000 && limit < 1000) {
            o << "The analysis of convergence performance found that it is not likely that a " << Endl;
            o << "solution can be obtained by changing the solution criteria for this problem. " << Endl;
            o << "However, the maximum number of iterations is less than 1000, so a solution " << Endl;
            o << "may be obtained by raising the maximum number of iterations to 1000." << Endl << Endl;
        } else if (!(n == 1000 && limit < 1000)) {
            o << "The analysis of convergence performance found that it is not possible to obtain a " << Endl;
            o << "solution by changing the solution criteria for this problem. This indicates that  " << Endl;
            o << "the pile is loaded above its structural and/or geotechnical capacity." << Endl;
        }
    }
}

// Set-up of one load case (nodes, loads, stiffness, soil movement, initial
// moduli, head condition, first EI and p-y pass); false on a run-ending status.
bool Set_Up_Case(int lc, double saved_length)
{
    // A new case: the depth terms the p-y criteria kept belong to the last one.
    Start_PY_Node_Terms();
    PileNodeArrays_Block& A = PileNodeArrays;
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const bool lrfd = Is_True(AnalysisOptions.UseLRFD);
    int N = S.i_Number_of_Nodes;

    // Every case starts from the length saved before the loop, whatever an earlier case left in
    // rd_PileLength. Without NumberPileIncrements the spacing becomes 0 instead of a division by
    // zero.
    PYCurveState.rd_PileLength = saved_length;
    S.rd_Increment_Length = AnalysisControl.NumberPileIncrements > 0 ? saved_length / AnalysisControl.NumberPileIncrements : 0.0;
    const double h = S.rd_Increment_Length;
    // The status is cleared at the start of each case, so an earlier status must already have been
    // tested by the caller.
    RunState.i_Error_Code = 0;
    // With distributed loading for all cases, profile lc is used for case lc; otherwise profile 0
    // serves every case.
    RunState.i_Dist_Load_Profile = Is_True(AnalysisOptions.b_UseDistributedLoadingALL) ? lc : 0;
    int profile = RunState.i_Dist_Load_Profile;
    // PileBatter is passed to std::cos, so it is in radians. Each vertical depth Z is the
    // along-pile X times cos(batter).
    const double cb = std::cos(PYCurveState.PileBatter);
    for (int i = 1; i <= N; ++i) {
        A.X_Node(i) = (i - 1) * h;
        A.Z_Node(i) = A.X_Node(i) * cb;
        // Only a non-LRFD run takes distributed loads from the depth profile here; an LRFD run
        // replaces Q and W below from its load combination.
        if (!lrfd) {
            // The tip node is known by its index: its tributary length is half
            // a spacing whatever rounding left in (N-1) h.
            double x = (i == N) ? PYCurveState.rd_PileLength : A.X_Node(i);
            double w = fn_Distributed_Load_at_Depth_X(x, profile);
            A.Q_Node(i) = w;
            A.W_Node(i) = w;
        }
        double x = A.X_Node(i);
        // The property lookup leaves its EI in rd_EI_at_X. The initial copy keeps the elastic
        // value while EI_Node is updated during iteration.
        Compute_Pile_Properties_at_Depth_X(x);
        A.EI_Node(i) = S.rd_EI_at_X;
        A.EI_Initial_Node(i) = S.rd_EI_at_X;
    }
    // The tip node is set exactly to the pile length, so it does not rely on the rounded product
    // (N−1)·h.
    A.X_Node(N) = PYCurveState.rd_PileLength;
    Assign_Nodes_To_Sections(N);
    Assign_Nodes_To_Layers(N);
    if (lrfd) Compute_LRFD_Distributed_Loads();

    // Profile 0 is one soil-movement profile shared by all cases, used when it has more than one
    // point. The per-case profile below is limited to cases up to 100. When both options are on,
    // both calls run, the per-case one last.
    if (Is_True(AnalysisOptions.b_UseSoilMovementONE) && SoilMovementProfiles.i_SoilMovementPoints(0) > 1) {
        int p0 = 0;
        Compute_Soil_Movement_at_Nodes(N, p0);
    }
    if (Is_True(AnalysisOptions.b_UseSoilMovementALL) && lc <= 100 && SoilMovementProfiles.i_SoilMovementPoints(lc) > 1) {
        int pc = lc;
        Compute_Soil_Movement_at_Nodes(N, pc);
    }
    Out(UNIT_RUNMSG) << "Computing lateral response of pile for load number " << I(lc) << Endl;

    // Deflections start from zero in every case, and the warnings of the case start empty.
    Clear_Load_Case_Warnings();
    A.Y_Node.fill(0.0);

    // Loads are cleared first so nodes get only the values of LRFD combination lc.
    if (lrfd) {
        A.Q_Node.fill(0.0);
        A.W_Node.fill(0.0);
        int c = lc;
        for (int i = 1; i <= N; ++i) {
            double w = fn_LRFD_Load_at_Node(i, c);
            A.Q_Node(i) = w;
            A.W_Node(i) = w;
        }
    }

    // Initial soil moduli: soil acts at and below the ground surface.
    const double initial_modulus = fn_Initial_Soil_Modulus();
    for (int i = 1; i <= N; ++i)
        A.Es_Node(i) = !Depth_Is_Above(A.Z_Node(i), S.rd_Ground_Surface_Depth) ? initial_modulus : 0.0;
    // Vuggy limestone and massive rock set their initial moduli from the start.
    int nl = Layers_In_Use();
    for (int L = 1; L <= nl; ++L) {
        // A layer that received no nodes is skipped, so its rock criterion is never computed.
        if (SoilLayerTable.i_TopNodeInLayer(L) == 0) continue;
        bool vuggy = Layer_Criterion_Is(L, "Vuggy LS"), massive = Layer_Criterion_Is(L, "MassRock");
        if (!vuggy && !massive) continue;
        S.i_Top_Node = SoilLayerTable.i_TopNodeInLayer(L);
        S.i_Bottom_Node = SoilLayerTable.i_BottomNodeInLayer(L);
        if (vuggy) Compute_PY_VuggyLS(L);
        else Compute_PY_MassRock(L);
        if (RunState.i_Error_Code > 0) return false;
        // A rock layer handled after another rock layer is marked as lying below rock. The counter
        // rises once for each vuggy or massive layer handled.
        if (PYCurveState.i_RockLayersAbove > 0) PYCurveState.b_LayerBelowRock(L) = kTrue;
        ++PYCurveState.i_RockLayersAbove;
    }

    // Pile-head condition.
    const PileHeadLoading_Block& H = PileHeadLoading;
    // Every LRFD case is a shear-and-moment head condition with factored loads. Combinations
    // beyond kLRFDCases get no axial load.
    if (lrfd) {
        S.i_Type_BC = 1;
        S.rd_Axial_Load = lc <= kLRFDCases ? LRFDFactoredLoads.LRFDFactoredAxial(lc) : 0.0;
    } else {
        S.rd_Axial_Load = H.AxialThrustForce(lc);
        S.i_Type_BC = H.LoadType(lc);
    }
    S.rd_Tip_Shear = 0.0;
    // Condition1 and Condition2 change meaning with the head type: 1 shear/moment, 2 shear/slope,
    // 3 shear/rotational stiffness, 4 deflection/moment, 5 deflection/slope. Any other type sets
    // no head value and keeps what was there.
    switch (S.i_Type_BC) {
    case 1:
        if (lrfd) {
            S.rd_Head_Shear = LRFDFactoredLoads.LRFDFactoredShear(lc);
            S.rd_Head_Moment = LRFDFactoredLoads.LRFDFactoredMoment(lc);
        } else {
            S.rd_Head_Shear = H.Condition1(lc);
            S.rd_Head_Moment = H.Condition2(lc);
        }
        break;
    case 2: S.rd_Head_Shear = H.Condition1(lc); S.rd_Head_Slope = H.Condition2(lc); break;
    case 3: S.rd_Head_Shear = H.Condition1(lc); S.rd_Head_Rot_Stiffness = H.Condition2(lc); break;
    case 4: S.rd_Head_Deflection = H.Condition1(lc); S.rd_Head_Moment = H.Condition2(lc); break;
    case 5: S.rd_Head_Deflection = H.Condition1(lc); S.rd_Head_Slope = H.Condition2(lc); break;
    default: break;
    }

    // The first nodal EI update, at the thrust level of this case's axial load, runs only for the
    // lateral analysis type and only when at least one iteration is allowed.
    if (AnalysisControl.i_Analysis_Type >= AnalysisControl.i_Analysis_Lateral) {
        double p_table = 0.0;
        int k = Thrust_Index(p_table);
        if (AnalysisControl.IterationsLimit >= 1) {
            Update_Nodal_EI(k, p_table);
            if (RunState.i_Error_Code > 0) return false;
        }
    }
    // The first pass sets secant soil moduli from the initial state before the first solve.
    int first = 1;
    Update_Soil_Moduli(first);
    // A status of the pass ends the run at the first test of the iteration.
    if (RunState.i_Error_Code <= 0) Start_From_Trial_Deflection();
    return true;
}

} // namespace

// The count returned is the number of cases that converged. The caller compares it with the case
// count to choose the closing line.
int Run_Load_Case_Loop(double saved_length)
{
    PileSolutionScalars_Block& S = PileSolutionScalars;
    const int ncases = RunState.i_Number_of_Load_Cases;
    const bool lrfd = Is_True(AnalysisOptions.UseLRFD);
    int solved = 0;
    // The loop variable is RunState.i_Load_Case itself, so the routines it calls read the current
    // case from there.
    for (RunState.i_Load_Case = 1; RunState.i_Load_Case <= ncases; ++RunState.i_Load_Case) {
        int lc = RunState.i_Load_Case;
        if (lc > kInputLoadCases) {
            Refuse_Unavailable("more than 100 load cases");
            return solved;
        }
        // A false set-up leaves a run-ending status, and the count so far is returned.
        if (!Set_Up_Case(lc, saved_length)) return solved;

        const int limit = AnalysisControl.IterationsLimit;
        bool converged = false;
        bool case_error = false;  // Runtime Error 28, 9 or 12
        // it is kept outside the loop: after a break it names the last iteration run, and after
        // running out it is limit + 1. The case report receives this value.
        int it = 1;
        for (it = 1; it <= limit; ++it) {
            // The pile maxima are reset each iteration, so the report reflects only the last
            // solve.
            LoadCaseResults.rd_Mmax_Pile = 0.0;
            LoadCaseResults.rd_Vmax_Pile = 0.0;
            Solve_Pile_Deflections(it);
            // A status from the solver ends the whole run, not only this case.
            if (RunState.i_Error_Code > 0) return solved;
            if (Solution_Lost_To_Rounding()) {
                // Runtime Error 12 ends the case: no solution of it can be trusted.
                Write_Lost_To_Rounding_Error(lc);
                case_error = true;
                break;
            }
            if (std::isnan(PileNodeArrays.Y_Node(1)) || std::isnan(S.dYmax)) {
                Write_NaN_Error(lc, it);
                case_error = true;
                break;
            }
            Write_Iteration_Line(Out(UNIT_RUNMSG), it, false);
            // The smallest dYmax over all iterations feeds the non-convergence report.
            S.rd_Min_dYmax = (it == 1) ? S.dYmax : std::fmin(S.rd_Min_dYmax, S.dYmax);
            // With limit 100, iterations 96 to 100 are also written to the report, with the
            // failure heading just before iteration 96.
            if (it > limit - 5) {
                OutUnit& o = Out(UNIT_REPORT);
                if (it == limit - 4) {
                    o << Endl << Endl << "Analysis Case " << I(lc) << " has failed to converge within " << I(limit)
                      << " iterations." << Endl << Endl;
                    o << "The following lines are a few of the results from the last five iterations." << Endl << Endl;
                }
                Write_Iteration_Line(o, it, true);
            }
            const double tol = AnalysisControl.ConvergenceTolerance;
            // Meeting the tolerance counts only from iteration 6 on; an earlier match simply
            // continues iterating.
            if (std::fabs(S.dYmax) <= tol) {
                if (it > 5 && Solution_Unbalanced()) {
                    // The iteration has come to rest on deflections that do
                    // not satisfy their own equations: no answer to give.
                    Write_Lost_To_Rounding_Error(lc);
                    case_error = true;
                    break;
                }
                if (it > 5) {
                    converged = true;
                    break;
                }
            } else if (it > 10 && std::fabs(PileNodeArrays.Y_Node(1)) >= AnalysisControl.MaxDeflectionLimit) {
                Write_Deflection_Limit_Error(lc);
                case_error = true;
                break;
            }
            // A false p-y pass ends the run with its status.
            if (!PY_Layer_Pass()) return solved;
            if (AnalysisControl.i_Analysis_Type >= AnalysisControl.i_Analysis_Lateral) {
                double p_table = 0.0;
                int k = Thrust_Index(p_table);
                Update_Nodal_EI(k, p_table);
                if (RunState.i_Error_Code > 0) return solved;
            }
        }

        if (converged) {
            Out(UNIT_RUNMSG) << Endl << "The convergence criteria have been met for load case " << I(lc) << Endl;
            // Section maxima of this case are zeroed before the result report fills them.
            for (int s = 1; s <= kResultSections; ++s) LoadCaseResults.Mmax_Section_Case(s, lc) = 0.0;
            Logical done = kTrue;
            Report_Load_Case_Results(lc, it, done);
            if (RunState.i_Error_Code > 0) return solved;
            ++solved;
            if (!lrfd) {
                if (Is_True(PileHeadLoading.ComputeYtopVsLength(lc))) {
                    Out(UNIT_RUNMSG) << Endl << "Computing top deflection vs. pile embedment length for load case " << I(lc)
                                     << "." << Endl;
                    Compute_Ytop_vs_Pile_Length(lc);
                    if (RunState.i_Error_Code > 0) return solved;
                } else {
                    Out(UNIT_PLOT) << I(0, 5) << Tab(105) << "Line 11: Num. points on Ytop vs. Length curve for load case "
                                   << I(lc) << Endl;
                }
            } else {
                Out(UNIT_PLOT) << I(0, 5) << Tab(105) << "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
                               << I(lc) << Endl;
            }
            Out(UNIT_RUNMSG) << Endl << "Completed Analysis for Load Case " << I(lc) << Endl << Endl;
            continue;
        }

        // Only running out of iterations writes this block; the case errors have already written
        // theirs.
        if (!case_error) Write_Non_Convergence(lc);
        // Case end: the case-ending error closes the case, the run goes on.
        int status = RunState.i_Error_Code;
        for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
            if (status >= 100 && status <= 199)
                Out(unit) << Endl << "The analysis ended due to input error No. " << I(status - 100) << "." << Endl << Endl;
            else if (status >= 200 && status <= 299)
                Out(unit) << Endl << "The analysis ended due to runtime error No. " << I(status - 200) << "." << Endl << Endl;
        }
        // Clearing the status lets the next case run and keeps a case error out of the run's final
        // status.
        RunState.i_Error_Code = 0;
        Logical done = kFalse;
        // done false makes the case report show the results of an unsolved case.
        Report_Load_Case_Results(lc, it, done);
        if (RunState.i_Error_Code > 0) return solved;
    }
    return solved;
}

} // namespace quirn
