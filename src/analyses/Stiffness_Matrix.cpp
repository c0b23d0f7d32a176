// Pile-head stiffness matrix: N cases of increasing head shear or deflection
// with the head rotation held at zero give K[2,2] = |V/y| and K[3,2] = |M/y|,
// and N cases of increasing head moment or rotation with the head deflection
// held at zero give K[2,3] = |V/rotation| and K[3,3] = |M/rotation|; the
// values are reported as two tables and as plot records.
#include <algorithm>
#include <cmath>
#include <string>

#include "analyses/Special_Analyses.h"
#include "analyses/Special_Case_Solution.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/LoadCaseResults.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SpecialAnalysisControl.h"
#include "data/StiffnessMatrixValues.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "report/Unit_Factors.h"
#include "run/Error_Stop.h"
#include "run/Node_Forces.h"
#include "run/Pile_Solution.h"

namespace quirn {

namespace {

const std::string kRule80(80, '-');

// Points per group: the control value held to what the case tables store.
int Stiffness_Points()
{
    int n = SpecialAnalysisControl.i_KmatrixPoints;
    if (n < 0) n = 0;
    if (n > kMaxSpecialPoints) n = kMaxSpecialPoints;
    return n;
}

// Value k of N rising to the group maximum x: logarithmic spacing from x/N,
// or uniform steps of x/N.
double Group_Value(int k, int n, double x, int distribution)
{
    if (distribution == 0) {
        double v1 = x / n;
        if (k == 1) return v1;
        return v1 + std::log10(static_cast<double>(k)) * (x - v1) / std::log10(static_cast<double>(n));
    }
    double v = 0.0;
    for (int j = 1; j <= k; ++j) v += x / n;
    return v;
}

// Load case 1's loads with a zero shear or moment (below 1e-7 lb or in-lb, in
// either unit system) replaced by a small one, so that both groups of cases
// have a load to scale.
void Substitute_Zero_Case_Loads(double& v0, double& m0)
{
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    v0 = sc.KmatrixCaseLoads(1);
    m0 = sc.KmatrixCaseLoads(2);
    const int u = AnalysisControl.IUNITS;
    const bool us = u == AnalysisControl.i_USCS, si = u == AnalysisControl.i_SI;
    if (std::fabs(v0) < From_US(1.0e-7, kKNPerPound).In(us) && (us || si)) {
        v0 = From_US(10.0, kKNPerPound).In(us);
        sc.KmatrixCaseLoads(1) = v0;
    }
    if (std::fabs(m0) < From_US(1.0e-7, kKNmPerInchPound).In(us) && (us || si)) {
        m0 = From_US(1.0, kKNmPerInchPound).In(us);
        sc.KmatrixCaseLoads(2) = m0;
    }
}

// Runtime Error 36: a stiffness term divides by the pile-head deflection or
// rotation of its case, so a case whose imposed or computed value is zero (or
// not a number) gives no stiffness. Writes the error and records the status.
void Write_Zero_Head_Movement_Error(const char* what, const char* cause)
{
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Runtime Error No. 36 ****" << Endl << Endl
                  << "Problem:  The pile-head stiffness matrix cannot be computed: the pile-head " << what << Endl
                  << "          " << cause << Endl
                  << "Solution: Give load case 1 a pile-head deflection and rotation other than zero (method 1)," << Endl
                  << "          nonzero maximum values (method 2), or use the loads of load case 1 (method 0)." << Endl
                  << Endl;
    }
    Record_Fatal_Error("RUN00036", 236);
}

// The group maxima scale the imposed deflections (first group) and rotations
// (second group) of methods 1 and 2: each must be a number other than zero.
bool Group_Maxima_Usable(int method, double a, double b)
{
    if (method == 0) return true;
    const char* cause = method == 1 ? "is zero in load case 1, from which method 1 scales its cases."
                                    : "maximum given in the FOUNDATION STIFFNESS data is zero.";
    if (!std::isfinite(a) || a == 0.0) {
        Write_Zero_Head_Movement_Error("deflection", cause);
        return false;
    }
    if (!std::isfinite(b) || b == 0.0) {
        Write_Zero_Head_Movement_Error("rotation", cause);
        return false;
    }
    return true;
}

// The 2N case entries; false when the method or the spacing is unknown, or
// when a group maximum is zero (the error is then recorded).
bool Build_Stiffness_Cases(int n)
{
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    PileHeadLoading_Block& H = PileHeadLoading;
    const int method = sc.i_KmatrixMethod, dist = sc.i_KmatrixDistribution;
    if (method < 0 || method > 2 || dist < 0 || dist > 1) return false;
    double a = 0.0, b = 0.0;
    if (method == 0) {
        Substitute_Zero_Case_Loads(a, b);
    } else if (method == 1) {
        a = LoadCaseResults.Ytop_Summary_Case(1);
        b = LoadCaseResults.Slopetop_Summary_Case(1);
    } else {
        a = sc.rd_KmatrixMaxDeflection;
        b = sc.rd_KmatrixMaxRotation;
    }
    if (!Group_Maxima_Usable(method, a, b)) return false;
    const double p = sc.KmatrixCaseLoads(3);
    for (int k = 1; k <= n; ++k) {
        H.LoadType(k) = method == 0 ? 2 : 5;
        H.Condition1(k) = Group_Value(k, n, a, dist);
        H.Condition2(k) = 0.0;
        H.LoadType(n + k) = method == 0 ? 4 : 5;
        H.Condition1(n + k) = 0.0;
        H.Condition2(n + k) = Group_Value(k, n, b, dist);
    }
    for (int k = 1; k <= 2 * n; ++k) H.AxialThrustForce(k) = p;
    return true;
}

void Write_Run_Message_Value(const char* label, double v) { Out(UNIT_RUNMSG) << label << E(v, 12, 3) << Endl; }

void Write_NaN_Failure(int it)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << "**** Runtime Error No. 28 ****" << Endl << Endl;
    o << "An error has occured in computing pile-head stiffness matrix." << Endl;
    o << "Either top deflection or the maximum change in deflection is not-a-number " << Endl;
    o << "after iteration " << I(it) << " in the pile-head stiffness computations." << Endl;
    RunState.i_Error_Code = 228;
}

