// One finite-difference solution of the pile as a beam-column on lateral
// springs, and the small dense solver of the pile-head system.
#pragma once

namespace quirn {

// Solves the deflections Y_Node for the current EI, soil moduli, loads, head
// condition and tip springs; sets dYmax, its node and its change.
void Solve_Pile_Deflections(int& iteration);
// Solves the leading n by n system of a (5 by 5, stored by columns: a[j][i] is
// row i, column j, both 0-based); a and r are overwritten by the elimination.
void Solve_Gauss_Elimination(double a[5][5], double r[5], double x[5], int& n);
// The solution's work arrays back to their process-start state (zero).
void Clear_Pile_Solution_Work();

} // namespace quirn
