// PYNodeTerms: the depth-only terms of a p-y curve at each node, kept through
// the iterations of one load case so that a solution pass recomputes only
// what depends on the deflection (owned by the p-y criteria). An entry serves
// again only within the same case, for the same criterion, layer and node
// position, and with the same layer, slope and run values it was computed
// from; the set-up of every case starts a new case stamp.
#pragma once
#include "data/FArray.h"
#include "data/PileNodeArrays.h"

namespace quirn {

constexpr int kNodeTermValues = 16;  // criterion terms per entry

struct PYNodeTermEntry {
    // What the terms were computed from.
    int i_Case_Stamp;            // case stamp of the terms; 0: none kept
    int i_Criterion;             // criterion that computed them (PY_Node_Terms.h)
    int i_Layer;                 // layer number
    int i_Top_Node;              // first node of the layer in the pass
    int i_RockLayersAbove;       // rock-type layers met before the layer in the pass
    int IUNITS;                  // unit system of the run (1 US customary, 2 SI)
    Logical b_CyclicLoading;     // cyclic loading option
    double rd_X;                 // node position along the pile axis (in or m)
    double rd_Z;                 // vertical depth below the pile head (in or m)
    double rd_ZG;                // depth below the ground surface (in or m)
    double EffectiveSlope;       // effective slope (rad)
    double rd_KLayerTop;         // subgrade modulus at the layer top on entry (pci or kN/m3)
    double rd_KLayerBottom;      // subgrade modulus at the layer bottom on entry (pci or kN/m3)
    double rd_Increment_Length;  // node spacing (in or m)
    double rd_PileLength;        // pile length (in or m)
    // Pile properties the width lookup left, and which of them it wrote
    // (bits 1, 2, 4, 8, 16 for width, inertia, area, EI, fibre depth).
    double rd_Width_at_X;        // in or m
    double rd_Inertia_at_X;      // in4 or m4
    double rd_Area_at_X;         // in2 or m2
    double rd_EI_at_X;           // lb-in2 or kN-m2
    double rd_Fibre_Depth_at_X;  // in or m
    int i_Properties_Written;    // bit mask of the five values above
    // Working values of the curve.
    double rd_PY_Width;          // pile width (in or m)
    double rd_PY_Avg_Gamma;      // average effective unit weight (pci or kN/m3)
    double rd_PY_Phi_Degrees;    // friction angle, degrees
    double rd_PY_Phi;            // friction angle, rad
    double rd_PY_Alpha;          // half the friction angle, rad
    double rd_PY_Beta;           // 45 degrees plus half the friction angle, rad
    double rd_PY_K0;             // coefficient of earth pressure at rest
    double rd_PY_Ka;             // active earth pressure coefficient
    double rd_PY_Kp;             // passive term tan^2(beta)
    int i_Warnings;              // bit mask of the warnings the evaluation recorded (criterion's own bits)
    FArray<double, kNodeTermValues> Term;  // the criterion's terms (its own numbering)
};

struct PYNodeTerms_Block {
    int i_Case_Stamp;                          // stamp of the current case; 0: terms are not kept
    FArray<PYNodeTermEntry, kNodeSlots> Entry;  // entry of node i
};
inline PYNodeTerms_Block PYNodeTerms;

} // namespace quirn
