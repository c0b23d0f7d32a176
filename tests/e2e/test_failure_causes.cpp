// What ends a load case that has no solution, and what a case that has one
// gives: the overloaded pile ends at the deflection limit (Runtime Error 9),
// a pile held only at its tip is a mechanism (Runtime Error 11) or
// overloaded, a prescribed movement of a massive pier is solved to its rigid
// limit, a pile under no load has no deflection, moment or shear, and an
// ordinary pile loaded far past its capacity never ends as lost to
// rounding (Runtime Error 12). Every input runs in both unit systems.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <cstdlib>
#include <string>
#include <vector>

#include "Pile_Problem_Input.h"
#include "Run_In_Child.h"

using namespace quirn_test;

namespace {

const double kPsi = kPound / (kInch * kInch);          // kPa per psi
const double kPcf = kPound / (kFoot * kFoot * kFoot);  // kN/m3 per pcf
const double kPci = kPound / (kInch * kInch * kInch);  // kN/m3 per pci
const double kPsf = kPound / (kFoot * kFoot);          // kPa per psf

// How often the part occurs in the text.
int Occurrences(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The runtime error numbers that the report names, in report order.
std::vector<int> Runtime_Errors(const std::string& report)
{
    std::vector<int> found;
    const std::regex header(R"(\*\*\*\* Runtime Error No\. (\d+) \*\*\*\*)");
    for (std::sregex_iterator i(report.begin(), report.end(), header), end; i != end; ++i)
        found.push_back(std::stoi((*i)[1]));
    return found;
}

// A solid circular section (a pipe whose wall is its radius).
Pipe_Section Solid(double length, double width) { return {length, width, 0.5 * width}; }

// 36 in concrete shaft, 5 ft long (E 3.6e6 psi), in dense sand.
Problem Short_Shaft(int increments, double load_kips)
{
    Problem P;
    P.title = "Short concrete shaft in sand";
    P.increments = increments;
    P.E = 3.6e6 * kPsi;
    P.sections = {Solid(5.0 * kFoot, 36.0 * kInch)};
    P.layers = {{6, 0.0, 20.0 * kFoot, {115.0 * kPcf, 38.0, 225.0 * kPci}, {115.0 * kPcf, 38.0, 225.0 * kPci}, "g-k"}};
    P.loads = {{1, 1000.0 * load_kips * kPound, 0.0, 0.0}};
    return P;
}

// The soft-clay example: 24 in pipe, 0.5 in wall, 60 ft, E 29e6 psi, soft
// clay of 300 to 800 psf from the ground surface, free and fixed head.
Problem Soft_Clay_Pipe(double ground, int increments, double load_kips)
{
    Problem P;
    P.title = "Steel pipe in soft clay";
    P.increments = increments;
    P.E = 29.0e6 * kPsi;
    P.sections = {{60.0 * kFoot, 24.0 * kInch, 0.5 * kInch}};
    P.layers = {{1, ground, 70.0 * kFoot, {50.0 * kPcf, 300.0 * kPsf, 0.02}, {50.0 * kPcf, 800.0 * kPsf, 0.01}, "gc-"}};
    const double V = 1000.0 * load_kips * kPound;
    P.loads = {{1, V, 0.0, 0.0}, {2, V, 0.0, 0.0}};
    return P;
}

struct Cause_Case {
    const char* name;
    Problem problem;
    int cases;                    // load cases of the problem
    bool runaway;                 // overloaded: its deflections run away
};

// The example input of the soft-clay pipe with its two loads replaced.
std::string Soft_Clay_Example(const std::string& load)
{
    std::string text = Read_File(std::string(QUIRN_SOURCE_DIR) + "/examples/pipe_in_soft_clay_uscs.txt");
    text = Replace(text, "1 1 10000.0 0.0 0.0 1\n", "1 1 " + load + " 0.0 0.0 1\n");
    return Replace(text, "2 2 10000.0 0.0 0.0 1\n", "2 2 " + load + " 0.0 0.0 1\n");
}

} // namespace

// Inputs whose cases have no solution end with the cause the iteration
// itself gives. The deflections of an overloaded pile run away: the case
// ends at the deflection limit (Runtime Error 9, the head deflection past
// 100 in from the eleventh iteration on), unless the soil moduli, falling
// with the growing deflections, have first left the head system without a
// pivot (Runtime Error 11, a lateral bearing capacity failure, which ends the
// run). A pile whose only soil is at its tip is a mechanism under a free
// head (Runtime Error 11). None of them is lost to rounding, and no small
// pivot blames the stiffness of the pile: its deflections are far past the
// deflection limit.
TEST(FailureCauses, OverloadedAndTipHeldPilesEndWithTheirOwnCause)
{
    const std::vector<Cause_Case> cases = {
        {"short shaft under 50 kips, 40 increments", Short_Shaft(40, 50.0), 1, true},
        {"short shaft under 50 kips, 500 increments", Short_Shaft(500, 50.0), 1, true},
        {"soft-clay pipe under 5,000 kips", Soft_Clay_Pipe(0.0, 100, 5000.0), 2, true},
        {"soil only at the tip, 100 increments", Soft_Clay_Pipe(60.0 * kFoot, 100, 10.0), 2, false},
        {"soil only at the tip, 50 increments", Soft_Clay_Pipe(60.0 * kFoot, 50, 10.0), 2, true},
    };
    for (const Cause_Case& c : cases) {
        for (bool us : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (us ? ", US customary" : ", SI"));
            const Run_Result R = Run_Problem(c.problem, us);
            const std::vector<int> errors = Runtime_Errors(R.report);
            const std::string tail = R.report.substr(R.report.size() > 4000 ? R.report.size() - 4000 : 0);
            ASSERT_FALSE(errors.empty()) << tail;
            // Every case ends at the deflection limit, but for a small pivot,
            // which ends the run.
            for (size_t k = 0; k + 1 < errors.size(); ++k) EXPECT_EQ(errors[k], 9) << tail;
            if (errors.back() == 11) {
                EXPECT_EQ(R.status, 211);
                EXPECT_TRUE(Contains(R.report, "Problem:  Solution failed due to small pivot value in Gauss solver."));
            } else {
                EXPECT_TRUE(c.runaway);
                EXPECT_EQ(errors.back(), 9) << tail;
                EXPECT_EQ(R.status, -500);
                EXPECT_EQ(static_cast<int>(errors.size()), c.cases);
            }
            if (!c.runaway) {
                EXPECT_EQ(errors, std::vector<int>{11});
            }
            EXPECT_FALSE(Contains(R.report, "lost to rounding"));
            EXPECT_FALSE(Contains(R.report, "too stiff against the soil springs"));
            for (int e : errors)
                EXPECT_TRUE(Contains(R.report, "The analysis ended due to runtime error No. " + std::to_string(e) + "."));
        }
    }
}

