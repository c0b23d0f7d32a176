// The layering correction: equivalent depths of the layer tops.
#pragma once

namespace quirn {

void Compute_Layering_Correction();
// The per-layer flags of the correction back to their process-start state.
void Clear_Layering_Correction_Flags();

} // namespace quirn
