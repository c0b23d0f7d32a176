// Whole lateral analyses through LGO checked against a second, unrelated
// solution of the same physical problems: a steel pipe pile in soft clay
// (Matlock, static) and in API sand (static), free head under small, medium
// and large lateral loads and fixed head under one load. The second solution
// (Independent_Pile_Model) uses Hermite cubic beam elements, the soil
// reaction integrated along every element, Newton-Raphson on the tangent of
// the p-y curves and its own coding of the published curves; it shares no
// code with the engine's finite-difference solution with secant moduli.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Independent_Pile_Model.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;

std::string Num(double v)
{
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

// ---------------------------------------------------------------------------
// The two physical problems, in the units of their input files (the clay in
// US customary units, lb and in inside; the sand in SI, kN and m).

// Steel pipe, 24 in outside diameter, 0.5 in wall, 60 ft long, in soft clay
// 70 ft deep: effective unit weight 50 pcf, undrained strength 300 psf at the
// surface rising linearly to 800 psf at 70 ft, e50 0.01.
const double kClayB = 24.0, kClayWall = 0.5, kClayL = 720.0, kClayE = 29.0e6;
const double kClayGammaPcf = 50.0, kClayCTopPsf = 300.0, kClayCBotPsf = 800.0, kClayE50 = 0.01;
const double kClayBottom = 840.0;   // layer bottom, in

// Steel pipe, 610 mm outside diameter, 12.7 mm wall, 20 m long, in API sand
// 25 m deep: effective unit weight 10 kN/m3, friction angle 35 degrees,
// k 24400 kN/m3 (about 90 pci).
const double kSandB = 0.610, kSandWall = 0.0127, kSandL = 20.0, kSandE = 2.0e8;
const double kSandGamma = 10.0, kSandPhi = 35.0, kSandK = 24400.0;

double Pipe_Inertia(double d, double t) { return kPi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); }
double Pipe_Area(double d, double t) { return kPi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); }

PY_Curve Clay_Curve_At(double z, const void*)
{
    const double c = (kClayCTopPsf + (kClayCBotPsf - kClayCTopPsf) * z / kClayBottom) / 144.0;   // psi
    return Soft_Clay_Curve(z, kClayGammaPcf / 1728.0, c, kClayE50, kClayB);
}

PY_Curve Sand_Curve_At(double z, const void*)
{
    return API_Sand_Curve(z, kSandGamma, kSandPhi, kSandK, kSandB);
}

struct Load_Case {
    double shear;       // lb (clay) or kN (sand)
    bool fixed_head;
};

const char kOptionsTail[] =
    "UseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
    "UseLayeringCorrection NO\nUseTipShear NO\nUseTipMoment NO\n";

std::string Load_Lines(const std::vector<Load_Case>& cases)
{
    std::ostringstream s;
    s << "LOADING\n" << cases.size() << "\n";
    for (size_t i = 0; i < cases.size(); ++i)
        s << i + 1 << (cases[i].fixed_head ? " 2 " : " 1 ") << Num(cases[i].shear) << " 0.0 0.0 1\n";
    return s.str();
}

std::string Options(const char* units, int increments, double max_deflection, double tolerance, bool curves)
{
    std::ostringstream s;
    s << "OPTIONS\nUnits " << units << "\nLoading STATIC\n" << kOptionsTail << "NumberPileIncrements\n"
      << increments << "\nIterationsLimit\n500\nMaxDeflectionLimit\n" << Num(max_deflection)
      << "\nConvergenceTolerance\n" << Num(tolerance) << "\n"
      << (curves ? "PrintPYCurves YES\n" : "PrintPYCurves NO\n")
      << "PrintSummaryOnly NO\n5\nPrintNarrowReport NO\nComputeKmatrix NO\nComputePushover NO\n"
      << "ComputePileBuckling NO\nComputeInteraction NO\nEND OPTIONS\n";
    return s.str();
}

