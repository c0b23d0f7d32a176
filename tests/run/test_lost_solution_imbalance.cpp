// Runtime Error 12 (a solution lost to rounding) states how far even the
// refined solution leaves the pile out of balance, as a multiple of the
// largest shear or moment: the imbalance of the last refinement, which the
// refinement has brought down from that of the solution as first solved.
// The deflections of a lost solution stay as first solved, so the test
// measures that first imbalance itself, from the statics of the pile: the
// head shear, the soil reactions and the distributed loads summed down the
// pile leave a force at the tip that a solution would balance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "../analyses/Special_Test_Setup.h"
#include "run/Load_Case_Loop.h"
#include "run/Pile_Solution.h"

using namespace quirn;
using namespace quirn_test;

namespace {

// How far the deflections Y_Node (with Y(0) above the head) leave the pile
// out of balance: at every node above the tip, the bending moment they give,
// EI (Y(k+1) - 2 Y(k) + Y(k-1)) / h^2, against the moment by statics of the
// head loads and of the soil reactions and distributed loads above the node
// (each node's over its tributary length, half a spacing at the head); the
// largest difference as a fraction of the largest moment by statics.
double Moment_Imbalance_Of_Deflections()
{
    const PileNodeArrays_Block& A = PileNodeArrays;
    const int N = PileSolutionScalars.i_Number_of_Nodes;
    const double h = PileSolutionScalars.rd_Increment_Length;
    double shear = PileSolutionScalars.rd_Head_Shear, moment = PileSolutionScalars.rd_Head_Moment;
    double largest = 0.0, worst = 0.0;
    for (int k = 1; k < N; ++k) {
        const double below = k == 1 ? PileSolutionScalars.rd_Y_Above_Head : A.Y_Node(k - 1);
        const double bending = A.EI_Node(k) * ((A.Y_Node(k + 1) - A.Y_Node(k)) - (A.Y_Node(k) - below)) / (h * h);
        largest = std::max(largest, std::fabs(moment));
        worst = std::max(worst, std::fabs(moment - bending));
        shear += (k == 1 ? 0.5 * h : h) * (A.Q_Node(k) - A.Es_Node(k) * A.Y_Node(k));
        moment += h * shear;
    }
    return worst / largest;
}

// The imbalance the Runtime Error 12 block of the text states (the value in
// exponent form after "out of balance by"); NaN when there is none.
double Stated_Imbalance(const std::string& text)
{
    const size_t at = text.find("**** Runtime Error No. 12 ****");
    if (at == std::string::npos) return std::nan("");
    std::smatch m;
    const size_t by = text.find("out of balance by", at);
    if (by == std::string::npos) return std::nan("");
    const std::string rest = text.substr(by);
    if (!std::regex_search(rest, m, std::regex("-?0\\.[0-9]+E[-+][0-9]{2}"))) return std::nan("");
    return std::strtod(m.str().c_str(), nullptr);
}

} // namespace

class LostSolutionImbalance : public Pile_Units {};

// A free-head pile of EI 1e20 lb-in2 on springs Es h^4 = 5e7 lb-in2 (100 ft,
// 100 increments) under 10,000 lb is lost to rounding. The imbalance stated
// is at least the check's tolerance (1e-4) and well below that of the
// solution as first solved, whose tip alone is out of balance by the
// measured fraction.
TEST_F(LostSolutionImbalance, RuntimeError12StatesTheImbalanceOfTheLastRefinement)
{
    Elastic_Pile p;
    // The measure itself: a pile of ordinary stiffness (EI 1e10 lb-in2)
    // solves, and its deflections balance to rounding.
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    Clear_Pile_Solution_Work();
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 1);
    EXPECT_LT(Moment_Imbalance_Of_Deflections(), 1.0e-8);

    p.EI = 1.0e20;
    Set_Up_Elastic_Pile(p, 1, 10000.0, 0.0);
    Clear_Pile_Solution_Work();
    ASSERT_EQ(Run_Load_Case_Loop(p.length), 0);
    ASSERT_GT(Solution_Checks_So_Far().lost, 0);
    const double first = Moment_Imbalance_Of_Deflections();
    const double stated = Stated_Imbalance(Text(UNIT_REPORT));
    if (std::getenv("QUIRN_SHOW_COMPARISON")) std::printf("first %.6g stated %.6g\n", first, stated);
    ASSERT_FALSE(std::isnan(stated));
    EXPECT_GE(stated, 1.0e-4);
    EXPECT_LT(stated, 0.5 * first);
}