// The soft-clay example itself under 5,000 kips: both cases end at the
// deflection limit, as they did before solutions were checked (the check
// had ended the first with Runtime Error 12).
TEST(FailureCauses, SoftClayExampleOverloadedEndsAtTheDeflectionLimit)
{
    TempDir d;
    Write_File(d / "input.txt", Soft_Clay_Example("5000000.0"));
    Write_Names(d.path);
    EXPECT_EQ(Run_LGO_In_Child(d.path), -500);
    const std::string report = Read_File(d / "report.txt");
    EXPECT_EQ(Runtime_Errors(report), (std::vector<int>{9, 9}));
    EXPECT_EQ(Occurrences(report, "The computed deflection is larger than the specified deflection iteration limit."), 2);
}

// The soft-clay example overloaded (500 and 2,000 kips) with up to 1,000
// iterations and a deflection limit that the runaway deflections take long
// to reach, or never reach in double precision: the secant moduli of the
// failed clay fall with the growing deflections until EI/(Es h^4) passes any
// figure, but the pile was not stiff against its soil when the case started.
// Each case ends as the iteration itself ends it (the deflection limit, no
// convergence, or a small pivot of the bearing failure), never as lost to
// rounding.
TEST(FailureCauses, OverloadUnderALargeDeflectionLimitIsNeverTakenForRounding)
{
    for (const char* limit : {"100.0", "1.0E6", "1.0E12", "1.0E300"}) {
        SCOPED_TRACE(std::string("deflection limit ") + limit);
        std::string text = Soft_Clay_Example("500000.0");
        text = Replace(text, "2 2 500000.0 0.0 0.0 1\n", "2 2 2000000.0 0.0 0.0 1\n");
        text = Replace(text, "IterationsLimit\n100\n", "IterationsLimit\n1000\n");
        text = Replace(text, "MaxDeflectionLimit\n100.0\n", std::string("MaxDeflectionLimit\n") + limit + "\n");
        TempDir d;
        Write_File(d / "input.txt", text);
        Write_Names(d.path);
        const int status = Run_LGO_In_Child(d.path);
        const std::string report = Read_File(d / "report.txt");
        const std::vector<int> errors = Runtime_Errors(report);
        ASSERT_FALSE(errors.empty()) << status;
        for (int e : errors) EXPECT_TRUE(e == 9 || e == 10 || e == 11) << e;
        EXPECT_TRUE(status == -500 || status == 211) << status;
        EXPECT_FALSE(Contains(report, "lost to rounding"));
        EXPECT_FALSE(Contains(report, "too stiff against the soil springs"));
    }
}