// Depths of printed curves (ft or m) when curves are asked for.
std::string Curve_Depths(const std::vector<double>& depths)
{
    std::ostringstream s;
    s << "DEPTHS OF PRINTED P-Y CURVES\n" << depths.size() << "\n";
    for (size_t i = 0; i < depths.size(); ++i) s << i + 1 << " " << Num(depths[i]) << "\n";
    return s.str();
}

std::string Clay_Input(const std::vector<Load_Case>& cases, int increments, const std::vector<double>& curve_depths_ft = {})
{
    std::ostringstream s;
    s << "RIREVA10\nTITLE\nSteel pipe in soft clay\n\n\n\n\n"
      << Options("USCS", increments, 100.0, 1.0e-6, !curve_depths_ft.empty());
    const double A = Pipe_Area(kClayB, kClayWall), I = Pipe_Inertia(kClayB, kClayWall);
    s << "SECTIONS\n1\n1\n11\n" << Num(kClayL / 12.0) << "\n3\n" << Num(kClayE) << "\n" << Num(kClayB) << "\n"
      << Num(kClayB) << "\n" << Num(kClayWall) << "\n" << Num(kClayWall) << "\n" << Num(A) << "\n" << Num(A) << "\n"
      << Num(I) << "\n" << Num(I) << "\n";
    s << "SOIL LAYERS\n1\n1 0.0 " << Num(kClayBottom / 12.0) << "\n"
      << Num(kClayGammaPcf) << " " << Num(kClayCTopPsf) << " " << Num(kClayE50) << "\n"
      << Num(kClayGammaPcf) << " " << Num(kClayCBotPsf) << " " << Num(kClayE50) << "\n";
    if (!curve_depths_ft.empty()) s << Curve_Depths(curve_depths_ft);
    s << Load_Lines(cases) << "END\n";
    return s.str();
}

std::string Sand_Input(const std::vector<Load_Case>& cases, int increments, const std::vector<double>& curve_depths_m = {})
{
    std::ostringstream s;
    s << "RIREVA10\nTITLE\nSteel pipe in API sand\n\n\n\n\n"
      << Options("SI", increments, 2.54, 2.54e-8, !curve_depths_m.empty());
    // Section dimensions in mm, mm2 and mm4.
    const double A = Pipe_Area(kSandB, kSandWall) * 1.0e6, I = Pipe_Inertia(kSandB, kSandWall) * 1.0e12;
    s << "SECTIONS\n1\n1\n11\n" << Num(kSandL) << "\n3\n" << Num(kSandE) << "\n" << Num(kSandB * 1000.0) << "\n"
      << Num(kSandB * 1000.0) << "\n" << Num(kSandWall * 1000.0) << "\n" << Num(kSandWall * 1000.0) << "\n" << Num(A)
      << "\n" << Num(A) << "\n" << Num(I) << "\n" << Num(I) << "\n";
    s << "SOIL LAYERS\n1\n7 0.0 25.0\n"
      << Num(kSandGamma) << " " << Num(kSandPhi) << " " << Num(kSandK) << "\n"
      << Num(kSandGamma) << " " << Num(kSandPhi) << " " << Num(kSandK) << "\n";
    if (!curve_depths_m.empty()) s << Curve_Depths(curve_depths_m);
    s << Load_Lines(cases) << "END\n";
    return s.str();
}

// ---------------------------------------------------------------------------
// The engine's results, read from the plot records.

struct Engine_Node {
    double x, y, M, EI;
};
struct Engine_Run {
    int status = -1;
    std::map<int, std::vector<Engine_Node>> nodes;          // by load case
    std::map<int, int> completed;                            // completion code by load case
    std::vector<std::pair<double, std::vector<std::pair<double, double>>>> curves;   // depth, (y, p)
    std::string report;
};

