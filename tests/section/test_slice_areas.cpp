// Slice areas of the fibre model against closed-form areas, first moments
// (centroid at the centre of the depth) and second moments of circles,
// rectangles, pipes, octagons and H shapes; bars, cores, voids and casings;
// and the plane-geometry helpers of the slicing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Fibre_Test_Support.h"
#include "section/Section_Geometry.h"
#include "section/Section_Slices.h"

using namespace quirn;
using quirn_test::kPi;

namespace {

class SliceAreasTest : public quirn_test::Fibre_Test {
protected:
    // Sets up a section of the given kind without prestress.
    void Set_Up(int kind, double D, double B = 0.0)
    {
        CurrentSection.i_SectionKind = kind;
        CurrentSection.rd_SectionD = D;
        CurrentSection.rd_SectionB = B;
        CurrentSection.rd_Fc = 4.0;
        Initialize_EI_Vars(0.0, CurrentSection.i_ConcreteModel, CurrentSection.i_CoreConcreteModel);
    }
    void Add_Bar(double x, double y, double d, double a)
    {
        const int k = ++CurrentSection.NumBars;
        CurrentSection.Xbar(k) = x;
        CurrentSection.Ybar(k) = y;
        CurrentSection.Dbar(k) = d;
        CurrentSection.Abar(k) = a;
    }
};

TEST_F(SliceAreasTest, CircleSumsToItsAreaWithCentroidAtTheCentre)
{
    const double D = 36.0;
    Set_Up(3, D);
    const auto& A = SliceAreas.ConcreteArea;
    EXPECT_NEAR(Sum(A), kPi * D * D / 4.0, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi * D * D / 4.0, 1e-9);
    EXPECT_NEAR(A(1), A(100), 1e-10);
    EXPECT_NEAR(A(50), A(51), 1e-10);
    EXPECT_NEAR(First_Moment(A), 0.0, 1e-8);
    EXPECT_NEAR(Second_Moment(A) / (kPi * std::pow(D, 4) / 64.0), 1.0, 1e-3);
}

TEST_F(SliceAreasTest, RectangleSlicingLevelsAndAreas)
{
    Set_Up(1, 20.0, 10.0);
    const CurrentSection_Block& cs = CurrentSection;
    EXPECT_DOUBLE_EQ(cs.rd_Ymax, 10.0);
    EXPECT_DOUBLE_EQ(cs.rd_Ymin, -10.0);
    EXPECT_DOUBLE_EQ(cs.rd_Depth, 20.0);
    EXPECT_DOUBLE_EQ(cs.rd_SliceThickness, 0.2);
    EXPECT_DOUBLE_EQ(cs.SliceY(0), 10.0);
    EXPECT_NEAR(cs.SliceY(100), -10.0, 1e-12);
    EXPECT_DOUBLE_EQ(cs.SliceDepth(1), 0.1);
    EXPECT_NEAR(cs.SliceDepth(100), 19.9, 1e-10);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_NEAR(cs.SliceY(i - 1) - cs.SliceY(i), 0.2, 1e-12);
        EXPECT_DOUBLE_EQ(SliceAreas.ConcreteArea(i), 2.0);
    }
    Set_Up(1, 20.0, 12.0);
    EXPECT_DOUBLE_EQ(SliceAreas.ConcreteArea(37), 2.4);
    // Mid-depth lever arms miss the h^2/12 of each strip: 1 - (h/D)^2.
    EXPECT_NEAR(Second_Moment(SliceAreas.ConcreteArea) / (12.0 * 8000.0 / 12.0), 1.0 - 1e-4, 1e-12);
}

