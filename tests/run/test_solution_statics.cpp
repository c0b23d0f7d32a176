// The check of every finite-difference solution against the statics of the
// pile, its refinement, and Runtime Error 12 where rounding has lost the
// solution: a pile far stiffer than its soil springs (EI / (Es h^4) huge)
// gives the rigid pile's closed-form response or ends without success; the
// realistic extreme of a massive pier with 500 increments and the examples
// pass the check as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../analyses/Special_Test_Setup.h"
#include "../e2e/Run_In_Child.h"
#include "run/Load_Case_Loop.h"
#include "run/Pile_Solution.h"
#include "run/Process_Start_State.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// A rigid pile of length L on springs k per unit length (k = Es), its head
// at the ground surface, moves as y(x) = y0 + theta x. From its statics (the
// trapezoid weights of the finite-difference equations integrate y exactly,
// y x to O(h^2)):
//   free head, shear H:  y0 = 4 H / (k L), theta = -6 H / (k L^2), largest
//                        moment 4 H L / 27 at L / 3, largest shear H;
//   fixed head, shear H: y0 = H / (k L), theta = 0, head moment -H L / 2;
//   head deflection y0, no moment: theta = -3 y0 / (2 L), head shear k L y0 / 4;
//   head deflection y0, no slope: theta = 0, head shear k L y0, head moment -k L^2 y0 / 2.
struct Rigid_Case {
    const char* name;
    int type;
    double c1;
    double y0, theta, head_shear, moment;  // expected; moment: the head's, or the largest for the free head
};

} // namespace

class SolutionStatics : public Pile_Units {};

// EI from 1e17 to 1e20 lb-in2 against springs Es h^4 = 5e7 lb-in2: the free
// and fixed heads of the stiffer piles need the refinement (without it their
// solutions are lost), the stiffest free head cannot be refined and ends as
// Runtime Error 12; prescribed head movements fix the rigid motion and solve
// as they are.
TEST_F(SolutionStatics, RigidPileMatchesItsClosedFormOrEndsWithoutSolution)
{
    Elastic_Pile p;  // 100 ft, 24 in, Es 2400 psi, 100 increments of 12 in
    const double k = p.Es(), L = p.length, H = 10000.0, y0 = 0.05;
    const Rigid_Case cases[] = {
        {"free head", 1, H, 4.0 * H / (k * L), -6.0 * H / (k * L * L), H, 4.0 * H * L / 27.0},
        {"fixed head", 2, H, H / (k * L), 0.0, H, -H * L / 2.0},
        {"head deflection", 4, y0, y0, -1.5 * y0 / L, k * L * y0 / 4.0, 0.0},
        {"head deflection and slope", 5, y0, y0, 0.0, k * L * y0, -k * L * L * y0 / 2.0}};
    int refined_and_solved = 0, lost = 0;
    for (double EI : {1.0e17, 1.0e18, 1.0e19, 1.0e20}) {
        for (const Rigid_Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", EI " + std::to_string(EI));
            p.EI = EI;
            Set_Up_Elastic_Pile(p, c.type, c.c1, 0.0);
            Clear_Pile_Solution_Work();
            const int solved = Run_Load_Case_Loop(p.length);
            const Solution_Check_Count n = Solution_Checks_So_Far();
            if (solved == 0) {
                EXPECT_GT(n.lost, 0);
                EXPECT_TRUE(Contains(Text(UNIT_REPORT), "**** Runtime Error No. 12 ****"));
                ++lost;
                continue;
            }
            EXPECT_EQ(n.lost, 0);
            if (n.refined > 0) ++refined_and_solved;
            const int N = PileSolutionScalars.i_Number_of_Nodes;
            const double top = PileNodeArrays.Y_Node(1), theta = (PileNodeArrays.Y_Node(N) - top) / L;
            const LoadCaseResults_Block& R = LoadCaseResults;
            EXPECT_NEAR(top, c.y0, 0.01 * c.y0);
            EXPECT_NEAR(theta * L, c.theta * L, 0.01 * c.y0);
            EXPECT_NEAR(R.Vmax_Case(1), c.head_shear, 0.01 * c.head_shear);
            if (c.type == 1) EXPECT_NEAR(R.Mmax_Case(1), c.moment, 0.01 * c.moment);
            else EXPECT_NEAR(R.Mtop_Case(1), c.moment, 0.01 * std::fabs(c.moment) + 1e-6 * H * L);
        }
    }
    EXPECT_GE(refined_and_solved, 4);
    EXPECT_GE(lost, 1);
}

