// Whole lateral analyses through LGO (each in a fresh child process) on the
// loess, Piedmont residual soil, liquefied sand, hybrid liquefied sand and
// cemented c-phi criteria: the same physical problem in US customary and SI
// input gives the same deflections, moments and printed curves (the
// liquefied-sand criteria compute in SI and convert back), and the head shear
// balances the soil reaction along the pile.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

// Factors from US customary input units to SI input units.
const double kPcf = 0.157087463844, kPsf = 0.0478802589803, kPsi = 6.894757293168361, kPci = 271.447137510;

// One layer: soil-type code, depths in ft, property values of the top and
// bottom lines in US customary input units and each value's SI factor.
struct Layer {
    // The code is written first on the layer's header line. si_factor is indexed alongside top and
    // bottom, so it needs at least as many entries as they do.
    int code;
    double top_ft, bottom_ft;
    std::vector<double> top, bottom, si_factor;
};

// One lateral analysis: a single pipe section, the given layers and one pile-head shear. Each
// field is held in US customary units and converted by Input_Text when si is set.
struct Problem {
    std::vector<Layer> layers;
    double shear_lb = 10000.0;
    bool si = false;
    bool cyclic = false;
    // Written after "Loading CYCLIC" only when cyclic is true; a static run ignores it.
    double cycles = 0.0;
    double pile_ft = 60.0;
    std::vector<double> curve_depths_ft;
};

struct NodeResult {
    double x, y, M, V, p;
};

struct Result {
    // Stays -1 only if no run has set it.
    int status = -1;
    std::vector<NodeResult> nodes;
    std::vector<std::pair<double, double>> curve;   // printed points
    std::string report;
};

// Fourteen significant digits keep converted values close to exact, so the two unit systems
// describe the same problem. For example, 60 ft × 0.3048 prints as 18.288.
std::string Num(double v)
{
    std::ostringstream s;
    s.precision(14);
    s << v;
    return s.str();
}

std::string Input_Text(const Problem& P)
{
    const bool si = P.si;
    // The lengths use three factors: ft to m for depths and pile length, in to mm for section
    // sizes, and in to m for the deflection limit and tolerance. With them, the 24 in width
    // becomes 609.6.
    const double ft = si ? 0.3048 : 1.0, dim = si ? 25.4 : 1.0, in = si ? 0.0254 : 1.0;
    // psi to kPa for the modulus and lb to kN for the shear; in US input every factor is 1.
    const double psi = si ? kPsi : 1.0, lb = si ? 0.00444822161526 : 1.0;
    std::ostringstream s;
    s << "RIREVA10\nTITLE\nPipe pile\n\n\n\n\nOPTIONS\n" << (si ? "Units SI\n" : "Units USCS\n");
    if (P.cyclic) s << "Loading CYCLIC\n" << Num(P.cycles) << "\n";
    else s << "Loading STATIC\n";
    s << "UseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nUsePYModifiers NO\nUseLayeringCorrection NO\n"
      << "UseTipShear NO\nUseTipMoment NO\nNumberPileIncrements\n100\nIterationsLimit\n300\n"
      << "MaxDeflectionLimit\n" << Num(100.0 * in) << "\nConvergenceTolerance\n" << Num(1.0e-6 * in) << "\n"
      << (P.curve_depths_ft.empty() ? "PrintPYCurves NO\n" : "PrintPYCurves YES\n")
      << "PrintSummaryOnly NO\n5\nPrintNarrowReport NO\nComputeKmatrix NO\n"
      << "ComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\nEND OPTIONS\n";
    // Section sizes scale by dim, the two areas by dim² and the two inertias by dim⁴, so the SI
    // pipe is the same pipe in other units.
    s << "SECTIONS\n1\n1\n11\n" << Num(P.pile_ft * ft) << "\n3\n" << Num(29.0e6 * psi) << "\n" << Num(24.0 * dim)
      << "\n" << Num(24.0 * dim) << "\n" << Num(0.5 * dim) << "\n" << Num(0.5 * dim) << "\n"
      << Num(36.91371367968 * dim * dim) << "\n" << Num(36.91371367968 * dim * dim) << "\n"
      << Num(2549.3357 * std::pow(dim, 4)) << "\n" << Num(2549.3357 * std::pow(dim, 4)) << "\n";
    s << "SOIL LAYERS\n" << P.layers.size() << "\n";
    for (const Layer& L : P.layers) {
        s << L.code << " " << Num(L.top_ft * ft) << " " << Num(L.bottom_ft * ft) << "\n";
        // The top line, then the bottom line; in SI each value is multiplied by its own si_factor,
        // so a factor of 1.0 leaves angles and method flags unchanged.
        for (const std::vector<double>* row : {&L.top, &L.bottom}) {
            for (size_t j = 0; j < row->size(); ++j)
                s << (j ? " " : "") << Num((*row)[j] * (si ? L.si_factor[j] : 1.0));
            s << "\n";
        }
    }
    if (!P.curve_depths_ft.empty()) {
        s << "DEPTHS OF PRINTED P-Y CURVES\n" << P.curve_depths_ft.size() << "\n";
        // Curves are numbered from 1, each followed by its depth in the run's length unit.
        for (size_t j = 0; j < P.curve_depths_ft.size(); ++j) s << j + 1 << " " << Num(P.curve_depths_ft[j] * ft) << "\n";
    }
    // One load case; only the shear value changes between problems and unit systems.
    s << "LOADING\n1\n1 1 " << Num(P.shear_lb * lb) << " 0.0 0.0 1\nEND\n";
    return s.str();
}

