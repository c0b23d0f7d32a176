// Whole runs through the entry point (each in a fresh child process) that
// use the section analysis: an EI-only run of a steel pipe and an
// elastic-plastic section in US customary and SI units giving the same
// curves, and lateral runs with nonlinear bending stiffness of a steel pipe,
// an elastic-plastic section and a user-defined moment-EI section against the
// same pile with its elastic stiffness.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

std::string Num(double v)
{
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

constexpr double kPi = 3.141592653589793;
constexpr double kFt = 0.3048, kIn = 25.4, kKsiToKPa = 6894.757293168, kLb = 0.0044482216152605;

// The pile: a 24 in steel pipe with a 0.5 in wall, 36 ksi, 29000 ksi.
constexpr double kD = 24.0, kT = 0.5, kFy = 36000.0, kE = 29.0e6;
double Pipe_Area() { return kPi / 4.0 * (kD * kD - (kD - 2 * kT) * (kD - 2 * kT)); }
double Pipe_Inertia() { return kPi / 64.0 * (std::pow(kD, 4) - std::pow(kD - 2 * kT, 4)); }

// Section lines of one section in US customary (si false) or SI units.
// kind: "pipe" (type 4), "elastic" (11), "plastic" (12, plastic moment mp in
// in-lb), "user" (13, a straight moment-EI line of the pipe's E I).
std::string Section_Lines(int number, const std::string& kind, double length_ft, bool si, double mp = 0.0)
{
    const double L = si ? length_ft * kFt : length_ft, dim = si ? kIn : 1.0;
    const double stress = si ? kKsiToKPa / 1000.0 : 1.0;   // psi to kPa
    const double area = si ? kIn * kIn : 1.0, inertia = si ? std::pow(kIn, 4) : 1.0;
    const double moment = si ? kLb * 0.0254 : 1.0, force = si ? kLb : 1.0;
    const double EI = kE * Pipe_Inertia() * (si ? kLb * 0.0254 * 0.0254 : 1.0);   // lb-in2 or kN-m2
    std::string s = Num(number) + "\n";
    if (kind == "pipe") {
        s += "4\n" + Num(L) + "\n0.0\n" + Num(kD * dim) + "\n" + Num(kT * dim) + "\n" + Num(kFy * stress) + "\n"
             + Num(kE * stress) + "\n";
    } else if (kind == "elastic" || kind == "plastic") {
        s += std::string(kind == "elastic" ? "11\n" : "12\n") + Num(L) + "\n";
        if (kind == "plastic") s += "0.0\n0.0\n";
        s += "9\n" + Num(kE * stress) + "\n";
        if (kind == "plastic") s += Num(mp * moment) + "\n" + Num(mp * moment) + "\n";
        s += Num(kD * dim) + "\n" + Num(kD * dim) + "\n" + Num(Pipe_Area() * area) + "\n" + Num(Pipe_Area() * area)
             + "\n" + Num(Pipe_Inertia() * inertia) + "\n" + Num(Pipe_Inertia() * inertia) + "\n";
    } else {   // user moment-EI: one curve at zero thrust, 5 points of constant E I
        s += "13\n" + Num(L) + "\n0.0\n" + Num(kD * dim) + "\n1\n0.0\n5\n";
        for (int j = 1; j <= 5; ++j) s += Num(j * 4.0e6 * moment) + "\n" + Num(EI) + "\n";
    }
    (void)force;
    return s;
}

std::string Options(bool si, bool ei_only)
{
    std::string s = "OPTIONS\nUnits " + std::string(si ? "SI" : "USCS") + "\n";
    s += std::string("ComputeEIOnly ") + (ei_only ? "YES" : "NO") + "\n";
    if (!ei_only)
        s += "NumberPileIncrements\n100\nIterationsLimit\n200\nMaxDeflectionLimit\n" + Num(si ? 2.54 : 100.0)
             + "\nConvergenceTolerance\n" + Num(si ? 2.54e-7 : 1.0e-5) + "\n";
    s += "PrintSummaryOnly NO\n5\nEND OPTIONS\n";
    return s;
}

std::string Title() { return "TITLE\nSection analysis run\n\n\n\n\n"; }

// EI-only: a 50 ft pipe and a 50 ft elastic-plastic section at thrusts 0 and 100 kips.
std::string EI_Only_Input(bool si)
{
    std::string s = "RIREVA10\n" + Title() + Options(si, true) + "SECTIONS\n2\n";
    s += Section_Lines(1, "pipe", 50.0, si) + Section_Lines(2, "plastic", 50.0, si, 5.0e6);
    s += "AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 0.0\n2 " + Num(si ? 100000.0 * kLb : 100000.0) + "\nEND\n";
    return s;
}

// Lateral run: a 60 ft pile of one section on an elastic subgrade of 20 pci,
// free head, lateral shear in lb.
std::string Lateral_Input(bool si, const std::string& kind, double shear_lb, double mp = 0.0)
{
    std::string s = "RIREVA10\n" + Title() + Options(si, false) + "SECTIONS\n1\n" + Section_Lines(1, kind, 60.0, si, mp);
    const double k = si ? 20.0 * 271.4471376 : 20.0, gamma = si ? 50.0 * 0.157087463 : 50.0;
    s += "SOIL LAYERS\n1\n16 0.0 " + Num(si ? 70.0 * kFt : 70.0) + "\n" + Num(gamma) + " " + Num(k) + "\n"
         + Num(gamma) + " " + Num(k) + "\n";
    s += "LOADING\n1\n1 1 " + Num(si ? shear_lb * kLb : shear_lb) + " 0.0 0.0 1\nEND\n";
    return s;
}

using Record = quirn_test::Plot_Record;
using quirn_test::Plot_Records;

int Run_Input(const std::string& input, std::string& plot, std::string* report = nullptr)
{
    TempDir d;
    Write_File(d.path + "/input.txt", input);
    Write_Names(d.path);
    const int status = Run_LGO_In_Child(d.path);
    plot = Read_File(d.path + "/plot.txt");
    if (report) *report = Read_File(d.path + "/report.txt");
    return status;
}

// Pile-head deflection (in) of the single load case.
double Head_Deflection(const std::string& plot, bool si)
{
    std::vector<Record> nodes = Plot_Records(plot, "Line 10(  1)");
    if (nodes.empty() || nodes[0].values.size() < 2) return NAN;
    return nodes[0].values[1] / (si ? 0.0254 : 1.0);
}

} // namespace