// A 120 in pier, 5 ft long, E = 1e10 psi, on an elastic subgrade of 100 pci,
// 200 increments, its head moved 0.25 in without rotation: against springs
// Es = ks b it is rigid (EI / (Es h^4) about 1e18), and it translates. The
// trapezoid weights of the equations integrate a translation exactly, so the
// head shear is Es L y0 and the head moment -Es L^2 y0 / 2; with the head
// free to rotate (zero moment) the pile turns about two thirds of its length:
// rotation -3 y0 / (2 L), head shear Es L y0 / 4.
TEST(FailureCauses, PrescribedMovementOfAMassivePierIsSolvedToItsRigidLimit)
{
    const double b = 120.0 * kInch, L = 5.0 * kFoot, y0 = 0.25 * kInch, Es = 100.0 * kPci * b;
    for (bool us : {true, false}) {
        for (int type : {4, 5}) {
            SCOPED_TRACE(std::string(us ? "US customary" : "SI") + ", head condition " + std::to_string(type));
            Problem P;
            P.title = "Massive pier on an elastic subgrade";
            P.increments = 200;
            P.E = 1.0e10 * kPsi;
            P.sections = {Solid(L, b)};
            P.layers = {{16, 0.0, 20.0 * kFoot, {115.0 * kPcf, 100.0 * kPci}, {115.0 * kPcf, 100.0 * kPci}, "gk"}};
            // The head deflection is written as a force would be: scaled here
            // so that it reads 0.25 in, or 0.00635 m.
            P.loads = {{type, us ? 0.25 * kPound : y0, 0.0, 0.0}};
            const Run_Result R = Run_Problem(P, us);
            ASSERT_EQ(R.status, 0) << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
            const std::vector<Plot_Record> head = Plot_Records(R.plot, "Line 13");
            ASSERT_EQ(head.size(), 1u);
            ASSERT_EQ(head[0].values.size(), 5u);
            const double force = us ? kPound : 1.0, moment = us ? kPound * kInch : 1.0, length = us ? kInch : 1.0;
            const double V = head[0].values[0] * force, ytop = head[0].values[1] * length;
            const double theta = head[0].values[4];
            EXPECT_NEAR(ytop, y0, 1e-9 * y0);
            if (type == 5) {
                EXPECT_NEAR(V, Es * L * y0, 0.01 * Es * L * y0);
                ASSERT_EQ(R.nodes.at(1).size(), 201u);
                EXPECT_NEAR(R.nodes.at(1).front().M, -0.5 * Es * L * L * y0, 0.01 * 0.5 * Es * L * L * y0);
                EXPECT_NEAR(head[0].values[2] * moment, -0.5 * Es * L * L * y0, 0.01 * 0.5 * Es * L * L * y0);
            } else {
                EXPECT_NEAR(V, 0.25 * Es * L * y0, 0.01 * 0.25 * Es * L * y0);
                EXPECT_NEAR(theta, -1.5 * y0 / L, 0.01 * 1.5 * y0 / L);
            }
        }
    }
}