Result Run_Case(const Problem& P)
{
    TempDir d;
    Write_File(d.path + "/input.txt", Input_Text(P));
    Write_Names(d.path);
    Result r;
    r.status = Run_LGO_In_Child(d.path);
    const std::string plot = Read_File(d.path + "/plot.txt");
    for (const Plot_Record& c : Plot_Records(plot, "Line 8(")) r.curve.push_back({c.values[0], c.values[1]});
    for (const Plot_Record& n : Plot_Records(plot, "Line 10("))
        r.nodes.push_back({n.values[0], n.values[1], n.values[2], n.values[3], n.values[4]});
    r.report = Read_File(d.path + "/report.txt");
    return r;
}

// Keeps the last 4000 characters of a report for failure messages; a shorter report is returned
// whole.
std::string Tail(const std::string& s) { return s.substr(s.size() > 4000 ? s.size() - 4000 : 0); }

// Starts at 0.0, so an empty node list gives 0.
double Max_Abs_Moment(const std::vector<NodeResult>& n)
{
    double m = 0.0;
    for (const NodeResult& r : n) m = std::max(m, std::fabs(r.M));
    return m;
}

// API sand below the soil of interest: phi 35, k 90 pci, 60 pcf.
Layer API_Sand(double top_ft, double bottom_ft)
{
    // Code 7, with unit weight, friction angle and k; the angle's factor is 1.0 because degrees
    // need no conversion.
    return Layer{7, top_ft, bottom_ft, {60.0, 35.0, 90.0}, {60.0, 35.0, 90.0}, {kPcf, 1.0, kPci}};
}

struct Case {
    const char* name;
    std::vector<Layer> layers;
    double shear_lb;
    std::vector<double> curve_depths_ft;   // printed curves compared between the unit systems
};

