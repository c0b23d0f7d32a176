// Soil properties at a depth: linear variation inside a layer, the value taken
// exactly at a layer interface, the pile tip, the ends of the profile, and the
// errors for depths below the profile or intervals without thickness. Expected
// values are worked by hand from the layer values.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "soil/Soil_Lookups.h"
#include "Soil_Test_Support.h"

using namespace quirn;
using quirn_test::Soil_Profile_Test;

namespace {

enum Code {
    SoftClay = 1, SoftClyJ = 2, StfClyBW = 3, StfClyAW = 4, StfClyAK = 5, Sand = 6, APISand = 7,
    LiqSand = 8, HyLiqSnd = 9, WeakRock = 10, VuggyLS = 11, Piedmont = 12, MassRock = 13, KSLoess = 14,
    CemSilt = 15, ElastSG = 16, UserPY = 17, FrzSoil = 18, Undefined = 19
};

} // namespace

class ShearStrength : public Soil_Profile_Test {};

TEST_F(ShearStrength, VariesLinearlyInsideALayer)
{
    Set_Profile({{SoftClay, 0.0, 120.0}, {SoftClay, 120.0, 240.0}});
    Set_Column(SoilLayerTable.SoilCu, {2.0, 8.0, 10.0, 14.0});
    EXPECT_DOUBLE_EQ(fn_c(60.0), 5.0);
    EXPECT_FALSE(Is_True(b_AtNode));
    EXPECT_DOUBLE_EQ(fn_c(30.0), 3.5);
    EXPECT_DOUBLE_EQ(fn_c(180.0), 12.0);
    EXPECT_DOUBLE_EQ(fn_c(0.0), 2.0);     // ground surface: top row
    EXPECT_DOUBLE_EQ(fn_c(240.0), 14.0);  // last row
    EXPECT_DOUBLE_EQ(fn_c(-12.0), 1.4);   // above the first row: the first layer's line extended
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

struct InterfaceCase {
    int upper, lower;
    double a, b;     // strength at the bottom of the upper layer and the top of the lower layer
    double expected;
};

// Names a case by its two soil-type codes and its row ("Upper1_Lower10_2").
std::string Interface_Case_Name(const ::testing::TestParamInfo<InterfaceCase>& info)
{
    return "Upper" + std::to_string(info.param.upper) + "_Lower" + std::to_string(info.param.lower) + "_" +
           std::to_string(info.index);
}

class ShearStrengthAtInterface : public Soil_Profile_Test,
                                 public ::testing::WithParamInterface<InterfaceCase> {};

TEST_P(ShearStrengthAtInterface, FollowsTheSoilClassesOfBothLayers)
{
    const InterfaceCase& c = GetParam();
    Set_Profile({{c.upper, 0.0, 100.0}, {c.lower, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilCu, {c.a, c.a, c.b, c.b});
    EXPECT_DOUBLE_EQ(fn_c(100.0), c.expected);
    EXPECT_TRUE(Is_True(b_AtNode));
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ClassPairs, ShearStrengthAtInterface,
    ::testing::Values(InterfaceCase{SoftClay, StfClyAW, 500.0, 1000.0, 750.0},   // clay over clay: mean
                      InterfaceCase{SoftClay, Sand, 500.0, 0.0, 500.0},          // clay over sand: the clay
                      InterfaceCase{Sand, SoftClay, 0.0, 800.0, 800.0},          // sand over clay: the clay's top
                      InterfaceCase{Sand, APISand, 3.0, 7.0, 0.0},               // sand over sand: no strength
                      InterfaceCase{SoftClay, WeakRock, 1000.0, 4000.0, 3000.0}, // clay over rock: a + b/2
                      InterfaceCase{WeakRock, SoftClay, 4000.0, 1000.0, 3000.0}, // rock over clay: b + a/2
                      InterfaceCase{WeakRock, MassRock, 4000.0, 6000.0, 5000.0}, // rock over rock: mean
                      InterfaceCase{VuggyLS, Piedmont, 4000.0, 0.0, 4000.0},     // rock over cohesionless
                      InterfaceCase{Sand, VuggyLS, 0.0, 2500.0, 2500.0},         // cohesionless over rock
                      InterfaceCase{CemSilt, SoftClay, 400.0, 600.0, 500.0},     // cemented silt with c: cohesive
                      InterfaceCase{CemSilt, SoftClay, 0.0, 600.0, 600.0},       // cemented silt without c: cohesionless
                      InterfaceCase{SoftClay, UserPY, 700.0, 0.0, 700.0},        // clay over user curve
                      InterfaceCase{UserPY, SoftClay, 0.0, 700.0, 700.0},        // user curve over clay
                      InterfaceCase{ElastSG, MassRock, 0.0, 900.0, 900.0},       // elastic over rock
                      InterfaceCase{StfClyAK, ElastSG, 300.0, 0.0, 300.0},       // clay over elastic
                      // A layer with no criterion of its own has no strength:
                      // its neighbour's value, as next to a sand.
                      InterfaceCase{StfClyAW, FrzSoil, 900.0, 55.0, 900.0},      // clay over frozen soil
                      InterfaceCase{FrzSoil, SoftClay, 55.0, 400.0, 400.0},      // frozen soil over clay
                      InterfaceCase{FrzSoil, WeakRock, 55.0, 3000.0, 3000.0},    // frozen soil over rock
                      InterfaceCase{VuggyLS, FrzSoil, 2500.0, 55.0, 2500.0},     // rock over frozen soil
                      InterfaceCase{CemSilt, FrzSoil, 300.0, 55.0, 300.0},       // cemented silt with c over it
                      InterfaceCase{CemSilt, FrzSoil, 0.0, 55.0, 0.0},           // cemented silt without c
                      InterfaceCase{FrzSoil, Sand, 55.0, 66.0, 0.0},             // frozen soil over sand
                      InterfaceCase{UserPY, FrzSoil, 44.0, 55.0, 0.0},           // user curve over frozen soil
                      InterfaceCase{FrzSoil, FrzSoil, 55.0, 66.0, 0.0},          // frozen soil over frozen soil
                      InterfaceCase{SoftClay, Undefined, 500.0, 55.0, 500.0},    // clay over an undefined code
                      // Neither side has a strength of its own: none, where
                      // the published table has an internal error.
                      InterfaceCase{Sand, UserPY, 5.0, 7.0, 0.0},                // sand over user curves
                      InterfaceCase{ElastSG, CemSilt, 5.0, 0.0, 0.0},            // elastic over cemented silt without c
                      InterfaceCase{UserPY, Sand, 5.0, 7.0, 0.0},                // user curves over sand
                      InterfaceCase{ElastSG, UserPY, 5.0, 7.0, 0.0},             // elastic over user curves
                      InterfaceCase{UserPY, UserPY, 5.0, 7.0, 0.0},              // user curves over user curves
                      InterfaceCase{ElastSG, ElastSG, 5.0, 7.0, 0.0},            // elastic over elastic
                      InterfaceCase{Piedmont, ElastSG, 5.0, 7.0, 0.0}),          // residual soil over elastic
    Interface_Case_Name);

TEST_F(ShearStrength, AtThePileTipOnAnInterfaceTakesTheUpperLayer)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {StfClyAW, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilCu, {500.0, 500.0, 1000.0, 1000.0});
    PYCurveState.rd_PileLength = 100.0;
    EXPECT_DOUBLE_EQ(fn_c(100.0), 500.0);
    EXPECT_TRUE(Is_True(b_AtNode));
}

TEST_F(ShearStrength, ADepthWithinTheToleranceOfAnInterfaceIsOnIt)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {StfClyAW, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilCu, {500.0, 500.0, 1000.0, 2000.0});
    EXPECT_DOUBLE_EQ(fn_c(100.0 + 1.0e-7), 750.0);
    EXPECT_TRUE(Is_True(b_AtNode));
    EXPECT_DOUBLE_EQ(fn_c(100.0 - 1.0e-7), 750.0);
    // Outside the tolerance the lower layer's line holds.
    EXPECT_NEAR(fn_c(100.0 + 1.0e-5), 1000.0 + 1.0e-4, 1e-9);
    EXPECT_FALSE(Is_True(b_AtNode));
}

TEST_F(ShearStrength, AtAPileTipComputedWithRoundOffStillTakesTheUpperLayer)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {StfClyAW, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilCu, {500.0, 500.0, 1000.0, 1000.0});
    PYCurveState.rd_PileLength = 100.0;
    AnalysisControl.NumberPileIncrements = 100;   // h = 1, tolerance 1e-6
    EXPECT_DOUBLE_EQ(fn_c(100.0 + 1.0e-12), 500.0);
    EXPECT_DOUBLE_EQ(fn_c(100.0 - 1.0e-12), 500.0);
}

