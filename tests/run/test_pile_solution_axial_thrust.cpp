// Short elastic piles with a free tip on an elastic subgrade under axial
// thrust, run through LGO in US customary and in SI units, against the exact
// solution of the beam-column on a Winkler foundation,
//     EI y'''' + P y'' + k y = 0,   k = ks b,
// with the head conditions of the load case and a free tip (no moment,
// y'' = 0, and no transverse shear, EI y''' + P y' = 0). The pile is short
// (about three relative stiffness lengths), so its tip moves and rotates and
// the tip conditions with the thrust shape the whole response.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../e2e/Pile_Problem_Input.h"

using namespace quirn_test;

namespace {

using Complex = std::complex<double>;
const double kPi = 3.14159265358979323846;

// The pile: a 6 m steel pipe, 610 mm by 12.7 mm, E = 2e8 kPa, in an elastic
// subgrade of ks = 30,000 kN/m3 reaching below its tip.
const double kLength = 6.0, kOutside = 0.610, kWall = 0.0127, kE = 2.0e8, kKs = 30000.0;

double Pipe_EI()
{
    const double di = kOutside - 2.0 * kWall;
    return kE * kPi / 64.0 * (std::pow(kOutside, 4) - std::pow(di, 4));
}

struct Beam_Column_Response {
    double head_deflection;   // m
    double max_moment;        // kN-m, largest magnitude along the pile
};

// Exact solution. The roots of EI r^4 + P r^2 + k = 0 are
// r^2 = (-P +- sqrt(P^2 - 4 EI k)) / (2 EI) and their two square roots each;
// y = sum c_j exp(r_j (x - x_j)), with x_j = L for a root of positive real
// part and 0 otherwise, so that no term exceeds its constant on the pile.
// The four constants follow from the two head conditions (type 1: EI y'' = M
// and EI y''' + P y' = H; type 2: y' = S and EI y''' + P y' = H) and the two
// tip conditions (y'' = 0, EI y''' + P y' = 0), solved by Gauss elimination
// with partial pivoting. The moment EI y'' is sampled every 0.1 mm (when
// asked for).
Beam_Column_Response Beam_Column(double EI, double P, double k, double L, int head_type, double c1, double c2,
                                 bool with_moment = true)
{
    const Complex disc = std::sqrt(Complex(P * P - 4.0 * EI * k, 0.0));
    const Complex s1 = std::sqrt((-P + disc) / (2.0 * EI)), s2 = std::sqrt((-P - disc) / (2.0 * EI));
    const Complex r[4] = {s1, -s1, s2, -s2};
    double xr[4];
    for (int j = 0; j < 4; ++j) xr[j] = r[j].real() > 0.0 ? L : 0.0;
    // n-th derivative of the j-th term at x.
    auto d = [&](int j, int n, double x) { return std::pow(r[j], n) * std::exp(r[j] * (x - xr[j])); };
    Complex A[4][5];
    for (int j = 0; j < 4; ++j) {
        A[0][j] = head_type == 1 ? EI * d(j, 2, 0.0) : d(j, 1, 0.0);
        A[1][j] = EI * d(j, 3, 0.0) + P * d(j, 1, 0.0);
        A[2][j] = d(j, 2, L);
        A[3][j] = EI * d(j, 3, L) + P * d(j, 1, L);
    }
    A[0][4] = c2;
    A[1][4] = c1;
    A[2][4] = A[3][4] = 0.0;
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int i = c + 1; i < 4; ++i)
            if (std::abs(A[i][c]) > std::abs(A[p][c])) p = i;
        for (int j = 0; j < 5; ++j) std::swap(A[c][j], A[p][j]);
        for (int i = 0; i < 4; ++i) {
            if (i == c) continue;
            const Complex f = A[i][c] / A[c][c];
            for (int j = c; j < 5; ++j) A[i][j] -= f * A[c][j];
        }
    }
    Complex coef[4];
    for (int j = 0; j < 4; ++j) coef[j] = A[j][4] / A[j][j];
    auto y = [&](int n, double x) {
        Complex s = 0.0;
        for (int j = 0; j < 4; ++j) s += coef[j] * d(j, n, x);
        return s.real();
    };
    Beam_Column_Response out{y(0, 0.0), 0.0};
    const int samples = 60000;
    for (int i = 0; with_moment && i <= samples; ++i)
        out.max_moment = std::fmax(out.max_moment, std::fabs(EI * y(2, L * i / samples)));
    return out;
}