TEST_F(SliceAreasTest, SteelPipeRingHasItsAreaAndNoConcrete)
{
    CurrentSection.i_MaterialClass = MaterialCodes.i_MaterialClass_Steel;
    CurrentSection.i_ConcreteModel = MaterialCodes.i_ConcreteModel_None;
    CurrentSection.rd_CasingWall = 0.5;
    Set_Up(9, 24.0);
    const double ring = kPi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    EXPECT_NEAR(Sum(SliceAreas.CasingArea), ring, 1e-9);
    EXPECT_NEAR(First_Moment(SliceAreas.CasingArea), 0.0, 1e-9);
    const double I = kPi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    EXPECT_NEAR(Second_Moment(SliceAreas.CasingArea) / I, 1.0, 2e-3);
    EXPECT_DOUBLE_EQ(Sum(SliceAreas.ConcreteArea), 0.0);
    EXPECT_DOUBLE_EQ(CurrentSection.SliceY(0), 12.0);
    EXPECT_DOUBLE_EQ(CurrentSection.rd_SliceThickness, 0.24);
}

TEST_F(SliceAreasTest, CasingOfAShaftComesOutOfTheConcreteAndAZeroWallLeavesItWhole)
{
    CurrentSection.rd_CasingWall = 0.5;
    Set_Up(6, 36.0);
    const double ring = kPi / 4.0 * (36.0 * 36.0 - 35.0 * 35.0);
    EXPECT_NEAR(Sum(SliceAreas.CasingArea), ring, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi / 4.0 * 35.0 * 35.0, 1e-9);
    CurrentSection.rd_CasingWall = 0.0;
    Set_Up(6, 36.0);
    EXPECT_DOUBLE_EQ(Sum(SliceAreas.CasingArea), 0.0);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi / 4.0 * 36.0 * 36.0, 1e-9);
}

// Regular octagon of width W across the flats, and a chamfered square.
TEST_F(SliceAreasTest, OctagonAndChamferedSquareFromTheirOutlines)
{
    const double W = 20.0;
    const double s = W * (std::sqrt(2.0) - 1.0) / 2.0;   // half side
    const double h = W / 2.0;
    const double xs[8] = {-s, s, h, h, s, -s, -h, -h};
    const double ys[8] = {-h, -h, -s, s, h, h, s, -s};
    for (int k = 1; k <= 8; ++k) {
        CurrentSection.SectionOutlineX(k) = xs[k - 1];
        CurrentSection.SectionOutlineY(k) = ys[k - 1];
    }
    CurrentSection.i_NumOutlinePoints = 8;
    Set_Up(10, W, W);
    const double area = 2.0 * (std::sqrt(2.0) - 1.0) * W * W;
    EXPECT_NEAR(Sum(SliceAreas.ConcreteArea), area, 1e-9);
    EXPECT_NEAR(First_Moment(SliceAreas.ConcreteArea), 0.0, 1e-8);
    EXPECT_DOUBLE_EQ(CurrentSection.rd_Depth, W);
    // Octagon: I = 0.0547 W^4 (regular octagon across the flats).
    const double I = (11.0 + 8.0 * std::sqrt(2.0)) / 12.0 * std::pow(W * (std::sqrt(2.0) - 1.0), 4);
    EXPECT_NEAR(Second_Moment(SliceAreas.ConcreteArea) / I, 1.0, 1e-3);

    // Square 18 wide with chamfers of 1.5: the four corner triangles come off.
    const double a = 9.0, c = 1.5;
    const double cx[8] = {-a + c, a - c, a, a, a - c, -a + c, -a, -a};
    const double cy[8] = {-a, -a, -a + c, a - c, a, a, a - c, -a + c};
    for (int k = 1; k <= 8; ++k) {
        CurrentSection.SectionOutlineX(k) = cx[k - 1];
        CurrentSection.SectionOutlineY(k) = cy[k - 1];
    }
    Set_Up(10, 18.0, 18.0);
    EXPECT_NEAR(Sum(SliceAreas.ConcreteArea), 18.0 * 18.0 - 2.0 * c * c, 1e-9);
}