void Write_No_Convergence(int k, int it)
{
    OutUnit& o = Out(UNIT_REPORT);
    o << Endl << "A computational error occurred when computing the pile-head stiffness matrix" << Endl << Endl;
    o << "Loading step = " << I(k) << Endl;
    o << "Iteration Count = " << I(it) << Endl << Endl;
    if (it >= AnalysisControl.IterationsLimit) {
        o << "The analysis has reached the iterations limit. Please increase the maximum iterations allowed and repeat "
             "the analysis."
          << Endl;
        Record_Fatal_Error("RUN00045", 245);
        return;
    }
    o << "Shear Force = " << F(PileHeadLoading.Condition1(k), 15, 2) << Endl;
    o << "Moment      = " << F(PileHeadLoading.Condition2(k), 15, 2) << Endl << Endl;
}

void Write_Table_Row(int k, double ka, double kb)
{
    const LoadCaseResults_Block& R = LoadCaseResults;
    Write_Real_Field(R.Ytop_Case(k), 13);
    Write_Real_Field(std::fabs(R.Slopetop_Case(k)), 13);
    Write_Real_Field(std::fabs(R.Vtop_Case(k)), 13);
    Write_Real_Field(std::fabs(R.Mtop_Case(k)), 13);
    Write_Real_Field(ka, 13);
    Write_Real_Field(kb, 13);
    Write_Blank_Line();
}

const char* kDashGroups = "  -----------  -----------  -----------  -----------  -----------  -----------";

} // namespace

