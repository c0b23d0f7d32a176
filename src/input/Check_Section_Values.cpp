// Checks of the values of one pile section as read: every dimension,
// modulus, strength, area and moment of inertia that the section analysis
// and the pile solution divide by or take a power of must be greater than
// zero (Input Data Error 52), and the parts of a cross section must fit
// into one another (Input Data Error 54): a wall of at most half the
// diameter, a void smaller than the pile, flanges thinner than half the
// section depth, a web no wider than the flange, a chamfer smaller than
// half the width, bars and strands inside the section, user bending curves
// of positive stiffness. A value that breaks them would give a negative or
// zero area or stiffness, and the solution numbers that are not finite or
// that mean nothing.
//
// The pile's width or diameter, the value the p-y curves take as the pile
// width, is not refused here when it is zero or negative: the echo of the
// pile properties refuses it (Input Data Error 27), and before that the bar
// layouts refuse a section smaller than its bar or of no size (Runtime
// Errors 39 and 40), each by its own number. The depth of a rectangular
// pile, which the bar layouts check too, is checked once they have run.
// Every refusal names the input line of the value.
#include <cmath>
#include <string>
#include <vector>

#include "data/AnalysisControl.h"
#include "data/PileSectionRecords.h"
#include "input/Free_Format.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "input/Value_Rules.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"

