// Initial p-y modulus of Piedmont residual soil from its field test.
#pragma once

namespace quirn {

// Initial p-y modulus Ei of layer L at depth z from the layer's field test
// (1 SPT, 2 CPT, 3 dilatometer, 4 pressuremeter, given on its top row), in
// psi/in (unit code 1) or kPa/m (2); 0 for another test type or unit code.
// Leaves the test value, test type and row numbers in PYCurveState.
double fn_Initial_Modulus_Field_Test(int& L, int& unit_code, double& z);

} // namespace quirn
