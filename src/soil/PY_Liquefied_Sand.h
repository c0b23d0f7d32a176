// The curve of fully liquefied sand after Rollins et al. (2005), shared by the
// liquefied-sand and hybrid liquefied-sand criteria. The curve is stated in
// SI units for a pile of 0.3 m: p = A (B y)^C, y in millimeters, p in kN/m.
#pragma once

// The liquefied-sand criteria compute in SI and convert US customary input
// and results with the exact factors.
#include "report/Unit_Factors.h"

namespace quirn {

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

// Residual shear strength of liquefied sand from the blow count (N1)60-cs,
// the fit for 5 to 16 blows, in psf.
constexpr double Residual_Strength_Psf(double N)
{
    return ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
}

} // namespace quirn