// The buckling load of the free-headed pile of stiffness EI: the
// compression at which the head deflection under a lateral load grows
// without bound (it changes sign through the pole), found by bisection
// between lo and hi.
double Buckling_Load(double EI, double lo, double hi)
{
    const double k = kKs * kOutside;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (Beam_Column(EI, mid, k, kLength, 1, 1.0, 0.0, false).head_deflection > 0.0 ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

// The load cases, in kN and kN-m: free head, fixed head, free head with a
// head moment under tension, and free head with a compression close to the
// buckling load.
const double kNearBuckling = 47000.0;
const std::vector<Head_Load> kLoads = {
    {1, 50.0, 0.0, 2000.0},
    {2, 50.0, 0.0, 2000.0},
    {1, 50.0, 30.0, -2000.0},
    {1, 50.0, 0.0, kNearBuckling},
};

Problem Short_Pile()
{
    Problem P;
    P.title = "Short pipe pile with a free tip under axial thrust";
    P.increments = 100;
    P.E = kE;
    P.sections = {{kLength, kOutside, kWall}};
    P.layers = {{16, 0.0, 9.0, {10.0, kKs}, {10.0, kKs}, "gk"}};
    P.loads = kLoads;
    return P;
}

// Agreement asked of the engine. Its central differences err by order
// (h/T)^2 = 1.05e-3, h = 0.06 m being the node spacing and T = (EI/k)^(1/4)
// = 1.85 m the relative stiffness length (a fraction of it shows in the head
// deflection and the largest moment); the largest moment, taken at the
// nodes, lies below the peak by at most h^2 |M''| / 8, under 1e-4. Under a
// compression every error is magnified by about Pcr / (Pcr - P), ten times
// at 0.9 Pcr. A wrong sign of the thrust in a boundary row moves the
// moderate cases by several per cent and the case near buckling by tens of
// per cent.
double Tolerance(const Head_Load& l, double Pcr)
{
    const double h = kLength / 100.0, T = std::pow(Pipe_EI() / (kKs * kOutside), 0.25);
    return h * h / (T * T) * std::fmax(1.0, Pcr / (Pcr - l.axial));
}

} // namespace

// The case near buckling is close to it by the closed form's own buckling
// load (about 52,040 kN), and the closed form reproduces the limits of a
// rigid pile when the pile is made a million times stiffer.
TEST(PileSolutionAxialThrust, ClosedFormBucklingLoadAndRigidPileLimit)
{
    const double Pcr = Buckling_Load(Pipe_EI(), 40000.0, 60000.0);
    EXPECT_GT(kNearBuckling, 0.85 * Pcr);
    EXPECT_LT(kNearBuckling, 0.95 * Pcr);
    // Buckling of a short pile on springs lies below that of the long pile,
    // 2 sqrt(EI k), and below that of a rigid bar rotating about its middle,
    // k L^2 / 12.
    const double k = kKs * kOutside;
    EXPECT_LT(Pcr, 2.0 * std::sqrt(Pipe_EI() * k));
    EXPECT_LT(Pcr, k * kLength * kLength / 12.0);
    // A pile a million times stiffer behaves as a rigid bar: under a head
    // shear H it translates and rotates, y0 = 4 H / (k L); it buckles by
    // rotating about its middle, at k L^2 / 12.
    const Beam_Column_Response rigid = Beam_Column(1.0e6 * Pipe_EI(), 0.0, k, kLength, 1, 50.0, 0.0);
    EXPECT_NEAR(rigid.head_deflection, 4.0 * 50.0 / (k * kLength), 1e-5 * rigid.head_deflection);
    const double rigid_Pcr = Buckling_Load(1.0e6 * Pipe_EI(), 40000.0, 60000.0);
    EXPECT_NEAR(rigid_Pcr, k * kLength * kLength / 12.0, 1e-5 * rigid_Pcr);
}

TEST(PileSolutionAxialThrust, ShortFreeTipPileMatchesTheBeamColumnClosedFormInBothUnitSystems)
{
    const Problem P = Short_Pile();
    const double EI = Pipe_EI(), k = kKs * kOutside, Pcr = Buckling_Load(EI, 40000.0, 60000.0);
    for (bool us : {false, true}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Run_Result R = Run_Problem(P, us);
        ASSERT_EQ(R.status, 0) << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
        for (size_t c = 0; c < kLoads.size(); ++c) {
            const Head_Load& l = kLoads[c];
            const int lc = static_cast<int>(c) + 1;
            SCOPED_TRACE("load case " + std::to_string(lc) + ": type " + std::to_string(l.type) + ", P = " +
                         Num(l.axial) + " kN");
            ASSERT_EQ(R.completed.at(lc), 1);
            ASSERT_EQ(R.nodes.at(lc).size(), 101u);
            const Beam_Column_Response exact = Beam_Column(EI, l.axial, k, kLength, l.type, l.c1, l.c2);
            const double y0 = R.nodes.at(lc).front().y, m = Largest_Moment(R.nodes.at(lc));
            const double tol = Tolerance(l, Pcr);
            if (std::getenv("QUIRN_SHOW_COMPARISON"))
                std::printf("%s case %d: y0 %.6g / %.6g mm (%+.4f %%), Mmax %.6g / %.6g kN-m (%+.4f %%), tolerance %.3f %%\n",
                            us ? "US" : "SI", lc, y0 * 1000.0, exact.head_deflection * 1000.0,
                            100.0 * (y0 / exact.head_deflection - 1.0), m, exact.max_moment,
                            100.0 * (m / exact.max_moment - 1.0), 100.0 * tol);
            EXPECT_NEAR(y0, exact.head_deflection, tol * std::fabs(exact.head_deflection))
                << "head deflection " << Num(y0) << " m against " << Num(exact.head_deflection);
            EXPECT_NEAR(m, exact.max_moment, tol * exact.max_moment)
                << "largest moment " << Num(m) << " kN-m against " << Num(exact.max_moment);
        }
    }
}