namespace {

// The stiff-pipe fixture with its length (ft), increments and modulus (psi)
// replaced.
std::string Stiff_Pipe(const std::string& length_ft, int increments, const std::string& E)
{
    std::string text = Read_File(Fixture("run/fixtures/stiff_pipe_in_sand_uscs.txt"));
    text = Replace(text, "\n60.0\n3\n29000000.0\n", "\n" + length_ft + "\n3\n" + E + "\n");
    return Replace(text, "NumberPileIncrements\n100\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n");
}

struct Stiff_Run {
    int status = -99999;
    bool completed = false;
    std::vector<double> head;  // head shear, head deflection, largest moment, largest shear, head rotation
    std::string report;
};

Stiff_Run Run_Stiff_Pipe(const std::string& length_ft, int increments, const std::string& E)
{
    TempDir d;
    Write_File(d / "input.txt", Stiff_Pipe(length_ft, increments, E));
    Write_Names(d.path);
    Stiff_Run r;
    r.status = Run_LGO_In_Child(d.path);
    r.report = Read_File(d / "report.txt");
    const std::string plot = Read_File(d / "plot.txt");
    const std::vector<Plot_Record> done = Plot_Records(plot, "Line 9a");
    r.completed = done.size() == 1 && done[0].values.size() == 2 && done[0].values[1] == 1.0;
    const std::vector<Plot_Record> head = Plot_Records(plot, "Line 13");
    if (head.size() == 1) r.head = head[0].values;
    return r;
}

struct Stiff_Series {
    const char* length_ft;
    int increments;
    const char* rigid_E;                 // a modulus that still solves accurately: the rigid limit
    std::vector<const char*> E;          // the moduli tried
    std::vector<const char*> must_solve; // those the refinement must bring back
    std::vector<const char*> must_fail;  // those no solve can give
};

} // namespace

// A 24 in pipe in sand under 20,000 lb, made ever stiffer: 60 ft with 100
// increments and 10 ft with 500. Every run either ends with the rigid
// pile's response (within 1 % of the same pile with a modulus that still
// solves accurately: head deflection and rotation, largest moment and shear)
// or without a solution (Runtime Error 12). Before the check, the 60 ft pile
// reported a largest shear of 40,610 lb at 1e16 psi and of 2.8e7 lb at 1e18,
// and ended normally.
TEST(SolutionStaticsEndToEnd, StiffPipeEndsAtTheRigidLimitOrWithoutSolution)
{
    const Stiff_Series series[] = {
        {"60.0", 100, "1.0E13", {"1.0E14", "1.0E15", "1.0E16", "1.0E17", "1.0E18"}, {"1.0E14", "1.0E16"}, {"1.0E18"}},
        {"10.0", 500, "1.0E9", {"1.0E10", "1.0E11", "1.0E12"}, {"1.0E10"}, {"1.0E12"}}};
    for (const Stiff_Series& s : series) {
        const Stiff_Run rigid = Run_Stiff_Pipe(s.length_ft, s.increments, s.rigid_E);
        ASSERT_EQ(rigid.status, 0) << rigid.report;
        ASSERT_EQ(rigid.head.size(), 5u);
        for (const char* E : s.E) {
            SCOPED_TRACE(std::string(s.length_ft) + " ft, " + std::to_string(s.increments) + " increments, E " + E);
            const Stiff_Run r = Run_Stiff_Pipe(s.length_ft, s.increments, E);
            const bool must_solve = std::find(s.must_solve.begin(), s.must_solve.end(), std::string(E)) != s.must_solve.end();
            const bool must_fail = std::find(s.must_fail.begin(), s.must_fail.end(), std::string(E)) != s.must_fail.end();
            if (!r.completed) {
                EXPECT_FALSE(must_solve);
                EXPECT_EQ(r.status, -500);
                EXPECT_TRUE(Contains(r.report, "**** Runtime Error No. 12 ****"));
                EXPECT_TRUE(Contains(r.report, "The analysis ended due to runtime error No. 12."));
                continue;
            }
            EXPECT_FALSE(must_fail);
            EXPECT_EQ(r.status, 0);
            ASSERT_EQ(r.head.size(), 5u);
            for (int v : {1, 2, 3, 4}) EXPECT_NEAR(r.head[v], rigid.head[v], 0.01 * std::fabs(rigid.head[v])) << "value " << v;
        }
    }
}

