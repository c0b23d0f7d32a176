// Stand-alone Hermite beam-element model of a laterally loaded pile on
// nonlinear p-y springs (Newton-Raphson with an energy line search), and the
// published soft clay (Matlock) and API sand p-y curves it uses.
#include "Independent_Pile_Model.h"

#include <algorithm>
#include <cmath>

namespace quirn_test {

namespace {

const double kPi = 3.14159265358979323846;

double Sign(double y) { return y < 0.0 ? -1.0 : 1.0; }

// Symmetric positive definite band matrix of half-bandwidth 3 (two degrees
// of freedom per node, elements of two nodes), factored by Cholesky.
struct Band_Matrix {
    static const int kHalf = 3;
    int n = 0;
    std::vector<double> a;   // a[i*(kHalf+1) + (i-j)] holds A(i,j), j = i-3..i
    explicit Band_Matrix(int size) : n(size), a(static_cast<size_t>(size) * (kHalf + 1), 0.0) {}
    double& At(int i, int j) { return a[static_cast<size_t>(i) * (kHalf + 1) + (i - j)]; }   // i >= j
    void Add(int i, int j, double v)
    {
        if (i < j) std::swap(i, j);
        At(i, j) += v;
    }
    // Replaces A by its Cholesky factor; false when A is not positive definite.
    bool Factor()
    {
        for (int i = 0; i < n; ++i) {
            for (int j = std::max(0, i - kHalf); j <= i; ++j) {
                double s = At(i, j);
                for (int k = std::max(0, i - kHalf); k < j; ++k) s -= At(i, k) * At(j, k);
                if (i == j) {
                    if (!(s > 0.0)) return false;
                    At(i, i) = std::sqrt(s);
                } else {
                    At(i, j) = s / At(j, j);
                }
            }
        }
        return true;
    }
    void Solve(std::vector<double>& b)
    {
        for (int i = 0; i < n; ++i) {
            double s = b[i];
            for (int k = std::max(0, i - kHalf); k < i; ++k) s -= At(i, k) * b[k];
            b[i] = s / At(i, i);
        }
        for (int i = n - 1; i >= 0; --i) {
            double s = b[i];
            for (int k = i + 1; k <= std::min(n - 1, i + kHalf); ++k) s -= At(k, i) * b[k];
            b[i] = s / At(i, i);
        }
    }
};

// Four-point Gauss-Legendre rule on [0, 1].
const double kGaussXi[4] = {0.5 - 0.5 * 0.8611363115940526, 0.5 - 0.5 * 0.3399810435848563,
                            0.5 + 0.5 * 0.3399810435848563, 0.5 + 0.5 * 0.8611363115940526};
const double kGaussW[4] = {0.5 * 0.3478548451374538, 0.5 * 0.6521451548625461,
                           0.5 * 0.6521451548625461, 0.5 * 0.3478548451374538};

// Hermite cubic shape functions of an element of length le at xi in [0, 1]:
// deflection and rotation of its first node, then of its second node.
void Shape(double xi, double le, double N[4])
{
    const double x2 = xi * xi, x3 = x2 * xi;
    N[0] = 1.0 - 3.0 * x2 + 2.0 * x3;
    N[1] = le * (xi - 2.0 * x2 + x3);
    N[2] = 3.0 * x2 - 2.0 * x3;
    N[3] = le * (x3 - x2);
}

struct Quadrature_Point {
    double z, w;   // depth and weight (length)
    double N[4];
    PY_Curve curve;
};

} // namespace

double PY_Curve::P(double y) const
{
    const double a = std::fabs(y);
    switch (kind) {
    case kLinear:
        return k_linear * y;
    case kSoftClay: {
        if (pu <= 0.0) return 0.0;
        if (a <= y_small) return y * (0.5 * pu * std::cbrt(y_small / y50) / y_small);
        if (a <= 8.0 * y50) return Sign(y) * 0.5 * pu * std::cbrt(a / y50);
        return Sign(y) * pu;
    }
    case kAPISand:
        if (A_pu <= 0.0 || ki <= 0.0) return 0.0;
        return A_pu * std::tanh(ki * y / A_pu);
    case kLiquefiedSand:
        return Sign(y) * std::min(Pd * A_r * std::pow(B_r * 1000.0 * a, C_r), p_limit);
    case kHybridLiquefiedSand: {
        const double dilative = std::min(Pd * A_r * std::pow(B_r * 1000.0 * a, C_r), p_limit);
        const double residual = a <= 8.0 * y50 ? 0.5 * pu * std::cbrt(a / y50) : pu;
        return Sign(y) * std::min(dilative, residual);
    }
    default:
        return 0.0;
    }
}

double PY_Curve::Tangent(double y) const
{
    const double a = std::fabs(y);
    switch (kind) {
    case kLinear:
        return k_linear;
    case kSoftClay:
        if (pu <= 0.0) return 0.0;
        if (a <= y_small) return 0.5 * pu * std::cbrt(y_small / y50) / y_small;
        if (a <= 8.0 * y50) return pu / (6.0 * y50) * std::pow(a / y50, -2.0 / 3.0);
        return 0.0;
    case kAPISand: {
        if (A_pu <= 0.0 || ki <= 0.0) return 0.0;
        const double ch = std::cosh(std::min(ki * a / A_pu, 300.0));
        return ki / (ch * ch);
    }
    case kLiquefiedSand:
    case kHybridLiquefiedSand: {
        // Slope of the dilative curve below its limit, Pd a c (1000 b)^c y^(c-1);
        // of the residual curve where that is the lower, pu / (6 y50) (y / y50)^(-2/3).
        const double dilative = Pd * A_r * std::pow(B_r * 1000.0 * a, C_r);
        const double dilative_slope = dilative < p_limit && a > 0.0 ? C_r * dilative / a : 0.0;
        if (kind == kLiquefiedSand) return dilative_slope;
        const double residual = a <= 8.0 * y50 ? 0.5 * pu * std::cbrt(a / y50) : pu;
        if (std::min(dilative, p_limit) <= residual) return dilative_slope;
        return a <= 8.0 * y50 ? pu / (6.0 * y50) * std::pow(a / y50, -2.0 / 3.0) : 0.0;
    }
    default:
        return 0.0;
    }
}

PY_Curve Soft_Clay_Curve(double z, double gamma, double c, double e50, double b, double J)
{
    // Matlock (1970): pu = (3 + gamma' z / c + J z / b) c b, at most 9 c b;
    // p = 0.5 pu (y / y50)^(1/3) up to 8 y50, pu beyond; y50 = 2.5 e50 b.
    PY_Curve C;
    C.kind = PY_Curve::kSoftClay;
    const double Np = 3.0 + gamma * z / c + J * z / b;
    C.pu = std::min(Np, 9.0) * c * b;
    C.y50 = 2.5 * e50 * b;
    // The cube root has an infinite slope at zero deflection: a straight
    // line through the origin replaces it below 1e-5 y50 (a resistance under
    // 2 % of pu), which keeps the tangent finite.
    C.y_small = 1.0e-5 * C.y50;
    return C;
}

double API_Sand_Pu(double z, double gamma, double phi_deg, double b)
{
    // Reese, Cox and Koop (1974) wedge near the surface and flow around the
    // pile at depth, with alpha = phi/2, beta = 45 deg + phi/2, K0 = 0.4 and
    // Ka the Rankine active coefficient (the basis of the C1, C2, C3 of API RP 2A).
    const double phi = phi_deg * kPi / 180.0;
    const double alpha = phi / 2.0, beta = kPi / 4.0 + phi / 2.0, K0 = 0.4;
    const double Ka = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
    const double tb = std::tan(beta), tbp = std::tan(beta - phi), tp = std::tan(phi), ta = std::tan(alpha);
    const double ps = gamma * z *
                      (K0 * z * tp * std::sin(beta) / (tbp * std::cos(alpha)) + tb / tbp * (b + z * tb * ta) +
                       K0 * z * tb * (tp * std::sin(beta) - ta) - Ka * b);
    const double pd = Ka * b * gamma * z * (std::pow(tb, 8) - 1.0) + K0 * b * gamma * z * tp * std::pow(tb, 4);
    return std::min(ps, pd);
}

PY_Curve API_Sand_Curve(double z, double gamma, double phi_deg, double k, double b)
{
    // API RP 2A, static: p = A pu tanh(k z y / (A pu)), A = 3 - 0.8 z/b, at least 0.9.
    PY_Curve C;
    C.kind = PY_Curve::kAPISand;
    const double A = std::max(3.0 - 0.8 * z / b, 0.9);
    C.A_pu = A * API_Sand_Pu(z, gamma, phi_deg, b);
    C.ki = k * z;
    return C;
}

namespace {

// The dilative curve of liquefied sand at depth z (m) below the ground
// surface, with the diameter factor given.
PY_Curve Dilative_Curve(double z, double Pd)
{
    PY_Curve C;
    C.kind = PY_Curve::kLiquefiedSand;
    C.Pd = Pd;
    C.A_r = 3.0e-7 * std::pow(z + 1.0, 6.05);
    C.B_r = 2.8 * std::pow(z + 1.0, 0.11);
    C.C_r = 2.85 * std::pow(z + 1.0, -0.41);
    const double p150 = C.A_r * std::pow(C.B_r * 150.0, C.C_r);
    C.p_limit = Pd * std::min(p150, 15.0);
    return C;
}

} // namespace

PY_Curve Liquefied_Sand_Curve(double z, double b)
{
    return Dilative_Curve(z, b <= 0.3 ? b / 0.3 : 3.81 * std::log(b) + 5.6);
}

PY_Curve Hybrid_Liquefied_Sand_Curve(double z, double gamma, double Sr, double e50, double b)
{
    // The two pieces of the diameter factor meet at 0.3 m: 3.81 ln 0.3 + 5.6.
    const double at_03 = 3.81 * std::log(0.3) + 5.6;
    PY_Curve C = Dilative_Curve(z, b < 0.3 ? b / 0.3 * at_03 : 3.81 * std::log(b) + 5.6);
    C.kind = PY_Curve::kHybridLiquefiedSand;
    C.pu = std::min((3.0 + gamma * z / Sr + 0.5 * z / b) * Sr * b, 9.0 * Sr * b);
    C.y50 = 2.5 * e50 * b;
    return C;
}

double Pile_Solution::Deflection_At(double z) const
{
    const int ne = static_cast<int>(x.size()) - 1;
    if (ne < 1) return 0.0;
    const double le = x[1] - x[0];
    int e = std::min(ne - 1, std::max(0, static_cast<int>(z / le)));
    double N[4];
    Shape((z - x[e]) / le, le, N);
    double v = 0.0;
    for (int a = 0; a < 4; ++a) v += N[a] * dof[2 * e + a];
    return v;
}

Pile_Solution Solve_Independent_Pile(const Pile_Problem& P)
{
    Pile_Solution S;
    const int ne = P.elements, nn = ne + 1, ndof = 2 * nn;
    const double le = P.length / ne;

    // Quadrature points and their curves (the curves do not change).
    std::vector<Quadrature_Point> q;
    q.reserve(static_cast<size_t>(ne) * 4);
    for (int e = 0; e < ne; ++e)
        for (int g = 0; g < 4; ++g) {
            Quadrature_Point Q;
            Q.z = (e + kGaussXi[g]) * le;
            Q.w = kGaussW[g] * le;
            Shape(kGaussXi[g], le, Q.N);
            Q.curve = P.curve_at(Q.z, P.curve_data);
            q.push_back(Q);
        }
    auto element_of = [&](size_t qi) { return static_cast<int>(qi / 4); };

    // Bending stiffness of one element, less its geometric stiffness under
    // the axial compression P (the consistent matrix of the Hermite cubics,
    // P / (30 le) [36, 3 le, -36, 3 le; 3 le, 4 le^2, -3 le, -le^2; ...]).
    const double c = P.EI / (le * le * le), g = P.axial_load / (30.0 * le);
    const double kb[4][4] = {
        {12 * c - 36 * g, 6 * le * c - 3 * le * g, -12 * c + 36 * g, 6 * le * c - 3 * le * g},
        {6 * le * c - 3 * le * g, 4 * le * le * c - 4 * le * le * g, -6 * le * c + 3 * le * g,
         2 * le * le * c + le * le * g},
        {-12 * c + 36 * g, -6 * le * c + 3 * le * g, 12 * c - 36 * g, -6 * le * c + 3 * le * g},
        {6 * le * c - 3 * le * g, 2 * le * le * c + le * le * g, -6 * le * c + 3 * le * g,
         4 * le * le * c - 4 * le * le * g}};

    std::vector<double> d(ndof, 0.0);
    for (int i = 0; i < nn; ++i) d[2 * i] = P.start_deflection;
    if (P.prescribed_head_deflection) d[0] = P.head_deflection;
    auto deflection_at = [&](const std::vector<double>& u, size_t qi) {
        const int e = element_of(qi);
        double v = 0.0;
        for (int a = 0; a < 4; ++a) v += q[qi].N[a] * u[2 * e + a];
        return v;
    };
    // Residual (external less internal forces) and, when K is given, the tangent.
    auto residual = [&](const std::vector<double>& u, std::vector<double>& r, Band_Matrix* K) {
        r.assign(ndof, 0.0);
        if (!P.prescribed_head_deflection) r[0] = P.head_shear;
        // A moment M = EI y'' at the head is an external moment -M on the
        // head rotation.
        r[1] = -P.head_moment;
        if (P.head_rotational_stiffness != 0.0) {
            r[1] -= P.head_rotational_stiffness * u[1];
            if (K) K->Add(1, 1, P.head_rotational_stiffness);
        }
        for (int e = 0; e < ne; ++e)
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b) {
                    r[2 * e + a] -= kb[a][b] * u[2 * e + b];
                    if (K && b <= a) K->Add(2 * e + a, 2 * e + b, kb[a][b]);
                }
        for (size_t qi = 0; qi < q.size(); ++qi) {
            const int e = element_of(qi);
            const double y = deflection_at(u, qi);
            const double p = q[qi].curve.P(y), kt = q[qi].curve.Tangent(y);
            for (int a = 0; a < 4; ++a) {
                r[2 * e + a] -= q[qi].w * q[qi].N[a] * p;
                if (K)
                    for (int b = 0; b <= a; ++b) K->Add(2 * e + a, 2 * e + b, q[qi].w * q[qi].N[a] * q[qi].N[b] * kt);
            }
        }
        if (P.fixed_head) r[1] = 0.0;
        if (P.prescribed_head_deflection) r[0] = 0.0;
    };