Engine_Run Run_Engine(const std::string& input)
{
    Engine_Run R;
    TempDir d;
    Write_File(d.path + "/input.txt", input);
    Write_Names(d.path);
    R.status = Run_LGO_In_Child(d.path);
    R.report = Read_File(d.path + "/report.txt");
    std::istringstream plot(Read_File(d.path + "/plot.txt"));
    int load_case = 0;
    for (std::string line; std::getline(plot, line);) {
        if (line.size() < 112) continue;
        const std::string label = line.substr(104);
        if (label.compare(0, 8, "Line 9a:") == 0) {
            load_case = std::stoi(line.substr(0, 5));
            R.completed[load_case] = std::stoi(line.substr(5, 5));
        } else if (label.compare(0, 8, "Line 10(") == 0) {
            R.nodes[load_case].push_back({std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15)),
                                          std::stod(line.substr(30, 15)), std::stod(line.substr(75, 15))});
        } else if (label.compare(0, 7, "Line 7:") == 0) {
            R.curves.push_back({std::stod(line.substr(0, 15)), {}});
        } else if (label.compare(0, 7, "Line 8(") == 0 && !R.curves.empty()) {
            R.curves.back().second.push_back({std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15))});
        }
    }
    return R;
}

struct Summary {
    double head_y, max_M, depth_max_M;
};

Summary Engine_Summary(const std::vector<Engine_Node>& n)
{
    Summary s{n.front().y, 0.0, 0.0};
    for (const Engine_Node& r : n)
        if (std::fabs(r.M) > s.max_M) s.max_M = std::fabs(r.M), s.depth_max_M = r.x;
    return s;
}

Pile_Solution Solve_Clay(const Load_Case& c, int elements = 240)
{
    Pile_Problem P;
    P.length = kClayL;
    P.EI = kClayE * Pipe_Inertia(kClayB, kClayWall);
    P.elements = elements;
    P.fixed_head = c.fixed_head;
    P.head_shear = c.shear;
    P.curve_at = Clay_Curve_At;
    return Solve_Independent_Pile(P);
}

Pile_Solution Solve_Sand(const Load_Case& c, int elements = 240)
{
    Pile_Problem P;
    P.length = kSandL;
    P.EI = kSandE * Pipe_Inertia(kSandB, kSandWall);
    P.elements = elements;
    P.fixed_head = c.fixed_head;
    P.head_shear = c.shear;
    P.curve_at = Sand_Curve_At;
    return Solve_Independent_Pile(P);
}

// Free head: small, medium and large loads (the large one drives the soil
// of the top few feet far past the peak of its curve); fixed head: one load.
const std::vector<Load_Case> kClayCases = {{10000.0, false}, {30000.0, false}, {80000.0, false}, {30000.0, true}};
const std::vector<Load_Case> kSandCases = {{50.0, false}, {150.0, false}, {500.0, false}, {300.0, true}};

// Agreement asked of the engine. Both solutions converge to the same
// differential equation; what separates them is the engine's discretisation:
// central differences, with an error of order (h/T)^2, h the node spacing and
// T the relative stiffness length of pile and soil. T = (EI/k)^(1/5) is about
// 1.5 m in the sand (with the initial k; more as the soil yields) and
// (EI/Es)^(1/4) about 10 ft in the clay, so with 100 increments (h = 0.2 m,
// 7.2 in) (h/T)^2 is at most 1.7 %. The engine's largest moment, sampled at
// its nodes, lies below the peak by at most p h^2 / (8 M), under 0.2 % here.
// The beam-element solution is mesh-converged to a few parts in 1e5 (checked
// below) and both iterations stop far below 1e-4 of the deflection. Hence 2 %
// on the head deflection and the largest moment with 100 increments, falling
// with h^2 for finer spacings; and the depth of the largest moment within two
// of the engine's node spacings.
double Tolerance(int increments) { return 0.02 * std::pow(100.0 / increments, 2); }

struct Soil_Setup {
    const char* name;
    std::string (*input)(const std::vector<Load_Case>&, int, const std::vector<double>&);
    Pile_Solution (*solve)(const Load_Case&, int);
    double length, EI;
    const std::vector<Load_Case>* cases;
};

