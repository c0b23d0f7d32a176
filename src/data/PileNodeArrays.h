// PileNodeArrays: the per-node values of the finite-difference pile model
// (owned by run control). Node 1 is the pile head, node N the tip; the arrays
// hold 505 nodes, so the deflection extrapolated one spacing below the tip
// (slot N+1) always has room.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kNodeSlots = 505;     // storage per node array (501 nodes at most are used, plus spare slots)
constexpr int kNodeSectionSlots = 20;   // pile sections

struct PileNodeArrays_Block {
    FArray<double, kNodeSlots> X_Node;          // distance of node i from the pile head along the axis (in or m)
    FArray<double, kNodeSlots> Z_Node;          // vertical depth of node i below the pile head (in or m)
    FArray<double, kNodeSlots> Y_Node;          // lateral deflection of node i; slot N+1 extrapolated below the tip (in or m)
    FArray<double, kNodeSlots> Es_Node;         // secant soil modulus p/y at node i (lb/in2 or kN/m2)
    FArray<double, kNodeSlots> EI_Node;         // bending stiffness at node i (lb-in2 or kN-m2)
    FArray<double, kNodeSlots> EI_Initial_Node; // stiffness of the first point of the node's M-EI curve, or elastic EI
    FArray<double, kNodeSlots> Q_Node;          // lateral load per length used by the solution, incl. soil-movement term (lb/in or kN/m)
    FArray<double, kNodeSlots> W_Node;          // distributed lateral load alone (lb/in or kN/m)
    FArray<double, kNodeSlots> M_Node;          // bending moment at node i (in-lb or kN-m)
    FArray<double, kNodeSlots> V_Node;          // shear at node i (lb or kN)
    FArray<double, kNodeSlots> S_Node;          // slope at node i (radians)
    FArray<double, kNodeSlots> P_Node;          // soil reaction at node i of the last reported case (lb/in or kN/m)
    FArray<double, kNodeSlots> Ysoil_Node;      // free-field soil movement at node i (in or m)
    FArray<int, kNodeSlots> Section_of_Node;    // pile section of node i
    FArray<int, kNodeSectionSlots> Section_First_Node; // first node of pile section s
    FArray<int, kNodeSectionSlots> Section_Last_Node;  // last node of pile section s
};
inline PileNodeArrays_Block PileNodeArrays;

} // namespace quirn