    std::vector<double> r, rt, step, trial(ndof);
    // Slope of the energy along the step at the fraction t of it: the energy
    // is convex, so this slope rises with t, and a step that ends where it
    // is zero or still negative lowers the energy. (Working with the slope,
    // not the energy itself, keeps the search free of round-off.)
    auto slope_at = [&](double t) {
        for (int i = 0; i < ndof; ++i) trial[i] = d[i] + t * step[i];
        residual(trial, rt, nullptr);
        double g = 0.0;
        for (int i = 0; i < ndof; ++i) g -= rt[i] * step[i];
        return g;
    };
    for (S.iterations = 1; S.iterations <= 500; ++S.iterations) {
        Band_Matrix K(ndof);
        residual(d, r, &K);
        if (P.fixed_head) {
            // Zero head rotation: the row and column of the head rotation become identity.
            for (int j = 1; j <= 1 + Band_Matrix::kHalf && j < ndof; ++j) K.At(j, 1) = 0.0;
            K.At(1, 0) = 0.0;
            K.At(1, 1) = 1.0;
        }
        if (P.prescribed_head_deflection) {
            // The head deflection held: the row and column of the head deflection become identity.
            for (int j = 0; j <= Band_Matrix::kHalf && j < ndof; ++j) K.At(j, 0) = 0.0;
            K.At(0, 0) = 1.0;
        }
        if (!K.Factor()) break;
        step = r;
        K.Solve(step);
        double g0 = 0.0;
        for (int i = 0; i < ndof; ++i) g0 -= r[i] * step[i];
        double t = 1.0;
        double g1 = slope_at(1.0);
        if (g0 < 0.0 && g1 > 0.0) {
            // The full step overshoots the minimum along it: find the zero
            // of the slope by regula falsi (Illinois), to a tenth of its start.
            double ta = 0.0, ga = g0, tb = 1.0, gb = g1;
            int side = 0;
            for (int k = 0; k < 60; ++k) {
                t = (ta * gb - tb * ga) / (gb - ga);
                const double g = slope_at(t);
                if (std::fabs(g) <= 0.1 * std::fabs(g0)) break;
                if (g < 0.0) {
                    ta = t, ga = g;
                    if (side == -1) gb *= 0.5;
                    side = -1;
                } else {
                    tb = t, gb = g;
                    if (side == 1) ga *= 0.5;
                    side = 1;
                }
            }
        }
        double dmax = 0.0, ymax = 0.0;
        for (int i = 0; i < ndof; i += 2) {
            dmax = std::max(dmax, std::fabs(t * step[i]));
            ymax = std::max(ymax, std::fabs(d[i] + t * step[i]));
        }
        for (int i = 0; i < ndof; ++i) d[i] += t * step[i];
        // Round-off in the stiff bending terms bounds what a correction can
        // still achieve at about 1e-10 of the deflection with fine meshes.
        if (dmax <= 1.0e-9 * ymax) {
            S.converged = true;
            break;
        }
    }