TEST_F(SliceAreasTest, HollowOctagonTakesItsVoidOut)
{
    const double W = 20.0;
    const double s = W * (std::sqrt(2.0) - 1.0) / 2.0, h = W / 2.0;
    const double xs[8] = {-s, s, h, h, s, -s, -h, -h};
    const double ys[8] = {-h, -h, -s, s, h, h, s, -s};
    for (int k = 1; k <= 8; ++k) {
        CurrentSection.SectionOutlineX(k) = xs[k - 1];
        CurrentSection.SectionOutlineY(k) = ys[k - 1];
    }
    CurrentSection.i_NumOutlinePoints = 8;
    CurrentSection.i_NumCores = 1;
    CurrentSection.CoreOuterDiameter(1) = 10.0;
    Set_Up(11, W, W);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, 2.0 * (std::sqrt(2.0) - 1.0) * W * W - kPi * 25.0, 1e-9);
    EXPECT_NEAR(Sum(SliceAreas.CoreArea), kPi * 25.0, 1e-9);
    EXPECT_DOUBLE_EQ(Sum(SliceAreas.CoreConcreteArea), 0.0);
}

TEST_F(SliceAreasTest, SteelHPileStrongAndWeakAxis)
{
    const double bf = 10.0, d = 12.0, tf = 0.5, tw = 0.3;
    CurrentSection.i_MaterialClass = MaterialCodes.i_MaterialClass_Steel;
    CurrentSection.i_ConcreteModel = MaterialCodes.i_ConcreteModel_None;
    CurrentSection.rd_HFlangeThickness = tf;
    CurrentSection.rd_HWebThickness = tw;
    const double area = 2.0 * bf * tf + (d - 2.0 * tf) * tw;

    Set_Up(16, d, bf);
    EXPECT_NEAR(Sum(SliceAreas.HPSliceArea), area, 1e-9);
    EXPECT_EQ(SliceAreas.i_HTopSlice, 1);
    EXPECT_EQ(SliceAreas.i_HBottomSlice, 100);
    EXPECT_NEAR(First_Moment(SliceAreas.HPSliceArea), 0.0, 1e-9);
    const double Ix = bf * d * d * d / 12.0 - (bf - tw) * std::pow(d - 2.0 * tf, 3) / 12.0;
    EXPECT_NEAR(Second_Moment(SliceAreas.HPSliceArea) / Ix, 1.0, 1e-3);

    Set_Up(17, d, bf);
    EXPECT_DOUBLE_EQ(CurrentSection.rd_SliceThickness, bf / 100.0);
    EXPECT_DOUBLE_EQ(CurrentSection.SliceY(0), bf / 2.0);
    EXPECT_DOUBLE_EQ(CurrentSection.rd_Depth, bf);
    EXPECT_NEAR(Sum(SliceAreas.HPSliceArea), area, 1e-9);
    const double Iy = 2.0 * tf * bf * bf * bf / 12.0 + (d - 2.0 * tf) * tw * tw * tw / 12.0;
    EXPECT_NEAR(Second_Moment(SliceAreas.HPSliceArea) / Iy, 1.0, 1e-3);
}

TEST_F(SliceAreasTest, HCoreInACasedShaftComesOutOfTheConcrete)
{
    CurrentSection.rd_CasingWall = 0.5;
    CurrentSection.rd_HFlangeThickness = 0.5;
    CurrentSection.rd_HWebThickness = 0.3;
    CurrentSection.rd_CoreHDepth = 12.0;
    CurrentSection.rd_CoreHWidth = 10.0;
    Set_Up(14, 36.0);
    const double h_area = 2.0 * 10.0 * 0.5 + 11.0 * 0.3;
    EXPECT_NEAR(Sum(SliceAreas.HPSliceArea), h_area, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi / 4.0 * 35.0 * 35.0 - h_area, 1e-9);
}

TEST_F(SliceAreasTest, ConfinedRectangleSplitsCoreAndCover)
{
    CurrentSection.rd_BarCover = 2.13;   // core edges fall inside slices
    Set_Up(12, 20.0, 12.0);
    const double core = (12.0 - 2 * 2.13) * (20.0 - 2 * 2.13);
    EXPECT_NEAR(Sum(SliceAreas.ConfinedConcreteArea), core, 1e-9);
    EXPECT_NEAR(Sum(SliceAreas.CoverConcreteArea), 240.0 - core, 1e-9);
    EXPECT_NEAR(Sum(SliceAreas.ConcreteArea), 240.0, 1e-9);
}

