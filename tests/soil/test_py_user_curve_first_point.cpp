// User-input p-y curves whose first point lies above zero deflection: below
// that point the resistance lies on the straight line from the origin to it,
// so p(0) = 0 and p(y1/2) = p1/2, on one curve and on the curve interpolated
// by depth between the top and bottom curves of a layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../run/Pile_Test_Setup.h"
#include "soil/PY_Criteria.h"

using namespace quirn;
using namespace quirn_test;

namespace {

struct Point {
    double y, p;  // in, lb/in
};

// Curve r of the user table from the given points.
void Set_Curve(int r, double depth, const std::vector<Point>& points)
{
    UserPYCurves.XUserPYCurve(r) = depth;
    UserPYCurves.i_Num_UserPY_Points(r) = (int)points.size();
    for (size_t j = 0; j < points.size(); ++j) {
        UserPYCurves.UserPYDeflection(r, (int)j + 1) = points[j].y;
        UserPYCurves.UserPYResistance(r, (int)j + 1) = points[j].p;
    }
}

struct Lookup_Case {
    const char* what;
    std::vector<Point> curve;
    double y, p;  // the deflection and the resistance expected there
};

// Curves starting at (0.5 in, 40 lb/in); the line from the origin has the
// slope 80 lb/in per inch.
std::vector<Lookup_Case> Lookup_Cases()
{
    const std::vector<Point> three = {{0.5, 40.0}, {1.0, 60.0}, {2.0, 80.0}};
    const std::vector<Point> two = {{0.5, 40.0}, {2.0, 80.0}};
    return {
        {"origin", three, 0.0, 0.0},
        {"half the first deflection", three, 0.25, 20.0},
        {"a tenth of the first deflection", three, 0.05, 4.0},
        {"the first point", three, 0.5, 40.0},
        {"between the first and second points", three, 0.75, 50.0},
        {"beyond the last point", three, 3.0, 80.0},
        {"origin, two points", two, 0.0, 0.0},
        {"half the first deflection, two points", two, 0.25, 20.0},
        {"between the two points", two, 1.25, 60.0},
    };
}

} // namespace

class UserCurveFirstPoint : public Pile_Units {};

TEST_F(UserCurveFirstPoint, BelowTheFirstPointResistanceLiesOnTheLineFromTheOrigin)
{
    for (const Lookup_Case& c : Lookup_Cases()) {
        SCOPED_TRACE(c.what);
        UserPYCurves = UserPYCurves_Block{};
        Set_Curve(1, 0.0, c.curve);
        double y = c.y;
        int r = 1;
        EXPECT_NEAR(fn_P_at_Y_User_Curve(y, r), c.p, 1e-12);
    }
}

// A layer from 120 to 240 in whose top curve starts at (0.5, 40) and whose
// bottom curve starts at (1.0, 120): at mid-depth (180 in) and y = 0.25 in,
// p = (20 + 30) / 2 = 25 lb/in, a secant modulus of 100 lb/in per inch; at
// y = 0.75 in, p = (50 + 90) / 2 = 70 lb/in.
TEST_F(UserCurveFirstPoint, CurveBetweenDepthsStartsOnTheLinesFromTheOrigin)
{
    Elastic_Pile pile;
    pile.length = 240.0;
    pile.increments = 10;
    Set_Up_Elastic_Pile(pile, 1, 0.0, 0.0);
    SoilLayerTable.i_SoilLayer_py_Type(1) = 17;  // "User p-y"
    SoilLayerTable.XLayerTop(1) = 120.0;
    SoilLayerTable.XLayerBottom(1) = 240.0;
    Set_Curve(1, 120.0, {{0.5, 40.0}, {1.0, 60.0}, {2.0, 80.0}});
    Set_Curve(2, 240.0, {{1.0, 120.0}, {2.0, 160.0}});
    struct Case {
        double y, es;
    } cases[] = {{0.25, 25.0 / 0.25}, {-0.25, 25.0 / 0.25}, {0.1, 10.0 / 0.1}, {0.75, 70.0 / 0.75}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        PileNodeArrays.X_Node(8) = PileNodeArrays.Z_Node(8) = 180.0;
        PileNodeArrays.Y_Node(8) = c.y;
        PileSolutionScalars.i_Top_Node = PileSolutionScalars.i_Bottom_Node = 8;
        int L = 1;
        Compute_PY_UserPY(L);
        EXPECT_NEAR(PileNodeArrays.Es_Node(8), c.es, 1e-9);
    }
}
