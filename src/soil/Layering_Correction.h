// The layering correction: equivalent depths of the layer tops.
#pragma once

namespace quirn {

void Compute_Layering_Correction();

} // namespace quirn
