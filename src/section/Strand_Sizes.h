// One size of a strand or prestressing bar (diameter, area, and where they
// depend on the size the tensile strength fpu and the modulus), and the size
// table of the carbon fibre composite cables (CFCC), which are rated in SI:
// the strand reader and the cable's stress-strain law both take the cable's
// strength and modulus from it.
#pragma once

namespace quirn {

// One size of a grade: diameter (in) and area (in2); for the grades whose
// strength or modulus depends on the size also fpu and the modulus.
struct StrandSizeEntry {
    double diameter = 0.0;
    double area = 0.0;
    double fpu = 0.0;
    double modulus = 0.0;
};

// Carbon fibre composite cable by size code 0..10: diameter (m), area (m2),
// fpu (kPa) and modulus (kPa). US customary runs take the same values
// converted (in, in2, psi, ksi).
constexpr StrandSizeEntry kCFCC[] = {
    {0.005, 0.0000152, 2500000.0, 167000000.0},  {0.0075, 0.0000311, 2443730.0, 155000000.0},
    {0.0105, 0.0000578, 2439446.0, 155000000.0}, {0.0125, 0.000076, 2421053.0, 155000000.0},
    {0.0152, 0.0001156, 2335640.0, 155000000.0}, {0.0172, 0.0001511, 2316347.0, 155000000.0},
    {0.0205, 0.0002062, 1532493.0, 137000000.0}, {0.0255, 0.0003047, 1532655.0, 137000000.0},
    {0.0285, 0.000401, 1481297.0, 137000000.0},  {0.0355, 0.0005912, 1422530.0, 127000000.0},
    {0.04, 0.0007987, 1502441.0, 145000000.0}};  // 798.7 mm2: 1200 kN at fpu, as the 1.238 in2 cable
constexpr int kCFCCSizes = sizeof(kCFCC) / sizeof(kCFCC[0]);

} // namespace quirn
