// Pile-tip springs, node membership of layers and sections, the pile
// properties at a depth, and the nodal EI read from moment-curvature tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Pile_Test_Setup.h"
#include "data/SectionMEITables.h"
#include "run/Load_Case_Loop.h"
#include "run/Node_Forces.h"
#include "run/Pile_Nodes.h"

using namespace quirn;
using namespace quirn_test;

class PileTip : public Pile_Units {};

// A rotational spring at the tip: the reported tip moment is the spring's
// moment -K t (not 0), continuous with the moments just above the tip, and the
// spring reduces the tip rotation of the free tip.
TEST_F(PileTip, TipMomentSpringIsReportedAndResistsRotation)
{
    Elastic_Pile p;
    p.length = 240.0;
    p.increments = 200;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    const int N = p.increments + 1;
    const double free_slope = PileNodeArrays.S_Node(N);
    ASSERT_GT(std::fabs(free_slope), 1e-6);

    const double K = 1.0e8;  // in-lb per radian
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    AnalysisOptions.UseTipMoment = kTrue;
    TipResistanceCurves.i_TipMomentPoints = 2;
    TipResistanceCurves.TipRotation(1) = 0.0;
    TipResistanceCurves.TipRotation(2) = 1.0;
    TipResistanceCurves.TipMoment(1) = 0.0;
    TipResistanceCurves.TipMoment(2) = K;
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    const double m_tip = LoadCaseResults.M_Case(N, 1);
    const double t = PileNodeArrays.S_Node(N);
    EXPECT_LT(std::fabs(t), 0.8 * std::fabs(free_slope));
    EXPECT_NE(m_tip, 0.0);
    EXPECT_NEAR(m_tip, -K * t, 0.01 * std::fabs(m_tip));
    EXPECT_NEAR(LoadCaseResults.M_Case(N - 1, 1), m_tip, 0.01 * std::fabs(m_tip));
}

// A shear spring at the tip: the tip carries the spring force with the sign
// of its deflection, and the shear just above it agrees.
TEST_F(PileTip, TipShearSpringCarriesShearWithTheSignOfTheDeflection)
{
    Elastic_Pile p;
    p.length = 240.0;
    p.increments = 200;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    AnalysisOptions.UseTipShear = kTrue;
    TipResistanceCurves.i_TipShearPoints = 3;
    const double d[3] = {0.0, 0.1, 10.0}, f[3] = {0.0, 2000.0, 2000.0};
    for (int k = 1; k <= 3; ++k) {
        TipResistanceCurves.TipShearDisp(k) = d[k - 1];
        TipResistanceCurves.TipShearForce(k) = f[k - 1];
    }
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    const int N = p.increments + 1;
    const double y = PileNodeArrays.Y_Node(N);
    ASSERT_NE(y, 0.0);
    double expected = 2000.0 * std::fabs(y) / 0.1;
    if (y < 0.0) expected = -expected;
    EXPECT_NEAR(LoadCaseResults.V_Case(N, 1), expected, 0.01 * std::fabs(expected));
}

// Two points at the same tip displacement make a step, not a division by zero.
TEST_F(PileTip, TipCurveWithAStepGivesAFiniteShear)
{
    Elastic_Pile p;
    p.length = 240.0;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    AnalysisOptions.UseTipShear = kTrue;
    TipResistanceCurves.i_TipShearPoints = 3;
    const double d[3] = {0.0, 0.0, 10.0}, f[3] = {0.0, 500.0, 500.0};
    for (int k = 1; k <= 3; ++k) {
        TipResistanceCurves.TipShearDisp(k) = d[k - 1];
        TipResistanceCurves.TipShearForce(k) = f[k - 1];
    }
    Run_Load_Case_Loop(p.length);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(Text(UNIT_REPORT).find("Runtime Error No. 28"), std::string::npos);
    EXPECT_TRUE(std::isfinite(PileSolutionScalars.rd_Tip_Shear));
    EXPECT_TRUE(std::isfinite(PileNodeArrays.Y_Node(1)));
}

// ---- nodes in layers and sections ---------------------------------------------