// A pile wholly in liquefied sand under no load, under each head condition
// that a load sets (shear and moment, shear and slope, shear and rotational
// restraint, deflection and moment), with its deflection against length:
// the soil gives no support at rest, yet nothing moves the pile. Every case
// and every length trial solves with no deflection, moment or shear.
TEST(FailureCauses, UnloadedPileInLiquefiedSandHasNoDeflection)
{
    Problem P;
    P.title = "Steel pipe wholly in liquefied sand, unloaded";
    P.sections = {{10.0, 0.610, 0.0127}};
    P.layers = {{8, 0.0, 12.0, {10.0}, {10.0}, "g"}};
    P.loads = {{1, 0.0, 0.0, 0.0, true}, {2, 0.0, 0.0, 0.0}, {3, 0.0, 1000.0, 0.0}, {4, 0.0, 0.0, 0.0}};
    for (bool us : {true, false}) {
        SCOPED_TRACE(us ? "US customary" : "SI");
        const Run_Result R = Run_Problem(P, us);
        EXPECT_EQ(R.status, 0) << R.report.substr(R.report.size() > 3000 ? R.report.size() - 3000 : 0);
        EXPECT_TRUE(Runtime_Errors(R.report).empty());
        for (int lc = 1; lc <= 4; ++lc) {
            ASSERT_EQ(R.completed.count(lc), 1u) << lc;
            EXPECT_EQ(R.completed.at(lc), 1) << lc;
            for (const Node_Result& n : R.nodes.at(lc)) {
                EXPECT_EQ(n.y, 0.0);
                EXPECT_EQ(n.M, 0.0);
                EXPECT_EQ(n.p, 0.0);
            }
        }
        const std::vector<Plot_Record> head = Plot_Records(R.plot, "Line 13");
        ASSERT_EQ(head.size(), 4u);
        for (const Plot_Record& h : head)
            for (double v : h.values) EXPECT_EQ(v, 0.0);
        // Trials down to the shortest above the ground surface (19 of them),
        // none lost.
        ASSERT_EQ(R.length_trials.size(), 19u);
        for (const std::vector<double>& t : R.length_trials) {
            EXPECT_EQ(t[1], 0.0);
            EXPECT_EQ(t[2], 0.0);
        }
    }
}

// An ordinary pipe pile (24 in, 0.5 in wall, 60 ft) in soft clay, in sand
// and socketed in weak rock, loaded from a service load to far past what
// the ground can carry (10 kips to 3,000 kips), with 40, 100 and 500
// increments: every case is solved or ends with the deflection limit or
// without convergence; none is lost to rounding.
TEST(FailureCauses, OverloadingAnOrdinaryPileIsNeverTakenForRounding)
{
    const std::vector<Soil_Layer> soils = {
        {1, 0.0, 25.0, {8.0, 20.0, 0.02}, {8.0, 60.0, 0.01}, "gc-"},
        {6, 0.0, 25.0, {10.0, 35.0, 24400.0}, {10.0, 35.0, 24400.0}, "g-k"},
        {10, 0.0, 25.0, {20.0, 300.0 * kPsi, 50000.0 * kPsi, 50.0, 0.0002}, {20.0, 300.0 * kPsi, 50000.0 * kPsi, 50.0, 0.0002},
         "gss--"}};
    const char* names[] = {"soft clay", "sand", "weak rock"};
    for (size_t s = 0; s < soils.size(); ++s) {
        for (int increments : {40, 100, 500}) {
            SCOPED_TRACE(std::string(names[s]) + ", " + std::to_string(increments) + " increments");
            Problem P;
            P.title = "Ordinary pipe pile overloaded";
            P.increments = increments;
            P.sections = {{18.288, 0.6096, 0.0127}};
            P.layers = {soils[s]};
            for (double kips : {10.0, 100.0, 300.0, 1000.0, 3000.0}) P.loads.push_back({1, 1000.0 * kips * kPound, 0.0, 0.0});
            const Run_Result R = Run_Problem(P, false);
            EXPECT_TRUE(R.status == 0 || R.status == -500) << R.status;
            for (int e : Runtime_Errors(R.report)) EXPECT_TRUE(e == 9 || e == 10) << e;
            EXPECT_FALSE(Contains(R.report, "lost to rounding"));
            // The service load is carried.
            ASSERT_EQ(R.completed.count(1), 1u);
            EXPECT_EQ(R.completed.at(1), 1);
        }
    }
}