// Runs every load case of the soil through the engine with the given number
// of increments, compares each with the beam-element solution, and returns
// the largest relative disagreement of head deflection or largest moment.
double Check_Against_Engine(const Soil_Setup& S, int increments)
{
    Engine_Run R = Run_Engine(S.input(*S.cases, increments, {}));
    EXPECT_EQ(R.status, 0) << S.name << " " << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
    if (R.status != 0) return 1.0;
    const double h = S.length / increments, tol = Tolerance(increments);
    double worst = 0.0;
    for (size_t i = 0; i < S.cases->size(); ++i) {
        const Load_Case& c = (*S.cases)[i];
        SCOPED_TRACE(std::string(S.name) + (c.fixed_head ? " fixed head" : " free head") + " V " + Num(c.shear) +
                     ", " + Num(increments) + " increments");
        const int lc = static_cast<int>(i) + 1;
        EXPECT_EQ(R.completed[lc], 1);
        if (R.nodes[lc].size() != static_cast<size_t>(increments + 1)) {
            ADD_FAILURE() << R.nodes[lc].size() << " nodes";
            return 1.0;
        }
        // The same pile: the engine's bending stiffness is E I of the section.
        EXPECT_NEAR(R.nodes[lc][increments / 2].EI, S.EI, 1e-6 * S.EI);
        const Summary e = Engine_Summary(R.nodes[lc]);
        const Pile_Solution s = S.solve(c, 240);
        EXPECT_TRUE(s.converged);
        if (std::getenv("QUIRN_SHOW_COMPARISON"))
            std::printf("%s %s V %g, %d increments: y %.6g / %.6g (%+.3f %%)  Mmax %.6g / %.6g (%+.3f %%)  at %.4g / %.4g\n",
                        S.name, c.fixed_head ? "fixed" : "free", c.shear, increments, e.head_y, s.head_deflection,
                        100.0 * (e.head_y / s.head_deflection - 1.0), e.max_M, s.max_moment,
                        100.0 * (e.max_M / s.max_moment - 1.0), e.depth_max_M, s.depth_max_moment);
        EXPECT_NEAR(e.head_y, s.head_deflection, tol * std::fabs(s.head_deflection));
        EXPECT_NEAR(e.max_M, s.max_moment, tol * s.max_moment);
        EXPECT_NEAR(e.depth_max_M, s.depth_max_moment, 2.0 * h);
        worst = std::max({worst, std::fabs(e.head_y / s.head_deflection - 1.0), std::fabs(e.max_M / s.max_moment - 1.0)});
    }
    return worst;
}

const Soil_Setup kClay = {"soft clay", Clay_Input, Solve_Clay, kClayL, kClayE * Pipe_Inertia(kClayB, kClayWall), &kClayCases};
const Soil_Setup kSand = {"API sand", Sand_Input, Solve_Sand, kSandL, kSandE * Pipe_Inertia(kSandB, kSandWall), &kSandCases};
const int kIncrements = 100;

} // namespace

// The second solution itself, on problems with a closed form: a long beam
// on a linear Winkler foundation (Hetenyi), free and fixed head.
TEST(IndependentPySolution, BeamElementModelMatchesTheLongBeamOnElasticFoundation)
{
    struct Linear { double k; };
    static Linear soil{500.0};   // lb/in per in
    Pile_Problem P;
    P.length = 2400.0;   // beta L about 15: a semi-infinite beam
    P.EI = 7.4e10;
    P.elements = 400;
    P.head_shear = 10000.0;
    P.curve_data = &soil;
    P.curve_at = [](double, const void* d) {
        PY_Curve c;
        c.kind = PY_Curve::kLinear;
        c.k_linear = static_cast<const Linear*>(d)->k;
        return c;
    };
    const double beta = std::pow(soil.k / (4.0 * P.EI), 0.25);
    Pile_Solution free_head = Solve_Independent_Pile(P);
    ASSERT_TRUE(free_head.converged);
    EXPECT_NEAR(free_head.head_deflection, 2.0 * P.head_shear * beta / soil.k, 1e-5 * free_head.head_deflection);
    const double m_max = P.head_shear / beta * std::exp(-kPi / 4.0) * std::sin(kPi / 4.0);
    EXPECT_NEAR(free_head.max_moment, m_max, 3e-5 * m_max);
    EXPECT_NEAR(free_head.depth_max_moment, kPi / (4.0 * beta), 0.5);
    EXPECT_NEAR(free_head.soil_force, P.head_shear, 1e-6 * P.head_shear);
    P.fixed_head = true;
    Pile_Solution fixed_head = Solve_Independent_Pile(P);
    ASSERT_TRUE(fixed_head.converged);
    EXPECT_NEAR(fixed_head.head_deflection, P.head_shear * beta / soil.k, 1e-5 * fixed_head.head_deflection);
    EXPECT_NEAR(fixed_head.head_moment, -P.head_shear / (2.0 * beta), 1e-5 * P.head_shear / (2.0 * beta));
}

