// SOIL LAYERS block: the soil profile, one layer line (soil-type code, top
// and bottom depth below the pile head) and two property lines per layer, the
// values at the layer top (row 2L-1) and bottom (row 2L), whose items depend
// on the soil keyword. "User p-y" layers give a curve of points per row.
// Values are stored in the units of the input; nothing is scaled here.
#include <cmath>
#include <string>
#include <vector>

#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "input/Value_Rules.h"
#include "report/File_Units.h"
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
void Report_Bad_User_Curve(int L, int r, const char* problem)
{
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
    double value;
    Rule rule;
};

// A property within the magnitude limits that keeps its rule.
bool Meets_Rule(double v, Rule rule)
{
    if (!(std::fabs(v) <= kLargestProperty)) return false;
    if (v != 0.0 && std::fabs(v) < kSmallestProperty) return false;
    return Value_Meets_Rule(v, rule);
}

// Input Data Error 36: a property of a layer row that no p-y criterion can use.
void Report_Bad_Property(int L, int r, const std::string& keyword, const char* name, double value, Rule rule)
{
    const char* where = (r % 2 == 1) ? "top" : "bottom";
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 36 ****" << Endl << Endl
          << "Problem:  The " << name << " at the " << where << " of soil layer " << I(L) << " (" << keyword
          << ") is " << Strip_Blanks(Format_E(value, 16, 6, u.mark())) << "." << Endl;
        if (rule != Rule::Any) u << "          " << Value_Rule_Text(rule) << "." << Endl;
        u << "          A property must not exceed 1.0E+10 in magnitude, and one that is not" << Endl
          << "          zero must not be smaller than 1.0E-09 in magnitude." << Endl
          << "Solution: Correct the properties of soil layer " << I(L) << "." << Endl << Endl;
    }
    Record_Fatal_Error("INP00036", 136);
}

// The properties of row r of layer L that its keyword's p-y criterion reads,
// each with what it must be. Conditions that a criterion reports with an
// error of its own (weak-rock strength, RQD and k_rm, the friction angle's
// lower end, the cemented soil's strength, the massive rock's Poisson's ratio
// and moduli signs) are left to it.
std::vector<PropertyCheck> Property_Checks(const std::string& name, int r, double k)
{
    const auto& T = SoilLayerTable;
    const double gamma = T.SoilGamma(r);
    if (name == "SoftClay" || name == "StfClyAW")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", T.SoilCu(r), Rule::Positive},
                {"Epsilon-50", T.SoilE50(r), Rule::Strain}};
    if (name == "SoftClyJ")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", T.SoilCu(r), Rule::Positive},
                {"Epsilon-50", T.SoilE50(r), Rule::Strain}, {"J factor", T.SoilJ(r), Rule::NonNegative}};
    if (name == "StfClyBW" || name == "StfClyAK")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", T.SoilCu(r), Rule::Positive},
                {"Epsilon-50", T.SoilE50(r), Rule::Strain}, {"subgrade modulus k", k, Rule::NonNegative}};
    if (name == "Sand" || name == "API Sand")
        return {{"effective unit weight", gamma, Rule::Positive}, {"friction angle", T.SoilPhi(r), Rule::Angle},
                {"subgrade modulus k", k, Rule::NonNegative}};
    if (name == "Liq Sand") return {{"effective unit weight", gamma, Rule::NonNegative}};
    if (name == "HyLiqSnd")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"SPT blow count", T.SoilN60(r), Rule::NonNegative},
                {"residual strength", T.SoilResidualSu(r), Rule::NonNegative},
                {"Epsilon-50", T.SoilE50(r), Rule::Strain}};
    if (name == "WeakRock")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"uniaxial compressive strength", T.SoilCu(r), Rule::Any},
                {"initial modulus of rock", k, Rule::Positive}, {"RQD", T.SoilRQD(r), Rule::Any},
                {"k_rm", T.SoilKrm(r), Rule::Any}};
    if (name == "Vuggy LS")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"uniaxial compressive strength", T.SoilCu(r), Rule::Positive}};
    if (name == "Piedmont")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"SPT blow count", T.SoilN60(r), Rule::NonNegative},
                {"cone tip resistance", T.SoilQc(r), Rule::NonNegative},
                {"dilatometer modulus", T.SoilEdmt(r), Rule::NonNegative},
                {"pressuremeter modulus", T.SoilEpmt(r), Rule::NonNegative}};
    if (name == "MassRock")
        return {{"effective unit weight", gamma, Rule::Positive},
                {"uniaxial compressive strength", T.SoilQu(r), Rule::Positive},
                {"Poisson's ratio", T.SoilNu(r), Rule::Any}, {"geological strength index", T.SoilGSI(r), Rule::Percent},
                {"intact rock modulus", T.SoilEi(r), Rule::NonNegative}, {"rock mass modulus", T.SoilErm(r), Rule::Any}};
    if (name == "KS Loess")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"cone tip resistance", T.SoilQc(r), Rule::Positive}};
    if (name == "Cem Silt")
        return {{"effective unit weight", gamma, Rule::NonNegative}, {"cohesion", T.SoilCu(r), Rule::Any},
                {"friction angle", T.SoilPhi(r), Rule::Angle}, {"Epsilon-50", T.SoilE50(r), Rule::Strain},
                {"subgrade modulus k", k, Rule::NonNegative}};
    if (name == "Elast SG")
        return {{"effective unit weight", gamma, Rule::NonNegative},
                {"elastic subgrade modulus", T.SoilKsg(r), Rule::Positive}};
    if (name == "User p-y") {
        std::vector<PropertyCheck> checks = {{"effective unit weight", gamma, Rule::NonNegative}};
        const auto& U = UserPYCurves;
        for (int j = 1; j <= U.i_Num_UserPY_Points(r); ++j) {
            checks.push_back({"deflection of a p-y curve point", U.UserPYDeflection(r, j), Rule::NonNegative});
            checks.push_back({"resistance of a p-y curve point", U.UserPYResistance(r, j), Rule::Any});
        }
        return checks;
    }
    return {};
}

