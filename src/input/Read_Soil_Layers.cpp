// SOIL LAYERS block: the soil profile, one layer line (soil-type code, top
// and bottom depth below the pile head) and two property lines per layer, the
// values at the layer top (row 2L-1) and bottom (row 2L), whose items depend
// on the soil keyword. "User p-y" layers give a curve of points per row.
// Values are stored in the units of the input; nothing is scaled here.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "data/AnalysisControl.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "input/Input_Value_Lines.h"
#include "input/Value_Rules.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "run/Error_Stop.h"
#include "soil/Soil_Type_Names.h"

namespace quirn {

namespace {

const char* const kBlockName = "SOIL LAYERS";

// True for the keywords whose layers this block can read.
bool Is_Readable_Soil_Keyword(const std::string& name)
{
    static const char* const kNames[] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",
                                         "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont",
                                         "MassRock", "KS Loess", "Cem Silt", "Elast SG", "User p-y", "Frz Soil"};
    for (const char* k : kNames)
        if (name == k) return true;
    return false;
}

// A layer whose soil-type code names no p-y criterion: its property lines
// could not be told apart from the next layer's, so the profile is refused.
void Report_Unknown_Soil_Type(int L, int code)
{
    Point_Input_Error_At(&SoilLayerTable.i_SoilLayer_py_Type(L));
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 76 ****" << Endl << Endl
                  << "Problem:  The soil-type code of soil layer " << I(L) << " is " << I(code)
                  << ", which names no p-y criterion." << Endl
                  << "Solution: Give every soil layer a soil-type code from 1 to 18." << Endl << Endl;
    }
    Record_Fatal_Error("INP00076", 176);
}

// A user p-y curve that cannot be evaluated: fewer than two points, or
// deflections that do not increase from a first value of zero or more.
void Report_Bad_User_Curve(int L, int r, const char* problem, const void* value, const void* second = nullptr)
{
    Point_Input_Error_At(value, second);
    const char* where = (r % 2 == 1) ? "top" : "bottom";
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 77 ****" << Endl << Endl
                  << "Problem:  The user-input p-y curve at the " << where << " of soil layer " << I(L) << " "
                  << problem << Endl
                  << "Solution: Give each user-input p-y curve from 2 to 50 points with deflections" << Endl
                  << "          that increase from a first value of zero or more." << Endl << Endl;
    }
    Record_Fatal_Error("INP00077", 177);
}

// Largest magnitude of a soil or rock property, and the smallest magnitude of
// one that is not zero: beyond them the p-y criteria overflow or divide by a
// vanishing value, whatever the unit system.
constexpr double kLargestProperty = 1.0e10;
constexpr double kSmallestProperty = 1.0e-9;

using Rule = Value_Rule;

struct PropertyCheck {
    const char* name;
    const double* value;  // the stored value, whose input line an error names
    Rule rule;
};

// The first limit or rule the value breaks, as the sentence that states it
// (without its full stop); nullptr when it keeps them all.
const char* Broken_Rule(double v, Rule rule)
{
    if (!(std::fabs(v) <= kLargestProperty)) return "It must not exceed 1.0E+10 in magnitude";
    if (v != 0.0 && std::fabs(v) < kSmallestProperty)
        return "It must be zero or not smaller than 1.0E-09 in magnitude";
    if (!Value_Meets_Rule(v, rule)) return Value_Rule_Text(rule);
    return nullptr;
}

// The value of an Input Data Error 36 in exponent form, with six digits or
// as many more as it takes for the number shown to break the rule itself:
// 1.0000001E+10 beside the limit 1.0E+10 is not shown as 0.100000E+11. A
// value that breaks no rule of its own (the text is another check's) keeps
// six digits.
std::string Shown_Value(double v, Rule rule, const char* broken, char mark)
{
    if (broken != nullptr) {
        for (int d = 6; d <= 17; ++d) {
            const double shown = std::strtod(Format_E(v, 0, d).c_str(), nullptr);
            const char* shown_breaks = Broken_Rule(shown, rule);
            if (shown_breaks != nullptr && std::strcmp(shown_breaks, broken) == 0) return Format_E(v, 0, d, mark);
        }
    }
    return Strip_Blanks(Format_E(v, 16, 6, mark));
}

