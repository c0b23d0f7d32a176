// Printed p-y curves of the clay and sand criteria: the 17 points of the
// report table and the "Line 7" / "Line 8" plot records, checked against the
// hand-calculated curves, the stretch to the largest deflection and the two
// directions on sloping ground.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../report/Report_Capture.h"
#include "Soil_Test_Profile.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPcf = 1.0 / 1728.0;

struct PlotPoint {
    int k;
    double y, p;
};

class PrintedCurves : public Report_Capture {
protected:
    void SetUp() override
    {
        Report_Capture::SetUp();
        // The plot and run-message units are redirected to files named after the report capture's
        // path, so every record the criterion writes can be read back; a failed open stops the
        // test before it runs.
        plot_ = path_ + ".plot";
        ASSERT_TRUE(Out(UNIT_PLOT).open_write(plot_));
        ASSERT_TRUE(Out(UNIT_RUNMSG).open_write(path_ + ".msgs"));
    }
    void TearDown() override
    {
        // Both units are closed before their files are removed, and the base class tears down last
        // because it owns path_.
        Out(UNIT_PLOT).close();
        Out(UNIT_RUNMSG).close();
        std::remove(plot_.c_str());
        std::remove((path_ + ".msgs").c_str());
        Report_Capture::TearDown();
    }
    std::vector<std::string> Plot_Lines()
    {
        // Closing the unit flushes buffered records so the read sees all of them, so call this
        // only after the criterion has finished writing.
        Out(UNIT_PLOT).close();
        std::ifstream in(plot_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::vector<PlotPoint> Points()
    {
        std::vector<PlotPoint> pts;
        for (const std::string& line : Plot_Lines()) {
            if (line.size() < 105 || line.compare(104, 7, "Line 8(") != 0) continue;
            PlotPoint p;
            p.y = std::stod(line.substr(0, 15));
            p.p = std::stod(line.substr(15, 15));
            p.k = std::stoi(line.substr(111));
            pts.push_back(p);
        }
        return pts;
    }
    // One output depth z in layer L, curve mode.
    void Curve_At(int L, double z)
    {
        // The one node at depth z is the top and bottom node of the pile and of layer L, so the
        // criterion prints exactly one curve per direction.
        PYCurveState.PrintPYCurves = 1;
        PYCurveState.XPYOutputDepth(1) = z;
        PileNodeArrays.X_Node(1) = z;
        PileNodeArrays.Z_Node(1) = z;
        PileSolutionScalars.i_Top_Node = PileSolutionScalars.i_Bottom_Node = 1;
        SoilLayerTable.i_TopNodeInLayer(L) = SoilLayerTable.i_BottomNodeInLayer(L) = 1;
        // Any effective slope beyond 1e-14 rad makes two directions, and each depth then prints a
        // (+) and a (-) curve of 17 points.
        PYCurveState.i_PYNumDirections = std::fabs(PYCurveState.EffectiveSlope) > 1e-14 ? 2 : 1;
    }
    bool Report_Has(const std::string& s) { return Report_Text().find(s) != std::string::npos; }
    std::string plot_;
};

void Soft_Clay_Profile()
{
    // Pile 24 in wide and 600 in long in one layer with gamma 50 pcf, c 500 psf (3.47 psi) and e50
    // 0.01.
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"SoftClay", 600.0, 50.0 * kPcf};
    t.c = 500.0 / 144.0;
    t.e50 = 0.01;
    Add_Layer(t);
}

} // namespace

