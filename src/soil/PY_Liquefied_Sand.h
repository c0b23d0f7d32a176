// The curve of fully liquefied sand after Rollins et al. (2005), shared by the
// liquefied-sand and hybrid liquefied-sand criteria. The curve is stated in
// SI units for a pile of 0.3 m: p = A (B y)^C, y in millimeters, p in kN/m.
#pragma once

namespace quirn {

// Conversions of the liquefied-sand criteria, which compute in SI.
constexpr double kMetersPerInch = 0.0254;
constexpr double kKNm3PerPci = 271.4471312;      // unit weight, pci to kN/m3
constexpr double kLbInPerKNm = 5.710147152;      // line load, kN/m to lb/in
constexpr double kKPaPerPsi = 6.894757293168;    // stress, psi to kPa

struct Rollins_Curve {
    double zn;    // normalized depth below the ground surface, m
    double A, B, C;
    double P150;  // resistance at 150 mm, kN/m
};

// Normalized depth of a point of layer L: in the first layer the depth below
// the ground surface; deeper, the effective vertical stress over 10 kN/m3.
// zg in meters, gamma (average effective unit weight) in kN/m3.
double Rollins_Normalized_Depth(int L, double zg_m, double gamma_kNm3);
// Coefficients of the curve at normalized depth zn (m).
Rollins_Curve Rollins_Coefficients(double zn);
// Resistance of the unscaled curve at y_mm millimeters, kN/m.
double Rollins_P(const Rollins_Curve& r, double y_mm);
// Deflection in millimeters at which the unscaled curve reaches p (kN/m).
double Rollins_Y_At_P(const Rollins_Curve& r, double p);

} // namespace quirn
