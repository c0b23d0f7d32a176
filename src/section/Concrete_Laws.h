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

} // namespace quirn
