// Positions compared with boundaries: the tolerance of a millionth of the
// node spacing, and nodes computed as (i - 1) h that lie on a layer
// boundary, the ground surface or a section end, in metres and in inches
// from feet, whichever way their round-off falls.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "Pile_Test_Setup.h"
#include "run/Depth_Compare.h"
#include "run/Pile_Nodes.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// A length as a user types it: the decimal of 12 significant digits nearest
// to v.
double Typed(double v)
{
    std::ostringstream s;
    s.precision(12);
    s << v;
    return std::stod(s.str());
}

} // namespace

TEST(DepthCompare, ToleranceIsAMillionthOfTheNodeSpacing)
{
    AnalysisControl.NumberPileIncrements = 100;
    PYCurveState.rd_PileLength = 12.0;   // m: h = 0.12
    EXPECT_DOUBLE_EQ(fn_Depth_Tolerance(), 1.2e-7);
    const double node16 = 15 * (12.0 / 100);
    ASSERT_LT(node16, 1.8);   // 1.7999999999999998
    EXPECT_TRUE(Depth_Is_On(node16, 1.8));
    EXPECT_FALSE(Depth_Is_Above(node16, 1.8));
    EXPECT_FALSE(Depth_Is_Below(node16, 1.8));
    EXPECT_TRUE(Depth_Is_Above(1.8 - 2.0e-7, 1.8));
    EXPECT_TRUE(Depth_Is_Below(1.8 + 2.0e-7, 1.8));
    // The same pile in inches: the tolerance scales with the spacing, so a
    // distance of a tenth of a micrometre decides alike in both units.
    PYCurveState.rd_PileLength = 12.0 / 0.0254;
    EXPECT_DOUBLE_EQ(fn_Depth_Tolerance(), 1.2e-7 / 0.0254);
    EXPECT_TRUE(Depth_Is_On((1.8 + 1.0e-7) / 0.0254, 1.8 / 0.0254));
    EXPECT_TRUE(Depth_Is_Below((1.8 + 2.0e-7) / 0.0254, 1.8 / 0.0254));
    // Without increments: a millionth of a length unit.
    AnalysisControl.NumberPileIncrements = 0;
    EXPECT_DOUBLE_EQ(fn_Depth_Tolerance(), 1.0e-6);
}

// For piles in metres and in feet (converted to inches), every interior node
// in turn is made the boundary typed by a user, (i - 1) L / n rounded to 12
// digits: the node starts the lower layer and the ground surface there, it
// ends the upper section and takes the property values of the section's
// bottom point. Many of the nodes lie a few units in the last place off
// their boundary, to either side.
TEST(DepthCompare, NodesOnBoundariesLandWhereTheModelPutsThem)
{
    struct Pile {
        double length;   // as typed, in m or ft
        int increments;
        double to_internal;   // 1 for m, 12 for ft
    };
    const Pile piles[] = {{12.0, 100, 1.0}, {Typed(12.0 / 0.3048), 100, 12.0}, {13.2, 120, 1.0},
                          {Typed(13.2 / 0.3048), 120, 12.0}, {21.0, 60, 1.0}, {Typed(21.0 / 0.3048), 60, 12.0}};
    int below = 0, above = 0;
    for (const Pile& pile : piles) {
        Elastic_Pile p;
        p.length = pile.length * pile.to_internal;
        p.increments = pile.increments;
        Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
        const int N = pile.increments + 1;
        const double h = p.length / pile.increments;
        for (int i = 1; i <= N; ++i) {
            PileNodeArrays.X_Node(i) = (i - 1) * h;
            PileNodeArrays.Z_Node(i) = PileNodeArrays.X_Node(i);
        }
        for (int j = 2; j < N; ++j) {
            const double b = Typed((j - 1) * pile.length / pile.increments) * pile.to_internal;
            const double z = PileNodeArrays.Z_Node(j);
            SCOPED_TRACE("pile " + std::to_string(pile.length) + ", node " + std::to_string(j));
            if (z < b) ++below;
            if (z > b) ++above;
            // Two layers meeting at b: node j starts the lower one.
            SoilLayerTable.i_Number_of_Layers = 2;
            SoilLayerTable.XLayerTop(1) = 0.0;
            SoilLayerTable.XLayerBottom(1) = SoilLayerTable.XLayerTop(2) = b;
            SoilLayerTable.XLayerBottom(2) = p.length + 100.0;
            int n = N;
            Assign_Nodes_To_Layers(n);
            EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(2), j);
            EXPECT_EQ(SoilLayerTable.i_BottomNodeInLayer(1), j - 1);
            // The ground surface at b: node j is the first node in the soil.
            SoilLayerTable.i_Number_of_Layers = 1;
            SoilLayerTable.XLayerTop(1) = b;
            Assign_Nodes_To_Layers(n);
            EXPECT_EQ(SoilLayerTable.i_TopNodeInLayer(1), j);
            // Two sections meeting at b, the upper one tapered from width 20
            // to 30, the lower one 40 wide: node j belongs to the upper one
            // and has the width of its bottom point.
            i_NumSections = 2;
            PileSectionRecords(2).i_SectionType = 11;
            PileSectionRecords(2).i_ElasticShape = 9;
            PilePropertyPoints.i_NumPileProps = 4;
            const double x[4] = {0.0, b, b, p.length}, w[4] = {20.0, 30.0, 40.0, 40.0};
            for (int k = 1; k <= 4; ++k) {
                PilePropertyPoints.XPileProp(k) = x[k - 1];
                PilePropertyPoints.BPileProp(k) = w[k - 1];
            }
            Assign_Nodes_To_Sections(n);
            EXPECT_EQ(PileNodeArrays.Section_of_Node(j), 1);
            EXPECT_EQ(PileNodeArrays.Section_of_Node(j + 1), 2);
            EXPECT_EQ(PileNodeArrays.Section_Last_Node(1), j);
            double xj = PileNodeArrays.X_Node(j);
            Compute_Pile_Properties_at_Depth_X(xj);
            EXPECT_EQ(PileSolutionScalars.rd_Width_at_X, 30.0);
        }
    }
    // The table holds nodes rounded to each side of their boundary.
    EXPECT_GT(below, 10);
    EXPECT_GT(above, 10);
}
