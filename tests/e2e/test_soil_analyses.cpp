// Whole lateral analyses through LGO (each in a fresh child process) on the
// clay and sand criteria: a stiffer soil deflects less, cyclic loading
// deflects more, the pile-head shear balances the soil reaction, and the same
// physical problem in US customary and SI input gives the same deflections and
// moments.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

// One node of a load case from the plot records.
struct NodeResult {
    double x, y, M, V, p;
};

// A 60 ft steel pipe (24 in, 0.5 in wall) in one soil layer, free head with a
// lateral shear; every quantity given in US customary units and converted to
// SI when si is true.
struct Problem {
    std::string keyword_code = "1";   // soil-type code of the layer
    double gamma_pcf = 50.0;
    double top_a = 300.0, bottom_a = 800.0;   // first property (c psf, or phi)
    double e50_top = 0.02, e50_bottom = 0.01; // third property (e50, or k pci)
    double k_pci = 1000.0;                    // k of the clays that read one (codes 3 and 5)
    bool cyclic = false;
    double cycles = 0.0;
    double shear_lb = 10000.0;
    bool layering = false;
    bool si = false;
    double pile_ft = 60.0;     // pile length
    double layer_ft = 70.0;    // depth of the layer bottom
    double tolerance_in = 1.0e-6;
    bool print_curves = false;   // p-y curves printed at 10 ft and 30 ft
};

std::string Num(double v)
{
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

std::string Input_Text(const Problem& P)
{
    const bool si = P.si;
    const double ft = si ? 0.3048 : 1.0, in_dim = si ? 25.4 : 1.0;   // depths; dimensions in mm
    const double pcf = si ? 0.157087463844 : 1.0, psf = si ? 0.0478802589803 : 1.0;
    const double psi = si ? 6.894757293168361 : 1.0, lb = si ? 0.00444822161526 : 1.0;
    const double in_len = si ? 0.0254 : 1.0, pci = si ? 271.447137510 : 1.0;
    const bool clay = P.keyword_code == "1" || P.keyword_code == "3" || P.keyword_code == "4" || P.keyword_code == "5";
    std::ostringstream s;
    s << "RIREVA10\nTITLE\nPipe pile\n\n\n\n\nOPTIONS\n"
      << (si ? "Units SI\n" : "Units USCS\n");
    if (P.cyclic) s << "Loading CYCLIC\n" << Num(P.cycles) << "\n";
    else s << "Loading STATIC\n";
    s << "UseLRFD NO\nUseDistributedLoading NO\nUseSoilMovement NO\nUsePYModifiers NO\n"
      << (P.layering ? "UseLayeringCorrection YES\n" : "UseLayeringCorrection NO\n")
      << "UseTipShear NO\nUseTipMoment NO\nNumberPileIncrements\n100\nIterationsLimit\n200\n"
      << "MaxDeflectionLimit\n" << Num(100.0 * in_len) << "\nConvergenceTolerance\n" << Num(P.tolerance_in * in_len) << "\n"
      << (P.print_curves ? "PrintPYCurves YES\n" : "PrintPYCurves NO\n") << "PrintSummaryOnly NO\n5\nPrintNarrowReport NO\nComputeKmatrix NO\n"
      << "ComputePushover NO\nComputePileBuckling NO\nComputeInteraction NO\nEND OPTIONS\n";
    s << "SECTIONS\n1\n1\n11\n" << Num(P.pile_ft * ft) << "\n3\n" << Num(29.0e6 * psi) << "\n"
      << Num(24.0 * in_dim) << "\n" << Num(24.0 * in_dim) << "\n" << Num(0.5 * in_dim) << "\n" << Num(0.5 * in_dim)
      << "\n" << Num(36.91371367968 * in_dim * in_dim) << "\n" << Num(36.91371367968 * in_dim * in_dim) << "\n"
      << Num(2549.3357 * std::pow(in_dim, 4)) << "\n" << Num(2549.3357 * std::pow(in_dim, 4)) << "\n";
    const double a = clay ? psf : 1.0;
    const double third = clay ? 1.0 : pci;
    const bool reads_k = P.keyword_code == "3" || P.keyword_code == "5";
    const std::string k_item = reads_k ? " " + Num(P.k_pci * pci) : std::string();
    s << "SOIL LAYERS\n1\n" << P.keyword_code << " 0.0 " << Num(P.layer_ft * ft) << "\n"
      << Num(P.gamma_pcf * pcf) << " " << Num(P.top_a * a) << " " << Num(P.e50_top * third) << k_item << "\n"
      << Num(P.gamma_pcf * pcf) << " " << Num(P.bottom_a * a) << " " << Num(P.e50_bottom * third) << k_item << "\n";
    if (P.print_curves) s << "DEPTHS OF PRINTED P-Y CURVES\n2\n1 " << Num(10.0 * ft) << "\n2 " << Num(30.0 * ft) << "\n";
    s << "LOADING\n1\n1 1 " << Num(P.shear_lb * lb) << " 0.0 0.0 1\nEND\n";
    return s.str();
}

// Runs the problem; returns the status and the nodes of load case 1.
int Run_Problem(const Problem& P, std::vector<NodeResult>& nodes, std::string* report = nullptr,
                std::vector<std::pair<double, double>>* curve_points = nullptr)
{
    TempDir d;
    Write_File(d.path + "/input.txt", Input_Text(P));
    Write_Names(d.path);
    int status = Run_LGO_In_Child(d.path);
    const std::string plot = Read_File(d.path + "/plot.txt");
    nodes.clear();
    if (curve_points) {
        curve_points->clear();
        for (const Plot_Record& c : Plot_Records(plot, "Line 8(")) curve_points->push_back({c.values[0], c.values[1]});
    }
    for (const Plot_Record& n : Plot_Records(plot, "Line 10("))
        nodes.push_back({n.values[0], n.values[1], n.values[2], n.values[3], n.values[4]});
    if (report) *report = Read_File(d.path + "/report.txt");
    return status;
}

double Max_Abs_Moment(const std::vector<NodeResult>& n)
{
    double m = 0.0;
    for (const NodeResult& r : n) m = std::max(m, std::fabs(r.M));
    return m;
}

} // namespace