    // Results: nodal deflections, moments from the statics of the soil
    // reaction below each node (free tip: no moment, no shear), so that
    // M = EI y'' with the depth measured downwards.
    S.dof = d;
    S.x.resize(nn);
    S.y.resize(nn);
    S.M.assign(nn, 0.0);
    for (int i = 0; i < nn; ++i) {
        S.x[i] = i * le;
        S.y[i] = d[2 * i];
    }
    S.x[ne] = P.length;
    std::vector<double> pq(q.size());
    for (size_t qi = 0; qi < q.size(); ++qi) pq[qi] = q[qi].curve.P(deflection_at(d, qi));
    for (int i = 0; i < nn; ++i) {
        double m = 0.0;
        for (size_t qi = static_cast<size_t>(i) * 4; qi < q.size(); ++qi) m -= q[qi].w * pq[qi] * (q[qi].z - S.x[i]);
        S.M[i] = m;
    }
    for (size_t qi = 0; qi < q.size(); ++qi) {
        S.soil_force += q[qi].w * pq[qi];
        S.soil_moment_about_head += q[qi].w * pq[qi] * q[qi].z;
    }
    S.head_deflection = d[0];
    S.head_rotation = d[1];
    S.head_shear = P.head_shear;
    if (P.prescribed_head_deflection) {
        // The reaction at the head: the internal force of the first element
        // on the head deflection.
        double f = 0.0;
        for (int b = 0; b < 4; ++b) f += kb[0][b] * d[b];
        for (size_t qi = 0; qi < 4 && qi < q.size(); ++qi) f += q[qi].w * q[qi].N[0] * pq[qi];
        S.head_shear = f;
    }
    S.head_moment = S.M[0];
    int im = 0;
    for (int i = 1; i < nn; ++i)
        if (std::fabs(S.M[i]) > std::fabs(S.M[im])) im = i;
    S.max_moment = std::fabs(S.M[im]);
    S.depth_max_moment = S.x[im];
    if (im > 0 && im < ne) {
        // Vertex of the parabola through the largest nodal moment and its neighbours.
        const double m0 = std::fabs(S.M[im - 1]), m1 = std::fabs(S.M[im]), m2 = std::fabs(S.M[im + 1]);
        const double den = m0 - 2.0 * m1 + m2;
        if (den < 0.0) {
            const double s = 0.5 * (m0 - m2) / den;
            S.depth_max_moment = S.x[im] + s * le;
            S.max_moment = m1 - 0.25 * (m0 - m2) * s;
        }
    }
    return S;
}

} // namespace quirn_test