std::vector<Case> Cases()
{
    return {
        {"liquefied sand over API sand",
         {Layer{8, 0.0, 10.0, {55.0}, {55.0}, {kPcf}}, API_Sand(10.0, 70.0)}, 10000.0, {}},
        {"hybrid liquefied sand, strength from N, over API sand",
         {Layer{9, 0.0, 12.0, {55.0, 10.0, 0.0, 0.0}, {55.0, 14.0, 0.0, 0.0}, {kPcf, 1.0, kPsf, 1.0}},
          API_Sand(12.0, 70.0)},
         10000.0, {5.0}},
        {"hybrid liquefied sand, input strength and e50, over API sand",
         {Layer{9, 0.0, 12.0, {55.0, 0.0, 300.0, 0.02}, {55.0, 0.0, 400.0, 0.02}, {kPcf, 1.0, kPsf, 1.0}},
          API_Sand(12.0, 70.0)},
         10000.0, {6.0}},
        {"loess", {Layer{14, 0.0, 70.0, {100.0, 300.0}, {100.0, 500.0}, {kPcf, kPsi}}}, 20000.0, {1.0, 20.0}},
        {"Piedmont SPT", {Layer{12, 0.0, 70.0, {110.0, 1, 15.0, 0, 0, 0}, {110.0, 1, 40.0, 0, 0, 0},
                                {kPcf, 1.0, 1.0, kPsi, kPsi, kPsi}}},
         20000.0, {10.0}},
        {"Piedmont CPT over API sand", {Layer{12, 0.0, 20.0, {110.0, 2, 0, 400.0, 0, 0}, {110.0, 2, 0, 600.0, 0, 0},
                                              {kPcf, 1.0, 1.0, kPsi, kPsi, kPsi}},
                                        API_Sand(20.0, 70.0)},
         20000.0, {10.0}},
        {"cemented c-phi with k", {Layer{15, 0.0, 70.0, {110.0, 400.0, 35.0, 0.0, 300.0}, {110.0, 600.0, 35.0, 0.0, 300.0},
                                         {kPcf, kPsf, 1.0, 1.0, kPci}}},
         30000.0, {10.0}},
        {"cemented c-phi with default k", {Layer{15, 0.0, 70.0, {110.0, 400.0, 32.0, 0.0, 0.0}, {110.0, 600.0, 32.0, 0.0, 0.0},
                                                 {kPcf, kPsf, 1.0, 1.0, kPci}}},
         30000.0, {}},
    };
}

} // namespace

TEST(LiquefiedAndResidualSoilAnalyses, SameProblemInUSCustomaryAndSIGivesSameResults)
{
    // in to m, in-lb to kN-m, and lb/in to kN/m; for example, 1 lb/in = 4.448 N / 0.0254 m ≈
    // 0.1751 kN/m.
    const double in = 0.0254, inlb = 0.000112984829, lb_in = 0.175126835;   // to m, kN-m, kN/m
    for (const Case& c : Cases()) {
        Problem us;
        us.layers = c.layers;
        us.shear_lb = c.shear_lb;
        us.curve_depths_ft = c.curve_depths_ft;
        Problem si = us;
        si.si = true;
        const Result a = Run_Case(us), b = Run_Case(si);
        ASSERT_EQ(a.status, 0) << c.name << Tail(a.report);
        ASSERT_EQ(b.status, 0) << c.name << Tail(b.report);
        // 101 nodes: the 100 pile increments set in the options plus one.
        ASSERT_EQ(a.nodes.size(), 101u) << c.name;
        ASSERT_EQ(b.nodes.size(), 101u) << c.name;
        EXPECT_GT(a.nodes[0].y, 0.0) << c.name;
        EXPECT_NEAR(b.nodes[0].y, a.nodes[0].y * in, 1e-4 * a.nodes[0].y * in) << c.name;
        EXPECT_NEAR(Max_Abs_Moment(b.nodes), Max_Abs_Moment(a.nodes) * inlb, 1e-4 * Max_Abs_Moment(a.nodes) * inlb)
            << c.name;
        for (size_t i = 0; i < a.nodes.size(); i += 10)
            EXPECT_NEAR(b.nodes[i].y, a.nodes[i].y * in, 1e-4 * a.nodes[0].y * in) << c.name << " node " << i + 1;
        // The printed curves: the same points in the two unit systems.
        ASSERT_EQ(a.curve.size(), 17 * c.curve_depths_ft.size()) << c.name;
        ASSERT_EQ(b.curve.size(), a.curve.size()) << c.name;
        // The p tolerance is scaled by the largest US p over all printed curves, because points
        // near p = 0 could not meet a relative bound. The 1e-12 plays the same role for y = 0.
        double pmax = 0.0;
        for (const auto& pt : a.curve) pmax = std::max(pmax, pt.second);
        for (size_t k = 0; k < a.curve.size(); ++k) {
            EXPECT_NEAR(b.curve[k].first, a.curve[k].first * in, 1e-5 * (a.curve[k].first * in) + 1e-12)
                << c.name << " point " << k + 1;
            EXPECT_NEAR(b.curve[k].second, a.curve[k].second * lb_in, 1e-5 * pmax * lb_in) << c.name << " point " << k + 1;
        }
    }
}

