// Slice strains, axial force and component moments of the current section at
// a curvature and a trial neutral-axis depth.
#pragma once

namespace quirn {

// SliceStrain(i) = phi (c - SliceDepth(i)).
void Calc_Slice_Strains(const double& phi, const double& c);
// Slice strains, stresses, slice forces and totals of the current kind at the
// curvature of the current point and neutral-axis depth c; the result is
// SectionForceTotals.TotalAxialForce.
void Compute_Axial_Thrust_Force(const double& c);
// Of Compute_Axial_Thrust_Force at depth c only the slice strains and the
// steel laws of the current kind: what the steel laws mark (the yield of the
// steel) as that evaluation would; stresses, forces and totals are left for
// the next full evaluation to set.
void Mark_Steel_Yield(const double& c);

// Force sums of the parts.
void Compute_Rebar_Force();
void Compute_Casing_Force();
void Compute_Concrete_Force();            // two zones: confined core and cover
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

// Component moments about the centre of the section depth.
void Calc_Concrete_Moment();
void Calc_Concrete_Moment_Two_Zones();
void Calc_Concrete_Core_Moment();
void Calc_Rebar_Moment();
void Calc_Core_Moment();
void Calc_Casing_Moment();
void Calc_HPile_Moment();
void Calc_Steel_Pipe_Moment();

} // namespace quirn