TEST_F(PrintedCurves, SoftClayStaticCurveAt10Feet)
{
    Soft_Clay_Profile();
    Curve_At(1, 120.0);
    int L = 1;
    Compute_PY_SoftClay(L);
    std::vector<PlotPoint> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    // y50 = 2.5 e50 b = 2.5 x 0.01 x 24 = 0.6 in. At z = 120 in, gamma z / c = 3.472 / 3.472 = 1
    // and 0.5 z / b = 2.5, so pu = c b (3 + 1 + 2.5) = 83.333 x 6.5 = 541.667 lb/in, below 9 c b =
    // 750.
    const double y50 = 0.6, pu = 541.6666666666666;
    for (int k = 1; k <= 16; ++k) {
        // The cubic spacing puts point 16 at (30/15)^3 y50 = 8 y50, where 0.5 pu (8)^(1/3) reaches
        // pu. Point 17, at 8.5 y50, holds pu on the plateau.
        const double y = std::pow(2.0 * (k - 1) / 15.0, 3) * y50;
        EXPECT_NEAR(pts[k - 1].y, y, 1e-6 * (1 + y)) << k;
        EXPECT_NEAR(pts[k - 1].p, k == 1 ? 0.0 : 0.5 * pu * std::cbrt(y / y50), 1e-4 * pu) << k;
    }
    EXPECT_NEAR(pts[16].y, 8.5 * y50, 1e-6);
    EXPECT_NEAR(pts[16].p, pu, 1e-4 * pu);
    const std::vector<std::string> plot = Plot_Lines();
    ASSERT_FALSE(plot.empty());
    EXPECT_EQ(plot[0].substr(104), "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[0].substr(15, 5), "   17");
    EXPECT_NE(plot[1].find("): y(in), p(lb/in), for soft clay"), std::string::npos);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading"), std::string::npos);
    EXPECT_NE(report.find("Static pu_s for flat ground"), std::string::npos);
    EXPECT_NE(report.find("= " "     541.667 lb/in"), std::string::npos);
}

TEST_F(PrintedCurves, StretchToLargestDeflectionDoublesEveryPoint)
{
    Soft_Clay_Profile();
    Curve_At(1, 120.0);
    PYCurveState.ExtendPYCurvesMaximumDisp = 1;
    // A largest deflection of 10.2 in, twice the default 8.5 y50, scales every y by 2: point 16
    // moves from 4.8 to 9.6 in and point 17 to 10.2 in.
    PYCurveState.YMaxAtPYDepth(1) = 2.0 * 8.5 * 0.6;
    int L = 1;
    Compute_PY_SoftClay(L);
    std::vector<PlotPoint> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[15].y, 2.0 * 8.0 * 0.6, 1e-6);
    EXPECT_NEAR(pts[16].y, 2.0 * 8.5 * 0.6, 1e-6);
}

TEST_F(PrintedCurves, SlopingGroundGivesTwoNumberedCurvesPerDepth)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"Sand", 600.0, 60.0 * kPcf};
    t.phi = 35.0;
    t.k_top = t.k_bottom = 100.0;
    Add_Layer(t);
    // A 5 degree slope in radians gives two directions through Curve_At, so two headers and 34
    // points follow. The second header reads 17 points on curve 2.
    PYCurveState.EffectiveSlope = PYCurveState.GroundSlope = 5.0 * 3.141592653589793 / 180.0;
    Curve_At(1, 60.0);
    int L = 1;
    Compute_PY_Sand(L);
    std::vector<std::string> line7;
    for (const std::string& line : Plot_Lines())
        if (line.size() > 110 && line.compare(104, 7, "Line 7:") == 0) line7.push_back(line);
    ASSERT_EQ(line7.size(), 2u);
    EXPECT_EQ(line7[0].substr(104), "Line 7:  (+) Reese sand p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(line7[1].substr(104), "Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. 2");
    EXPECT_EQ(line7[1].substr(15, 10), "   17    2");
    std::vector<PlotPoint> pts = Points();
    // Points 0-16 belong to the (+) curve and 17-33 to the (-) curve, so indices 16 and 33 are
    // their last points.
    ASSERT_EQ(pts.size(), 34u);
    // Moving downhill the ultimate resistance is smaller.
    EXPECT_LT(pts[16].p, pts[33].p);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("=     Positive"), std::string::npos);
    EXPECT_NE(report.find("=     Negative"), std::string::npos);
}

TEST_F(PrintedCurves, StiffClayWithoutWaterStaticCurveEndsAtPu)
{
    // Static loading with zero cycles: s = 16, the last point at 20 y50 has p = pu.
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"StfClyAW", 600.0, 60.0 * kPcf};
    t.c = 2000.0 / 144.0;
    t.e50 = 0.005;
    Add_Layer(t);
    Curve_At(1, 120.0);
    int L = 1;
    Compute_PY_StfClyAW(L);
    std::vector<PlotPoint> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    // y50 = 2.5 e50 b = 0.3 in. Here pu = c (3 b + 0.5 z) + gamma b z = 132 c + 100 = 1933 lb/in,
    // below the flow value of 9 c b = 3000.
    const double y50 = 2.5 * 0.005 * 24.0, c = 2000.0 / 144.0;
    const double pu = (0.5 * 120.0 + 72.0) * c + 60.0 * kPcf * 120.0 * 24.0;
    EXPECT_NEAR(pts[15].y, 16.0 * y50, 1e-6);
    EXPECT_NEAR(pts[16].y, 20.0 * y50, 1e-6);
    EXPECT_NEAR(pts[15].p, pu, 1e-4 * pu);
    EXPECT_NEAR(pts[16].p, pu, 1e-4 * pu);
    // Point 2 lies at (1/15)^4 x 16 y50, the quartic spacing that puts point 16 at 16 y50. Its p =
    // 0.5 pu (y / y50)^(1/4).
    EXPECT_NEAR(pts[1].p, 0.5 * pu * std::pow(std::pow(1.0 / 15.0, 4) * 16.0, 0.25), 1e-4 * pu);
}

