// NeutralAxisState: the Newton iteration on the neutral-axis depth, kept
// between calls so that each curvature point starts from the depth found at the
// previous point (owned by the pile section analysis). Depths in inches or
// meters, forces in kips or kN.
#pragma once

namespace quirn {

struct NeutralAxisState_Block {
    double rd_NADepth;       // neutral-axis depth c from the compression face; on entry that of the previous point
    double rd_Residual;      // axial-force residual R at the last trial depth
    double rd_dResidual;     // derivative dR/dc at the last trial depth
    double rd_NAStep;        // Newton step of the last iteration
};
inline NeutralAxisState_Block NeutralAxisState;

} // namespace quirn