// The same EI-only problem in US customary and SI units: every curve point
// of both sections agrees after the unit conversion, and the runs end normally.
TEST(SectionRuns, EIOnlyRunGivesTheSameCurvesInBothUnitSystems)
{
    std::string plot_us, plot_si, report;
    ASSERT_EQ(Run_Input(EI_Only_Input(false), plot_us, &report), 0) << report;
    ASSERT_EQ(Run_Input(EI_Only_Input(true), plot_si), 0);
    EXPECT_NE(report.find("Dimensions and Properties of Steel Pipe Pile:"), std::string::npos);

    for (const char* label : {"Line 5acd", "Line 5f"}) {
        const std::vector<Record> us = Plot_Records(plot_us, label), si = Plot_Records(plot_si, label);
        ASSERT_FALSE(us.empty()) << label;
        ASSERT_EQ(us.size(), si.size()) << label;
        const double moment = 0.1129848290276167, ei = moment * 0.0254, curvature = 1.0 / 0.0254;
        for (size_t i = 0; i < us.size(); ++i) {
            ASSERT_EQ(us[i].values.size(), 3u);
            EXPECT_NEAR(si[i].values[0], us[i].values[0] * moment, 2e-4 * std::fabs(us[i].values[0] * moment)) << label << i;
            EXPECT_NEAR(si[i].values[1], us[i].values[1] * ei, 2e-4 * std::fabs(us[i].values[1] * ei)) << label << i;
            EXPECT_NEAR(si[i].values[2], us[i].values[2] * curvature, 2e-4 * std::fabs(us[i].values[2] * curvature))
                << label << i;
        }
    }
    // The pipe's capacity line: two thrusts, capacity near fy Z (in-kips).
    const std::vector<Record> caps = Plot_Records(plot_us, "Line 4acd");
    ASSERT_EQ(caps.size(), 2u);
    const double Z = (std::pow(kD, 3) - std::pow(kD - 2 * kT, 3)) / 6.0;
    EXPECT_NEAR(caps[0].values[2], 36.0 * Z, 0.03 * 36.0 * Z);
}

