// The finite-difference pile solution against the closed-form response of a
// long elastic pile on an elastic subgrade (beta = (Es / 4 EI)^(1/4)) for all
// five pile-head conditions, with the discretisation error falling as h^2;
// equilibrium of the head shear with soil reactions and distributed loads;
// user curves that are straight lines against the equivalent subgrade; and
// the refusal of a pile without lateral support.
#include <gtest/gtest.h>

#include "data/AnalysisOptions.h"

#include <cmath>
#include <string>

#include "Pile_Test_Setup.h"
#include "../e2e/Run_In_Child.h"
#include "run/Load_Case_Loop.h"
#include "run/Nodal_Loads.h"

using namespace quirn;
using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;

struct Head_Case {
    const char* name;
    int type;
};

// Runs load case 1 through the load-case loop; true when it was solved.
bool Solve_Case(const Elastic_Pile& p, int type, double c1, double c2)
{
    Set_Up_Elastic_Pile(p, type, c1, c2);
    int solved = Run_Load_Case_Loop(p.length);
    return solved == 1 && RunState.i_Error_Code == 0;
}

// Largest moment along the pile and its depth.
void Max_Moment(double& m, double& x)
{
    m = 0.0;
    x = 0.0;
    for (int i = 1; i <= PileSolutionScalars.i_Number_of_Nodes; ++i) {
        double v = LoadCaseResults.M_Case(i, 1);
        if (std::fabs(v) > std::fabs(m)) {
            m = v;
            x = PileNodeArrays.X_Node(i);
        }
    }
}

// The measured quantity of one head condition against its closed form:
// relative errors at two spacings h and h/2.
struct Errors {
    double coarse, fine;
};

double Rel(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

} // namespace

class PileSolution : public Pile_Units {};

TEST_F(PileSolution, FreeHeadShearMatchesClosedFormAndConvergesAsHSquared)
{
    const double H = 10000.0;
    Errors ey{}, em{};
    for (int pass = 0; pass < 2; ++pass) {
        Elastic_Pile p;
        p.increments = pass == 0 ? 100 : 200;
        ASSERT_TRUE(Solve_Case(p, 1, H, 0.0));
        double b = p.beta();
        double y0 = 2.0 * H * b / p.Es();
        double m_exact = 0.3224 * H / b;
        double m = 0, x = 0;
        Max_Moment(m, x);
        (pass == 0 ? ey.coarse : ey.fine) = Rel(PileNodeArrays.Y_Node(1), y0);
        (pass == 0 ? em.coarse : em.fine) = Rel(m, m_exact);
        EXPECT_NEAR(x, kPi / (4.0 * b), 1.01 * p.length / p.increments);
        // The head moment stays zero: the condition is met by the solution.
        EXPECT_NEAR(LoadCaseResults.Mtop_Case(1), 0.0, 1e-6 * m_exact);
        EXPECT_NEAR(LoadCaseResults.Vtop_Case(1), H, 1e-6 * H);
    }
    EXPECT_LT(ey.coarse, 0.05);
    EXPECT_LT(ey.fine, 0.015);
    EXPECT_GT(ey.coarse / ey.fine, 3.0);
    EXPECT_LT(ey.coarse / ey.fine, 5.0);
    // 0.3224 is the closed-form constant to four digits (0.32240 ...).
    EXPECT_LT(em.fine, 0.01);
}

