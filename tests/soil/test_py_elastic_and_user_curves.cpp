// The elastic-subgrade and user-defined p-y criteria in solution and curve
// mode, the dispatch of a layer by its keyword, and the writers of the
// printed p-y tables.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../run/Pile_Test_Setup.h"
#include "data/PYOutputDepths.h"
#include "run/Pile_Nodes.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A 24-in pile of 240 in in one layer, nodes every 24 in, all in the layer.
void Set_Up_Layer(int code)
{
    Elastic_Pile p;
    p.length = 240.0;
    p.increments = 10;
    Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
    SoilLayerTable.i_SoilLayer_py_Type(1) = code;
    for (int i = 1; i <= 11; ++i) {
        PileNodeArrays.X_Node(i) = 24.0 * (i - 1);
        PileNodeArrays.Z_Node(i) = PileNodeArrays.X_Node(i);
    }
    PileSolutionScalars.i_Top_Node = 1;
    PileSolutionScalars.i_Bottom_Node = 11;
}

// User curves of a worked example: a layer from 120 to 240 in.
void Set_User_Curves(int n_top, int n_bottom)
{
    SoilLayerTable.XLayerTop(1) = 120.0;
    SoilLayerTable.XLayerBottom(1) = 240.0;
    UserPYCurves.XUserPYCurve(1) = 120.0;
    UserPYCurves.XUserPYCurve(2) = 240.0;
    const double y[5] = {0.0, 1.0, 2.0, 3.0, 4.0};
    const double top[5] = {0.0, 100.0, 150.0, 175.0, 175.0}, bot[5] = {0.0, 300.0, 450.0, 500.0, 500.0};
    UserPYCurves.i_Num_UserPY_Points(1) = n_top;
    UserPYCurves.i_Num_UserPY_Points(2) = n_bottom;
    for (int j = 1; j <= 5; ++j) {
        UserPYCurves.UserPYDeflection(1, j) = y[j - 1];
        UserPYCurves.UserPYResistance(1, j) = top[j - 1];
        UserPYCurves.UserPYDeflection(2, j) = y[j - 1];
        UserPYCurves.UserPYResistance(2, j) = bot[j - 1];
    }
}

} // namespace

class PYCriteria : public Pile_Units {};

TEST_F(PYCriteria, ElasticSubgradeModulusIsKsTimesWidthAtAnyDeflection)
{
    Set_Up_Layer(16);
    PileNodeArrays.Y_Node(3) = 0.0;
    PileNodeArrays.Y_Node(4) = 5.0;
    PileNodeArrays.Y_Node(5) = -0.001;
    int L = 1;
    Compute_PY_ElastSG(L);
    for (int i : {3, 4, 5}) EXPECT_DOUBLE_EQ(PileNodeArrays.Es_Node(i), 2400.0) << i;

    // ks rising from 50 to 150 over the layer: 100 at mid-depth (node 6, 120 in).
    SoilLayerTable.SoilKsg(1) = 50.0;
    SoilLayerTable.SoilKsg(2) = 150.0;
    SoilLayerTable.XSoilPoint(2) = 240.0;
    Compute_PY_ElastSG(L);
    EXPECT_DOUBLE_EQ(PileNodeArrays.Es_Node(6), 2400.0);

    // p-multiplier 0.5 and y-multiplier 2: a quarter of ks b.
    SoilLayerTable.SoilKsg(1) = SoilLayerTable.SoilKsg(2) = 100.0;
    AnalysisOptions.UsePYModifiers = kTrue;
    PYModifierTable.i_Num_PY_Modifiers = 2;
    PYModifierTable.XPYModifier(1) = 0.0;
    PYModifierTable.XPYModifier(2) = 1000.0;
    PYModifierTable.PMultiplier(1) = PYModifierTable.PMultiplier(2) = 0.5;
    PYModifierTable.YMultiplier(1) = PYModifierTable.YMultiplier(2) = 2.0;
    Compute_PY_ElastSG(L);
    EXPECT_DOUBLE_EQ(PileNodeArrays.Es_Node(6), 600.0);
}

TEST_F(PYCriteria, UserCurvesInterpolateByDepthAtTheSameDeflection)
{
    Set_Up_Layer(17);
    struct Case {
        int n_top, n_bottom;
        double y;
        double es;
    } cases[] = {
        {3, 3, 0.5, 100.0 / 0.5},   // (50 + 150) / 2 = 100 lb/in at 180 in
        {3, 3, 3.0, 300.0 / 3.0},   // beyond the last point: (150 + 450) / 2
        {3, 3, 1.0, 200.0 / 1.0},   // exactly on a point: (100 + 300) / 2
        {3, 3, 0.0, 200.0},         // zero deflection: the mean initial slope
        {3, 5, 3.0, (150.0 + 500.0) / 2.0 / 3.0},  // each curve on its own points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Set_User_Curves(c.n_top, c.n_bottom);
        PileNodeArrays.Z_Node(8) = 180.0;
        PileNodeArrays.Y_Node(8) = c.y;
        PileSolutionScalars.i_Top_Node = PileSolutionScalars.i_Bottom_Node = 8;
        int L = 1;
        Compute_PY_UserPY(L);
        EXPECT_NEAR(PileNodeArrays.Es_Node(8), c.es, 1e-9);
    }
    // A node below the layer's bottom depth gets no soil resistance.
    Set_User_Curves(3, 3);
    PileNodeArrays.Z_Node(8) = 250.0;
    PileNodeArrays.Y_Node(8) = 0.5;
    int L = 1;
    Compute_PY_UserPY(L);
    EXPECT_EQ(PileNodeArrays.Es_Node(8), 0.0);
}

