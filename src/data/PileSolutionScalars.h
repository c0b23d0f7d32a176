// PileSolutionScalars: the scalars of one finite-difference solution, the
// pile-head and pile-tip conditions of the current case, the iteration
// measures and the pile properties at the depth last looked up (owned by run
// control). The count of pile-property points lives with PilePropertyPoints.
#pragma once

namespace quirn {

struct PileSolutionScalars_Block {
    double rd_Width_at_X;          // pile width or diameter at the depth last looked up (in or m)
    double rd_Inertia_at_X;        // moment of inertia there (in4 or m4)
    double rd_Area_at_X;           // cross-section area there (in2 or m2)
    double rd_EI_at_X;             // elastic bending stiffness there (lb-in2 or kN-m2)
    double rd_Fibre_Depth_at_X;    // fifth property value there (pole diameter of embedded poles; in or m)
    double rd_Ground_Surface_Depth; // depth of the ground surface below the pile head (in or m)
    double rd_NumberOfCycles;      // number of load cycles (0 for static loading)
    double rd_Axial_Load;          // axial load P of the current case (lb or kN)
    double rd_Increment_Length;    // node spacing h (in or m)
    double dYmax;                  // largest change of nodal deflection in the last solution (in or m)
    double rd_Delta_dYmax;         // magnitude of the change of dYmax against the previous solution (in or m)
    double rd_Prev_dYmax;          // dYmax of the previous solution, 0 at iteration 1 (in or m)
    double rd_Min_dYmax;           // smallest dYmax of the case (in or m)
    int i_Node_of_dYmax;           // node of dYmax
    int i_Type_BC;                 // pile-head condition 1..5 of the current case
    double rd_Head_Deflection;     // prescribed head deflection (conditions 4, 5; in or m)
    double rd_Head_Shear;          // head shear (prescribed 1-3, computed 4, 5; lb or kN)
    double rd_Head_Moment;         // head moment (prescribed 1, 4, computed 2, 3, 5; in-lb or kN-m)
    double rd_Head_Slope;          // prescribed head slope (conditions 2, 5; radians)
    double rd_Head_Rot_Stiffness;  // rotational restraint of the head (condition 3; in-lb/rad or kN-m/rad)
    double rd_Tip_Shear;           // signed shear at the tip from the tip shear curve (lb or kN)
    double rd_Tip_Moment;          // signed moment at the tip from the tip moment curve (in-lb or kN-m)
    double rd_Y_Above_Head;        // deflection of imaginary node 0, one spacing above the head (in or m)
    double rd_Y_Above_Head2;       // deflection of imaginary node -1, two spacings above the head (in or m)
    int i_Number_of_Nodes;         // N, the number of pile nodes
    int i_Top_Node;                // first node of the layer being evaluated by a p-y criterion
    int i_Bottom_Node;             // last node of the layer being evaluated
    int i_PrintIncrement;          // print every k-th node in the per-node tables
    int ib_Plastic_Hinge;          // -1 when the last EI update found a node at its plastic-hinge point, else 0
};
inline PileSolutionScalars_Block PileSolutionScalars;

} // namespace quirn