namespace {

// Places n nodes at the given depths and layers with the given tops (the last
// entry is the bottom of the last layer).
void Place(const std::vector<double>& z, const std::vector<double>& bounds)
{
    SoilLayerTable = SoilLayerTable_Block{};
    SoilLayerTable.i_Number_of_Layers = (int)bounds.size() - 1;
    for (size_t L = 1; L < bounds.size(); ++L) {
        SoilLayerTable.XLayerTop((int)L) = bounds[L - 1];
        SoilLayerTable.XLayerBottom((int)L) = bounds[L];
    }
    for (size_t i = 0; i < z.size(); ++i) PileNodeArrays.Z_Node((int)i + 1) = z[i];
}

} // namespace

TEST(PileNodes, LayerMembershipAtBoundariesAndThinLayers)
{
    struct Case {
        const char* name;
        std::vector<double> bounds;
        std::vector<int> top, bottom;
    };
    // Nodes at 0, 10, 20, ..., 100.
    std::vector<double> z;
    for (int i = 0; i <= 10; ++i) z.push_back(10.0 * i);
    const Case cases[] = {
        // A layer top exactly on node 4 (depth 30): node 4 starts the lower layer.
        {"top on a node", {0, 30, 200}, {1, 4}, {3, 11}},
        // A thin layer between nodes holds none; the layer above ends before
        // the next layer with nodes.
        {"thin layer", {0, 32, 38, 200}, {1, 0, 5}, {4, 0, 11}},
        // A layer whose only node lies on its bottom: an empty range.
        {"node on bottom", {0, 25, 30, 200}, {1, 4, 4}, {3, 3, 11}},
        // A layer below the last node holds none, even when it is the only one.
        {"below the tip", {150, 300}, {0}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(z, c.bounds);
        int n = 11;
        Assign_Nodes_To_Layers(n);
        for (size_t L = 0; L < c.top.size(); ++L) {
            EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer((int)L + 1), c.top[L]) << "layer " << L + 1;
            EXPECT_EQ(SoilLayerTable.i_BottomNodeInLayer((int)L + 1), c.bottom[L]) << "layer " << L + 1;
        }
    }
}

TEST(PileNodes, OutputDepthOnAnInterfaceBelongsToTheDeeperLayerExceptAtTheTip)
{
    // Layers 0-30 and 30-200 under a pile 100 long: a depth of 30 belongs to
    // the lower layer whether it is the deepest depth or 40 follows it.
    PYCurveState.PileBatter = 0.0;
    PYCurveState.rd_PileLength = 100.0;
    for (const std::vector<double>& depths : {std::vector<double>{30.0}, std::vector<double>{30.0, 40.0},
                                              std::vector<double>{20.0, 30.0}}) {
        SCOPED_TRACE(std::to_string(depths.size()) + " depths, the first at " + std::to_string(depths[0]));
        Place(depths, {0, 30, 200});
        int n = (int)depths.size();
        Assign_PY_Output_Depths_To_Layers(n);
        const int at30 = depths[0] == 30.0 ? 1 : 2;
        EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(2), at30);
        EXPECT_EQ(SoilLayerTable.i_BottomNodeInLayer(2), n);
        EXPECT_EQ(SoilLayerTable.i_BottomNodeInLayer(1), at30 - 1);
    }
    // A pile 30 long ends in the upper layer, and so does the depth of its tip.
    PYCurveState.rd_PileLength = 30.0;
    Place({20.0, 30.0}, {0, 30, 200});
    int n = 2;
    Assign_PY_Output_Depths_To_Layers(n);
    EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(SoilLayerTable.i_BottomNodeInLayer(1), 2);
    EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(2), 0);
}

TEST(PileNodes, SectionsTakeTheNodesBetweenTheirTopAndBottom)
{
    Elastic_Pile p;
    p.length = 100.0;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    i_NumSections = 2;
    PilePropertyPoints.i_NumPileProps = 4;
    const double x[4] = {0.0, 40.0, 40.0, 100.0};
    for (int k = 1; k <= 4; ++k) PilePropertyPoints.XPileProp(k) = x[k - 1];
    for (int i = 1; i <= 11; ++i) PileNodeArrays.X_Node(i) = 10.0 * (i - 1);
    int n = 11;
    Assign_Nodes_To_Sections(n);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(PileNodeArrays.Section_of_Node(i), i <= 5 ? 1 : 2) << i;
    EXPECT_EQ(PileNodeArrays.Section_First_Node(1), 1);
    EXPECT_EQ(PileNodeArrays.Section_Last_Node(1), 5);
    EXPECT_EQ(PileNodeArrays.Section_First_Node(2), 6);
    EXPECT_EQ(PileNodeArrays.Section_Last_Node(2), 11);
}

