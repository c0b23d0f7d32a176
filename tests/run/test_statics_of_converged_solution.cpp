// The statics of a converged solution are checked section by section, not
// only at the head and the tip: a steel pipe made so stiff (E 1e16 psi) that
// it moves as a rigid body, fixed against rotation at its head under a shear
// of 20,000 lb in sand, translates without turning, so that every node moves
// the same way, the soil resists it along the whole pile, and the shear falls
// from the applied 20,000 lb at the head to nothing at the tip. The largest
// shear is the applied one, at the head. (Checked only at a few sections, a
// converged solution of this pile reported 20,033 lb at 0.6 ft.)
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../e2e/Run_In_Child.h"

using namespace quirn_test;

namespace {

struct Node_Record {
    double x, y, V;  // in, in, lb
};

// The stiff-pipe fixture (24 in pipe, 60 ft, 100 increments, Reese sand)
// with the modulus (psi) and the head condition replaced, run in a fresh
// process; the status and the "Line 10" records of its one load case.
int Run_Stiff_Pipe(const std::string& E, const std::string& loading, std::vector<Node_Record>& nodes,
                   std::vector<double>& head)
{
    std::string text = Read_File(Fixture("run/fixtures/stiff_pipe_in_sand_uscs.txt"));
    text = Replace(text, "\n60.0\n3\n29000000.0\n", "\n60.0\n3\n" + E + "\n");
    text = Replace(text, "1 1 20000.0 0.0 0.0 1\n", loading);
    TempDir d;
    Write_File(d / "input.txt", text);
    Write_Names(d.path);
    const int status = Run_LGO_In_Child(d.path);
    const std::string plot = Read_File(d / "plot.txt");
    nodes.clear();
    for (const Plot_Record& r : Plot_Records(plot, "Line 10("))
        if (r.values.size() >= 4) nodes.push_back({r.values[0], r.values[1], r.values[3]});
    const std::vector<Plot_Record> top = Plot_Records(plot, "Line 13");
    head = top.size() == 1 ? top[0].values : std::vector<double>{};
    return status;
}

} // namespace

TEST(StaticsOfConvergedSolution, RigidFixedHeadPileCarriesItsLargestShearAtTheHead)
{
    const double H = 20000.0;
    std::vector<Node_Record> n;
    std::vector<double> head;
    ASSERT_EQ(Run_Stiff_Pipe("1.0E16", "1 2 20000.0 0.0 0.0 1\n", n, head), 0);
    ASSERT_EQ(n.size(), 101u);
    ASSERT_EQ(head.size(), 5u);
    // A rigid translation: every node moves as the head.
    for (const Node_Record& r : n) EXPECT_NEAR(r.y, n.front().y, 1e-3 * std::fabs(n.front().y)) << r.x;
    // The shear falls from H at the head and never exceeds it.
    EXPECT_NEAR(n.front().V, H, 1e-4 * H);
    size_t largest = 0;
    for (size_t i = 0; i < n.size(); ++i) {
        EXPECT_LE(std::fabs(n[i].V), H * (1.0 + 1e-4)) << "at " << n[i].x / 12.0 << " ft";
        if (std::fabs(n[i].V) > std::fabs(n[largest].V)) largest = i;
    }
    EXPECT_EQ(n[largest].x, 0.0);
    // The summary's largest shear is the applied one.
    EXPECT_NEAR(head[3], H, 1e-4 * H);
}