TEST_F(ShearStrength, BelowTheProfileStopsWithInputError5InBothFiles)
{
    Set_Profile({{SoftClay, 0.0, 120.0}});
    Set_Column(SoilLayerTable.SoilCu, {2.0, 8.0});
    EXPECT_DOUBLE_EQ(fn_c(120.0 + 0.9e-6), 8.0);  // within the tolerance of the last row
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(fn_c(121.5), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 105);
    const std::string rpt = Report_Text(), msg = RunMsg_Text();
    for (const std::string& text : {rpt, msg}) {
        EXPECT_NE(text.find("**** Input Data Error No. 5 ****"), std::string::npos);
        EXPECT_NE(text.find("Problem:  The value for a pile station depth is 121.5000 in\n"), std::string::npos);
        EXPECT_NE(text.find("shear strength of soil versus depth at 120.0000 in\n"), std::string::npos);
    }
    EXPECT_NE(rpt.find("input error number INP00005"), std::string::npos);
}

TEST_F(ShearStrength, AnEmptyProfileIsBelowTheProfile)
{
    EXPECT_EQ(fn_c(10.0), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 105);
}

TEST_F(ShearStrength, AnIntervalWithoutThicknessStopsWithInputError60)
{
    // First layer given with its bottom above its top: no line to follow.
    Set_Profile({{SoftClay, 10.0, 5.0}, {SoftClay, 5.0, 20.0}});
    Set_Column(SoilLayerTable.SoilCu, {2.0, 4.0, 4.0, 6.0});
    EXPECT_EQ(fn_c(3.0), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 160);
    const std::string msg = RunMsg_Text();
    EXPECT_NE(msg.find("**** Input Data Error No. 60 ****"), std::string::npos);
    EXPECT_NE(msg.find("to obtain values of cohesion or uniaxial compressive strength."), std::string::npos);
    EXPECT_NE(msg.find("layer is zero. The depth of computation is 3.000 in"), std::string::npos);
}

