// SOIL LAYERS block: the soil profile, one layer line (soil-type code, top
// and bottom depth below the pile head) and two property lines per layer, the
// values at the layer top (row 2L-1) and bottom (row 2L), whose items depend
// on the soil keyword. "User p-y" layers give a curve of points per row.
// Values are stored in the units of the input; nothing is scaled here.
#include <string>

#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "data/UserPYCurves.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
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

} // namespace

void Read_Soil_Layers()
{
    auto& T = SoilLayerTable;
    Out(UNIT_RUNMSG) << "Reading soil layering data" << Endl;

    int n = T.i_Number_of_Layers;
    if (Read_Failed(Read_Free_Format({n}))) return;
    if (n > kMaxSoilLayers) {
        Report_Count_Beyond_Storage(kBlockName, "soil layers", n, 0, kMaxSoilLayers);
        return;
    }
    T.i_Number_of_Layers = n;

    int R = 0;
    for (int L = 1; L <= n; ++L) {
        if (Read_Failed(Read_Free_Format({T.i_SoilLayer_py_Type(L), T.XLayerTop(L), T.XLayerBottom(L)}))) return;
        const int code = T.i_SoilLayer_py_Type(L);
        const std::string name = Soil_Type_Keyword(code);
        if (!Is_Readable_Soil_Keyword(name)) {
            Report_Unknown_Soil_Type(L, code);
            return;
        }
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
