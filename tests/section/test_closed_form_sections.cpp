// Sections whose curves need no fibre model: elastic (constant E I),
// elastic-plastic (bilinear, capped at the plastic moment, capacities at the
// nodes) and user-defined moment-EI curves, through the section driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Section_Test_Support.h"
#include "section/Section_Analysis.h"

using namespace quirn;
using namespace quirn_test;

namespace {

constexpr double kPi = 3.141592653589793;

PileSectionRecord& Elastic(int s, int type, double E, double I_top, double I_bot)
{
    PileSectionRecord& r = PileSectionRecords(s);
    r.i_SectionType = type;
    r.i_ElasticShape = 9;
    r.rd_ElasticE = E;
    r.rd_ElasticInertiaTop = I_top;
    r.rd_ElasticInertiaBottom = I_bot;
    return r;
}

void Analyse(int s)
{
    RunState.i_Current_Section = s;
    Compute_Section_Properties();
}

} // namespace

using ElasticSection = Section_Test;

// The table EI is E I and the moment E I times the curvature at every point
// of every thrust level, in kip-in^2 and in-kip for US customary input.
TEST_F(ElasticSection, TableHoldsEIAndMomentEqualToEITimesCurvature)
{
    for (int units : {1, 2}) {
        Clear_Blocks();
        Use_Units(units);
        const double E = units == 1 ? 29.0e6 : 2.0e8, I = units == 1 ? 2549.35 : 1.06e-3;
        const double f = units == 1 ? 1000.0 : 1.0;
        Elastic(1, 11, E, I, 0.5 * I);
        i_NumSections = 1;
        Set_Thrusts({0.0, 100.0, 250.0});
        Analyse(1);
        ASSERT_EQ(RunState.i_Error_Code, 0);
        for (int k = 1; k <= 3; ++k) {
            ASSERT_EQ(SectionMEITables.SectionCurvePoints(1, k), 150);
            for (int j = 1; j <= 150; ++j) {
                const double phi = SectionMEITables.SectionCurvature(1, k, j);
                EXPECT_DOUBLE_EQ(SectionMEITables.SectionEI(1, k, j), E * I / f);
                EXPECT_NEAR(SectionMEITables.SectionMoment(1, k, j), E * I / f * phi, 1e-9 * E * I / f * phi);
            }
            EXPECT_NEAR(SectionMomentCapacity(1, k), 1500.0 * E * I, 1e-9 * 1500.0 * E * I);
        }
    }
    const std::string plot = Plot_Text();
    EXPECT_EQ(Count(plot, "Line 4e"), 6);   // both unit systems
    EXPECT_EQ(Count(plot, "Line 5e"), 900);
    EXPECT_NE(Report_Text().find("Moment-curvature properties were derived from elastic section properties"),
              std::string::npos);
}

// A thrust count beyond the tables' 100 levels fills only the 100 levels.
TEST_F(ElasticSection, ThrustCountBeyondTheTablesStopsAtTheirSize)
{
    Elastic(1, 11, 29.0e6, 100.0, 100.0);
    i_NumSections = 1;
    AxialThrustTable.i_Number_of_Thrusts = 130;
    Analyse(1);
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 100), 150);
    EXPECT_EQ(Count(Plot_Text(), "Line 4e"), 100);
}

using ElasticPlasticSection = Section_Test;

