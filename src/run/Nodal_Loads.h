// Distributed lateral loads and free-field soil movements at the pile nodes.
#pragma once

namespace quirn {

// Average load per length of distributed-load profile `profile` over the
// tributary length of a node at X.
double fn_Distributed_Load_at_Depth_X(double& x, int& profile);
// Ysoil_Node(1..n) from soil-movement profile `profile`.
void Compute_Soil_Movement_at_Nodes(int& n, int& profile);
// Nodal distributed loads of the 13 LRFD load types, with their report tables.
void Compute_LRFD_Distributed_Loads();
// Factored distributed load at node i in LRFD combination c.
double fn_LRFD_Load_at_Node(int& i, int& c);

} // namespace quirn