TEST_F(SliceAreasTest, ConfinedCircleSplitsCoreAndCover)
{
    CurrentSection.rd_BarCover = 3.0;
    Set_Up(13, 36.0);
    EXPECT_NEAR(Sum(SliceAreas.ConfinedConcreteArea), kPi * 30.0 * 30.0 / 4.0, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalConfinedArea, kPi * 30.0 * 30.0 / 4.0, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalCoverArea, kPi / 4.0 * (36.0 * 36.0 - 30.0 * 30.0), 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi * 36.0 * 36.0 / 4.0, 1e-9);
}

TEST_F(SliceAreasTest, BarsPlaceTheirWholeAreaAndLeaveTheConcrete)
{
    // A bar within one slice, and a bar spanning several slices.
    Add_Bar(0.0, 17.46, 0.1, 0.00785);   // between levels 17.64 and 17.28
    Add_Bar(0.0, 0.0, std::sqrt(4.0 / kPi), 1.0);
    Set_Up(3, 36.0);
    const int one = fn_FindSliceY(17.46);
    EXPECT_EQ(one, 2);
    EXPECT_DOUBLE_EQ(SliceAreas.BarArea(one), 0.00785);
    EXPECT_NEAR(Sum(SliceAreas.BarArea), 1.00785, 1e-12);
    EXPECT_NEAR(SliceAreas.rd_TotalBarArea, 1.00785, 1e-12);
    EXPECT_NEAR(SliceAreas.BarArea(48), SliceAreas.BarArea(53), 1e-10);
    EXPECT_NEAR(SliceAreas.BarArea(49), SliceAreas.BarArea(52), 1e-10);
    EXPECT_DOUBLE_EQ(SliceAreas.BarArea(47), 0.0);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi * 324.0 - 1.00785, 1e-9);
}

// A bar placed with its centre on the section edge reaches above the top
// level: its whole area stays at the top, none goes to the bottom slice.
TEST_F(SliceAreasTest, BarReachingAboveTheSectionStaysAtTheTop)
{
    Add_Bar(0.0, -18.0 + 0.6, 1.0, 0.79);   // a bar in the bottom slices first
    Add_Bar(0.0, 18.0, 1.0, 0.79);
    Set_Up(3, 36.0);
    EXPECT_NEAR(Sum(SliceAreas.BarArea), 1.58, 1e-12);
    double top = 0.0;
    for (int i = 1; i <= 2; ++i) top += SliceAreas.BarArea(i);
    EXPECT_NEAR(top, 0.79, 1e-12);
    double bottom = 0.0;
    for (int i = 95; i <= 100; ++i) bottom += SliceAreas.BarArea(i);
    EXPECT_NEAR(bottom, 0.79, 1e-12);
}

TEST_F(SliceAreasTest, VoidsFilledVoidsAndPipeCores)
{
    CurrentSection.CoreOuterDiameter(1) = 12.0;
    // A void: the whole circle comes out, no core concrete.
    Set_Up(5, 36.0);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi / 4.0 * (1296.0 - 144.0), 1e-9);
    EXPECT_DOUBLE_EQ(Sum(SliceAreas.CoreConcreteArea), 0.0);
    EXPECT_DOUBLE_EQ(SliceAreas.rd_TotalCoreConcreteArea, 0.0);

    // A filled void with a concrete law inside: no steel, core concrete = the circle.
    CurrentSection.b_FillCoreWithConcrete = kTrue;
    CurrentSection.i_CoreConcreteModel = MaterialCodes.i_ConcreteModel_Parabola;
    Set_Up(5, 36.0);
    EXPECT_NEAR(Sum(SliceAreas.CoreArea), 0.0, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalCoreConcreteArea, kPi * 36.0, 1e-9);

    // A filled pipe core in a cased shaft.
    CurrentSection.rd_CoreSteelWall = 0.5;
    CurrentSection.rd_CasingWall = 0.5;
    Set_Up(7, 36.0);
    EXPECT_NEAR(Sum(SliceAreas.CoreArea), kPi / 4.0 * (144.0 - 121.0), 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalCoreConcreteArea, kPi / 4.0 * 121.0, 1e-9);
    EXPECT_NEAR(SliceAreas.rd_TotalConcreteArea, kPi / 4.0 * (35.0 * 35.0 - 144.0), 1e-9);
    EXPECT_EQ(SliceAreas.i_CoreTopSlice, fn_FindSliceY(6.0));
    EXPECT_EQ(SliceAreas.i_CoreBottomSlice, fn_FindSliceY(-6.0));
}

