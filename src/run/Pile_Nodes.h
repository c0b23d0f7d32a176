// Pile properties at a distance from the head, and the membership of nodes in
// pile sections and soil layers.
#pragma once

namespace quirn {

// Width, inertia, area, EI and fibre depth at X (along the pile axis from the
// head) into the rd_*_at_X fields of PileSolutionScalars.
void Compute_Pile_Properties_at_Depth_X(double& x);
// Section_of_Node, Section_First_Node and Section_Last_Node from X_Node(1..n).
void Assign_Nodes_To_Sections(int& n);
// i_TopNodeInLayer and i_BottomNodeInLayer from Z_Node(1..n).
void Assign_Nodes_To_Layers(int& n);
// The same for n p-y output depths placed in Z_Node(1..n).
void Assign_PY_Output_Depths_To_Layers(int& n);
// Slope and intercept of the line through (x1, y1) and (x2, y2); a level line
// when y1 equals y2.
void Calc_Line_Coefficients(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept);

} // namespace quirn