TEST(LiquefiedAndResidualSoilAnalyses, PileHeadShearBalancesSoilReaction)
{
    // Free head, zero moment, no tip springs: the soil reaction along the
    // pile carries the head shear, and its moment about the head is zero.
    for (const Case& c : Cases()) {
        Problem P;
        P.layers = c.layers;
        P.shear_lb = c.shear_lb;
        const Result r = Run_Case(P);
        ASSERT_EQ(r.status, 0) << c.name << Tail(r.report);
        ASSERT_EQ(r.nodes.size(), 101u) << c.name;
        double force = 0.0, moment = 0.0;
        // Trapezoid rule over each increment. For example, p of 0 and -10 across h = 7.2 adds -36
        // to the force.
        for (size_t i = 1; i < r.nodes.size(); ++i) {
            const double h = r.nodes[i].x - r.nodes[i - 1].x;
            force += 0.5 * (r.nodes[i].p + r.nodes[i - 1].p) * h;
            moment += 0.5 * (r.nodes[i].p * r.nodes[i].x + r.nodes[i - 1].p * r.nodes[i - 1].x) * h;
        }
        // The integrated reaction has the opposite sign to the applied shear; it must match within
        // 2%.
        EXPECT_NEAR(-force, P.shear_lb, 0.02 * P.shear_lb) << c.name;
        // The moment bound is 2% of the shear times 60, for every case.
        EXPECT_NEAR(moment, 0.0, 0.02 * P.shear_lb * 60.0) << c.name;
    }
}

TEST(LiquefiedAndResidualSoilAnalyses, LoessCyclesDeflectMoreAndElevenStopTheRun)
{
    Problem st;
    st.layers = {Layer{14, 0.0, 70.0, {100.0, 300.0}, {100.0, 500.0}, {kPcf, kPsi}}};
    st.shear_lb = 20000.0;
    Problem cy = st;
    cy.cyclic = true;
    cy.cycles = 10.0;
    const Result a = Run_Case(st), b = Run_Case(cy);
    ASSERT_EQ(a.status, 0) << Tail(a.report);
    ASSERT_EQ(b.status, 0) << Tail(b.report);
    // Node 0 is the pile head: ten cycles must deflect it more than 20% beyond the static run.
    EXPECT_GT(b.nodes[0].y, 1.2 * a.nodes[0].y);
    Problem bad = st;
    bad.cyclic = true;
    // One cycle past ten ends the run with status 170 and input error 70 rather than giving
    // results.
    bad.cycles = 11.0;
    const Result c = Run_Case(bad);
    EXPECT_EQ(c.status, 170);
    EXPECT_NE(c.report.find("**** Input Data Error No. 70 ****"), std::string::npos);
    EXPECT_NE(c.report.find("The analysis ended due to input error No. 70"), std::string::npos) << Tail(c.report);
}

TEST(LiquefiedAndResidualSoilAnalyses, CementedSiltWithoutCohesionStopsTheRun)
{
    Problem P;
    // The same code-15 layer as the cemented cases, but the second value (a kPsf quantity) is zero
    // in both lines. The run then stops with input error 48, status 148.
    P.layers = {Layer{15, 0.0, 70.0, {110.0, 0.0, 35.0, 0.0, 300.0}, {110.0, 0.0, 35.0, 0.0, 300.0},
                      {kPcf, kPsf, 1.0, 1.0, kPci}}};
    const Result r = Run_Case(P);
    EXPECT_EQ(r.status, 148);
    EXPECT_NE(r.report.find("**** Input Data Error No. 48 ****"), std::string::npos) << Tail(r.report);
}
