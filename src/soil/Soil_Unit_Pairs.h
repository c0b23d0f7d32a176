// The constants of the p-y criteria that the criteria hold in both unit
// systems: bands and warning limits of strength, unit weights that choose a
// default modulus, default subgrade moduli, and the interface shear factor
// of massive rock. Each is one quantity, given in the unit system of its
// source and converted exactly (report/Unit_Factors.h), so that a soil falls
// in the same band and gets the same modulus in US customary and SI units.
#pragma once

#include "report/Limit_Compare.h"
#include "report/Unit_Factors.h"

namespace quirn {

// An undrained strength given in psf: psi (US customary internal) and kPa.
constexpr Unit_Pair From_Psf(double psf) { return {psf / 144.0, psf * kKPaPerPsf}; }
// A subgrade modulus or unit weight given in pci: pci and kN/m3.
constexpr Unit_Pair From_Pci(double pci) { return From_US(pci, kKNm3PerPci); }

// Strengths of the clay bands and warnings (psf).
constexpr Unit_Pair kStrength500Psf = From_Psf(500.0);
constexpr Unit_Pair kStrength1000Psf = From_Psf(1000.0);
constexpr Unit_Pair kStrength1250Psf = From_Psf(1250.0);
constexpr Unit_Pair kStrength2000Psf = From_Psf(2000.0);
constexpr Unit_Pair kStrength4000Psf = From_Psf(4000.0);
constexpr Unit_Pair kStrength8000Psf = From_Psf(8000.0);

// The strength band of a clay's default Epsilon-50 and subgrade modulus:
// 0 below 1000 psf, 1 from 1000 to below 2000, 2 from 2000 to below 4000,
// 3 from 4000 psf up (closed below, open above), c in psi or kPa.
inline int Clay_Strength_Band(double c, bool us)
{
    if (Below_Limit(c, kStrength1000Psf.In(us))) return 0;
    if (Below_Limit(c, kStrength2000Psf.In(us))) return 1;
    if (Below_Limit(c, kStrength4000Psf.In(us))) return 2;
    return 3;
}

// Default subgrade modulus of stiff clay and the cohesion part of that of
// cemented c-phi soil, by loading (static, cyclic) and strength band (below
// 1000, below 2000, below 4000 psf, and above).
constexpr Unit_Pair kClayDefaultK[2][4] = {
    {From_Pci(250.0), From_Pci(500.0), From_Pci(1000.0), From_Pci(2000.0)},
    {From_Pci(100.0), From_Pci(200.0), From_Pci(400.0), From_Pci(800.0)}};

// Cemented c-phi soil: the average effective unit weight above which the
// soil counts as above the water table (12.225 kN/m3, 77.8229 pcf), and the
// friction part of the default subgrade modulus by friction-angle band (at
// most 30, at most 36, above 36 degrees) above and below the water table.
constexpr Unit_Pair kCemSiltWaterTableUnitWeight = From_SI(12.225, kKNm3PerPci);
constexpr Unit_Pair kCemSiltFrictionKAboveWater[3] = {From_Pci(25.0), From_Pci(90.0), From_Pci(225.0)};
constexpr Unit_Pair kCemSiltFrictionKBelowWater[3] = {From_Pci(20.0), From_Pci(60.0), From_Pci(125.0)};

// Default subgrade modulus of sand: the fit of submerged (light) sand holds up
// to this average effective unit weight (0.045 pci, 77.76 pcf).
constexpr Unit_Pair kLightSandUnitWeight = From_Pci(0.045);

// Weak rock: the uniaxial strengths outside which a warning is recorded.
constexpr Unit_Pair kWeakRockLowStrength = From_US(100.0, kKPaPerPsi);
constexpr Unit_Pair kWeakRockHighStrength = From_US(500.0, kKPaPerPsi);

// Vuggy limestone: the range of the field tests behind the criterion, as the
// lowest shear strength (half the uniaxial strength) and the highest uniaxial
// strength.
constexpr Unit_Pair kVuggyLowShearStrength = From_US(500.0, kKPaPerPsi);
constexpr Unit_Pair kVuggyHighStrength = From_US(2500.0, kKPaPerPsi);

// Massive rock: the largest shear stress of the pile-rock interface is this
// factor times the square root of the uniaxial strength (0.45 times the root
// of the strength in MPa, given as 14.23025 with the strength in kPa).
constexpr Unit_Pair kRockInterfaceShearFactor = From_SI(14.23025, kSqrtKPaPerPsi);

} // namespace quirn
