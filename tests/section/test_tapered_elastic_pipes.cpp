// Tapered elastic (type 11) and elastic-plastic (type 12) pipe sections,
// run through LGO in a fresh process: a wall thicker than half the diameter
// at the bottom of the section is refused as at its top, and the moment
// capacity of a tapered elastic-plastic pipe at a node below its top is the
// yield stress of the top section times the elastic section modulus of the
// pipe at the node's depth.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "../examples/Example_Runs.h"

using namespace quirn_test;

namespace {

const double kPi = 3.14159265358979323846;

const std::string kPipeSection = "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n36.9137\n36.9137\n"
                                 "2549.35\n2549.35\n";

// The soft-clay example (60 ft pile, 100 increments) with its section
// replaced by `lines` (the lines after the section number).
std::string With_Section(const std::string& lines)
{
    return Example_With("pipe_in_soft_clay_uscs.txt", kPipeSection, "SECTIONS\n1\n1\n" + lines);
}

// The lines of a pipe of shape 3 tapering from the top (Wt, tt) to the
// bottom (Wb, tb), in inches, with the given area and inertia lines; type 12
// adds the shear and plastic moment lines.
struct Tapered_Pipe {
    int type;
    std::string Wt, Wb, tt, tb, At, Ab, It, Ib;
    std::string Mp_top = "6000000.0", Mp_bottom = "6000000.0";
    std::string Lines() const
    {
        std::string s = std::to_string(type) + "\n60.0\n";
        if (type == 12) s += "60000.0\n50000.0\n";
        s += "3\n29000000.0\n";
        if (type == 12) s += Mp_top + "\n" + Mp_bottom + "\n";
        return s + Wt + "\n" + Wb + "\n" + tt + "\n" + tb + "\n" + At + "\n" + Ab + "\n" + It + "\n" + Ib + "\n";
    }
};

struct Wall_Case {
    const char* name;
    int type;                 // 11 or 12
    std::string bottom_wall;  // in, on a bottom diameter of 18 in
    int status;               // 154 when refused
};

void PrintTo(const Wall_Case& c, std::ostream* os) { *os << c.name; }

// A pipe of 24 in with a 0.5 in wall at the top and 18 in at the bottom.
Tapered_Pipe Pipe_With_Bottom_Wall(const Wall_Case& c)
{
    return {c.type, "24.0", "18.00", "0.5", c.bottom_wall, "36.9137", "254.469", "2549.35", "5152.99"};
}

std::vector<Wall_Case> Wall_Cases()
{
    return {
        // A bottom wall of 9.5 in: thicker than the bottom radius, though
        // thinner than the radius at the top.
        {"ElasticBottomWallAboveItsRadius", 11, "9.50", 154},
        {"ElasticPlasticBottomWallAboveItsRadius", 12, "9.50", 154},
        // A wall of exactly the radius (a solid bar) fits.
        {"ElasticBottomWallAtItsRadius", 11, "9.00", 0},
        {"ElasticPlasticBottomWallAtItsRadius", 12, "9.00", 0},
    };
}

class TaperedPipeWall : public ::testing::TestWithParam<Wall_Case> {};

TEST_P(TaperedPipeWall, BottomWallAtMostHalfTheBottomDiameter)
{
    const Wall_Case& c = GetParam();
    const std::string input = With_Section(Pipe_With_Bottom_Wall(c).Lines());
    const Example_Run r = Run_Input_Text(input);
    EXPECT_EQ(r.status, c.status) << r.msgs;
    if (c.status != 154) {
        EXPECT_FALSE(Contains(r.report, "Input Data Error No. 54"));
        return;
    }
    EXPECT_TRUE(Contains(r.report, "Input Data Error No. 54"));
    EXPECT_TRUE(Contains(r.report, "the pipe wall thickness 0.950000E+01 is more than half the pipe diameter "
                                   "0.180000E+02"));
    const std::string where = "Location: lines " + std::to_string(Number_Of_Line(input, "18.00")) + " and "
                              + std::to_string(Number_Of_Line(input, "9.50")) + " of the input data file:\n18.00\n9.50\n";
    EXPECT_TRUE(Contains(r.msgs, where)) << where << "\n---\n" << r.msgs;
    EXPECT_TRUE(Contains(r.report, where));
}

INSTANTIATE_TEST_SUITE_P(Table, TaperedPipeWall, ::testing::ValuesIn(Wall_Cases()),
                         [](const ::testing::TestParamInfo<Wall_Case>& info) { return std::string(info.param.name); });

// The moment capacity written for node i in the run messages ("Node   i   Mom.
// Cap. = ..."); NaN when there is no such line.
double Node_Capacity(const std::string& msgs, int node)
{
    char head[32];
    std::snprintf(head, sizeof head, "Node %3d   Mom. Cap. = ", node);
    const size_t at = msgs.find(head);
    if (at == std::string::npos) return std::nan("");
    return std::stod(msgs.substr(at + std::string(head).size(), 15));
}

} // namespace

// A type-12 pipe tapering from 24 in with a 0.5 in wall at the top to 18 in
// with a 0.375 in wall at the bottom of its 60 ft (720 in), with plastic
// moments of 6.0E6 in-lb at both ends. The yield stress is that of the top,
// fy = Mp_top (W_top / 2) / I_top with the input inertia; at a node at depth
// x the diameter and wall follow the lines between top and bottom, and the
// capacity is fy pi/64 (W^4 - (W - 2t)^4) / (W/2). The bottom plastic moment
// plays no part (it would give another yield stress: 6.0E6 x 9 / 806.63).
TEST(TaperedElasticPlasticPipe, CapacityBelowTheTopIsTheTopYieldStressTimesTheSectionModulus)
{
    const Tapered_Pipe pipe{12, "24.0", "18.0", "0.5", "0.375", "36.9137", "20.7640", "2549.35", "806.63"};
    const Example_Run r = Run_Input_Text(With_Section(pipe.Lines()));
    ASSERT_EQ(r.status, 0) << r.msgs;
    const double fy = 6.0e6 * 12.0 / 2549.35;
    EXPECT_DOUBLE_EQ(Node_Capacity(r.msgs, 1), 6.0e6);
    // Nodes every 7.2 in; node i at (i - 1) 7.2 in.
    for (int node : {2, 26, 51, 76, 101}) {
        const double f = (node - 1) / 100.0;
        const double W = 24.0 + f * (18.0 - 24.0), t = 0.5 + f * (0.375 - 0.5);
        const double capacity = fy * kPi / 64.0 * (std::pow(W, 4) - std::pow(W - 2.0 * t, 4)) / (W / 2.0);
        // Printed to 0.1 in-lb.
        EXPECT_NEAR(Node_Capacity(r.msgs, node), capacity, 0.06) << "node " << node;
    }
}