// The beam-element solutions of the nonlinear problems are mesh-converged
// (to a few parts in 1e5, the cube-root clay curve being the roughest) and
// in equilibrium, and the large loads reach far past the peak of the
// near-surface curves.
TEST(IndependentPySolution, NonlinearBeamElementSolutionsAreMeshConverged)
{
    for (const Load_Case& c : kClayCases) {
        Pile_Solution a = Solve_Clay(c, 240), b = Solve_Clay(c, 480);
        ASSERT_TRUE(a.converged && b.converged) << c.shear;
        EXPECT_NEAR(a.head_deflection, b.head_deflection, 5e-5 * b.head_deflection) << c.shear;
        EXPECT_NEAR(a.max_moment, b.max_moment, 5e-5 * b.max_moment) << c.shear;
        EXPECT_NEAR(a.soil_force, c.shear, 1e-6 * c.shear) << c.shear;
    }
    for (const Load_Case& c : kSandCases) {
        Pile_Solution a = Solve_Sand(c, 240), b = Solve_Sand(c, 480);
        ASSERT_TRUE(a.converged && b.converged) << c.shear;
        EXPECT_NEAR(a.head_deflection, b.head_deflection, 5e-5 * b.head_deflection) << c.shear;
        EXPECT_NEAR(a.max_moment, b.max_moment, 5e-5 * b.max_moment) << c.shear;
        EXPECT_NEAR(a.soil_force, c.shear, 1e-6 * c.shear) << c.shear;
    }
    // Largest free-head loads: the clay at 1 ft and 3 ft deflects more than
    // 8 y50 (y50 = 0.6 in), where its resistance has reached pu; the sand
    // resists at 99 % of A pu or more down to 1.5 m (about 2.5 diameters).
    Pile_Solution clay = Solve_Clay(kClayCases[2]);
    EXPECT_GT(clay.Deflection_At(12.0), 8.0 * 0.6);
    EXPECT_GT(clay.Deflection_At(36.0), 8.0 * 0.6);
    Pile_Solution sand = Solve_Sand(kSandCases[2]);
    for (double z = 0.1; z <= 1.5; z += 0.1) {
        const PY_Curve curve = Sand_Curve_At(z, nullptr);
        EXPECT_GT(curve.P(sand.Deflection_At(z)), 0.99 * curve.A_pu) << z;
    }
}

