// Default subgrade modulus of sand, shared by the two sand criteria.
#pragma once

namespace quirn {

// Subgrade modulus k of sand from the friction angle (radians) and the
// average effective unit weight, in internal units of the unit code (1 pci,
// 2 kN/m3); 0 for any other code (code 3 is also Runtime Error 13).
double fn_Default_k_Sand(double& phi, double& gamma, int& unit_code);

} // namespace quirn