TEST_F(ShearStrength, AnInterfaceMissingFromTheLayerDepthsIsAnInternalError)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {SoftClay, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilCu, {5.0, 5.0, 7.0, 7.0});
    SoilLayerTable.XLayerTop(2) = 101.0;  // layer depths no longer meet the property rows
    EXPECT_EQ(fn_c(100.0), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 999);
    EXPECT_NE(Report_Text().find("The layer interface cannot be located"), std::string::npos);
}

// ---- Friction angle, J and strain at 50 % ---------------------------------

class ExactRuleProperties : public Soil_Profile_Test {};

TEST_F(ExactRuleProperties, FrictionAngleInsideLayersAndAtInterfaces)
{
    Set_Profile({{Sand, 0.0, 100.0}, {Sand, 100.0, 200.0}, {SoftClay, 200.0, 300.0}});
    Set_Column(SoilLayerTable.SoilPhi, {30.0, 30.0, 36.0, 40.0, 0.0, 0.0});
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(50.0), 30.0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(150.0), 38.0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(100.0), 33.0);  // two sands: the mean
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(200.0), 40.0);  // sand over clay: the one that is given
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(300.0), 0.0);   // last row
    // Within the depth tolerance (1e-6 of the node spacing of 1) a depth is on
    // the interface; beyond it, inside the next interval.
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(100.0 + 1.0e-7), 33.0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(100.0 - 1.0e-7), 33.0);
    EXPECT_NEAR(fn_Phi_at_Depth_X(100.0 + 1.0e-5), 36.0 + 4.0e-7, 1e-10);
    PYCurveState.rd_PileLength = 100.0;
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(100.0), 30.0);  // at the tip: the upper layer
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(ExactRuleProperties, ClayOverSandKeepsTheGivenValueAndNoneGivenIsTheUpper)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {Sand, 100.0, 200.0}, {Sand, 200.0, 300.0}});
    Set_Column(SoilLayerTable.SoilE50, {0.02, 0.01, 0.0, 0.0, 0.0, 0.0});
    Set_Column(SoilLayerTable.SoilPhi, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(100.0), 0.01);
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(50.0), 0.015);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(200.0), 0.0);
}

TEST_F(ExactRuleProperties, BelowTheProfile)
{
    Set_Profile({{SoftClyJ, 0.0, 100.0}});
    Set_Column(SoilLayerTable.SoilJ, {0.25, 0.5});
    Set_Column(SoilLayerTable.SoilE50, {0.02, 0.01});
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(40.0), 0.35);
    EXPECT_EQ(fn_J_at_Depth_X(100.5), 0.0);          // J below the profile: 0, no error
    EXPECT_DOUBLE_EQ(fn_E50_at_Depth_X(100.5), 0.01); // E50 below: the deepest value, no row beyond the table
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(fn_Phi_at_Depth_X(120.0), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 104);
    const std::string rpt = Report_Text(), msg = RunMsg_Text();
    EXPECT_NE(rpt.find("**** Input Data Error No. 4 ****"), std::string::npos);
    EXPECT_NE(rpt.find("Problem:  The value for a pile station depth is 10.000 feet.\n"), std::string::npos);
    EXPECT_NE(msg.find("Problem:  The value for a pile station depth is 10.000 feet\n"), std::string::npos);
    EXPECT_NE(rpt.find("An error was detected that is related to an incompatibility                 \n"),
              std::string::npos);
}