// Input Data Error 36: a property of a layer row that no p-y criterion can
// use, with the rule it breaks; the Location names its line (and a second
// value's line, when the rule concerns two rows).
void Report_Bad_Property(int L, int r, const std::string& keyword, const char* name, const double* value,
                         const std::string& rule_text, const void* second = nullptr, Rule rule = Rule::Any,
                         const char* broken = nullptr)
{
    const char* where = (r % 2 == 1) ? "top" : "bottom";
    Point_Input_Error_At(value, second);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 36 ****" << Endl << Endl
          << "Problem:  The " << name << " at the " << where << " of soil layer " << I(L) << " (" << keyword
          << ") is " << Shown_Value(*value, rule, broken, u.mark()) << "." << Endl
          << "          " << rule_text << "." << Endl
          << "Solution: Correct the properties of soil layer " << I(L) << "." << Endl << Endl;
    }
    Record_Fatal_Error("INP00036", 136);
}

// The properties of row r of layer L that its keyword's p-y criterion reads,
// each with what it must be beside the magnitude limits. Strengths, moduli
// and unit weights are not negative: a negative one would turn the soil
// resistance against the deflection, and where a criterion takes zero or
// less for "no value" (the subgrade moduli of sands and stiff clays, Epsilon-
// 50, the residual strength) a typed minus sign would silently give its
// default. A zero at one end of a layer is computed soundly by every
// criterion but the three below that divide by the value at every point:
// - the vuggy limestone strength (the deflection y2 = (b cr - p1) / (100 cr)),
// - the massive rock strength (the Hoek-Brown terms sigma_3 / qu and
//   1 / (2 (sigma_1 - sigma_3)), and the root of qu in the interface shear),
// - the weak rock's initial modulus Eir (the end of the straight segment
//   Y_A = (Pu / (2 Yrm^0.25 kir Eir))^1.333).
// Friction angles stay below 90 degrees (the wedge divides by
// tan(45 + phi / 2 - phi), zero at 90). Conditions that a criterion reports
// with an error of its own keep its number and are left to it: the clays'
// and cemented soil's cohesion (Errors 12, 71, 13, 14, 48), the sands' zero
// friction angle (1, 8, 10), the weak-rock strength, RQD and k_rm (62, 16,
// 49, 63), the massive rock's Poisson's ratio and moduli (85, 86, 89, 82).
std::vector<PropertyCheck> Property_Checks(const std::string& name, int r, const double& k)
{
    const auto& T = SoilLayerTable;
    const double* gamma = &T.SoilGamma(r);
    if (name == "SoftClay" || name == "StfClyAW")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", &T.SoilCu(r), Rule::Any},
                {"Epsilon-50", &T.SoilE50(r), Rule::Strain}};
    if (name == "SoftClyJ")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", &T.SoilCu(r), Rule::Any},
                {"Epsilon-50", &T.SoilE50(r), Rule::Strain}, {"J factor", &T.SoilJ(r), Rule::NonNegative}};
    if (name == "StfClyBW" || name == "StfClyAK")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", &T.SoilCu(r), Rule::Any},
                {"Epsilon-50", &T.SoilE50(r), Rule::Strain}, {"subgrade modulus k", &k, Rule::NonNegative}};
    if (name == "Sand" || name == "API Sand")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"friction angle", &T.SoilPhi(r), Rule::Angle},
                {"subgrade modulus k", &k, Rule::NonNegative}};
    if (name == "Liq Sand") return {{"effective unit weight", gamma, Rule::NonNegative}};
    if (name == "HyLiqSnd")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"SPT blow count", &T.SoilN60(r), Rule::NonNegative},
                {"residual strength", &T.SoilResidualSu(r), Rule::NonNegative},
                {"Epsilon-50", &T.SoilE50(r), Rule::Strain}};
    if (name == "WeakRock")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"uniaxial compressive strength", &T.SoilCu(r), Rule::Any},
                {"initial modulus of rock", &k, Rule::Positive}, {"RQD", &T.SoilRQD(r), Rule::Any},
                {"k_rm", &T.SoilKrm(r), Rule::Any}};
    if (name == "Vuggy LS")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"uniaxial compressive strength", &T.SoilCu(r), Rule::Positive}};
    if (name == "Piedmont")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"SPT blow count", &T.SoilN60(r), Rule::NonNegative},
                {"cone tip resistance", &T.SoilQc(r), Rule::NonNegative},
                {"dilatometer modulus", &T.SoilEdmt(r), Rule::NonNegative},
                {"pressuremeter modulus", &T.SoilEpmt(r), Rule::NonNegative}};
    if (name == "MassRock")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"uniaxial compressive strength", &T.SoilQu(r), Rule::Positive},
                {"Poisson's ratio", &T.SoilNu(r), Rule::Any},
                {"geological strength index", &T.SoilGSI(r), Rule::Percent},
                {"intact rock modulus", &T.SoilEi(r), Rule::Any},
                {"rock mass modulus", &T.SoilErm(r), Rule::Any}};
    if (name == "KS Loess")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"cone tip resistance", &T.SoilQc(r), Rule::NonNegative}};
    if (name == "Cem Silt")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", &T.SoilCu(r), Rule::Any},
                {"friction angle", &T.SoilPhi(r), Rule::Angle}, {"Epsilon-50", &T.SoilE50(r), Rule::Strain},
                {"subgrade modulus k", &k, Rule::NonNegative}};
    if (name == "Elast SG")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"elastic subgrade modulus", &T.SoilKsg(r), Rule::NonNegative}};
    if (name == "User p-y") {
        std::vector<PropertyCheck> checks = {{"effective unit weight", gamma, Rule::NonNegative}};
        const auto& U = UserPYCurves;
        for (int j = 1; j <= U.i_Num_UserPY_Points(r); ++j) {
            checks.push_back({"deflection of a p-y curve point", &U.UserPYDeflection(r, j), Rule::NonNegative});
            checks.push_back({"resistance of a p-y curve point", &U.UserPYResistance(r, j), Rule::Any});
        }
        return checks;
    }
    return {};
}