TEST_F(PrintedCurves, StiffClayWithFreeWaterCyclicPointsAndNumberOfCycles)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"StfClyBW", 600.0, 60.0 * kPcf};
    t.c = 2000.0 / 144.0;
    t.e50 = 0.005;
    t.k_top = t.k_bottom = 1000.0;
    Add_Layer(t);
    AnalysisOptions.b_CyclicLoading = kTrue;
    PileSolutionScalars.rd_NumberOfCycles = 100.0;
    Curve_At(1, 120.0);
    int L = 1;
    Compute_PY_StfClyBW(L);
    std::vector<PlotPoint> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    // 0.12 is e50 b and pc is the flow cap 11 c b; point 10 and the last point are checked as
    // fractions of these.
    const double yp = 4.1 * 0.6 * 0.12, pc = 11.0 * 2000.0 / 144.0 * 24.0;
    EXPECT_NEAR(pts[9].y, 0.45 * yp, 1e-6);
    EXPECT_NEAR(pts[9].p, 0.3 * pc, 1e-4 * pc);
    EXPECT_NEAR(pts[16].y, 1.9 * yp, 1e-6);
    const std::string report = Report_Text();
    EXPECT_NE(report.find("p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"), std::string::npos);
    EXPECT_NE(report.find("Number of Cycles of Loading"), std::string::npos);
}

// At the ground surface pu and k z are both zero; the curves just below
// step by pi / 8 A pu / (k z), which tends to the ratio of their rates of
// growth with depth: A = 3 (static, at zero depth), pu grows as gamma b C2
// (the wedge's C2 = Kp - Ka is below the flow's C3) and k z as k, the default
// k of light sand at 35 degrees.
TEST_F(PrintedCurves, APISandAtGroundSurfaceStepsByTheLimitOfTheCurvesBelow)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"API Sand", 600.0, 60.0 * kPcf};
    t.phi = 35.0;
    Add_Layer(t);
    Curve_At(1, 0.0);
    int L = 1;
    Compute_PY_APISand(L);
    std::vector<PlotPoint> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    const double pi = 3.14159265358979323846, phi = 35.0 * pi / 180.0;
    const double Ka = std::pow(std::tan(pi / 4.0 - phi / 2.0), 2), Kp = std::pow(std::tan(pi / 4.0 + phi / 2.0), 2);
    const double C2 = Kp - Ka, C3 = Kp * Kp * (Kp + 0.4 * std::tan(phi)) - Ka;
    ASSERT_LT(C2, C3);
    // The default k is a cubic in phi degrees, evaluated by Horner's rule at 35.
    const double k = ((0.0166 * 35.0 - 1.55262) * 35.0 + 58.42955) * 35.0 - 769.18353;   // pci
    // dy = pi / 8 x A pu / (k z) in the limit z to 0, with A = 3, pu / z = gamma b C2 and k z / z
    // = k.
    const double dy = pi / 8.0 * 3.0 * (60.0 * kPcf) * 24.0 * C2 / k;
    for (int j = 1; j <= 17; ++j) {
        // At the surface every point has zero p and the deflections are the equal steps 0, dy,
        // ..., 16 dy.
        EXPECT_NEAR(pts[j - 1].y, dy * (j - 1), 1e-9 + 1e-6 * dy * (j - 1));
        EXPECT_EQ(pts[j - 1].p, 0.0);
    }
    EXPECT_NE(Report_Text().find("The above p-y curve was computed using the internal default value of k."),
              std::string::npos);
}

TEST_F(PrintedCurves, APISandTanhCurveReachesPlateau)
{
    Reset_Engine(1, 24.0, 600.0);
    Test_Layer t{"API Sand", 600.0, 60.0 * kPcf};
    t.phi = 35.0;
    t.k_top = t.k_bottom = 100.0;
    Add_Layer(t);
    Curve_At(1, 24.0);
    int L = 1;
    Compute_PY_APISand(L);
    std::vector<PlotPoint> pts = Points();
    ASSERT_EQ(pts.size(), 17u);
    // At 16 dy the tanh argument is 2 pi.
    const double Apu = pts[16].p / std::tanh(2.0 * 3.141592653589793);
    // Point k lies at (k - 1) dy, which makes the tanh argument (k - 1) pi / 8. For example, point
    // 9 gives tanh(pi), about 0.996 of A pu.
    for (int k = 2; k <= 17; ++k)
        EXPECT_NEAR(pts[k - 1].p, Apu * std::tanh((k - 1) * 3.141592653589793 / 8.0), 1e-4 * Apu) << k;
}