namespace {

// The stiff-pipe fixture (24 in pipe in sand, 60 ft, free head, 20,000 lb)
// with its modulus (psi) and number of increments replaced.
std::string Stiff_Pipe(const std::string& E, int increments)
{
    std::string text = Read_File(Fixture("run/fixtures/stiff_pipe_in_sand_uscs.txt"));
    text = Replace(text, "\n29000000.0\n", "\n" + E + "\n");
    return Replace(text, "NumberPileIncrements\n100\n", "NumberPileIncrements\n" + std::to_string(increments) + "\n");
}

struct Stiff_Run {
    int status = -99999;
    std::string report;
    std::vector<double> head;  // head shear, head deflection, largest moment, largest shear, head rotation
};

Stiff_Run Run_Stiff_Pipe(const std::string& E, int increments)
{
    TempDir d;
    Write_File(d / "input.txt", Stiff_Pipe(E, increments));
    Write_Names(d.path);
    Stiff_Run r;
    r.status = Run_LGO_In_Child(d.path);
    r.report = Read_File(d / "report.txt");
    const std::vector<Plot_Record> head = Plot_Records(Read_File(d / "plot.txt"), "Line 13");
    if (head.size() == 1) r.head = head[0].values;
    return r;
}

// The figure EI/(Es h^4) that a text gives after its label.
double Stiffness_Figure(const std::string& report)
{
    const std::string label = "EI/(Es h^4) along the pile is";
    const size_t at = report.find(label);
    return at == std::string::npos ? -1.0 : std::atof(report.c_str() + at + label.size());
}

} // namespace

// Runtime Error 12 gives the figure EI/(Es h^4) that shows why, and advice
// that the input allows: fewer increments where there can be fewer; at the
// fewest the input accepts (40), a modulus 100 times smaller, which leaves
// the response of a pile this stiff that of a rigid body. Followed, that
// advice solves the pile, within 1 % of its rigid limit (the same pipe with
// a modulus that solves as it is). Runtime Error 11 of a pile stiffer still
// gives the same advice at 40 increments.
TEST(FailureCauses, StiffPileTextsGiveTheFigureAndAdviceTheInputAllows)
{
    const Stiff_Run at100 = Run_Stiff_Pipe("1.0E18", 100);
    EXPECT_EQ(at100.status, -500);
    EXPECT_EQ(Runtime_Errors(at100.report), std::vector<int>{12});
    EXPECT_GE(Stiffness_Figure(at100.report), 1.0e10);
    EXPECT_TRUE(Contains(at100.report, "Solution: Reduce the number of pile increments (100; the input accepts 40 to 500):"));

    const Stiff_Run at40 = Run_Stiff_Pipe("1.0E18", 40);
    EXPECT_EQ(at40.status, -500);
    EXPECT_EQ(Runtime_Errors(at40.report), std::vector<int>{12});
    EXPECT_GE(Stiffness_Figure(at40.report), 1.0e10);
    EXPECT_FALSE(Contains(at40.report, "Reduce the number of pile increments"));
    EXPECT_TRUE(Contains(at40.report, "Solution: The number of pile increments, 40, is already the fewest the input"));
    EXPECT_TRUE(Contains(at40.report, "modulus of the sections 100 times smaller its response is practically"));

    const Stiff_Run advised = Run_Stiff_Pipe("1.0E16", 40), rigid = Run_Stiff_Pipe("1.0E13", 40);
    ASSERT_EQ(advised.status, 0);
    ASSERT_EQ(rigid.status, 0);
    ASSERT_EQ(advised.head.size(), 5u);
    ASSERT_EQ(rigid.head.size(), 5u);
    for (int v : {1, 2, 3, 4}) EXPECT_NEAR(advised.head[v], rigid.head[v], 0.01 * std::fabs(rigid.head[v])) << v;

    const Stiff_Run pivot = Run_Stiff_Pipe("1.0E20", 40);
    EXPECT_EQ(pivot.status, 211);
    EXPECT_GE(Stiffness_Figure(pivot.report), 1.0e10);
    EXPECT_FALSE(Contains(pivot.report, "Reduce the number of pile increments"));
    EXPECT_TRUE(Contains(pivot.report, "          The number of pile increments, 40, is already the fewest the input"));
}