// Input Data Error 36 for a code of a layer outside its table; returns false.
bool Report_Bad_Code(int L, const char* name, const int& code, const char* allowed)
{
    Point_Input_Error_At(&code);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 36 ****" << Endl << Endl
                  << "Problem:  The " << name << " of soil layer " << I(L) << " is " << I(code) << "." << Endl
                  << "          It must be " << allowed << "." << Endl
                  << "Solution: Correct the properties of soil layer " << I(L) << "." << Endl << Endl;
    }
    Record_Fatal_Error("INP00036", 136);
    return false;
}

// The criteria of sand and massive rock divide by the average effective unit
// weight from the ground surface down (the Reese sand curve by its slope
// (pu - pm) / (yu - ym), the API sand curve by A pu, the massive-rock wedge
// by the unit weight in its depth Zo): it must not be zero at any depth of
// such a layer below the ground surface. It is zero there only when every
// unit weight from the ground surface down to the layer's top is zero (at
// the ground surface itself the first weight above zero is taken), or to
// its bottom in the first layer.
bool Average_Unit_Weight_Above_Zero(int L, const std::string& name)
{
    if (name != "Sand" && name != "API Sand" && name != "MassRock") return true;
    const auto& T = SoilLayerTable;
    const int last = (L == 1) ? 2 : 2 * L - 1;
    for (int r = 1; r <= last; ++r)
        if (T.SoilGamma(r) != 0.0) return true;
    Report_Bad_Property(L, last, name, "effective unit weight", &T.SoilGamma(last),
                        "The unit weights from the ground surface down to it are all zero, and the\n"
                        "          " + name + " criterion divides by their average below the ground surface",
                        L == 1 ? &T.SoilGamma(1) : nullptr);
    return false;
}

