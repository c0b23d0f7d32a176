// Set-up of the fibre model of the current section: bending frame, slicing
// depth, slice levels and slice mid-depths.
#pragma once

namespace quirn {

// Builds the fibre model of CurrentSection for a loading angle (radians):
// rotates bars, outline, inner outline and core centres, cuts the section into
// NumSlices slices from the compression face down, fills the slice areas and
// mid-depths, the concrete parameters of the given model and, for prestressed
// sections, the prestressing strains. The unrotated inputs are left unchanged,
// so the set-up can be repeated for the same section.
void Initialize_EI_Vars(const double& angle, const int& i_ConcreteModel, const int& i_CoreConcreteModel);

// SliceDepth(i): mid-depth of slice i below the compression face.
void Compute_Slice_Depths();

} // namespace quirn
