// One finite-difference solution of the pile as a beam-column on lateral
// springs, and the small dense solver of the pile-head system.
#pragma once

namespace quirn {

// The run status of a solution lost to rounding (Runtime Error 12).
constexpr int kLostToRoundingStatus = 212;

// Solves the deflections Y_Node for the current EI, soil moduli, loads, head
// condition and tip springs; sets dYmax, its node and its change. A solution
// that does not satisfy its equations (checked by the statics of the pile) is
// refined; one that cannot be is left unrefined and marked unbalanced, and
// lost to rounding where rounding is the likely cause. Its caller ends the
// case with Runtime Error 12 (status kLostToRoundingStatus, its text written
// with Write_Stiff_Pile_Error) for a solution lost to rounding, or for an
// unbalanced one that the iteration would accept as converged; otherwise the
// iteration goes on, and its own tests end a case that has no solution.
void Solve_Pile_Deflections(int& iteration);
// A pile with no lateral support at all (no soil spring at any node and no
// tip shear spring) is a mechanism under head conditions 1 to 4: its system
// is singular, and round-off would let it "converge" to meaningless
// deflections. Solve_Pile_Deflections refuses such a pile (Runtime Error 11).
bool Pile_Has_Lateral_Support();
// True when the last solution failed the check even refined.
bool Solution_Unbalanced();
// True when the last solution failed the check even refined, and the pile is
// far stiffer than its soil springs (median EI/(Es h^4) at least 1e10) with
// every deflection within the deflection limit: rounding, not the soil or the
// load, is the cause.
bool Solution_Lost_To_Rounding();
// How many solutions were checked, how many of them the check refined, and
// how many of those were lost to rounding, since the solution's work was last
// cleared (at the start of every call of LGO).
struct Solution_Check_Count {
    int checked = 0;
    int refined = 0;
    int lost = 0;
};
Solution_Check_Count Solution_Checks_So_Far();
// The text of Runtime Error 12 to the report or the run-message file.
void Write_Stiff_Pile_Error(int unit);
// Solves the leading n by n system of a (5 by 5, stored by columns: a[j][i] is
// row i, column j, both 0-based); a and r are overwritten by the elimination.
void Solve_Gauss_Elimination(double a[5][5], double r[5], double x[5], int& n);
// The solution's work arrays back to their process-start state (zero).
void Clear_Pile_Solution_Work();

} // namespace quirn