// Checks the two rows of layer L; false after Input Data Error 36.
bool Check_Layer_Properties(int L, const std::string& name)
{
    const auto& T = SoilLayerTable;
    for (int r : {2 * L - 1, 2 * L}) {
        const double& k = (r % 2 == 1) ? T.KLayerTop(L) : T.KLayerBottom(L);
        for (const PropertyCheck& c : Property_Checks(name, r, k)) {
            const char* broken = Broken_Rule(*c.value, c.rule);
            if (broken == nullptr) continue;
            Report_Bad_Property(L, r, name, c.name, c.value, broken, nullptr, c.rule, broken);
            return false;
        }
    }
    const int top = 2 * L - 1;
    if (name == "Piedmont" && (T.i_FieldTestType(top) < 1 || T.i_FieldTestType(top) > 4))
        return Report_Bad_Code(L, "field test type", T.i_FieldTestType(top), "1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT)");
    if (name == "MassRock" && (T.i_HBRockType(top) < 1 || T.i_HBRockType(top) > 71))
        return Report_Bad_Code(L, "rock type", T.i_HBRockType(top), "from 1 to 71");
    return Average_Unit_Weight_Above_Zero(L, name);
}

// Ends the block on a statement that could not be read; true when it failed.
bool Read_Failed(ReadResult result)
{
    if (result == READ_OK) return false;
    Report_Read_Failure(result, kBlockName);
    return true;
}

// The curve of a "User p-y" row: depth, unit weight and point count, then the
// points. The count is checked before it or any point is stored.
void Read_User_PY_Curve(int L, int r, const double& depth)
{
    auto& T = SoilLayerTable;
    auto& U = UserPYCurves;
    Copy_Input_Value(U.XUserPYCurve(r), depth);
    int m = U.i_Num_UserPY_Points(r);
    if (Read_Failed(Read_Free_Format({T.SoilGamma(r), m}))) return;
    if (m > kMaxUserPYPoints) {
        Report_Count_Beyond_Storage(kBlockName, "points of a user-input p-y curve", m, 2, kMaxUserPYPoints);
        return;
    }
    if (m < 2) {
        Report_Bad_User_Curve(L, r, "has fewer than 2 points.", &m);
        return;
    }
    Copy_Input_Value(U.i_Num_UserPY_Points(r), m);
    for (int j = 1; j <= m; ++j) {
        if (Read_Failed(Read_Free_Format({U.UserPYDeflection(r, j), U.UserPYResistance(r, j)}))) return;
    }
    if (U.UserPYDeflection(r, 1) < 0.0) {
        Report_Bad_User_Curve(L, r, "starts at a negative deflection.", &U.UserPYDeflection(r, 1));
        return;
    }
    for (int j = 2; j <= m; ++j) {
        if (!(U.UserPYDeflection(r, j) > U.UserPYDeflection(r, j - 1))) {
            Report_Bad_User_Curve(L, r, "has deflections that do not increase.", &U.UserPYDeflection(r, j),
                                  &U.UserPYDeflection(r, j - 1));
            return;
        }
    }
}

