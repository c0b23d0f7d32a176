// Exact factors between US customary and SI units, from the inch (0.0254 m)
// and the pound-force (4.4482216152605 N), both exact by definition. A
// quantity that the engine holds in both unit systems (a threshold, a warning
// limit, a default modulus, a probe load) is one value given in one system
// and converted with these factors, so that the same physical problem takes
// the same branch and gives the same answer in either system.
#pragma once

namespace quirn {

// The two defining factors, and the derived ones written as the nearest
// doubles to their exact values.
constexpr double kMetersPerInch = 0.0254;                   // length, m per in
constexpr double kKNPerPound = 4.4482216152605e-3;           // force, kN per lbf
constexpr double kKNmPerInchPound = 1.129848290276167e-4;    // moment: kKNPerPound kMetersPerInch
constexpr double kLbInPerKNm = 5.710147154732646;            // line load: kMetersPerInch / kKNPerPound
constexpr double kKPaPerPsi = 6.894757293168361;             // stress: kKNPerPound / kMetersPerInch^2
constexpr double kKPaPerKsi = 6894.757293168362;             // 1000 kKPaPerPsi
constexpr double kKPaPerPsf = 0.04788025898033584;           // kKPaPerPsi / 144
constexpr double kKNm3PerPci = 271.44713752631344;           // unit weight: kKNPerPound / kMetersPerInch^3
constexpr double kKNm3PerPcf = 0.1570874638462462;           // kKNm3PerPci / 1728
// Square root of kKPaPerPsi, for a strength proportional to the square root
// of a stress (a correlation written for one unit system).
constexpr double kSqrtKPaPerPsi = 2.6257869854899427;

// A quantity held in both unit systems: its US customary and its SI value.
struct Unit_Pair {
    double us;
    double si;
    // The value of the run's unit system.
    constexpr double In(bool us_units) const { return us_units ? us : si; }
};

// The pair of a value given in US customary units; si_per_us is the factor
// from the US customary to the SI unit.
constexpr Unit_Pair From_US(double us, double si_per_us) { return {us, us * si_per_us}; }
// The pair of a value given in SI units.
constexpr Unit_Pair From_SI(double si, double si_per_us) { return {si / si_per_us, si}; }

} // namespace quirn