// Input Data Error 36 for a code of a layer outside its table; returns false.
bool Report_Bad_Code(int L, const char* name, int code, const char* allowed)
{
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "**** Input Data Error No. 36 ****" << Endl << Endl
                  << "Problem:  The " << name << " of soil layer " << I(L) << " is " << I(code) << "." << Endl
                  << "          It must be " << allowed << "." << Endl
                  << "Solution: Correct the properties of soil layer " << I(L) << "." << Endl << Endl;
    }
    Record_Fatal_Error("INP00036", 136);
    return false;
}

// Checks the two rows of layer L; false after Input Data Error 36.
bool Check_Layer_Properties(int L, const std::string& name)
{
    const auto& T = SoilLayerTable;
    for (int r : {2 * L - 1, 2 * L}) {
        const double k = (r % 2 == 1) ? T.KLayerTop(L) : T.KLayerBottom(L);
        for (const PropertyCheck& c : Property_Checks(name, r, k)) {
            if (Meets_Rule(c.value, c.rule)) continue;
            Report_Bad_Property(L, r, name, c.name, c.value, c.rule);
            return false;
        }
    }
    const int top = 2 * L - 1;
    if (name == "Piedmont" && (T.i_FieldTestType(top) < 1 || T.i_FieldTestType(top) > 4))
        return Report_Bad_Code(L, "field test type", T.i_FieldTestType(top), "1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT)");
    if (name == "MassRock" && (T.i_HBRockType(top) < 1 || T.i_HBRockType(top) > 71))
        return Report_Bad_Code(L, "rock type", T.i_HBRockType(top), "from 1 to 71");
    return true;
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
void Read_User_PY_Curve(int L, int r, double depth)
{
    auto& T = SoilLayerTable;
    auto& U = UserPYCurves;
    U.XUserPYCurve(r) = depth;
    int m = U.i_Num_UserPY_Points(r);
    if (Read_Failed(Read_Free_Format({T.SoilGamma(r), m}))) return;
    if (m > kMaxUserPYPoints) {
        Report_Count_Beyond_Storage(kBlockName, "points of a user-input p-y curve", m, 2, kMaxUserPYPoints);
        return;
    }
    if (m < 2) {
        Report_Bad_User_Curve(L, r, "has fewer than 2 points.");
        return;
    }
    U.i_Num_UserPY_Points(r) = m;
    for (int j = 1; j <= m; ++j) {
        if (Read_Failed(Read_Free_Format({U.UserPYDeflection(r, j), U.UserPYResistance(r, j)}))) return;
    }
    if (U.UserPYDeflection(r, 1) < 0.0) {
        Report_Bad_User_Curve(L, r, "starts at a negative deflection.");
        return;
    }
    for (int j = 2; j <= m; ++j) {
        if (!(U.UserPYDeflection(r, j) > U.UserPYDeflection(r, j - 1))) {
            Report_Bad_User_Curve(L, r, "has deflections that do not increase.");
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

// Input Data Error 35: the depths of layer L do not continue the profile.
void Report_Bad_Layer_Depths(int L, const char* problem)
{
    const auto& T = SoilLayerTable;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 35 ****" << Endl << Endl
          << "Problem:  Soil layer " << I(L) << " " << problem << Endl
          << "          Top of layer " << I(L) << " = " << Strip_Blanks(Format_E(T.XLayerTop(L), 16, 6, u.mark()))
          << ", bottom = " << Strip_Blanks(Format_E(T.XLayerBottom(L), 16, 6, u.mark())) << Endl;
        if (L > 1)
            u << "          Bottom of layer " << I(L - 1) << " = "
              << Strip_Blanks(Format_E(T.XLayerBottom(L - 1), 16, 6, u.mark())) << Endl;
        u << "Solution: Give the layers from the top down, each starting at the bottom of" << Endl
          << "          the layer above it and ending below its own top." << Endl << Endl;
    }
    Record_Fatal_Error("INP00035", 135);
}

// The depths of layer L: within the magnitude limit, the bottom below the
// top, and the top at the bottom of the layer above (within 1e-6, and then
// set to it exactly, so that the rows of the two layers meet). A gap or an
// overlap would leave depths that belong to no layer or to two.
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
        if (std::fabs(top - above) > 1.0e-6) {
            Report_Bad_Layer_Depths(L, top > above ? "starts below the bottom of the layer above it (a gap)."
                                                   : "starts above the bottom of the layer above it (an overlap).");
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
            T.i_HBRockType(bottom) = T.i_HBRockType(top);
            T.SoilGSI(bottom) = T.SoilGSI(top);
        }
        if (!Check_Layer_Properties(L, name)) return;
        R += 2;
        T.XSoilPoint(R - 1) = T.XGammaPoint(R - 1) = T.XLayerTop(L);
        T.XSoilPoint(R) = T.XGammaPoint(R) = T.XLayerBottom(L);
    }

    T.i_Num_Soil_Points = R;
    T.i_Num_Gamma_Points = R;
    T.i_Number_of_Layers = R / 2;
    PileSolutionScalars.rd_Ground_Surface_Depth = T.XLayerTop(1);
}

} // namespace quirn
