// Pile section analysis: moment-curvature, bending stiffness and capacities.
#pragma once

namespace quirn {

// Analyses pile section RunState.i_Current_Section for every axial thrust level.
void Compute_Section_Properties();

} // namespace quirn
