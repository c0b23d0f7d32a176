// A stand-alone model of a laterally loaded elastic pile on nonlinear p-y
// springs, written for checking the engine against a second, unrelated
// solution: Hermite cubic beam elements, the soil reaction integrated by Gauss
// quadrature along every element, and Newton-Raphson on the tangent of the p-y
// curves with a line search on the total potential energy (the p-y curves are
// monotone, so the energy is convex and every Newton step can be made to
// lower it). The p-y curves are coded here from their published formulas.
// Any consistent units (lb and in, or kN and m).
#pragma once
#include <vector>

namespace quirn_test {

// One p-y curve at one depth: P(y) is the soil resistance (odd in y),
// Tangent(y) its slope.
struct PY_Curve {
    enum Kind { kNone, kLinear, kSoftClay, kAPISand } kind = kNone;
    double k_linear = 0.0;        // linear: p = k_linear y
    double pu = 0.0, y50 = 0.0;   // soft clay: ultimate resistance, y50
    double y_small = 0.0;         // soft clay: below this deflection p is linear
    double A_pu = 0.0, ki = 0.0;  // API sand: A pu and k z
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

struct Pile_Problem {
    double length = 0.0;    // pile length below the head (the head is at the ground surface)
    double EI = 0.0;        // bending stiffness
    int elements = 400;     // number of beam elements
    bool fixed_head = false;   // zero head slope; otherwise zero head moment
    double head_shear = 0.0;   // lateral force at the head
    // p-y curve at a depth (called once per quadrature point).
    PY_Curve (*curve_at)(double z, const void* data) = nullptr;
    const void* curve_data = nullptr;
};

struct Pile_Solution {
    bool converged = false;
    int iterations = 0;
    std::vector<double> x, y, M;   // per node: depth, deflection, bending moment (from statics)
    double head_deflection = 0.0;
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