void Compute_Stiffness_Matrix()
{
    if (!Is_True(AnalysisOptions.ComputeKmatrix)) return;
    SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    Limit_Special_Points(sc.i_KmatrixPoints, "points of the pile-head stiffness matrix");
    const int n = sc.i_KmatrixPoints;

    // The head arrays still hold the load cases' values: cases that are not
    // solved must not show them as stiffness results.
    LoadCaseResults_Block& R = LoadCaseResults;
    for (int k = 1; k <= 2 * n; ++k) {
        R.Ytop_Case(k) = 0.0;
        R.Slopetop_Case(k) = 0.0;
        R.Mtop_Case(k) = 0.0;
        R.Vtop_Case(k) = 0.0;
    }
    StiffnessMatrixValues.i_Kmatrix_Cases_Solved = 0;
    if (!Build_Stiffness_Cases(n)) {
        if (RunState.i_Error_Code > 0) return;
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
            Out(unit) << Endl << "The pile-head stiffness matrix was not computed: its method (" << I(sc.i_KmatrixMethod)
                      << ") must be 0, 1 or 2 and its distribution (" << I(sc.i_KmatrixDistribution)
                      << ") 0 or 1." << Endl << Endl;
        }
        return;
    }

    const PileSolutionScalars_Block& S = PileSolutionScalars;
    for (int k = 1; k <= 2 * n; ++k) {
        RunState.i_KMatrix_Case = k;
        Out(UNIT_RUNMSG) << "Computing pile response for pile-head stiffness matrix case " << I(k) << Endl;
        SpecialCaseOutcome out = Solve_Special_Case(Head_Case_Setup(k, PileHeadLoading.AxialThrustForce(k), 5));
        switch (out.result) {
        case Special_Case_Result::Converged: {
            int head = 1;
            Compute_Node_Forces(head);
            R.Slopetop_Case(k) = R.rd_Head_Slope_Current;
            R.Vtop_Case(k) = R.rd_V_Current;
            R.Mtop_Case(k) = R.rd_M_Current;
            R.Ytop_Case(k) = PileNodeArrays.Y_Node(1);
            const double divisor = k <= n ? R.Ytop_Case(k) : R.Slopetop_Case(k);
            if (!std::isfinite(divisor) || divisor == 0.0) {
                Write_Zero_Head_Movement_Error(k <= n ? "deflection" : "rotation",
                                               "computed for a stiffness case is zero.");
                return;
            }
            StiffnessMatrixValues.i_Kmatrix_Cases_Solved = k;
            Out(UNIT_RUNMSG) << "   i_Type_BC             = " << I(S.i_Type_BC, 12) << Endl;
            Write_Run_Message_Value("   Pile-head deflection  = ", R.Ytop_Case(k));
            Write_Run_Message_Value("   Pile-head moment      = ", R.Mtop_Case(k));
            Write_Run_Message_Value("   Pile-head shear force = ", R.Vtop_Case(k));
            Write_Run_Message_Value("   Pile-head rotation    = ", R.Slopetop_Case(k));
            break;
        }
        case Special_Case_Result::NotANumber:
            Write_NaN_Failure(out.iterations);
            return;
        case Special_Case_Result::DeflectionLimit:
        case Special_Case_Result::IterationLimit:
            Write_No_Convergence(k, out.iterations);
            return;
        case Special_Case_Result::LostToRounding:
            // No stiffness without the case: the analysis ends on Runtime Error 12.
            RunState.i_Error_Code = kLostToRoundingStatus;
            return;
        case Special_Case_Result::Error:
            return;
        }
    }
}