// A lateral run with nonlinear EI: at a small load the steel pipe, the
// elastic-plastic section (far below its plastic moment) and a user curve of
// the pipe's E I deflect as the elastic pile; past its yield moment the pipe
// deflects more, and past the plastic moment the elastic-plastic pile fails.
TEST(SectionRuns, LateralRunsWithNonlinearEIFollowTheElasticPileUntilYield)
{
    for (bool si : {false, true}) {
        std::string plot;
        ASSERT_EQ(Run_Input(Lateral_Input(si, "elastic", 10000.0), plot), 0) << si;
        const double y_elastic = Head_Deflection(plot, si);
        ASSERT_GT(y_elastic, 0.0);
        for (const char* kind : {"pipe", "plastic", "user"}) {
            std::string report;
            const int status = Run_Input(Lateral_Input(si, kind, 10000.0, 4.0e6), plot, &report);
            ASSERT_EQ(status, 0) << kind << si << report.substr(report.size() > 3000 ? report.size() - 3000 : 0);
            EXPECT_NEAR(Head_Deflection(plot, si), y_elastic, 0.005 * y_elastic) << kind << si;
        }

        // 200 kips takes the pipe past its yield moment: it deflects more
        // than the elastic pile.
        ASSERT_EQ(Run_Input(Lateral_Input(si, "elastic", 200000.0), plot), 0) << si;
        const double y_elastic_big = Head_Deflection(plot, si);
        ASSERT_EQ(Run_Input(Lateral_Input(si, "pipe", 200000.0), plot), 0) << si;
        EXPECT_GT(Head_Deflection(plot, si), 1.04 * y_elastic_big) << si;

        // 100 kips asks a free-head pile for a moment above the plastic
        // moment of 4000 in-kips: the elastic pile carries it, the
        // elastic-plastic one forms a hinge and finds no solution.
        ASSERT_EQ(Run_Input(Lateral_Input(si, "elastic", 100000.0), plot), 0) << si;
        double m_max = 0.0;
        for (const Record& r : Plot_Records(plot, "Line 10(")) m_max = std::fmax(m_max, std::fabs(r.values[2]));
        EXPECT_GT(m_max / (si ? 0.1129848290276167e-3 : 1.0), 4.0e6) << si;
        EXPECT_EQ(Run_Input(Lateral_Input(si, "plastic", 100000.0, 4.0e6), plot), -500) << si;
    }
}

namespace {

// A 36 in drilled shaft, 20 ft long, f'c 4000 psi, twelve 0.79 in^2 bars of
// 60 ksi on a circle with 3 in cover, unconfined: EI-only at 0 and 200 kips.
std::string Shaft_Input(bool si)
{
    const double dim = si ? kIn : 1.0, area = si ? kIn * kIn : 1.0, stress = si ? kKsiToKPa / 1000.0 : 1.0;
    std::string s = "RIREVA10\n" + Title() + Options(si, true) + "SECTIONS\n1\n1\n1\n" + Num(si ? 20.0 * kFt : 20.0)
                    + "\n0.0\n" + Num(36.0 * dim) + "\n" + Num(4000.0 * stress) + "\n" + Num(0.75 * dim) + "\n"
                    + "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
                    + "Rebar Arrangement Not Same As Section Above\nRebar in circle\n" + Num(60000.0 * stress) + "\n"
                    + Num(29.0e6 * stress) + "\n12\n1\n8\n" + Num(1.0 * dim) + "\n" + Num(0.79 * area) + "\n"
                    + Num(3.0 * dim) + "\n0.0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
                    + "Adjust Softening of Moment Curvature\n";
    s += "AXIAL THRUST LOADING\n2\n2\n0\n0\n0\n1 0.0\n2 " + Num(si ? 200000.0 * kLb : 200000.0) + "\nEND\n";
    return s;
}

} // namespace