// One property line of row r of a layer with keyword `name`; k is the
// layer's subgrade modulus slot of this row (KLayerTop or KLayerBottom).
void Read_Property_Line(const std::string& name, int r, double& k)
{
    auto& T = SoilLayerTable;
    ReadResult rc = READ_OK;
    if (name == "SoftClay" || name == "StfClyAW")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilCu(r), T.SoilE50(r)});
    else if (name == "SoftClyJ")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilCu(r), T.SoilE50(r), T.SoilJ(r)});
    else if (name == "StfClyBW" || name == "StfClyAK")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilCu(r), T.SoilE50(r), k});
    else if (name == "Sand" || name == "API Sand")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilPhi(r), k});
    else if (name == "Liq Sand")
        rc = Read_Free_Format({T.SoilGamma(r)});
    else if (name == "HyLiqSnd")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilN60(r), T.SoilResidualSu(r), T.SoilE50(r)});
    else if (name == "WeakRock")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilCu(r), k, T.SoilRQD(r), T.SoilKrm(r)});
    else if (name == "Vuggy LS")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilCu(r)});
    else if (name == "Piedmont")
        rc = Read_Free_Format({T.SoilGamma(r), T.i_FieldTestType(r), T.SoilN60(r), T.SoilQc(r), T.SoilEdmt(r),
                               T.SoilEpmt(r)});
    else if (name == "MassRock")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilQu(r), T.i_HBRockType(r), T.SoilNu(r), T.SoilGSI(r),
                               T.SoilEi(r), T.SoilErm(r)});
    else if (name == "KS Loess")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilQc(r)});
    else if (name == "Cem Silt")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilCu(r), T.SoilPhi(r), T.SoilE50(r), k});
    else if (name == "Elast SG")
        rc = Read_Free_Format({T.SoilGamma(r), T.SoilKsg(r)});
    // "Frz Soil" has no property line; "User p-y" rows are read by Read_User_PY_Curve.
    Read_Failed(rc);
}

// Input Data Error 35: the depths of layer L do not continue the profile;
// the Location names the layer's line (and the line of the layer above, for
// a top that does not meet its bottom).
void Report_Bad_Layer_Depths(int L, const char* problem, bool with_layer_above = false)
{
    const auto& T = SoilLayerTable;
    Point_Input_Error_At(&T.XLayerTop(L), with_layer_above ? &T.XLayerBottom(L - 1) : nullptr);
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 35 ****" << Endl << Endl
          << "Problem:  Soil layer " << I(L) << " " << problem << Endl
          << "          Top of layer " << I(L) << " = " << Strip_Blanks(Format_E(T.XLayerTop(L), 16, 6, u.mark()))
          << ", bottom = " << Strip_Blanks(Format_E(T.XLayerBottom(L), 16, 6, u.mark())) << Endl;
        if (L > 1)
            u << "          Bottom of layer " << I(L - 1) << " = "
              << Strip_Blanks(Format_E(T.XLayerBottom(L - 1), 16, 6, u.mark())) << Endl;
        if (with_layer_above)
            u << "          The two depths differ by more than rounding of the same depth explains." << Endl;
        u << "Solution: Give the layers from the top down, each starting at the bottom of" << Endl
          << "          the layer above it and ending below its own top." << Endl << Endl;
    }
    Record_Fatal_Error("INP00035", 135);
}

// Largest difference between the top of a layer and the bottom of the layer
// above that is taken as the same depth written twice with rounding, in the
// length unit of the input (ft or m). A depth converted between feet and
// metres and rounded to two decimals is off by at most 0.005 m (0.2 in) or
// 0.005 ft (0.06 in), so two such writings of one depth differ by less than
// 0.25 in (0.00635 m, 0.0208 ft), the same physical length in both unit
// systems; a difference of exactly 0.25 in is closed in both, whatever the
// rounding of the two depths written. Closing it keeps every layer's bottom
// below its top, which is checked after the top is moved.
double Rounding_Tolerance()
{
    return (AnalysisControl.IUNITS == kUnitsSI) ? 0.00635 : 0.25 / 12.0;
}