namespace quirn {

namespace {

constexpr int kErrSectionValue = 52;
constexpr int kErrSectionShape = 54;

using Rule = Value_Rule;

// Largest cross-section dimension, in inches or meters as stored: a larger
// width would make the soil springs and the bending stiffness of the pile
// overflow the solution.
constexpr double kLargestDimension = 1.0e6;

// One value of the section: what it is called, its stored value, where it
// is stored (for the line it was read from), and the SI divisor it was
// stored with, so that the message shows it as given.
struct SectionValue {
    std::string name;
    double value;
    const void* where;
    double si_divisor;
    Rule rule;
    bool count = false;  // a whole number (shown as one)
};

bool Meets(const SectionValue& value)
{
    if (value.si_divisor == kMillimetre && !(std::fabs(value.value) <= kLargestDimension)) return false;
    return Value_Meets_Rule(value.value, value.rule);
}

// The pile's width or diameter as the p-y curves take it: refused here only
// beyond the largest dimension (see the opening comment).
constexpr Rule kPileWidth = Rule::Any;

// The rule the value breaks: the largest dimension first, then its own rule.
std::string Rule_Text(const SectionValue& value)
{
    if (value.si_divisor == kMillimetre && !(std::fabs(value.value) <= kLargestDimension))
        return (AnalysisControl.IUNITS == kUnitsSI) ? "It must not be above 1.0E+09 mm in magnitude."
                                                    : "It must not be above 1.0E+06 in in magnitude.";
    return std::string(Value_Rule_Text(value.rule)) + ".";
}

// The value as given in the input (SI dimensions back in millimetres).
std::string As_Given(double stored, double si_divisor)
{
    const double v = (AnalysisControl.IUNITS == kUnitsSI) ? stored * si_divisor : stored;
    return Strip_Blanks(Format_E(v, 16, 6, Out(UNIT_REPORT).mark()));
}

} // namespace

std::string Section_Length_As_Given(double stored)
{
    return As_Given(stored, kMillimetre) + (AnalysisControl.IUNITS == kUnitsSI ? " mm" : " in");
}

namespace {

std::string Section_Name(int k) { return "section " + std::to_string(k); }

// The values of the cross section of section k that must be positive (or
// not negative), in reading order.
std::vector<SectionValue> Shape_Values(const PileSectionRecord& r)
{
    std::vector<SectionValue> v;
    auto add = [&](const std::string& name, const double& value, double div = 1.0, Rule rule = Rule::Positive) {
        v.push_back({name, value, &value, div, rule});
    };
    add("length", r.rd_SectionLength);
    auto pipe = [&](const char* diameter, const double& d, const char* wall, const double& t, Rule d_rule) {
        add(diameter, d, kMillimetre, d_rule);
        add(wall, t, kMillimetre);
    };
    auto flanged = [&](const char* what, Rule width_rule) {
        const std::string w(what);
        add(w + " flange width", r.rd_SectionWidth, kMillimetre, width_rule);
        add(w + " section depth", r.rd_SectionDepth, kMillimetre);
        add(w + " flange thickness", r.rd_FlangeThickness, kMillimetre);
        add(w + " web thickness", r.rd_WebThickness, kMillimetre);
    };
    const int type = r.i_SectionType;
    switch (type) {
    case 0:
        // The depth is checked after the bar layouts (Option_Values).
        add("depth", r.rd_SectionDepth, kMillimetre, Rule::Any);
        add("width", r.rd_SectionWidth, kMillimetre, kPileWidth);
        break;
    case 1: case 5: case 9: case 13:
        add("diameter or width", r.rd_SectionDiameter, kMillimetre, kPileWidth);
        break;
    case 6: case 10:
        add("diameter or width", r.rd_SectionDiameter, kMillimetre, kPileWidth);
        add("void diameter", r.rd_VoidDiameter, kMillimetre, Rule::NonNegative);
        break;
    case 7: case 8:
        add("width", r.rd_SectionDiameter, kMillimetre, kPileWidth);
        if (type == 8) add("void diameter", r.rd_VoidDiameter, kMillimetre, Rule::NonNegative);
        add("corner chamfer", r.rd_CornerChamfer, kMillimetre, Rule::NonNegative);
        break;
    case 2: case 3: case 4:
        pipe(type == 4 ? "pipe diameter" : "casing diameter", r.rd_SectionDiameter,
             type == 4 ? "pipe wall thickness" : "casing wall thickness", r.rd_WallThickness, kPileWidth);
        add("steel yield stress", r.rd_SteelFy);
        add("steel elastic modulus", r.rd_SteelE);
        break;
    case 15: case 16:
        flanged("steel", kPileWidth);
        add("steel yield stress", r.rd_SteelFy);
        add("steel elastic modulus", r.rd_SteelE);
        break;
    case 17: case 18:
        if (Is_True(r.b_PipeShape))
            pipe("pipe diameter", r.rd_SectionDiameter, "pipe wall thickness", r.rd_WallThickness, kPileWidth);
        else
            flanged("steel", kPileWidth);
        add("AISC shape area", r.rd_AISCArea(), kSquareMillimetre);
        add("AISC shape moment of inertia", r.rd_AISCInertia(), kQuarticMillimetre);
        // Z is only reported.
        add("AISC shape plastic modulus", r.rd_AISCPlasticModulus, kCubicMillimetre, Rule::Any);
        add("steel yield stress", r.rd_SteelFy);
        add("steel elastic modulus", r.rd_SteelE);
        break;
    default:
        break;
    }

    if (type == 3) {
        if (Is_True(r.b_PipeShape))
            pipe("core diameter", r.rd_CoreDiameter, "core wall thickness", r.rd_CoreWallThickness, Rule::Positive);
        else
            flanged("core", Rule::Positive);
        if (r.i_CoreType == 3 || r.i_CoreType == 4) {
            add("core area", r.rd_CoreArea, kSquareMillimetre);
            add("core moment of inertia", r.rd_CoreInertia, kQuarticMillimetre);
            // Z of the core is only kept.
            add("core plastic modulus", r.rd_CoreSectionModulus, kCubicMillimetre, Rule::Any);
        }
        add("core yield stress", r.rd_CoreFy);
        add("core elastic modulus", r.rd_CoreE);
    }

    if (type == 11 || type == 12) {
        const int shape = r.i_ElasticShape;
        const bool uniform = shape == 4 || shape == 5 || shape == 7 || shape == 8;
        const bool weak_axis = shape == 5 || shape == 8;  // the depth faces the soil
        add("elastic modulus", r.rd_ElasticE);
        if (type == 12) {
            // Zero is no plastic moment given (the LRFD check refuses it).
            add("plastic moment at the top", r.rd_PlasticMomentTop, 1.0, Rule::NonNegative);
            add("plastic moment at the bottom", r.rd_PlasticMomentBottom, 1.0, Rule::NonNegative);
        }
        // The width faces the soil but in the weak-axis shapes (the depth does)
        // and the embedded pole (the drilled hole does).
        const Rule width_rule = (weak_axis || shape == 6) ? Rule::Positive : kPileWidth;
        add(uniform ? "width" : "width or diameter at the top", r.rd_ElasticWidthTop, kMillimetre, width_rule);
        if (!uniform) add("width or diameter at the bottom", r.rd_ElasticWidthBottom, kMillimetre, width_rule);
        if (shape == 1 || shape == 3 || uniform) {
            add(uniform ? "depth" : "depth or wall thickness at the top", r.rd_ElasticDepthTop, kMillimetre,
                weak_axis ? kPileWidth : Rule::Positive);
            if (!uniform) add("depth or wall thickness at the bottom", r.rd_ElasticDepthBottom, kMillimetre);
        }
        if (shape == 4 || shape == 5 || ((shape == 7 || shape == 8) && r.i_AISCFamily != 12)) {
            add("flange thickness", r.rd_FlangeThickness, kMillimetre);
            add("web thickness", r.rd_WebThickness, kMillimetre);
        }
        add(uniform ? "area" : "area at the top", r.rd_ElasticAreaTop, kSquareMillimetre);
        if (!uniform) add("area at the bottom", r.rd_ElasticAreaBottom, kSquareMillimetre);
        add(uniform ? "moment of inertia" : "moment of inertia at the top", r.rd_ElasticInertiaTop, kQuarticMillimetre);
        if (!uniform) add("moment of inertia at the bottom", r.rd_ElasticInertiaBottom, kQuarticMillimetre);
        if (shape == 6) add("drilled-hole diameter", r.rd_SectionDiameter, kMillimetre, kPileWidth);
    }

    if (type == 13) {
        const bool mei = Is_True(r.b_UserMEI);
        for (int c = 1; c <= r.i_NumUserCurves && c <= kMaxUserCurves; ++c) {
            for (int j = 1; j <= r.UserCurvePoints(c) && j <= kMaxUserCurvePoints; ++j) {
                const std::string point = " of point " + std::to_string(j) + " of user curve " + std::to_string(c);
                add("moment" + point, r.UserCurveMoment(j, c), 1.0, Rule::NonNegative);
                if (mei) add("bending stiffness EI" + point, r.UserCurveEI(j, c), 1.0, Rule::NonNegative);
                else add("curvature" + point, r.UserCurveCurvature(j, c), 1.0, Rule::NonNegative);
            }
        }
    }

    return v;
}

// The values of the concrete, bars, confinement and strands of section k,
// read by the option readers of its type, and the depth of a rectangular
// pile, which the bar layouts have checked by now.
std::vector<SectionValue> Option_Values(const PileSectionRecord& r)
{
    std::vector<SectionValue> v;
    auto add = [&](const std::string& name, const double& value, double div = 1.0, Rule rule = Rule::Positive) {
        v.push_back({name, value, &value, div, rule});
    };
    auto add_count = [&](const char* name, const int& value, Rule rule) {
        v.push_back({name, (double)value, &value, 1.0, rule, true});
    };
    const int type = r.i_SectionType;
    if (type == 0) add("depth", r.rd_SectionDepth, kMillimetre);
    const bool concrete = (type >= 0 && type <= 3) || (type >= 5 && type <= 10);
    if (concrete) {
        add("concrete compressive strength", r.rd_ConcreteFc);
        add("maximum aggregate size", r.rd_MaxAggregateSize, kMillimetre, Rule::NonNegative);
        // The tensile strength of the override line is only reported.
        if (!Is_True(r.b_DefaultConcreteFt)) add("concrete tensile strength", r.rd_ConcreteFt, 1.0, Rule::Any);
    }
    // A negative count of bars placed one by one places none.
    if (type <= 3 && !Is_True(r.b_RebarCircle) && !Is_True(r.b_RebarRectangular))
        add_count("number of reinforcing bars", r.i_NumBars, Rule::NonNegative);
    if (type <= 3 && r.i_NumBars > 0) {
        add("yield stress of the reinforcing bars", r.rd_RebarFy);
        add("elastic modulus of the reinforcing bars", r.rd_RebarE);
        if (Is_True(r.b_RebarCircle) || Is_True(r.b_RebarRectangular))
            add("concrete cover of the reinforcing bars", r.rd_RebarCover, kMillimetre, Rule::NonNegative);
        // A grid without a row or a column places every bar at the centre.
        if (Is_True(r.b_RebarRectangular)) {
            add_count("number of bars across the width", r.i_BarsAlongWidth, Rule::Positive);
            add_count("number of bars across the depth", r.i_BarsAlongDepth, Rule::Positive);
        }
        for (int i = 1; i <= r.i_NumBars && i <= kMaxSectionBars; ++i) {
            // A bar of no diameter lies in one slice; its area is spread
            // over the slices it crosses as a circle of the same area.
            add("diameter of reinforcing bar " + std::to_string(i), r.BarDiameter(i), kMillimetre,
                Rule::NonNegative);
            add("area of reinforcing bar " + std::to_string(i), r.BarCrossArea(i), kSquareMillimetre);
        }
    }
    if ((type == 0 || type == 1) && Is_True(r.b_Confined)) {
        // No transverse steel (no bars, no yield stress, no area) confines
        // nothing: the confined concrete takes the strength of the plain
        // concrete. The legs and the spacing divide the confinement ratios.
        add_count("number of transverse bars", r.i_NumTransverseBars, Rule::NonNegative);
        if (Is_True(r.b_RebarRectangular)) {
            add_count("number of transverse legs across the width", r.i_TransverseLegsX, Rule::Positive);
            add_count("number of transverse legs across the depth", r.i_TransverseLegsY, Rule::Positive);
        }
        add("yield stress of the transverse bars", r.rd_TransverseBarFy, 1.0, Rule::NonNegative);
        add("diameter of the transverse bars", r.rd_TransverseBarDiameter, kMillimetre, Rule::NonNegative);
        add("area of the transverse bars", r.rd_TransverseBarArea, kSquareMillimetre, Rule::NonNegative);
        add("spacing of the transverse bars", r.rd_TransverseBarSpacing, kMillimetre);
    }
    if (type >= 5 && type <= 10 && r.i_NumStrands > 0) {
        add("prestressing force", r.rd_PrestressForce, 1.0, Rule::NonNegative);
        add("fraction of loss of prestress", r.rd_PrestressLossFraction, 1.0, Rule::Fraction);
        if (Is_True(r.b_AutoStrands)) add("concrete cover of the strands", r.rd_StrandCover, kMillimetre, Rule::NonNegative);
    }
    return v;
}

// Input Data Error 52 for one value; returns false.
bool Report_Section_Value(int k, const SectionValue& v)
{
    Point_Input_Error_At(v.where);
    const std::string shown = v.count ? Format_I((long long)v.value, 0) : As_Given(v.value, v.si_divisor);
    Write_Section_Input_Error(kErrSectionValue,
        "The " + v.name + " of " + Section_Name(k) + " is " + shown + ".\n          " + Rule_Text(v),
        "Correct the data of " + Section_Name(k) + ".");
    return false;
}

// Input Data Error 54 for parts of the section that do not fit; returns false.
// The Location names the lines of the two values that do not fit.
bool Report_Section_Shape(int k, const std::string& what, const std::string& must, const void* value,
                          const void* other)
{
    Point_Input_Error_At(value, other);
    Write_Section_Input_Error(kErrSectionShape, "In " + Section_Name(k) + " " + what + ".\n          " + must,
                              "Correct the dimensions of " + Section_Name(k) + ".");
    return false;
}

// A wall of a pipe or casing: at most half the outside diameter. A diameter
// of no size is left to the check of the pile width.
bool Wall_Fits(int k, const char* part, const double& d, const double& t)
{
    if (2.0 * t <= d || !(d > 0.0)) return true;
    return Report_Section_Shape(k, std::string("the ") + part + " wall thickness " + As_Given(t, kMillimetre)
                                       + " is more than half the " + part + " diameter " + As_Given(d, kMillimetre),
                                "A wall can be at most half the outside diameter thick.", &t, &d);
}

// An H shape: flanges thinner than half the depth, web no wider than the
// flange (a flange of no width is left to the check of the pile width).
bool Flanges_Fit(int k, const char* part, const PileSectionRecord& r)
{
    if (2.0 * r.rd_FlangeThickness >= r.rd_SectionDepth)
        return Report_Section_Shape(k, std::string("the ") + part + " flange thickness "
                                           + As_Given(r.rd_FlangeThickness, kMillimetre)
                                           + " is not less than half the section depth "
                                           + As_Given(r.rd_SectionDepth, kMillimetre),
                                    "The two flanges must leave a web between them.", &r.rd_FlangeThickness,
                                    &r.rd_SectionDepth);
    if (r.rd_WebThickness > r.rd_SectionWidth && r.rd_SectionWidth > 0.0)
        return Report_Section_Shape(k, std::string("the ") + part + " web thickness "
                                           + As_Given(r.rd_WebThickness, kMillimetre)
                                           + " is greater than the flange width "
                                           + As_Given(r.rd_SectionWidth, kMillimetre),
                                    "The web can be at most as thick as the flanges are wide.", &r.rd_WebThickness,
                                    &r.rd_SectionWidth);
    return true;
}

// Every bar or strand centre lies within the outline of the section: inside
// the circle of a round section, inside the width and depth of a rectangular
// one, inside the square around a square or octagonal one. A section of no
// size is left to the checks of the pile width.
bool Bars_Inside(int k, const PileSectionRecord& r)
{
    const int type = r.i_SectionType;
    const bool bars = type <= 3, strands = type >= 5 && type <= 10;
    const int n = bars ? r.i_NumBars : strands ? r.i_NumStrands : 0;
    const bool round = type == 1 || type == 2 || type == 3 || type == 5 || type == 6;
    const double half_x = (type == 0 ? r.rd_SectionWidth : r.rd_SectionDiameter) / 2.0;
    const double half_y = (type == 0 ? r.rd_SectionDepth : r.rd_SectionDiameter) / 2.0;
    if (!(half_x > 0.0) || !(half_y > 0.0)) return true;
    for (int i = 1; i <= n && i <= kMaxSectionBars; ++i) {
        const double x = r.BarX(i), y = r.BarY(i);
        const bool inside = round ? x * x + y * y <= half_x * half_x : std::fabs(x) <= half_x && std::fabs(y) <= half_y;
        if (inside) continue;
        // The position was read with the bar (manual layouts) or follows from
        // the layout's cover; an offset of the bar cage moves it too.
        const bool offset = bars && r.rd_CageOffset != 0.0;
        const void* where = Value_Line(&r.BarX(i)) > 0 ? (const void*)&r.BarX(i)
                          : offset ? (const void*)&r.rd_CageOffset
                          : bars   ? (const void*)&r.rd_RebarCover
                                   : (const void*)&r.rd_StrandCover;
        const void* also = (offset && where != (const void*)&r.rd_CageOffset) ? &r.rd_CageOffset : nullptr;
        return Report_Section_Shape(k, std::string(bars ? "reinforcing bar " : "strand ") + std::to_string(i)
                                           + " lies outside the section, at x = " + As_Given(x, kMillimetre)
                                           + " and y = " + As_Given(y, kMillimetre),
                                    "Place every bar and strand inside the section; check the cover and the offset "
                                    "of the bar cage.",
                                    where, also);
    }
    return true;
}

// The bundles of a rectangular layout fill the positions of its grid, one
// each: with more, the bars beyond the grid would lie at the centre of the
// section; with fewer, the layout would place bars that the section does
// not count. Checked once the layout has run, so that its own errors come
// first.
bool Bundles_Fill_Grid(int k, const PileSectionRecord& r)
{
    if (r.i_SectionType > 3 || !Is_True(r.b_RebarRectangular) || r.i_NumBars <= 0) return true;
    const long long positions = Rectangular_Layout_Bars(r.i_BarsAlongWidth, r.i_BarsAlongDepth, 1);
    if (positions < 1 || positions == r.i_NumBundles) return true;
    return Report_Section_Shape(
        k, "the rectangular bar layout has " + std::to_string(r.i_NumBundles) + " bundles for the "
               + std::to_string(positions) + "\n          positions of its grid, " + std::to_string(r.i_BarsAlongWidth)
               + " across the width and " + std::to_string(r.i_BarsAlongDepth) + " across the depth",
        "The layout places one bundle at every position on the perimeter of its grid (at\n          "
        "every position of a grid without interior rows): give as many bundles as positions.",
        &r.i_NumBundles, &r.i_BarsAlongWidth);
}

// The user curves of a type-13 section: at least one curve of at least one
// point, and every point with a bending stiffness above zero (EI given, or
// moment over curvature), but for a first point at zero moment: a curve that
// goes on from it takes the stiffness of its second point there.
bool User_Curves_Fit(int k, const PileSectionRecord& r)
{
    const bool mei = Is_True(r.b_UserMEI);
    if (r.i_NumUserCurves < 1)
        return Report_Section_Shape(k, "no user-defined bending curve is given",
                                    "A section of user-defined bending properties needs at least one curve.",
                                    &r.i_NumUserCurves, nullptr);
    for (int c = 1; c <= r.i_NumUserCurves && c <= kMaxUserCurves; ++c) {
        const int n = r.UserCurvePoints(c);
        const std::string curve = "user curve " + std::to_string(c);
        if (n < 1)
            return Report_Section_Shape(k, curve + " has no points", "Give every curve at least one point.",
                                        &r.UserCurvePoints(c), nullptr);
        for (int j = 1; j <= n && j <= kMaxUserCurvePoints; ++j) {
            const double m = r.UserCurveMoment(j, c);
            const double& stiffness = mei ? r.UserCurveEI(j, c) : r.UserCurveCurvature(j, c);
            if (stiffness > 0.0 && (mei || m > 0.0)) continue;
            if (j == 1 && m == 0.0 && n >= 2) continue;
            return Report_Section_Shape(k, "point " + std::to_string(j) + " of " + curve + " has the moment "
                                               + As_Given(m, 1.0) + (mei ? " and the bending stiffness EI " : " and the curvature ")
                                               + As_Given(stiffness, 1.0),
                                        "Every point needs a bending stiffness above zero; only a first point at zero "
                                        "moment of a curve with more points may leave it zero.",
                                        &r.UserCurveMoment(j, c), &stiffness);
        }
    }
    return true;
}

// The parts of section k fit into one another.
bool Section_Parts_Fit(int k, const PileSectionRecord& r)
{
    const int type = r.i_SectionType;
    switch (type) {
    case 2: case 3: case 4:
        if (!Wall_Fits(k, type == 4 ? "pipe" : "casing", r.rd_SectionDiameter, r.rd_WallThickness)) return false;
        break;
    case 15: case 16:
        return Flanges_Fit(k, "steel", r);
    case 17: case 18:
        return Is_True(r.b_PipeShape) ? Wall_Fits(k, "pipe", r.rd_SectionDiameter, r.rd_WallThickness)
                                      : Flanges_Fit(k, "steel", r);
    case 11: case 12:
        if (r.i_ElasticShape == 3)  // pipe: diameters and wall thicknesses at the top and the bottom
            return Wall_Fits(k, "pipe", r.rd_ElasticWidthTop, r.rd_ElasticDepthTop)
                && Wall_Fits(k, "pipe", r.rd_ElasticWidthBottom, r.rd_ElasticDepthBottom);
        break;
    case 6: case 8: case 10:
        if (r.rd_VoidDiameter >= r.rd_SectionDiameter && r.rd_SectionDiameter > 0.0)
            return Report_Section_Shape(k, "the void diameter " + As_Given(r.rd_VoidDiameter, kMillimetre)
                                               + " is not less than the pile diameter or width "
                                               + As_Given(r.rd_SectionDiameter, kMillimetre),
                                        "The void must lie inside the pile.", &r.rd_VoidDiameter,
                                        &r.rd_SectionDiameter);
        break;
    default:
        break;
    }
    if ((type == 7 || type == 8) && 2.0 * r.rd_CornerChamfer >= r.rd_SectionDiameter && r.rd_SectionDiameter > 0.0)
        return Report_Section_Shape(k, "the corner chamfer " + As_Given(r.rd_CornerChamfer, kMillimetre)
                                           + " is not less than half the width "
                                           + As_Given(r.rd_SectionDiameter, kMillimetre),
                                    "The chamfers of two corners must leave a side between them.",
                                    &r.rd_CornerChamfer, &r.rd_SectionDiameter);
    if (type == 3) {
        if (Is_True(r.b_PipeShape)) return Wall_Fits(k, "core", r.rd_CoreDiameter, r.rd_CoreWallThickness);
        return Flanges_Fit(k, "core", r);
    }
    if (type == 13) return User_Curves_Fit(k, r);
    return true;
}

// The first value of the list that breaks its rule, reported; false then.
bool Values_Meet_Their_Rules(int k, const std::vector<SectionValue>& values)
{
    for (const SectionValue& v : values)
        if (!Meets(v)) return Report_Section_Value(k, v);
    return true;
}

} // namespace

bool Check_Section_Shape(int k)
{
    const PileSectionRecord& r = PileSectionRecords(k);
    return Values_Meet_Their_Rules(k, Shape_Values(r)) && Section_Parts_Fit(k, r);
}

bool Check_Section_Options(int k)
{
    const PileSectionRecord& r = PileSectionRecords(k);
    return Values_Meet_Their_Rules(k, Option_Values(r)) && Bundles_Fill_Grid(k, r) && Bars_Inside(k, r);
}

} // namespace quirn