// The drilled shaft in US customary and SI units: the same curves and nominal
// moments, and a nominal moment within a few percent of the Whitney block of
// the bar circle (strain compatibility at 0.003, rectangular block of depth
// 0.85 c over the circle, found by bisection on the axial force).
TEST(SectionRuns, DrilledShaftCurvesAgreeInBothUnitSystemsAndWithTheWhitneyBlock)
{
    std::string plot_us, plot_si, report;
    ASSERT_EQ(Run_Input(Shaft_Input(false), plot_us, &report), 0) << report.substr(report.size() > 3000 ? report.size() - 3000 : 0);
    ASSERT_EQ(Run_Input(Shaft_Input(true), plot_si), 0);
    const std::vector<Record> us = Plot_Records(plot_us, "Line 5acd"), si = Plot_Records(plot_si, "Line 5acd");
    ASSERT_FALSE(us.empty());
    ASSERT_EQ(us.size(), si.size());
    const double moment = 0.1129848290276167, curvature = 1.0 / 0.0254;
    for (size_t i = 0; i < us.size(); ++i) {
        EXPECT_NEAR(si[i].values[0], us[i].values[0] * moment, 1e-3 * std::fabs(us[i].values[0] * moment)) << i;
        EXPECT_NEAR(si[i].values[2], us[i].values[2] * curvature, 1e-6 * std::fabs(us[i].values[2] * curvature)) << i;
    }
    const std::vector<Record> cap_us = Plot_Records(plot_us, "Line 4acd"), cap_si = Plot_Records(plot_si, "Line 4acd");
    ASSERT_EQ(cap_us.size(), 2u);
    ASSERT_EQ(cap_si.size(), 2u);

    // Whitney block on the circle with the twelve bars, fy 60 ksi, Es 29000 ksi.
    const double D = 36.0, R = 18.0, fc = 4.0, fy = 60.0, Es = 29000.0, Ab = 0.79, rb = R - 3.0 - 0.5;
    auto segment = [&](double a) {   // area and centroid height of the circle above the level R - a
        const double h = std::fmin(a, D), th = 2.0 * std::acos((R - h) / R);
        const double A = R * R / 2.0 * (th - std::sin(th));
        const double ybar = A > 0.0 ? 4.0 * R * std::pow(std::sin(th / 2.0), 3) / (3.0 * (th - std::sin(th))) : R;
        return std::make_pair(A, ybar);
    };
    for (int level = 0; level < 2; ++level) {
        const double P = level == 0 ? 0.0 : 200.0;
        auto forces = [&](double c, double& M) {
            const auto seg = segment(0.85 * c);
            double F = 0.85 * fc * seg.first;
            M = 0.85 * fc * seg.first * seg.second;
            for (int i = 0; i < 12; ++i) {
                const double y = rb * std::cos(2.0 * kPi * i / 12.0);
                const double strain = 0.003 * (c - (R - y)) / c;
                const double fs = std::fmax(-fy, std::fmin(fy, Es * strain));
                F += Ab * fs;
                M += Ab * fs * y;
            }
            return F;
        };
        double lo = 1.0, hi = D, M = 0.0;
        for (int i = 0; i < 100; ++i) {
            const double mid = 0.5 * (lo + hi);
            (forces(mid, M) > P ? hi : lo) = mid;
        }
        forces(0.5 * (lo + hi), M);
        EXPECT_NEAR(cap_us[level].values[2], M, 0.03 * M) << level;
        EXPECT_NEAR(cap_si[level].values[2], cap_us[level].values[2] * moment, 1e-3 * cap_us[level].values[2] * moment);
    }
}