TEST_F(ExactRuleProperties, AnIntervalWithoutThicknessIsRefused)
{
    Set_Profile({{Sand, 10.0, 10.0}, {Sand, 10.0, 20.0}});
    Set_Column(SoilLayerTable.SoilPhi, {30.0, 32.0, 32.0, 34.0});
    EXPECT_EQ(fn_Phi_at_Depth_X(5.0), 0.0);  // above a first layer without thickness
    EXPECT_EQ(RunState.i_Error_Code, 160);
    EXPECT_NE(RunMsg_Text().find("to obtain values of friction angle."), std::string::npos);
}

// ---- Averages from the ground surface -------------------------------------

class AverageToDepth : public Soil_Profile_Test {};

TEST_F(AverageToDepth, UnitWeightIsTheIntegralOfTheProfileOverTheDepth)
{
    Set_Profile({{Sand, 0.0, 10.0}, {Sand, 10.0, 20.0}});
    Set_Column(SoilLayerTable.SoilGamma, {100.0, 120.0, 50.0, 50.0});
    // 0..5: trapezoid (100 + 110) / 2 x 5 = 525
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(5.0), 105.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(10.0), 110.0);
    // 1100 + 50 x 5 = 1350 over 15
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(15.0), 90.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(20.0), 80.0);
    EXPECT_EQ(fn_Avg_Gamma_to_Depth_X(-1.0), 0.0);  // above the ground surface
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(AverageToDepth, GroundSurfaceBelowThePileHead)
{
    Set_Profile({{SoftClay, 24.0, 48.0}});
    Set_Column(SoilLayerTable.SoilCu, {3.0, 5.0});
    Set_Column(SoilLayerTable.SoilGamma, {0.0, 60.0});
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(36.0), 3.5);
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(48.0), 4.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(24.0), 3.0);  // at the ground surface: fn_c there
    EXPECT_EQ(fn_Avg_Cu_to_Depth_X(12.0), 0.0);
    // At the ground surface with no unit weight in the first row: the next positive value.
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(24.0), 60.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(36.0), 15.0);
}

TEST_F(AverageToDepth, BelowTheProfileStopsBeyondTheTolerance)
{
    Set_Profile({{SoftClay, 0.0, 10.0}});
    Set_Column(SoilLayerTable.SoilCu, {4.0, 4.0});
    Set_Column(SoilLayerTable.SoilGamma, {60.0, 60.0});
    PileSolutionScalars.rd_Increment_Length = 0.5;
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(10.0 + 1.0e-7), 60.0 * 10.0 / (10.0 + 1.0e-7));
    EXPECT_EQ(RunState.i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(12.0), 50.0);  // the sum of whole segments
    EXPECT_EQ(RunState.i_Error_Code, 115);
    RunState.i_Error_Code = 0;
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(20.0), 2.0);
    EXPECT_EQ(RunState.i_Error_Code, 103);
    const std::string rpt = Report_Text(), msg = RunMsg_Text();
    EXPECT_NE(msg.find("Problem:  The value for a pile nodal depth is 1.0000 feet.\n"), std::string::npos);
    EXPECT_NE(rpt.find("Problem:  The value for a pile nodal depth is 1.0000 ft\n"), std::string::npos);
    EXPECT_NE(rpt.find("          The pile penetration depth is below the deepest extent of the input \n"),
              std::string::npos);
    EXPECT_NE(rpt.find("          This depth is   0.1000E+02 below the deepest extent of the \n"), std::string::npos);
    EXPECT_NE(msg.find("**** Input Data Error No. 3 ****"), std::string::npos);
}

// ---- Node depths on boundaries -------------------------------------------

