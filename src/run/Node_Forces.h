// Internal forces at a node and the nodal bending stiffness taken from the
// moment-curvature tables of the pile sections.
#pragma once

namespace quirn {

// Moment, shear, slope and combined stress at node i (nodes in ascending order
// within a pass).
void Compute_Node_Forces(int& i);
// Secant bending stiffness of node i on the curve of section s at thrust level k.
double fn_EI_at_Node(int& i, int& s, int& k);
// EI_Node of every nonlinear node at thrust index k and axial load p_table
// (kips or kN).
void Update_Nodal_EI(int& k, double& p_table);

} // namespace quirn