TEST_F(SliceAreasTest, RepeatedSetUpGivesTheSameModel)
{
    Add_Bar(5.0, 3.0, 1.0, 0.79);
    CurrentSection.CoreOuterDiameter(1) = 10.0;
    CurrentSection.rd_CoreSteelWall = 0.4;
    Set_Up(5, 30.0);
    const SliceAreas_Block first = SliceAreas;
    const CurrentSection_Block first_cs = CurrentSection;
    Set_Up(5, 30.0);
    for (int i = 1; i <= 100; ++i) {
        EXPECT_EQ(SliceAreas.ConcreteArea(i), first.ConcreteArea(i));
        EXPECT_EQ(SliceAreas.BarArea(i), first.BarArea(i));
        EXPECT_EQ(SliceAreas.CoreArea(i), first.CoreArea(i));
        EXPECT_EQ(CurrentSection.SliceY(i), first_cs.SliceY(i));
    }
    EXPECT_EQ(CurrentSection.Ybar(1), 3.0);
    EXPECT_EQ(CurrentSection.rd_Fc, 4.0);
}

// More bars than the tables hold: one report line, and the 300 bars the
// tables hold are placed.
TEST_F(SliceAreasTest, MoreBarsThanTheTablesHold)
{
    for (int k = 1; k <= 300; ++k) Add_Bar(0.0, 10.0 - k * 0.05, 0.02, 0.0003);
    CurrentSection.NumBars = 301;
    Set_Up(3, 36.0);
    EXPECT_NEAR(SliceAreas.rd_TotalBarArea, 300 * 0.0003, 1e-12);
    const std::vector<std::string> lines = Report_Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "  Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = 301 (more than 300 bars)");
}

// A wall of half the diameter or more is a solid steel circle.
TEST_F(SliceAreasTest, CasingWallFillingThePipeIsASolidCircle)
{
    CurrentSection.i_MaterialClass = MaterialCodes.i_MaterialClass_Steel;
    CurrentSection.i_ConcreteModel = MaterialCodes.i_ConcreteModel_None;
    CurrentSection.rd_CasingWall = 13.0;
    Set_Up(9, 24.0);
    EXPECT_NEAR(Sum(SliceAreas.CasingArea), kPi * 144.0, 1e-9);
    for (int i = 1; i <= 100; ++i) EXPECT_GE(SliceAreas.CasingArea(i), 0.0);
}

// A confined core thinner than a slice still counts its whole area.
TEST_F(SliceAreasTest, ThinConfinedCore)
{
    CurrentSection.rd_BarCover = 9.95;   // core 0.1 deep, slices 0.2 thick
    Set_Up(12, 20.0, 30.0);
    EXPECT_NEAR(Sum(SliceAreas.ConfinedConcreteArea), (30.0 - 19.9) * 0.1, 1e-9);
    EXPECT_NEAR(Sum(SliceAreas.CoverConcreteArea), 600.0 - (30.0 - 19.9) * 0.1, 1e-9);
}