// A node on the depth of the top or bottom curve, computed a few units in
// the last place off it, lies in the layer and takes that curve.
TEST_F(PYCriteria, UserCurveDepthsHoldTheirNodesWithinTheTolerance)
{
    Set_Up_Layer(17);   // 240 in in 10 increments: tolerance 2.4e-5 in
    Set_User_Curves(3, 3);
    double d1 = 120.0, d2 = 240.0, va = 7.0, vb = 9.0, v = 0.0;
    bool inside = false;
    for (double d : {120.0 - 1.0e-12, 120.0 - 1.0e-5}) {
        Interpolate_Between_Depths(d, d1, d2, va, vb, v, inside);
        EXPECT_TRUE(inside) << d;
        EXPECT_EQ(v, 7.0) << d;
    }
    double d = 240.0 + 1.0e-5;
    Interpolate_Between_Depths(d, d1, d2, va, vb, v, inside);
    EXPECT_TRUE(inside);
    EXPECT_EQ(v, 9.0);
    d = 120.0 - 1.0e-4;
    Interpolate_Between_Depths(d, d1, d2, va, vb, v, inside);
    EXPECT_FALSE(inside);
    // In solution mode: p = 50 lb/in of the top curve at y = 0.5 in.
    PileNodeArrays.Z_Node(6) = 120.0 - 1.0e-12;
    PileNodeArrays.Y_Node(6) = 0.5;
    PileSolutionScalars.i_Top_Node = PileSolutionScalars.i_Bottom_Node = 6;
    int L = 1;
    Compute_PY_UserPY(L);
    EXPECT_NEAR(PileNodeArrays.Es_Node(6), 50.0 / 0.5, 1e-9);
}

TEST_F(PYCriteria, LayerWithoutCriterionKeepsItsModuli)
{
    Set_Up_Layer(18);  // "Frz Soil"
    for (int i = 1; i <= 11; ++i) PileNodeArrays.Es_Node(i) = 50000.0;
    int L = 1;
    EXPECT_FALSE(Dispatch_PY_Criterion(L));
    int n = 11;
    Assign_Nodes_To_Layers(n);
    int it = 1;
    Update_Soil_Moduli(it);
    EXPECT_EQ(RunState.i_Error_Code, 0);
    for (int i = 1; i <= 11; ++i) EXPECT_EQ(PileNodeArrays.Es_Node(i), 50000.0);
}

TEST_F(PYCriteria, ElasticSubgradeCurvePrintedAtAnOutputDepth)
{
    Set_Up_Layer(16);
    PYOutputDepths.i_Number_of_PY_Depths = 1;
    PYOutputDepths.PY_Output_Record(1).rd_PY_Depth = 60.0;
    PYCurveState.PrintPYCurves = 1;
    int mode = 0;
    Report_PY_Curves_At_Output_Depths(mode);
    PYCurveState.PrintPYCurves = 0;
    ASSERT_EQ(RunState.i_Error_Code, 0);
    std::string rpt = Text(UNIT_REPORT), plot = Text(UNIT_PLOT);
    EXPECT_TRUE(Has(rpt, "p-y Curves Reported for Specified Depths"));
    EXPECT_TRUE(Has(rpt, "p-y Curve for Elastic Subgrade"));
    EXPECT_TRUE(Has(rpt, "   y, inches         p, lbs/in   "));
    EXPECT_TRUE(Has(plot, "    1") && Has(plot, "Line 6 : number of output p-y curves"));
    EXPECT_TRUE(Has(plot, "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"));
    EXPECT_EQ(Count(plot, "): y(in), p(lb/in), for elastic subgrade"), 17);
    // The last point: y = 0.2 b = 4.8 in, p = ks b y = 11520 lb/in.
    EXPECT_TRUE(Has(plot, "  0.4800000E+01  0.1152000E+05")) << plot;
    // The pile nodes are placed again afterwards.
    EXPECT_EQ(PileSolutionScalars.i_Number_of_Nodes, 11);
    EXPECT_DOUBLE_EQ(PileNodeArrays.X_Node(11), 240.0);
    EXPECT_DOUBLE_EQ(PileNodeArrays.X_Node(2), 24.0);
}

TEST_F(PYCriteria, PrintedPointFieldsFollowTheMagnitudeOfTheValue)
{
    struct Case {
        double v;
        const char* field;
    } cases[] = {
        {1e-13, "     0.00000"}, {123456.7, "     123457."}, {0.0005, "  0.00050000"},
        {2e-6, " 0.20000E-05"}, {12.5, "    12.50000"}, {1.5e9, " 0.15000E+10"},
    };
    for (const Case& c : cases) {
        double y = c.v, p = 0.0;
        Write_PY_Point(y, p);
    }
    int code = 3;
    Write_PY_Table_Heading(code);
    std::istringstream in(Text(UNIT_REPORT));
    std::string line;
    for (const Case& c : cases) {
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(line.substr(0, 14), std::string("  ") + c.field) << c.v;
    }
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line, "---------------   ---------------");
    EXPECT_FALSE(std::getline(in, line));
}
