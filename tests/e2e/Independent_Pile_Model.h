// A stand-alone model of a laterally loaded elastic pile on nonlinear p-y
// springs, written for checking the engine against a second, unrelated
// solution: Hermite cubic beam elements, the soil reaction integrated by Gauss
// quadrature along every element, and Newton-Raphson on the tangent of the p-y
// curves with a line search on the total potential energy (the p-y curves are
// monotone, so the energy is convex and every Newton step can be made to
// lower it). The p-y curves are coded here from their published formulas.
// The head is free, fixed against rotation or restrained by a rotational
// spring, under a shear and a moment or held at a deflection; an axial
// compression makes the pile a beam-column.
// Any consistent units (lb and in, or kN and m).
#pragma once
#include <vector>

namespace quirn_test {

// One p-y curve at one depth: P(y) is the soil resistance (odd in y),
// Tangent(y) its slope.
struct PY_Curve {
    enum Kind { kNone, kLinear, kSoftClay, kAPISand, kLiquefiedSand, kHybridLiquefiedSand } kind = kNone;
    double k_linear = 0.0;        // linear: p = k_linear y
    double pu = 0.0, y50 = 0.0;   // soft clay, and the residual curve of the hybrid: ultimate resistance, y50
    double y_small = 0.0;         // soft clay: below this deflection p is linear
    double A_pu = 0.0, ki = 0.0;  // API sand: A pu and k z
    // Liquefied sand, SI only (y in m, p in kN/m): p = Pd A (B y_mm)^C up to p_limit.
    double Pd = 0.0, A_r = 0.0, B_r = 0.0, C_r = 0.0, p_limit = 0.0;
    double P(double y) const;
    double Tangent(double y) const;
};

// Matlock soft clay, static loading, at depth z below the ground surface:
// gamma effective unit weight, c undrained strength, e50 strain at half the
// strength, b pile width, J the empirical factor.
PY_Curve Soft_Clay_Curve(double z, double gamma, double c, double e50, double b, double J = 0.5);
// API RP 2A sand, static loading, at depth z: gamma effective unit weight,
// phi_deg friction angle, k initial modulus of subgrade reaction, b width.
PY_Curve API_Sand_Curve(double z, double gamma, double phi_deg, double k, double b);
// The ultimate resistance of the API sand curve, the smaller of the wedge
// and the flow-around values (without the factor A).
double API_Sand_Pu(double z, double gamma, double phi_deg, double b);
// Fully liquefied sand after Rollins, Gerber, Lane and Ashford (2005), in SI
// (z depth below the ground surface and b pile width in m): the curve of a
// 0.3 m pile, p = A (B y)^C with y in mm and p in kN/m, A = 3e-7 (z+1)^6.05,
// B = 2.8 (z+1)^0.11, C = 2.85 (z+1)^-0.41, held at its value at 150 mm and at
// most 15 kN/m, times the diameter factor Pd = b / 0.3 up to 0.3 m and
// 3.81 ln b + 5.6 above. Its slope at rest is zero.
PY_Curve Liquefied_Sand_Curve(double z, double b);
// The hybrid curve of liquefied sand (Franke and Rollins, 2013), in SI: the
// lower of the dilative curve above (with the diameter factor made
// continuous at 0.3 m) and a residual-strength curve of Matlock's form,
// pu = min((3 + gamma z / Sr + 0.5 z / b) Sr b, 9 Sr b), y50 = 2.5 e50 b,
// p = 0.5 pu (y / y50)^(1/3) up to 8 y50; z depth below the pile head, gamma
// effective unit weight (kN/m3), Sr residual strength (kPa).
PY_Curve Hybrid_Liquefied_Sand_Curve(double z, double gamma, double Sr, double e50, double b);

struct Pile_Problem {
    double length = 0.0;    // pile length below the head (the head is at the ground surface)
    double EI = 0.0;        // bending stiffness
    int elements = 400;     // number of beam elements
    bool fixed_head = false;   // zero head slope; otherwise zero head moment
    double head_shear = 0.0;   // lateral force at the head
    // Rotational restraint of the head, moment per unit slope (0: none): the
    // head moment is this times the head slope, M = EI y'' = K y'.
    double head_rotational_stiffness = 0.0;
    // The head deflection held at head_deflection; the head shear is then the
    // reaction that holds it (head_shear is not applied).
    bool prescribed_head_deflection = false;
    double head_deflection = 0.0;
    // Moment applied at a head free to turn, M = EI y'' at the head (depth
    // measured downwards).
    double head_moment = 0.0;
    // Axial compression along the pile: the beam-column's P-delta, whose
    // head shear is the force normal to the pile axis, EI y''' + P y'.
    double axial_load = 0.0;
    // Deflection of the whole pile that the Newton iteration starts from (for
    // curves without stiffness at rest, where a pile at rest has none).
    double start_deflection = 0.0;
    // p-y curve at a depth (called once per quadrature point).
    PY_Curve (*curve_at)(double z, const void* data) = nullptr;
    const void* curve_data = nullptr;
};

struct Pile_Solution {
    bool converged = false;
    int iterations = 0;
    // Per node: depth, deflection, bending moment (from the statics of the soil
    // reaction below the node, so without the axial load's P-delta).
    std::vector<double> x, y, M;
    double head_deflection = 0.0;
    double head_shear = 0.0;       // shear at the head: the applied one, or the reaction of a held deflection
    double head_rotation = 0.0;    // slope of the pile at the head, dy/dx
    double head_moment = 0.0;      // moment at the head by statics of the soil reaction
    double max_moment = 0.0;       // largest magnitude of the moment (refined between nodes)
    double depth_max_moment = 0.0;
    double soil_force = 0.0;       // resultant of the soil reaction
    double soil_moment_about_head = 0.0;
    std::vector<double> dof;       // nodal deflection and rotation, node by node
    // Deflection at a depth, interpolated within its element.
    double Deflection_At(double z) const;
};

Pile_Solution Solve_Independent_Pile(const Pile_Problem& P);

} // namespace quirn_test