TEST_F(SliceAreasTest, PolygonBelowALevel)
{
    PointList x, y;
    x.fill(0.0);
    y.fill(0.0);
    const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
    for (int k = 1; k <= 4; ++k) {
        x(k) = xs[k - 1];
        y(k) = ys[k - 1];
    }
    EXPECT_DOUBLE_EQ(fn_Polygon_Area(x, y, 4), 1.0);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Level(x, y, 4, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Level(x, y, 4, -1.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Level(x, y, 4, 2.0), 1.0);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Between_Levels(x, y, 4, 0.25, 0.75), 0.5);
    EXPECT_DOUBLE_EQ(fn_Polygon_Area(x, y, 2), 0.0);
    // A triangle with a sloped edge: the part below y = 0.5 of (0,0),(2,0),(0,1).
    const double tx[3] = {0, 2, 0}, ty[3] = {0, 0, 1};
    for (int k = 1; k <= 3; ++k) {
        x(k) = tx[k - 1];
        y(k) = ty[k - 1];
    }
    EXPECT_DOUBLE_EQ(fn_Polygon_Area_Below_Level(x, y, 3, 0.5), 1.0 - 0.25);
}

// The upper half of an H (web 15.4 thick and 138.5 high under a flange 310
// wide and 15.5 thick) cut 0.1 above the inner face of the flange, given in
// millimetres, inches and meters: the area below the cut is the web plus a
// 0.1 strip of the flange in every unit, so a cut close to a vertex is not
// merged into it in the small units.
TEST_F(SliceAreasTest, PolygonBelowALevelNearAVertexInAnyUnit)
{
    for (double unit : {1.0, 1.0 / 25.4, 0.001}) {
        PointList x, y;
        x.fill(0.0);
        y.fill(0.0);
        const double w = 310.0 * unit, tf = 15.5 * unit, tw = 15.4 * unit, e = 138.5 * unit;
        const double cut = e + 0.1 * unit;
        const double xs[8] = {-tw / 2, tw / 2, tw / 2, w / 2, w / 2, -w / 2, -w / 2, -tw / 2};
        const double ys[8] = {0, 0, e, e, e + tf, e + tf, e, e};
        for (int k = 1; k <= 8; ++k) {
            x(k) = xs[k - 1];
            y(k) = ys[k - 1];
        }
        const double below = tw * e + w * 0.1 * unit, whole = tw * e + w * tf;
        EXPECT_NEAR(fn_Polygon_Area_Below_Level(x, y, 8, cut), below, 1e-12 * whole) << unit;
        EXPECT_NEAR(fn_Polygon_Area_Between_Levels(x, y, 8, cut, 2.0 * e), whole - below, 1e-12 * whole) << unit;
    }
}

TEST_F(SliceAreasTest, CircularSegmentsAndSliceLookup)
{
    EXPECT_NEAR(fn_Circular_Segment_Area(2.0, 1.0), kPi / 2.0, 1e-14);
    EXPECT_DOUBLE_EQ(fn_Circular_Segment_Area(2.0, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(fn_Circular_Segment_Area(2.0, -1.0), 0.0);
    EXPECT_NEAR(fn_Circular_Segment_Area(2.0, 3.0), kPi, 1e-14);
    // A segment of a quarter of the diameter: r^2 acos(1/2) - (r/2) r sin(60).
    EXPECT_NEAR(fn_Circular_Segment_Area(2.0, 0.5), kPi / 3.0 - 0.5 * std::sqrt(3.0) / 2.0, 1e-14);
    // A circle without diameter has no area (no division by zero).
    EXPECT_DOUBLE_EQ(fn_Circular_Segment_Area(0.0, 0.0), 0.0);
    double b = 1.0000001;
    EXPECT_DOUBLE_EQ(fn_Arccos(b), 0.0);
    EXPECT_DOUBLE_EQ(b, 1.0);

    Set_Up(1, 20.0, 10.0);
    EXPECT_EQ(fn_FindSliceY(CurrentSection.SliceY(0)), 1);
    EXPECT_EQ(fn_FindSliceY(CurrentSection.SliceY(100)), 100);
    EXPECT_EQ(fn_FindSliceY(CurrentSection.SliceY(0) + 1.0), 100);
    EXPECT_EQ(fn_FindSliceY(9.85), 1);
    EXPECT_EQ(fn_FindSliceY(0.0), 51);   // a level on a boundary belongs to the slice below
    EXPECT_EQ(fn_FindSliceY(0.1), 50);
}

} // namespace