// ---- pile properties at a depth -------------------------------------------------

TEST(PileProperties, TaperedRectangleFollowsItsShapeFormula)
{
    Elastic_Pile p;
    p.length = 100.0;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 11;
    r.i_ElasticShape = 1;
    r.rd_ElasticE = 4.0e6;
    r.rd_ElasticWidthTop = 24.0;
    r.rd_ElasticWidthBottom = 12.0;
    r.rd_ElasticDepthTop = r.rd_ElasticDepthBottom = 24.0;
    r.rd_ElasticAreaTop = 24.0 * 24.0;
    r.rd_ElasticAreaBottom = 12.0 * 24.0;
    r.rd_ElasticInertiaTop = 24.0 * std::pow(24.0, 3) / 12.0;
    r.rd_ElasticInertiaBottom = 12.0 * std::pow(24.0, 3) / 12.0;
    PilePropertyPoints.BPileProp(1) = 24.0;
    PilePropertyPoints.BPileProp(2) = 12.0;
    PilePropertyPoints.IPileProp(1) = r.rd_ElasticInertiaTop;
    PilePropertyPoints.IPileProp(2) = r.rd_ElasticInertiaBottom;
    PilePropertyPoints.APileProp(1) = r.rd_ElasticAreaTop;
    PilePropertyPoints.APileProp(2) = r.rd_ElasticAreaBottom;
    PilePropertyPoints.EPileProp(1) = PilePropertyPoints.EPileProp(2) = 4.0e6;
    double x = 50.0;
    Compute_Pile_Properties_at_Depth_X(x);
    EXPECT_NEAR(PileSolutionScalars.rd_Width_at_X, 18.0, 1e-9);
    EXPECT_NEAR(PileSolutionScalars.rd_Area_at_X, 432.0, 1e-9);
    EXPECT_NEAR(PileSolutionScalars.rd_Inertia_at_X, 20736.0, 1e-6);
    EXPECT_NEAR(PileSolutionScalars.rd_EI_at_X, 4.0e6 * 20736.0, 1.0);
    x = 0.0;
    Compute_Pile_Properties_at_Depth_X(x);
    EXPECT_NEAR(PileSolutionScalars.rd_Width_at_X, 24.0, 1e-12);
    x = 150.0;  // beyond the last point: the last point's values
    Compute_Pile_Properties_at_Depth_X(x);
    EXPECT_NEAR(PileSolutionScalars.rd_Width_at_X, 12.0, 1e-12);
}

// The fifth property (the pole diameter of an embedded pole, which sets the
// extreme-fibre distance of the bending stress) at a property point and at
// the tip is that point's own value, whatever an earlier lookup left.
TEST(PileProperties, PoleDiameterOnAPropertyPointIsThatPointsValue)
{
    Elastic_Pile p;
    p.length = 100.0;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    PilePropertyPoints.i_NumPileProps = 4;
    PilePropertyPoints.XPileProp(2) = PilePropertyPoints.XPileProp(3) = 40.0;
    PilePropertyPoints.XPileProp(4) = 100.0;
    const double pole[5] = {0.0, 30.0, 30.0, 20.0, 20.0};
    for (int k = 1; k <= 4; ++k) {
        PilePropertyPoints.BPileProp(k) = 36.0;
        PilePropertyPoints.CPileProp(k) = pole[k];
        PilePropertyPoints.IPileProp(k) = 1.0e5;
        PilePropertyPoints.APileProp(k) = 700.0;
        PilePropertyPoints.EPileProp(k) = 1.5e6;
    }
    struct Probe { double x, pole; };
    for (Probe pr : {Probe{40.0, 30.0}, Probe{100.0, 20.0}, Probe{150.0, 20.0}}) {
        double elsewhere = 10.0;  // a lookup inside section 1 first
        Compute_Pile_Properties_at_Depth_X(elsewhere);
        PileSolutionScalars.rd_Fibre_Depth_at_X = -1.0;  // a value no point holds
        double x = pr.x;
        Compute_Pile_Properties_at_Depth_X(x);
        EXPECT_EQ(PileSolutionScalars.rd_Fibre_Depth_at_X, pr.pole) << pr.x;
    }
}