TEST_F(PileSolution, EveryHeadConditionMatchesTheLongPileClosedForm)
{
    // Closed forms with y = exp(-bx) (C1 cos bx + C2 sin bx), M = EI y'',
    // V = EI y''': y0 = C1, S0 = b (C2 - C1), M0 = -Es C2 / (2 b^2),
    // V0 = Es (C1 + C2) / (2 b).
    const double H = 10000.0;
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE("head condition " + std::to_string(type));
        double err[2] = {0, 0};
        for (int pass = 0; pass < 2; ++pass) {
            Elastic_Pile p;
            p.increments = pass == 0 ? 100 : 200;
            const double b = p.beta(), k = p.Es();
            double c1 = 0, c2 = 0, expected = 0, measured = 0;
            switch (type) {
            case 1:  // shear, no moment: y0 = 2 H b / Es
                c1 = H;
                expected = 2.0 * H * b / k;
                break;
            case 2:  // shear, zero slope: y0 = H b / Es
                c1 = H;
                expected = H * b / k;
                break;
            case 3:  // shear with rotational restraint K = Es / (2 b^3): y0 = 4 H b / (3 Es)
                c1 = H;
                c2 = k / (2.0 * b * b * b);
                expected = 4.0 * H * b / (3.0 * k);
                break;
            case 4:  // deflection, no moment: V0 = Es y0 / (2 b)
                c1 = 0.5;
                expected = k * 0.5 / (2.0 * b);
                break;
            case 5:  // deflection, zero slope: V0 = Es y0 / b
                c1 = 0.5;
                expected = k * 0.5 / b;
                break;
            }
            ASSERT_TRUE(Solve_Case(p, type, c1, c2));
            measured = type <= 3 ? PileNodeArrays.Y_Node(1) : LoadCaseResults.Vtop_Case(1);
            err[pass] = Rel(measured, expected);
            if (type == 2 || type == 5) {
                // Fixed head: M0 = -V0 / (2 b).
                double v0 = type == 2 ? H : expected;
                EXPECT_LT(Rel(LoadCaseResults.Mtop_Case(1), -v0 / (2.0 * b)), 0.05);
                EXPECT_NEAR(LoadCaseResults.Slopetop_Case(1), 0.0, 1e-12);
            }
            if (type >= 4) {
                EXPECT_DOUBLE_EQ(PileNodeArrays.Y_Node(1), 0.5);
            }
        }
        EXPECT_LT(err[0], 0.05);
        EXPECT_LT(err[1], err[0]);
        if (err[1] > 1e-6) {
            EXPECT_GT(err[0] / err[1], 3.0);
            EXPECT_LT(err[0] / err[1], 5.0);
        }
    }
}

TEST_F(PileSolution, SoilReactionAndDistributedLoadBalanceTheHeadShear)
{
    Elastic_Pile p;
    p.increments = 200;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    // A distributed load of 20 lb/in over the upper 100 in.
    AnalysisOptions.b_UseDistributedLoadingONE = kTrue;
    DistributedLoadProfiles.i_DistLoadPoints(0) = 2;
    DistributedLoadProfiles.DistLoadDepth(1, 0) = 0.0;
    DistributedLoadProfiles.DistLoadDepth(2, 0) = 100.0;
    DistributedLoadProfiles.DistLoadValue(1, 0) = 20.0;
    DistributedLoadProfiles.DistLoadValue(2, 0) = 20.0;
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    const double h = PileSolutionScalars.rd_Increment_Length;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    double sum_p = 0.0, sum_w = 0.0;
    for (int i = 1; i <= N; ++i) {
        double trib = (i == 1 || i == N) ? h / 2.0 : h;
        sum_p += PileNodeArrays.P_Node(i) * trib;
        sum_w += PileNodeArrays.W_Node(i) * trib;
    }
    EXPECT_NEAR(sum_w, 2000.0, 1e-9);
    // Head shear + loads + soil reactions = 0.
    EXPECT_NEAR(10000.0 + sum_w + sum_p, 0.0, 0.002 * 12000.0);
}

TEST_F(PileSolution, StraightUserCurvesGiveTheEquivalentElasticSubgrade)
{
    Elastic_Pile p;
    ASSERT_TRUE(Solve_Case(p, 1, 10000.0, 5.0e5));
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    std::vector<double> y_elastic(N + 1);
    for (int i = 1; i <= N; ++i) y_elastic[i] = PileNodeArrays.Y_Node(i);

    Set_Up_Elastic_Pile(p, 1, 10000.0, 5.0e5);
    SoilLayerTable.i_SoilLayer_py_Type(1) = 17;  // "User p-y"
    for (int r = 1; r <= 2; ++r) {
        UserPYCurves.XUserPYCurve(r) = SoilLayerTable.XSoilPoint(r);
        UserPYCurves.i_Num_UserPY_Points(r) = 3;
        const double ys[3] = {0.0, 1.0, 1000.0};
        for (int j = 1; j <= 3; ++j) {
            UserPYCurves.UserPYDeflection(r, j) = ys[j - 1];
            UserPYCurves.UserPYResistance(r, j) = p.Es() * ys[j - 1];
        }
    }
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    ASSERT_EQ(RunState.i_Error_Code, 0);
    for (int i = 1; i <= N; ++i)
        EXPECT_NEAR(PileNodeArrays.Y_Node(i), y_elastic[i], 1e-9 * std::fabs(y_elastic[1])) << "node " << i;
}