// Elastic up to the plastic moment at the yield curvature, then the moment
// stays at the plastic moment (within its tiny rise) out to 11 times that
// curvature.
TEST_F(ElasticPlasticSection, MomentCapsAtThePlasticMoment)
{
    const double E = 29.0e6, I = 1000.0, Mp = 5.0e6;   // psi, in^4, in-lb
    PileSectionRecord& r = Elastic(1, 12, E, I, I);
    r.rd_PlasticMomentTop = r.rd_PlasticMomentBottom = Mp;
    r.rd_SectionLength = 120.0;
    r.rd_SectionBottomDepth = 120.0;
    i_NumSections = 1;
    Set_Thrusts({0.0, 50.0});
    Analyse(1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const double phi_y = Mp / (E * I);
    for (int k = 1; k <= 2; ++k) {
        ASSERT_EQ(SectionMEITables.SectionCurvePoints(1, k), 150);
        double previous = -1.0;
        for (int j = 1; j <= 150; ++j) {
            const double M = SectionMEITables.SectionMoment(1, k, j) * 1000.0;
            const double phi = SectionMEITables.SectionCurvature(1, k, j);
            EXPECT_LE(M, Mp * (1.0 + 1.01e-6));
            EXPECT_GT(M, previous);
            previous = M;
            if (j <= 100) { EXPECT_NEAR(M, E * I * phi, 1e-9 * Mp); }
            EXPECT_NEAR(SectionMEITables.SectionEI(1, k, j) * 1000.0 * phi, M, 1e-9 * Mp);
        }
        EXPECT_NEAR(SectionMEITables.SectionMoment(1, k, 100) * 1000.0, Mp, 1e-9 * Mp);
        EXPECT_NEAR(SectionMEITables.SectionCurvature(1, k, 150), 11.0 * phi_y, 1e-12 * phi_y);
        EXPECT_NEAR(SectionMomentCapacity(1, k), Mp * (1.0 + 1.0e-6), 1e-6);
    }
    EXPECT_EQ(Count(Plot_Text(), "Line 5f"), 300);
}

// A tapered circular section whose diameter halves keeps one eighth of the
// top plastic moment at its bottom node; the shear capacity is the top value
// without a taper flag; a node exactly at the section top gets nothing.
TEST_F(ElasticPlasticSection, NodeCapacitiesFollowTheSectionModulus)
{
    const double E = 29.0e6, W = 24.0, Mp = 4.0e6;
    PileSectionRecord& r = Elastic(2, 12, E, kPi / 64.0 * std::pow(W, 4), kPi / 64.0 * std::pow(W / 2, 4));
    r.i_ElasticShape = 2;
    r.rd_ElasticWidthTop = W;
    r.rd_ElasticWidthBottom = W / 2;
    r.rd_PlasticMomentTop = Mp;
    r.rd_PlasticMomentBottom = 3.0 * Mp;   // not used by a circular shape
    r.rd_ShearCapacityTop = 100000.0;
    r.rd_ShearCapacityBottom = 50000.0;
    r.rd_SectionLength = 100.0;
    r.rd_SectionTopDepth = 100.0;
    r.rd_SectionBottomDepth = 200.0;
    i_NumSections = 2;
    for (int i = 1; i <= 21; ++i) PileNodeArrays.X_Node(i) = 10.0 * (i - 1);
    PileNodeArrays.Section_First_Node(2) = 11;
    PileNodeArrays.Section_Last_Node(2) = 21;
    NodeMomentCapacity(11) = -1.0;
    Set_Thrusts({0.0});
    Analyse(2);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_NEAR(NodeMomentCapacity(21), Mp / 8.0, 1e-6 * Mp);
    EXPECT_NEAR(NodeMomentCapacity(16), Mp * std::pow(0.75, 3), 1e-6 * Mp);
    EXPECT_DOUBLE_EQ(NodeShearCapacity(21), 100000.0);
    EXPECT_DOUBLE_EQ(NodeMomentCapacity(11), -1.0);   // at the section top: not this section's node
    const std::string msgs = Msgs_Text();
    EXPECT_NE(msgs.find("Start of computing elastic-plastic stiffness and moment capacity of Section 2"),
              std::string::npos);
    EXPECT_EQ(Count(msgs, "Mom. Cap. ="), 10);
}

// Shapes 7 to 9 interpolate the plastic moment linearly; a section of no
// length and a section without stiffness give numbers, never a division by 0.
TEST_F(ElasticPlasticSection, GeneralShapeInterpolatesAndDegenerateInputStaysFinite)
{
    PileSectionRecord& r = Elastic(1, 12, 29.0e6, 500.0, 500.0);
    r.rd_PlasticMomentTop = 1.0e6;
    r.rd_PlasticMomentBottom = 3.0e6;
    r.rd_SectionLength = 100.0;
    r.rd_SectionBottomDepth = 100.0;
    i_NumSections = 1;
    for (int i = 1; i <= 11; ++i) PileNodeArrays.X_Node(i) = 10.0 * (i - 1);
    PileNodeArrays.Section_First_Node(1) = 1;
    PileNodeArrays.Section_Last_Node(1) = 11;
    Set_Thrusts({0.0});
    Analyse(1);
    EXPECT_DOUBLE_EQ(NodeMomentCapacity(1), 1.0e6);
    EXPECT_NEAR(NodeMomentCapacity(6), 2.0e6, 1e-3);
    EXPECT_NEAR(NodeMomentCapacity(11), 3.0e6, 1e-3);

    Clear_Blocks();
    Use_Units(1);
    PileSectionRecord& z = Elastic(1, 12, 0.0, 0.0, 0.0);
    z.i_ElasticShape = 1;
    z.rd_PlasticMomentTop = 1.0e6;
    i_NumSections = 1;
    PileNodeArrays.X_Node(2) = 0.0;
    PileNodeArrays.Section_First_Node(1) = 1;
    PileNodeArrays.Section_Last_Node(1) = 2;
    Set_Thrusts({0.0});
    Analyse(1);
    for (int j = 1; j <= 150; ++j) {
        EXPECT_TRUE(std::isfinite(SectionMEITables.SectionMoment(1, 1, j)));
        EXPECT_TRUE(std::isfinite(SectionMEITables.SectionEI(1, 1, j)));
        EXPECT_TRUE(std::isfinite(SectionMEITables.SectionCurvature(1, 1, j)));
    }
}

using UserCurveSection = Section_Test;

// The point counts of the densified user curves and the table values.
TEST_F(UserCurveSection, CurvesAreDensifiedToTheTableAndReplaceTheThrusts)
{
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 13;
    r.b_UserCurves = r.b_UserMEI = kTrue;
    r.i_NumUserCurves = 3;
    const int counts[3] = {10, 10, 100};
    for (int k = 1; k <= 3; ++k) {
        r.UserCurveThrust(k) = 1000.0 * k;   // lb
        r.UserCurvePoints(k) = counts[k - 1];
        for (int j = 1; j <= counts[k - 1]; ++j) {
            const double M = (k == 2) ? 1.0e5 * (j - 1) : 1.0e5 * j;   // curve 2 starts at zero moment
            r.UserCurveMoment(j, k) = M;
            r.UserCurveEI(j, k) = 1.0e9 / (1.0 + 0.1 * j);
        }
    }
    i_NumSections = 1;
    Set_Thrusts({5.0});
    Analyse(1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_EQ(AxialThrustTable.i_Number_of_Thrusts, 3);
    EXPECT_DOUBLE_EQ(AxialThrustTable.AxialThrust(2), 2.0);   // kips
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 1), 141);
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 2), 136);
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 3), 100);
    // Origin added, then the input points every 14 table points.
    EXPECT_DOUBLE_EQ(SectionMEITables.SectionMoment(1, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(SectionMEITables.SectionMoment(1, 1, 15), 100.0);
    EXPECT_DOUBLE_EQ(SectionMEITables.SectionMoment(1, 1, 141), 1000.0);
    for (int j = 1; j <= 141; ++j) {
        const double ei = SectionMEITables.SectionEI(1, 1, j);
        EXPECT_NEAR(SectionMEITables.SectionCurvature(1, 1, j) * ei, SectionMEITables.SectionMoment(1, 1, j), 1e-9);
    }
    EXPECT_DOUBLE_EQ(SectionMomentCapacity(1, 1), 1.0e6);   // in-lb
    EXPECT_DOUBLE_EQ(SectionMomentCapacity(1, 3), 1.0e7);
    const std::string plot = Plot_Text();
    EXPECT_EQ(Count(plot, "Line 4b"), 3);
    EXPECT_EQ(Count(plot, "Line 5b"), 141 + 136 + 100);
    EXPECT_NE(Report_Text().find("Moment-Curvature properties for Section 1 were determined from input nonlinear "),
              std::string::npos);
}

// A moment-curvature curve given from the origin has no EI at its first
// point; the table takes the next point's EI there instead of zero (a node
// at small moment would otherwise get no stiffness), and no value is NaN.
TEST_F(UserCurveSection, CurveFromTheOriginGetsAStiffnessAtItsFirstPoint)
{
    Use_Units(2);
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 13;
    r.b_UserCurves = r.b_UserMCurvature = kTrue;
    r.i_NumUserCurves = 1;
    r.UserCurvePoints(1) = 3;
    const double M[3] = {0.0, 100.0, 150.0}, phi[3] = {0.0, 0.001, 0.004};
    for (int j = 1; j <= 3; ++j) {
        r.UserCurveMoment(j, 1) = M[j - 1];
        r.UserCurveCurvature(j, 1) = phi[j - 1];
        r.UserCurveEI(j, 1) = phi[j - 1] != 0.0 ? M[j - 1] / phi[j - 1] : 0.0;
    }
    i_NumSections = 1;
    Analyse(1);
    const int n = SectionMEITables.SectionCurvePoints(1, 1);
    ASSERT_EQ(n, 1 + 2 * ((150 - 3) / 2));
    EXPECT_DOUBLE_EQ(SectionMEITables.SectionEI(1, 1, 1), 1.0e5);
    for (int j = 1; j <= n; ++j) {
        EXPECT_TRUE(std::isfinite(SectionMEITables.SectionCurvature(1, 1, j)));
        EXPECT_GT(SectionMEITables.SectionEI(1, 1, j), 0.0);
    }
    EXPECT_DOUBLE_EQ(SectionMomentCapacity(1, 1), 150.0);
}

// One point at zero moment is a one-point table; no points, an empty table.
TEST_F(UserCurveSection, SinglePointAndEmptyCurves)
{
    PileSectionRecord& r = PileSectionRecords(1);
    r.i_SectionType = 13;
    r.b_UserCurves = r.b_UserMEI = kTrue;
    r.i_NumUserCurves = 2;
    r.UserCurvePoints(1) = 1;
    r.UserCurveMoment(1, 1) = 0.0;
    r.UserCurveEI(1, 1) = 5.0e9;
    r.UserCurvePoints(2) = 0;
    i_NumSections = 1;
    Analyse(1);
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 1), 1);
    EXPECT_DOUBLE_EQ(SectionMEITables.SectionEI(1, 1, 1), 5.0e6);
    EXPECT_EQ(SectionMEITables.SectionCurvePoints(1, 2), 0);
}