// Stiffer still, rounding makes the head system itself singular: the run
// ends with the small pivot of Runtime Error 11, whose text then says that
// the pile is too stiff against its soil springs for the number of
// increments (EI / (Es h^4) far above any pile whose soil has failed).
TEST(SolutionStaticsEndToEnd, SmallPivotOfAPileFarTooStiffSaysSo)
{
    const struct {
        const char* length_ft;
        int increments;
        const char* E;
    } cases[] = {{"60.0", 100, "1.0E20"}, {"10.0", 500, "1.0E16"}, {"10.0", 500, "1.0E20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.length_ft) + " ft, " + std::to_string(c.increments) + " increments, E " + c.E);
        const Stiff_Run r = Run_Stiff_Pipe(c.length_ft, c.increments, c.E);
        EXPECT_EQ(r.status, 211);
        EXPECT_TRUE(Contains(r.report, "Problem:  Solution failed due to small pivot value in Gauss solver."));
        const size_t at = r.report.find("EI/(Es h^4) along the pile is");
        ASSERT_NE(at, std::string::npos) << r.report;
        EXPECT_TRUE(Contains(r.report, "Here the pile is too stiff against the soil springs for the number of"));
        EXPECT_GE(std::atof(r.report.c_str() + at + 29), 1.0e10);
    }
}

// The check must not fire where nothing is lost: a massive pier, 3 m by 6 m
// and 20 m long, with the finest spacing of 500 increments (EI 1.6e9 kN-m2
// against springs Es h^4 of a few hundredths of a kN-m2 near the head) under
// five head conditions, and every example, are solved as they are, with no
// solution refined.
TEST(SolutionStaticsEndToEnd, RealisticPierAndExamplesPassTheCheckAsTheyAre)
{
    std::vector<std::string> inputs = {Fixture("run/fixtures/pier_3m_by_6m_500_increments_si.txt")};
    for (const auto& e : std::filesystem::directory_iterator(std::string(QUIRN_SOURCE_DIR) + "/examples"))
        if (e.path().extension() == ".txt") inputs.push_back(e.path().string());
    std::sort(inputs.begin() + 1, inputs.end());
    ASSERT_GE(inputs.size(), 7u);
    for (const std::string& input : inputs) {
        SCOPED_TRACE(input);
        TempDir d;
        Write_File(d / "input.txt", Read_File(input));
        Write_Names(d.path);
        // Run here, so that the check's count can be read afterwards.
        Restore_Process_Start_State();
        EXPECT_EQ(Run_LGO_Here(d.path), 0);
        const Solution_Check_Count n = Solution_Checks_So_Far();
        EXPECT_GT(n.checked, 0);
        EXPECT_EQ(n.refined, 0);
        EXPECT_EQ(n.lost, 0);
    }
    Restore_Process_Start_State();
}

// Deflection against pile length: each shorter trial has shorter increments,
// and the pile grows stiffer against its springs. The trials of a pile that
// solves at full length end at the first one lost to rounding (with its
// Runtime Error 12); those before it are kept, and the run goes on and ends
// normally.
TEST(SolutionStaticsEndToEnd, LengthTrialsEndAtTheFirstLostToRounding)
{
    TempDir d;
    Write_File(d / "input.txt",
               Replace(Stiff_Pipe("60.0", 100, "1.0E16"), "1 1 20000.0 0.0 0.0 1\n", "1 1 20000.0 0.0 0.0 0\n"));
    Write_Names(d.path);
    EXPECT_EQ(Run_LGO_In_Child(d.path), 0);
    const std::string report = Read_File(d / "report.txt"), plot = Read_File(d / "plot.txt");
    EXPECT_EQ(Count(report, "**** Runtime Error No. 12 ****"), 1);
    EXPECT_TRUE(Contains(report, "The analysis ended normally."));
    const std::vector<Plot_Record> trials = Plot_Records(plot, "Line 12");
    ASSERT_GE(trials.size(), 2u);
    EXPECT_LT(trials.size(), 20u);
    EXPECT_NEAR(trials[0].values[0], 720.0, 1e-6);
    for (size_t k = 1; k < trials.size(); ++k) EXPECT_LT(trials[k].values[0], trials[k - 1].values[0]);
}