void Write_Stiffness_Matrix()
{
    const int n = Stiffness_Points();
    const LoadCaseResults_Block& R = LoadCaseResults;
    StiffnessMatrixValues_Block& K = StiffnessMatrixValues;
    // Only solved cases have stiffness terms: the first group's rows run to
    // the last solved case, and a plot record needs both groups' case k.
    const int solved = std::max(0, std::min(K.i_Kmatrix_Cases_Solved, 2 * n));
    const int rows1 = std::min(n, solved), rows2 = std::max(0, solved - n);
    for (int k = 1; k <= solved; ++k) {
        if (k <= n) {
            K.K22(k) = std::fabs(R.Vtop_Case(k) / R.Ytop_Case(k));
            K.K32(k) = std::fabs(R.Mtop_Case(k) / R.Ytop_Case(k));
        } else {
            K.K23(k) = std::fabs(R.Vtop_Case(k) / R.Slopetop_Case(k));
            K.K33(k) = std::fabs(R.Mtop_Case(k) / R.Slopetop_Case(k));
        }
    }

    OutUnit& plot = Out(UNIT_PLOT);
    plot << I(rows2, 5) << Tab(105) << "Line 14: Number of stiffness matrix K-values computed" << Endl;
    for (int k = 1; k <= rows2; ++k) {
        plot << E(std::fabs(R.Vtop_Case(k)), 15, 7) << E(std::fabs(R.Mtop_Case(n + k)), 15, 7) << E(K.K22(k), 15, 7)
             << E(K.K23(n + k), 15, 7) << E(K.K32(k), 15, 7) << E(K.K33(n + k), 15, 7)
             << E(std::fabs(R.Ytop_Case(k)), 15, 7) << E(std::fabs(R.Slopetop_Case(n + k)), 15, 7)
             << "  Line 15: V, M, K22, K23, K32, K33, ytop, theta" << Endl;
    }

    OutUnit& o = Out(UNIT_REPORT);
    const int method = SpecialAnalysisControl.i_KmatrixMethod;
    const bool si = AnalysisControl.IUNITS == AnalysisControl.i_SI;
    o << Endl << Endl << kRule80 << Endl;
    o << std::string(19, ' ') << "Computed Pile-head Stiffness Matrix Values" << Endl;
    o << std::string(18, ' ') << "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head" << Endl;
    o << kRule80 << Endl << Endl;
    switch (method) {
    case 0:
        o << "Computations are based on the pile-head loads defined in Load Case 1" << Endl << Endl << Endl;
        o << "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head " << Endl;
        o << "shear force and rotation (Type 2) pile-head condition. " << Endl;
        break;
    case 1:
    case 2:
        if (method == 1)
            o << "Computations are based on the maximum displacements computed in Load Case 1" << Endl << Endl << Endl;
        else
            o << "Computations are based on input pile-head deflection and rotation values." << Endl << Endl << Endl;
        o << "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection " << Endl;
        o << "and rotation (Type 5) pile-head condition. " << Endl;
        break;
    default:
        break;
    }
    o << Endl << "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)" << Endl << Endl;
    o << "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  " << Endl;
    o << "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    " << Endl;
    if (si)
        o << "     meters       radians       kN          kN-m          kN/m        kN-m/m  " << Endl;
    else
        o << "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. " << Endl;
    o << kDashGroups << Endl;
    for (int k = 1; k <= rows1; ++k) Write_Table_Row(k, K.K22(k), K.K32(k));

    if (method == 0) {
        o << Endl << "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection " << Endl;
        o << "and moment (Type 4) pile-head condition. " << Endl;
    } else if (method == 1 || method == 2) {
        o << Endl << "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection " << Endl;
        o << "and rotation (Type 5) pile-head condition. " << Endl;
    }
    o << Endl << "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)" << Endl << Endl;
    o << "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  " << Endl;
    if (si) {
        o << "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  " << Endl;
        o << "     meters       radians       kN           kN-m        kN/rad      kN-m/rad " << Endl;
    } else {
        o << "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  " << Endl;
        o << "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad " << Endl;
    }
    o << kDashGroups << Endl;
    for (int k = n + 1; k <= n + rows2; ++k) Write_Table_Row(k, K.K23(k), K.K33(k));
}

} // namespace quirn