TEST(SoilAnalyses, SoftClayRunsAndStifferClayDeflectsLess)
{
    Problem soft;
    std::vector<NodeResult> a, b;
    std::string report;
    ASSERT_EQ(Run_Problem(soft, a, &report), 0) << report.substr(report.size() > 3000 ? report.size() - 3000 : 0);
    ASSERT_EQ(a.size(), 101u);
    Problem stiff = soft;
    stiff.top_a *= 1.5;
    stiff.bottom_a *= 1.5;
    ASSERT_EQ(Run_Problem(stiff, b), 0);
    ASSERT_EQ(b.size(), 101u);
    EXPECT_GT(a[0].y, 0.0);
    EXPECT_LT(b[0].y, 0.8 * a[0].y);
    EXPECT_LT(Max_Abs_Moment(b), Max_Abs_Moment(a));
}

TEST(SoilAnalyses, CyclicLoadingDeflectsMore)
{
    // Soft clay and stiff clay without free water (100 cycles).
    for (const char* code : {"1", "4"}) {
        Problem st;
        st.keyword_code = code;
        st.shear_lb = 60000.0;
        if (std::string(code) == "4") {
            st.top_a = st.bottom_a = 2000.0;
            st.e50_top = st.e50_bottom = 0.005;
            st.shear_lb = 60000.0;
        }
        Problem cy = st;
        cy.cyclic = true;
        cy.cycles = 100.0;
        std::vector<NodeResult> a, b;
        ASSERT_EQ(Run_Problem(st, a), 0) << code;
        ASSERT_EQ(Run_Problem(cy, b), 0) << code;
        ASSERT_FALSE(a.empty());
        ASSERT_FALSE(b.empty());
        EXPECT_GT(b[0].y, 1.1 * a[0].y) << code;
    }
}

