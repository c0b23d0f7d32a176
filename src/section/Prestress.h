// Prestress losses, prestressing strains and PCI capacity estimates of a
// prestressed concrete section.
#pragma once

namespace quirn {

// Effective prestress after losses, the concrete and strand strains it
// causes, the axial capacities and cracking load of the section, and (once per
// section) the report block of the loss of prestress. Runtime Errors 14 and 15.
void Calc_Bending_Strains_Due_To_Prestressing();

} // namespace quirn
