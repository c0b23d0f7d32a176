// The nonlinear solution of one case built by a special analysis (pile-head
// stiffness matrix, deflection versus pile length, pushover, buckling): the
// case set-up on the shared node arrays and the iteration on secant soil
// moduli and nodal bending stiffness, with the points on which the analyses
// differ given by the caller.
#pragma once
#include <string>

namespace quirn {

// Where the pile-head condition of a case comes from.
enum class Head_Condition_Source {
    Case_Entries,  // i_Type_BC and the head values from the entries of PileHeadLoading
    Direct         // the caller has set i_Type_BC and the head values itself
};

// Description of one case.
struct SpecialCaseSetup {
    int case_number = 0;                 // entry k of PileHeadLoading that describes the case
    Head_Condition_Source head_source = Head_Condition_Source::Case_Entries;
    double axial_load = 0.0;             // axial load of the case (lb or kN)
    bool set_distributed_loads = false;  // rebuild Q_Node and W_Node from the distributed-load profile
    int soil_movement_profile = 0;       // profile filled into Ysoil_Node when it has more than one point
    bool initial_py_pass = false;        // one p-y pass before the first solution
    bool nan_test = false;               // stop on a head deflection or dYmax that is not a number
    int deflection_limit_start = 10;     // the deflection limit applies after this iteration
    std::string progress_line;           // run-message line written once the soil movements are set (empty: none)
};

// LostToRounding: the solution of the case was lost to rounding (the pile too
// stiff against its soil springs); Runtime Error 12 has been written and no
// status is left: the analysis decides what the case means for it.
enum class Special_Case_Result { Converged, NotANumber, DeflectionLimit, IterationLimit, LostToRounding, Error };

struct SpecialCaseOutcome {
    Special_Case_Result result = Special_Case_Result::Error;
    int iterations = 0;  // iteration at which the case ended (IterationsLimit + 1 at the iteration limit)
};

// A case of a pile-head analysis (stiffness matrix, pushover): head condition
// from entry k of PileHeadLoading, the node loads and soil movements left as
// they are, no p-y pass before the first solution, a stop on a result that is
// not a number, and the deflection limit applied after limit_start.
SpecialCaseSetup Head_Case_Setup(int k, double axial_load, int limit_start);

// Solves one case. On Converged the node arrays hold the converged solution.
SpecialCaseOutcome Solve_Special_Case(const SpecialCaseSetup& setup);

// A converged trial of the length and buckling analyses counts only when its
// head deflection is within the deflection limit and its last change of
// deflection is strictly below the convergence tolerance.
bool Special_Trial_Accepted();

// The point count of a special analysis limited to what its result tables
// hold (at most 101 points, none below zero); a count above the limit is
// reported to the report and the run-message file and replaced.
void Limit_Special_Points(int& count, const char* what);

} // namespace quirn