TEST(SoilAnalyses, PileHeadShearBalancesSoilReaction)
{
    // Free head, zero moment, no tip springs: the soil reaction along the
    // pile carries the head shear, and its moment about the head is zero.
    struct Case { const char* code; double a_top, a_bottom, third_top, third_bottom; };
    const Case cases[] = {{"1", 300.0, 800.0, 0.02, 0.01},
                          {"3", 2000.0, 3000.0, 0.005, 0.005},
                          {"6", 35.0, 35.0, 90.0, 90.0},
                          {"7", 35.0, 35.0, 90.0, 90.0}};
    for (const Case& c : cases) {
        Problem P;
        P.keyword_code = c.code;
        P.top_a = c.a_top;
        P.bottom_a = c.a_bottom;
        P.e50_top = c.third_top;
        P.e50_bottom = c.third_bottom;
        P.gamma_pcf = (c.code[0] == '6' || c.code[0] == '7') ? 60.0 : 50.0;
        P.shear_lb = 20000.0;
        std::vector<NodeResult> n;
        ASSERT_EQ(Run_Problem(P, n), 0) << c.code;
        ASSERT_EQ(n.size(), 101u) << c.code;
        double force = 0.0, moment = 0.0;
        for (size_t i = 1; i < n.size(); ++i) {
            const double h = n[i].x - n[i - 1].x;
            force += 0.5 * (n[i].p + n[i - 1].p) * h;
            moment += 0.5 * (n[i].p * n[i].x + n[i - 1].p * n[i - 1].x) * h;
        }
        EXPECT_NEAR(-force, P.shear_lb, 0.02 * P.shear_lb) << c.code;
        EXPECT_NEAR(moment, 0.0, 0.02 * P.shear_lb * 60.0) << c.code;
    }
}

TEST(SoilAnalyses, SameProblemInUSCustomaryAndSIGivesSameResults)
{
    // Soft clay, stiff clay with free water (k 1000 pci), stiff clay
    // without free water, Reese sand and API sand (k 90 pci).
    struct Case { const char* code; double a_top, a_bottom, third_top, third_bottom, gamma; };
    const Case cases[] = {{"1", 300.0, 800.0, 0.02, 0.01, 50.0},
                          {"4", 2000.0, 3000.0, 0.005, 0.005, 55.0},
                          {"6", 35.0, 35.0, 90.0, 90.0, 60.0},
                          {"7", 33.0, 36.0, 90.0, 120.0, 60.0}};
    for (const Case& c : cases) {
        Problem us;
        us.keyword_code = c.code;
        us.top_a = c.a_top;
        us.bottom_a = c.a_bottom;
        us.e50_top = c.third_top;
        us.e50_bottom = c.third_bottom;
        us.gamma_pcf = c.gamma;
        us.shear_lb = 20000.0;
        Problem si = us;
        si.si = true;
        std::vector<NodeResult> a, b;
        ASSERT_EQ(Run_Problem(us, a), 0) << c.code;
        ASSERT_EQ(Run_Problem(si, b), 0) << c.code;
        ASSERT_EQ(a.size(), b.size()) << c.code;
        ASSERT_EQ(a.size(), 101u) << c.code;
        const double in = 0.0254, inlb = 0.000112984829;   // in-lb to kN-m
        EXPECT_NEAR(b[0].y, a[0].y * in, 1e-4 * a[0].y * in) << c.code;
        EXPECT_NEAR(Max_Abs_Moment(b), Max_Abs_Moment(a) * inlb, 1e-4 * Max_Abs_Moment(a) * inlb) << c.code;
        for (size_t i = 0; i < a.size(); i += 10)
            EXPECT_NEAR(b[i].y, a[i].y * in, 1e-4 * a[0].y * in) << c.code << " node " << i + 1;
    }
}