// A pipe whose wall thickness is missing at one end (wall ratio 0) must not
// turn the properties into not-a-number values.
TEST(PileProperties, PipeWithZeroWallRatioStaysFinite)
{
    Elastic_Pile p;
    p.length = 100.0;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 11;
    r.i_ElasticShape = 3;
    r.rd_ElasticE = 29.0e6;
    r.rd_ElasticWidthTop = 24.0;
    r.rd_ElasticWidthBottom = 18.0;
    r.rd_ElasticDepthTop = 0.5;
    r.rd_ElasticDepthBottom = 0.0;
    r.rd_ElasticAreaTop = 36.9;
    r.rd_ElasticAreaBottom = 20.0;
    r.rd_ElasticInertiaTop = 2500.0;
    r.rd_ElasticInertiaBottom = 900.0;
    for (double x : {0.0, 25.0, 50.0, 99.0}) {
        double xx = x;
        Compute_Pile_Properties_at_Depth_X(xx);
        EXPECT_TRUE(std::isfinite(PileSolutionScalars.rd_Area_at_X)) << x;
        EXPECT_TRUE(std::isfinite(PileSolutionScalars.rd_Inertia_at_X)) << x;
        EXPECT_TRUE(std::isfinite(PileSolutionScalars.rd_EI_at_X)) << x;
    }
}

// ---- nodal EI from moment-curvature tables -------------------------------------

TEST(NodalEI, InterpolatesBetweenThrustLevelsAndAlongTheCurve)
{
    Elastic_Pile p;
    p.length = 100.0;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    PileSectionRecords(1).i_SectionType = 1;  // a nonlinear section
    AxialThrustTable.i_Number_of_Thrusts = 2;
    AxialThrustTable.AxialThrust(1) = 0.0;
    AxialThrustTable.AxialThrust(2) = 100.0;  // kips
    SectionMEITables_Block& T = SectionMEITables;
    const double phi[3] = {1e-5, 1e-4, 1e-3};
    const double m1[3] = {10.0, 80.0, 200.0}, m2[3] = {20.0, 160.0, 400.0};  // kip-in
    for (int k = 1; k <= 2; ++k) {
        T.SectionCurvePoints(1, k) = 3;
        T.SectionHingeFlag(1, k) = 0;
        for (int j = 1; j <= 3; ++j) {
            T.SectionCurvature(1, k, j) = phi[j - 1];
            T.SectionMoment(1, k, j) = k == 1 ? m1[j - 1] : m2[j - 1];
            T.SectionEI(1, k, j) = T.SectionMoment(1, k, j) / phi[j - 1];
        }
    }
    // A constant curvature of 5.5e-4 per inch along the pile.
    const double c = 5.5e-4, h = 10.0;
    const int N = 11;
    for (int i = 1; i <= N + 1; ++i) {
        double x = (i - 1) * h;
        PileNodeArrays.X_Node(i) = x;
        PileNodeArrays.Y_Node(i) = 0.5 * c * x * x;
        PileNodeArrays.EI_Node(i) = 1.0e9;
        PileNodeArrays.Section_of_Node(i) = 1;
    }
    PileSolutionScalars.rd_Y_Above_Head = 0.5 * c * h * h;
    PileSolutionScalars.rd_Y_Above_Head2 = 0.5 * c * 4.0 * h * h;
    // Level 1 at this curvature: M = 80 + 120 x 0.5 = 140 kip-in; level 2: 280.
    const double E1 = 1000.0 * 140.0 / c, E2 = 1000.0 * 280.0 / c;
    struct Case {
        int k;
        double p;
        double expected;
    } cases[] = {{1, 25.0, E1 + 0.25 * (E2 - E1)}, {1, -10.0, E1}, {2, 100.0, E2}, {1, 0.0, E1}};
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.p);
        for (int i = 1; i <= N; ++i) PileNodeArrays.EI_Node(i) = 1.0e9;
        int k = cs.k;
        double pt = cs.p;
        Update_Nodal_EI(k, pt);
        EXPECT_NEAR(PileNodeArrays.EI_Node(5), cs.expected, 1e-6 * cs.expected);
    }
    // No thrust level at all: the nodes keep their stiffness.
    for (int i = 1; i <= N; ++i) PileNodeArrays.EI_Node(i) = 1.0e9;
    int k0 = 0;
    double p0 = 5.0;
    Update_Nodal_EI(k0, p0);
    EXPECT_EQ(PileNodeArrays.EI_Node(5), 1.0e9);
}