// A 12 m pile of 100 increments in clay from 1.8 m over sand from 3.6 m:
// node 16 at 15 x 0.12 = 1.7999999999999998 lies on the ground surface and
// node 31 at 3.5999999999999996 on the interface. Both take the rules of
// the boundary, not those of the depth a hair above it.
TEST_F(ExactRuleProperties, NodeDepthsOnBoundariesTakeTheBoundaryRules)
{
    Set_Profile({{SoftClay, 1.8, 3.6}, {Sand, 3.6, 20.0}});
    Set_Column(SoilLayerTable.SoilCu, {20.0, 30.0, 0.0, 0.0});
    Set_Column(SoilLayerTable.SoilPhi, {0.0, 0.0, 32.0, 34.0});
    Set_Column(SoilLayerTable.SoilGamma, {8.0, 8.0, 9.0, 9.0});
    AnalysisControl.NumberPileIncrements = 100;
    PYCurveState.rd_PileLength = 12.0;
    const double h = 12.0 / 100, node16 = 15 * h, node31 = 30 * h;
    ASSERT_LT(node16, 1.8);
    ASSERT_LT(node31, 3.6);
    // The depth a criterion evaluates is the boundary itself.
    EXPECT_EQ(fn_Depth_On_Soil_Boundary(node16), 1.8);
    EXPECT_EQ(fn_Depth_On_Soil_Boundary(node31), 3.6);
    EXPECT_EQ(fn_Depth_On_Soil_Boundary(2.0), 2.0);
    EXPECT_EQ(fn_Depth_On_Soil_Boundary(1.8 - 1.0e-6), 1.8 - 1.0e-6);
    // Clay over sand: the friction angle is the one given (the sand's), the
    // strength the clay's.
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(node31), 32.0);
    EXPECT_DOUBLE_EQ(fn_c(node31), 30.0);
    EXPECT_TRUE(Is_True(b_AtNode));
    // At the ground surface: the averages are the surface values, not 0.
    EXPECT_DOUBLE_EQ(fn_Avg_Cu_to_Depth_X(node16), 20.0);
    EXPECT_DOUBLE_EQ(fn_Avg_Gamma_to_Depth_X(node16), 8.0);
    EXPECT_EQ(fn_Avg_Cu_to_Depth_X(1.8 - 1.0e-6), 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

// Group-action multipliers from 1.8 m with a step at 3.6 m: a node on the
// first point takes its multiplier (not 1.0 from outside the table), a node
// on the step the value below it; a node within the tolerance beyond the
// last point takes the last value.
TEST_F(ExactRuleProperties, MultipliersAtTablePointsComputedWithRoundOff)
{
    AnalysisOptions.UsePYModifiers = kTrue;
    AnalysisControl.NumberPileIncrements = 100;
    PYCurveState.rd_PileLength = 12.0;
    const double depth[4] = {1.8, 3.6, 3.6, 6.0}, pm[4] = {0.8, 0.8, 0.9, 0.7}, ym[4] = {1.0, 1.0, 1.5, 2.0};
    PYModifierTable.i_Num_PY_Modifiers = 4;
    for (int k = 1; k <= 4; ++k) {
        PYModifierTable.XPYModifier(k) = depth[k - 1];
        PYModifierTable.PMultiplier(k) = pm[k - 1];
        PYModifierTable.YMultiplier(k) = ym[k - 1];
    }
    const double h = 0.12;
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(15 * h), 0.8);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(30 * h), 0.9);
    EXPECT_DOUBLE_EQ(fn_YMult_at_Depth_X(30 * h), 1.5);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(6.0 + 1.0e-15), 0.7);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(6.0 + 1.0e-6), 1.0);
    EXPECT_DOUBLE_EQ(fn_PMult_at_Depth_X(1.8 - 1.0e-6), 1.0);
}

// ---- Cone tip resistance within a layer ----------------------------------

TEST_F(ExactRuleProperties, ConeTipResistanceWithinItsLayer)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {KSLoess, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilQc, {0.0, 0.0, 100.0, 200.0});
    EXPECT_DOUBLE_EQ(fn_qc_at_Depth_X(2, 1, 150.0), 150.0);
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PY_Test_Value, 150.0);
    EXPECT_EQ(PYCurveState.i_PY_Top_Row, 3);
    EXPECT_EQ(PYCurveState.i_PY_Bottom_Row, 4);
    EXPECT_DOUBLE_EQ(fn_qc_at_Depth_X(2, 2, 100.0), 100.0);
    EXPECT_EQ(RunState.i_Error_Code, 0);
}

TEST_F(ExactRuleProperties, ConeTipResistanceOfALayerWithoutThicknessIsRefused)
{
    Set_Profile({{SoftClay, 0.0, 100.0}, {KSLoess, 100.0, 100.0}, {KSLoess, 100.0, 200.0}});
    Set_Column(SoilLayerTable.SoilQc, {0.0, 0.0, 100.0, 200.0, 200.0, 300.0});
    const double qc = fn_qc_at_Depth_X(2, 1, 100.0);
    EXPECT_FALSE(std::isnan(qc));
    EXPECT_EQ(qc, 0.0);
    EXPECT_EQ(RunState.i_Error_Code, 160);
}