TEST(SoilAnalyses, LayeringCorrectionOfOneSoilSplitInTwoChangesNothing)
{
    // Two identical soft clay layers give the same pile response as one,
    // with the layering correction on.
    Problem one;
    one.top_a = one.bottom_a = 500.0;
    one.e50_top = one.e50_bottom = 0.01;
    one.layering = true;
    std::vector<NodeResult> a;
    ASSERT_EQ(Run_Problem(one, a), 0);
    // The same soil split at 20 ft.
    TempDir d;
    std::string text = Input_Text(one);
    const std::string layer = "SOIL LAYERS\n1\n1 0.0 70\n50 500 0.01\n50 500 0.01\n";
    const std::string split = "SOIL LAYERS\n2\n1 0.0 20\n50 500 0.01\n50 500 0.01\n1 20 70\n50 500 0.01\n50 500 0.01\n";
    size_t at = text.find(layer);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, layer.size(), split);
    Write_File(d.path + "/input.txt", text);
    Write_Names(d.path);
    ASSERT_EQ(Run_LGO_In_Child(d.path), 0);
    std::istringstream plot(Read_File(d.path + "/plot.txt"));
    std::vector<double> y;
    for (std::string line; std::getline(plot, line);)
        if (line.size() > 112 && line.compare(104, 8, "Line 10(") == 0) y.push_back(std::stod(line.substr(15, 15)));
    ASSERT_EQ(y.size(), a.size());
    EXPECT_NEAR(y[0], a[0].y, 1e-5 * a[0].y);
    EXPECT_NE(Read_File(d.path + "/report.txt").find("Layering Correction Equivalent Depths of Soil & Rock Layers"),
              std::string::npos);
}

TEST(SoilAnalyses, SoftClayConvergesWithDeepNodesNearlyAtRest)
{
    // A long pile under a small load: the deep nodes hardly move, and their
    // deflections hover about the small-deflection limit of the soft clay
    // curve. The modulus must not jump there, or the iteration never settles.
    for (double tol : {1.0e-6, 1.0e-8}) {
        Problem P;
        P.pile_ft = 100.0;
        P.layer_ft = 120.0;
        P.shear_lb = 2000.0;
        P.tolerance_in = tol;
        std::vector<NodeResult> n;
        EXPECT_EQ(Run_Problem(P, n), 0) << tol;
        ASSERT_EQ(n.size(), 101u);
    }
}

TEST(SoilAnalyses, PrintedCurvesAreTheSameInUSCustomaryAndSI)
{
    // Soft clay and Reese sand curves at 10 ft and 30 ft: every point of the
    // SI curve is the US customary point converted (in to m, lb/in to kN/m).
    struct Case { const char* code; double a, third, gamma; };
    for (const Case& c : {Case{"1", 500.0, 0.01, 50.0}, Case{"6", 35.0, 90.0, 60.0}}) {
        Problem us;
        us.keyword_code = c.code;
        us.top_a = us.bottom_a = c.a;
        us.e50_top = us.e50_bottom = c.third;
        us.gamma_pcf = c.gamma;
        us.print_curves = true;
        Problem si = us;
        si.si = true;
        std::vector<NodeResult> n;
        std::vector<std::pair<double, double>> a, b;
        std::string report;
        ASSERT_EQ(Run_Problem(us, n, &report, &a), 0) << c.code;
        ASSERT_EQ(Run_Problem(si, n, nullptr, &b), 0) << c.code;
        ASSERT_EQ(a.size(), 34u) << c.code;
        ASSERT_EQ(b.size(), a.size()) << c.code;
        for (size_t k = 0; k < a.size(); ++k) {
            EXPECT_NEAR(b[k].first, a[k].first * 0.0254, 1e-6 * (a[k].first * 0.0254) + 1e-12) << c.code << " " << k;
            EXPECT_NEAR(b[k].second, a[k].second * 0.17512683535, 1e-6 * a[k].second * 0.175127 + 1e-12)
                << c.code << " " << k;
        }
        EXPECT_NE(report.find(c.code[0] == '1' ? "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"
                                               : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese"),
                  std::string::npos)
            << c.code;
    }
}