TEST_F(PileSolution, PileWithNoNodeInSoilEndsWithARuntimeError)
{
    Elastic_Pile p;
    p.ground = p.length + 60.0;  // the ground surface lies below the tip
    for (double axial : {0.0, 50000.0}) {
        SCOPED_TRACE(axial);
        Set_Up_Elastic_Pile(p, 1, 1000.0, 0.0, axial);
        int solved = Run_Load_Case_Loop(p.length);
        EXPECT_EQ(solved, 0);
        EXPECT_EQ(RunState.i_Error_Code, 211);
    }
    std::string rpt = Text(UNIT_REPORT);
    EXPECT_NE(rpt.find("**** Runtime Error No. 11 ****"), std::string::npos);
    EXPECT_EQ(rpt.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
}

// A pile without bending stiffness at its head has no finite-difference
// solution: the head rows divide by that stiffness. The case ends as one
// whose deflection is not a number (Runtime Error 28) and the run goes on;
// it is no small-pivot failure, and no report or plot line shows a value
// that is not finite.
TEST_F(PileSolution, PileWithoutBendingStiffnessAtTheHeadEndsTheCaseAsNotANumber)
{
    Elastic_Pile p;
    p.EI = 0.0;
    for (int type : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        Set_Up_Elastic_Pile(p, type, type >= 4 ? 0.5 : 1000.0, type == 3 ? 1.0e6 : 0.0);
        EXPECT_EQ(Run_Load_Case_Loop(p.length), 0);
        EXPECT_EQ(RunState.i_Error_Code, 0);
    }
    const std::string rpt = Text(UNIT_REPORT), plt = Text(UNIT_PLOT);
    EXPECT_TRUE(Contains(rpt, "**** Runtime Error No. 28 ****\n\nAn error has occured when computing pile-top deflection.\n"
                              "Top deflection is Not-A-Number after iteration 1"))
        << rpt;
    EXPECT_FALSE(Contains(rpt, "Runtime Error No. 11"));
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(rpt)) << rpt;
    EXPECT_FALSE(Text_Shows_Non_Finite_Value(plt)) << plt;
}

TEST_F(PileSolution, TipNodeCarriesItsFullDistributedLoadWhateverTheRounding)
{
    // Lengths and spacings for which (N-1) h differs from the pile length.
    int found = 0;
    for (double L : {10.1, 123.7, 0.3, 77.7}) {
        for (int n = 40; n <= 500; ++n) {
            double h = L / n;
            if ((n * h) == L) continue;
            ++found;
            Elastic_Pile p;
            p.length = L;
            p.increments = n;
            Set_Up_Elastic_Pile(p, 1, 0.0, 0.0);
            AnalysisOptions.b_UseDistributedLoadingONE = kTrue;
            DistributedLoadProfiles.i_DistLoadPoints(0) = 2;
            DistributedLoadProfiles.DistLoadDepth(1, 0) = 0.0;
            DistributedLoadProfiles.DistLoadDepth(2, 0) = L;
            DistributedLoadProfiles.DistLoadValue(1, 0) = 7.0;
            DistributedLoadProfiles.DistLoadValue(2, 0) = 7.0;
            double x_tip = n * h;
            int prof = 0;
            ASSERT_NEAR(fn_Distributed_Load_at_Depth_X(x_tip, prof), 7.0, 1e-9) << L << " " << n;
            double x0 = 0.0;
            ASSERT_NEAR(fn_Distributed_Load_at_Depth_X(x0, prof), 7.0, 1e-9);
            break;
        }
    }
    EXPECT_GT(found, 0);
}
