// SectionForceTotals: the resultant forces and moments of the current section
// at a trial neutral-axis depth, and its axial capacities (owned by the pile
// section analysis). Forces compression positive in kips or kN; moments about
// the centre of the section depth in in-kips or kN-m.
#pragma once

namespace quirn {

struct SectionForceTotals_Block {
    double ForceConcrete;          // concrete force (for kinds 12, 13 the sum of the two zone forces)
    double ForceCore;              // steel core force
    double ForceH;                 // H-section force
    double ForceCoreConcrete;      // force of the concrete inside the core
    double ForceBars;              // bar or strand force
    double ForceCasing;            // casing or steel-pipe force
    double ForceConfinedZone;      // confined-core concrete force (kinds 12, 13)
    double ForceCoverZone;         // cover concrete force (kinds 12, 13)
    double MomentConcrete;         // moment of the concrete
    double MomentCore;             // moment of the steel core
    double MomentH;                // moment of the H section
    double MomentCoreConcrete;     // moment of the concrete inside the core
    double MomentBars;             // moment of the bars or strands
    double MomentCasing;           // moment of the casing or steel pipe
    double MomentConfinedZone;     // moment of the confined-core concrete (kinds 12, 13)
    double MomentCoverZone;        // moment of the cover concrete (kinds 12, 13)
    double TotalAxialForce;        // total axial force of the section at the trial depth
    double AxialCompCapacity;      // nominal axial compressive capacity, positive
    double AxialTensCapacity;      // nominal axial tensile capacity, negative
    double TensileCrackingLoad;    // axial tension load that cracks the section, negative
};
inline SectionForceTotals_Block SectionForceTotals;

} // namespace quirn
