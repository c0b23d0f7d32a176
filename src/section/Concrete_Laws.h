// Stress-strain laws of the concrete parts of the fibre model and their
// parameters.
#pragma once

namespace quirn {

// Ec, ft, eps0 and the cracking strain of the section concrete for a model.
void Calc_Confined_Concrete_Params(const int& model);
// ConcreteStress of the section concrete.
void Calc_Concrete_Stress();
// CoverConcreteStress of the unconfined cover (confined kinds).
void Calc_Cover_Concrete_Stress();
// ConfinedConcreteStress of the confined core (confined kinds).
void Calc_Confined_Concrete_Stress();
// CoreConcreteStress of the concrete filling a pipe core.
void Calc_Core_Concrete_Stress();

// While the neutral axis is sought, the confined law leaves out the Mander
// stress (its power) of the slices in compression that hold no confined
// concrete (the cover above and below the core): their force, the stress times
// a zero area, is zero either way, and only the stresses of the point found
// are read. Complete_Confined_Stress works them out for the slice strains of
// the last evaluation, with their forces, so that the tables hold what the
// whole law gives.
void Leave_Out_Confined_Stress_Without_Area(bool leave_out);
void Complete_Confined_Stress();

} // namespace quirn
