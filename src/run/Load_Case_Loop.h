// The load-case loop of the lateral analysis.
#pragma once

namespace quirn {

// Runs load cases 1..RunState.i_Number_of_Load_Cases with i_Number_of_Nodes,
// rd_PileLength and the layer table already set; `saved_pile_length` is the
// pile length restored at the start of every case. Returns the number of
// solved cases; a run-ending status is left in RunState.i_Error_Code.
int Run_Load_Case_Loop(double saved_pile_length);

} // namespace quirn