// The depths of layer L: within the magnitude limit, the bottom below the
// top, and the top at the bottom of the layer above. A top that differs from
// that bottom by no more than rounding explains is set to it, as the profile
// makes every layer's top the bottom of the layer above, so that the rows of
// the two layers meet at one depth; a larger gap or overlap would leave
// depths that belong to no layer or to two.
bool Check_Layer_Depths(int L)
{
    auto& T = SoilLayerTable;
    const double top = T.XLayerTop(L), bottom = T.XLayerBottom(L);
    if (!(std::fabs(top) <= kLargestProperty) || !(std::fabs(bottom) <= kLargestProperty)) {
        Report_Bad_Layer_Depths(L, "has a depth beyond 1.0E+10 in magnitude.");
        return false;
    }
    if (L > 1) {
        const double above = T.XLayerBottom(L - 1);
        const double scale = std::max(std::fabs(top), std::fabs(above));
        if (Above_Limit(std::fabs(top - above), Rounding_Tolerance(), scale)) {
            Report_Bad_Layer_Depths(L, top > above ? "starts below the bottom of the layer above it (a gap)."
                                                   : "starts above the bottom of the layer above it (an overlap).",
                                    true);
            return false;
        }
        T.XLayerTop(L) = above;
    }
    if (!(T.XLayerBottom(L) > T.XLayerTop(L))) {
        Report_Bad_Layer_Depths(L, "does not end below its top.");
        return false;
    }
    return true;
}

} // namespace

void Read_Soil_Layers()
{
    auto& T = SoilLayerTable;
    Out(UNIT_RUNMSG) << "Reading soil layering data" << Endl;

    int n = 0;
    if (Read_Failed(Read_Free_Format({n}))) return;
    if (n < 0 || n > kMaxSoilLayers) {
        Report_Count_Beyond_Storage(kBlockName, "soil layers", n, 0, kMaxSoilLayers);
        return;
    }

    // The counts are stored only when every layer has been read and checked:
    // a refused block leaves no count that would reach unread rows.
    int R = 0;
    for (int L = 1; L <= n; ++L) {
        if (Read_Failed(Read_Free_Format({T.i_SoilLayer_py_Type(L), T.XLayerTop(L), T.XLayerBottom(L)}))) return;
        const int code = T.i_SoilLayer_py_Type(L);
        const std::string name = Soil_Type_Keyword(code);
        if (!Is_Readable_Soil_Keyword(name)) {
            Report_Unknown_Soil_Type(L, code);
            return;
        }
        if (!Check_Layer_Depths(L)) return;
        const int top = 2 * L - 1, bottom = 2 * L;
        if (name == "User p-y") {
            Read_User_PY_Curve(L, top, T.XLayerTop(L));
            if (RunState.i_Error_Code > 0) return;
            Read_User_PY_Curve(L, bottom, T.XLayerBottom(L));
            if (RunState.i_Error_Code > 0) return;
        } else {
            Read_Property_Line(name, top, T.KLayerTop(L));
            if (RunState.i_Error_Code > 0) return;
            Read_Property_Line(name, bottom, T.KLayerBottom(L));
            if (RunState.i_Error_Code > 0) return;
        }
        if (name == "MassRock") {
            // Rock type and strength index are properties of the whole layer.
            Copy_Input_Value(T.i_HBRockType(bottom), T.i_HBRockType(top));
            Copy_Input_Value(T.SoilGSI(bottom), T.SoilGSI(top));
        }
        if (!Check_Layer_Properties(L, name)) return;
        R += 2;
        Copy_Input_Value(T.XSoilPoint(R - 1), T.XLayerTop(L));
        Copy_Input_Value(T.XGammaPoint(R - 1), T.XLayerTop(L));
        Copy_Input_Value(T.XSoilPoint(R), T.XLayerBottom(L));
        Copy_Input_Value(T.XGammaPoint(R), T.XLayerBottom(L));
    }

    T.i_Num_Soil_Points = R;
    T.i_Num_Gamma_Points = R;
    T.i_Number_of_Layers = R / 2;
    Copy_Value_Line(&T.i_Number_of_Layers, &n);
    Copy_Input_Value(PileSolutionScalars.rd_Ground_Surface_Depth, T.XLayerTop(1));
}

} // namespace quirn
