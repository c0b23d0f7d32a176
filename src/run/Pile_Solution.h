// One finite-difference solution of the pile as a beam-column on lateral
// springs, and the small dense solver of the pile-head system.
#pragma once

namespace quirn {

// The run status of a solution lost to rounding (Runtime Error 12).
constexpr int kLostToRoundingStatus = 212;

// Solves the deflections Y_Node for the current EI, soil moduli, loads, head
// condition and tip springs; sets dYmax, its node and its change. A solution
// that does not satisfy its equations (checked by the statics of the pile) is
// refined; one that cannot be, lost to rounding, leaves the status
// kLostToRoundingStatus (Runtime Error 12, its text written by the caller with
// Write_Stiff_Pile_Error) and the deflections unrefined.
void Solve_Pile_Deflections(int& iteration);
// True when the last solution was lost to rounding.
bool Solution_Lost_To_Rounding();
// The text of Runtime Error 12 to the report or the run-message file.
void Write_Stiff_Pile_Error(int unit);
// Solves the leading n by n system of a (5 by 5, stored by columns: a[j][i] is
// row i, column j, both 0-based); a and r are overwritten by the elimination.
void Solve_Gauss_Elimination(double a[5][5], double r[5], double x[5], int& n);
// The solution's work arrays back to their process-start state (zero).
void Clear_Pile_Solution_Work();

} // namespace quirn