// Hand check of the two curves against the published formulas at one depth
// each, and against the curves the engine prints at the same depths.
TEST(IndependentPySolution, CurvesAgreeWithHandValuesAndWithTheEnginesPrintedCurves)
{
    // Soft clay at 10 ft: c = 300 + 500 x 10/70 = 371.43 psf = 2.5794 psi,
    // gamma' = 0.028935 pci; Np = 3 + 0.028935 x 120 / 2.5794 + 0.5 x 120 / 24
    // = 6.8461; pu = Np c b = 423.81 lb/in; y50 = 2.5 x 0.01 x 24 = 0.6 in;
    // at y = y50 p = pu / 2; beyond 8 y50 p = pu.
    const PY_Curve clay = Clay_Curve_At(120.0, nullptr);
    EXPECT_NEAR(clay.pu, 423.81, 0.05);
    EXPECT_NEAR(clay.P(0.6), 0.5 * clay.pu, 1e-9 * clay.pu);
    EXPECT_NEAR(clay.P(0.6 * 8.0 * 1.0000001), clay.pu, 1e-6 * clay.pu);
    EXPECT_NEAR(clay.P(-0.6), -0.5 * clay.pu, 1e-9 * clay.pu);
    // API sand, phi 35 degrees: Ka = tan^2(27.5 deg) = 0.2710, and from the
    // friction angle C1 = 2.9704, C2 = 3.4192, C3 = 53.793, so at z = 2 m
    // pus = (2.9704 x 2 + 3.4192 x 0.61) x 10 x 2 = 160.53 kN/m and
    // pud = 53.793 x 0.61 x 10 x 2 = 656.3 kN/m: pu = 160.53; A = 3 - 0.8 x
    // 2 / 0.61 = 0.377, so 0.9; k z = 48800 kN/m2.
    EXPECT_NEAR(API_Sand_Pu(2.0, kSandGamma, kSandPhi, kSandB), 160.53, 0.02);
    const PY_Curve sand = Sand_Curve_At(2.0, nullptr);
    EXPECT_NEAR(sand.A_pu, 0.9 * 160.53, 0.02);
    EXPECT_NEAR(sand.ki, 48800.0, 1e-6);
    EXPECT_NEAR(sand.P(0.01), 0.9 * 160.53 * std::tanh(48800.0 * 0.01 / (0.9 * 160.53)), 0.02);
    // Deep, the flow-around value controls: pud = 53.793 x 0.61 x 10 x 15.
    EXPECT_NEAR(API_Sand_Pu(15.0, kSandGamma, kSandPhi, kSandB), 4922.1, 0.2);

    // The engine's printed curves at the same and other depths.
    Engine_Run c = Run_Engine(Clay_Input({kClayCases[0]}, kIncrements, {2.0, 10.0, 30.0}));
    ASSERT_EQ(c.status, 0) << c.report.substr(c.report.size() > 3000 ? c.report.size() - 3000 : 0);
    ASSERT_EQ(c.curves.size(), 3u);
    for (const auto& curve : c.curves) {
        const PY_Curve mine = Clay_Curve_At(curve.first, nullptr);
        ASSERT_EQ(curve.second.size(), 17u);
        for (size_t k = 1; k < curve.second.size(); ++k)
            EXPECT_NEAR(curve.second[k].second, mine.P(curve.second[k].first), 1e-5 * mine.pu)
                << "clay at " << curve.first << " in, point " << k + 1;
    }
    Engine_Run s = Run_Engine(Sand_Input({kSandCases[0]}, kIncrements, {0.5, 2.0, 8.0}));
    ASSERT_EQ(s.status, 0) << s.report.substr(s.report.size() > 3000 ? s.report.size() - 3000 : 0);
    ASSERT_EQ(s.curves.size(), 3u);
    for (const auto& curve : s.curves) {
        const PY_Curve mine = Sand_Curve_At(curve.first, nullptr);
        ASSERT_EQ(curve.second.size(), 17u);
        for (size_t k = 1; k < curve.second.size(); ++k)
            EXPECT_NEAR(curve.second[k].second, mine.P(curve.second[k].first), 1e-5 * mine.A_pu)
                << "sand at " << curve.first << " m, point " << k + 1;
    }
}

TEST(IndependentPySolution, SoftClayAnalysesAgreeWithTheBeamElementSolution)
{
    Check_Against_Engine(kClay, kIncrements);
}

TEST(IndependentPySolution, APISandAnalysesAgreeWithTheBeamElementSolution)
{
    Check_Against_Engine(kSand, kIncrements);
}

// The remaining disagreement is the engine's discretisation error: it falls
// about fourfold each time the node spacing is halved (second order; a fault
// in a curve or a boundary condition would leave a floor, and a first-order
// fault would only halve it), down to about 0.03 % with 400 increments.
TEST(IndependentPySolution, DisagreementFallsWithTheSquareOfTheNodeSpacing)
{
    for (const Soil_Setup* S : {&kClay, &kSand}) {
        double previous = 0.0;
        for (int increments : {50, 100, 200, 400}) {
            const double worst = Check_Against_Engine(*S, increments);
            if (previous > 0.0) {
                EXPECT_LT(worst, previous / 2.5) << S->name << ", " << increments << " increments";
            }
            previous = worst;
        }
    }
}
