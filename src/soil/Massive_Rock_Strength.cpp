// Properties of massive rock at a depth: the uniaxial compressive strength
// with its rule at layer interfaces (a mean with the neighbouring clay's
// unconfined strength or the neighbouring rock's strength), and the Poisson's
// ratio, rock mass modulus and intact rock modulus of a layer, linear between
// the layer's two property rows, with their input checks.
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/RunState.h"
#include "data/SoilLayerTable.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "run/Depth_Compare.h"
#include "run/Error_Stop.h"
#include "soil/Rock_Lookups.h"
#include "soil/Soil_Lookups.h"
#include "soil/Soil_Type_Names.h"

namespace quirn {

namespace {

// Codes for a layer's side of an interface. Runtime error 30 prints the codes, and its legend
// gives 1 to 4 as cohesive, cohesionless, rock and user input.
enum RockSideClass { OTHER = 0, COHESIVE = 1, COHESIONLESS = 2, ROCK = 3, USER_CURVE = 4, ELASTIC = 5 };

// The unit word printed after depths in the error texts: "m" under SI units and "in" otherwise.
const char* Length_Word() { return AnalysisControl.IUNITS == kUnitsSI ? "m" : "in"; }
// Booleans print as the single letters T and F in the internal-error listings.
const char* TF(bool b) { return b ? "T" : "F"; }

// Soil class of layer K at the interface row r ("Cem Silt" is cohesive when
// its strength on that row is positive).
int Class_of_Layer(int K, int r)
{
    // The class follows only the layer's soil keyword. Any keyword not listed here falls to OTHER,
    // which fn_HB_qu_at_Depth_X treats like the other neighbours that are neither cohesive nor
    // rock.
    const std::string key = Soil_Keyword_of_Layer(K);
    if (key == "SoftClay" || key == "StfClyBW" || key == "StfClyAW" || key == "StfClyAK" || key == "SoftClyJ")
        return COHESIVE;
    // Cemented silt is judged on the interface row itself. A cohesion of 0 on row r makes it
    // cohesionless, so a rock neighbour then keeps its own strength.
    if (key == "Cem Silt") return SoilLayerTable.SoilCu(r) > 0.0 ? COHESIVE : COHESIONLESS;
    if (key == "Sand" || key == "API Sand" || key == "Liq Sand" || key == "KS Loess" || key == "HyLiqSnd" ||
        key == "Piedmont")
        return COHESIONLESS;
    if (key == "WeakRock" || key == "Vuggy LS" || key == "MassRock") return ROCK;
    if (key == "User p-y") return USER_CURVE;
    if (key == "Elast SG") return ELASTIC;
    return OTHER;
}

// Uniaxial strength of rock layer K on row r. Massive rock keeps it in its own
// column; weak rock and vuggy limestone keep theirs in the cohesion column,
// and their massive-rock column holds nothing of theirs.
double Rock_Strength(int K, int r)
{
    // A massive-rock layer on rows 5 and 6 returns SoilQu(r). A weak-rock layer on the same rows
    // returns SoilCu(r).
    return Soil_Keyword_of_Layer(K) == "MassRock" ? SoilLayerTable.SoilQu(r) : SoilLayerTable.SoilCu(r);
}

void Write_Error_5(double d, double deepest)
{
    // The error location is pointed at the profile bottom before either text is written. The
    // report text and the run-message text differ only in their line breaks.
    Point_Error_At_Profile_Bottom();
    OutUnit& r = Out(UNIT_REPORT);
    r << "**** Input Data Error No. 5 ****" << Endl << Endl
      << "An error was detected that is related to an incompatibility between " << Endl
      << "the input data defining pile embedment depth and values of uniaxial " << Endl
      << "compressive strength of rock versus depth." << Endl << Endl
      << "Problem:  The value for a pile station depth is " << F(d, 0, 4) << " " << Length_Word() << Endl
      << "This depth is below the deepest extent of the input curve for " << Endl
      << "uniaxial compressive strength versus depth at " << F(deepest, 0, 4) << " " << Length_Word() << Endl
      << Endl
      << "Solution:  Please revise the input data by either extending the " << Endl
      << "maximum depth for uniaxial compressive strength or shorten the " << Endl
      << "pile to be entirely within the defined soil layers." << Endl << Endl;
    OutUnit& m = Out(UNIT_RUNMSG);
    m << "**** Input Data Error No. 5 ****" << Endl << Endl
      << "An error was detected that is related to an incompatibility " << Endl
      << "between the input data defining pile embedment depth and rock " << Endl
      << "uniaxial compressive strength values versus depth." << Endl << Endl
      << "Problem:  The value for a pile station depth is " << F(d, 0, 4) << " " << Length_Word() << Endl
      << "This depth is below the deepest extent of the input curve for " << Endl
      << "uniaxial compressive strength versus depth at " << F(deepest, 0, 4) << " " << Length_Word() << Endl
      << Endl
      << "Solution:  Please revise the input data by either extending " << Endl
      << "the maximum depth for uniaxial compressive strength or shorten the " << Endl
      << "pile to be entirely within the defined soil layers." << Endl << Endl;
    Record_Fatal_Error("INP00005", 105);
}

void Write_Error_60(double d)
{
    // Error 60 writes the same text to the report and to the run-message unit.
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << "**** Input Data Error No. 60 ****" << Endl << Endl
                  << "An error was found in the strength of soil input data when interpolating " << Endl
                  << "to obtain values of cohesion or uniaxial compressive strength." << Endl << Endl
                  << "Problem:  The depth increment between the upper and lower soil depths in a " << Endl
                  << "layer is zero. The depth of computation is " << F(d, 0, 3) << Endl << Endl
                  << "Solution:  Examine the program output file to find the depth in question" << Endl
                  << "and correct the soil layer depth values. " << Endl << Endl;
    }
    Record_Fatal_Error("INP00060", 160);
}

void Write_Runtime_Error_30(double d, int A, int B, int J, bool at_tip)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    OutUnit& r = Out(UNIT_REPORT);
    r << Endl << Endl << " ***** Runtime Error No. 30 *****" << Endl << Endl
      << " Please report this error in function fn_HB_qu_at_Depth_X with your input data file"
      << " by e-mail to support@quirn-engine.example" << Endl << Endl
      << " X value for f(qu) = " << F(d, 0, 6) << Endl
      << " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)" << Endl
      << " Soil type above        = " << I(A) << Endl
      << " Soil type below        = " << I(B) << Endl
      << " cohesionless           = " << I(2) << Endl
      << " cohesive               = " << I(1) << Endl
      << " JBOT index             = " << I(J) << " = index number of strength value below depth in question"
      << Endl
      << " At tip condition       = " << TF(at_tip) << ", T = true, F = false" << Endl;
    // Layer L holds rows 2L-1 and 2L. For J = 4, this prints the p-y types of layers 2 and 3. An
    // index outside the layer slots leaves its value blank.
    const int k1 = J / 2, k2 = J / 2 + 1;
    r << " i_SoilLayer_py_Type(JBOT/2)          = ";
    if (k1 >= 1 && k1 <= kSoilLayerSlots) r << I(T.i_SoilLayer_py_Type(k1));
    r << Endl << " i_SoilLayer_py_Type(JBOT/2+1)        = ";
    if (k2 >= 1 && k2 <= kSoilLayerSlots) r << I(T.i_SoilLayer_py_Type(k2));
    r << Endl;
    Record_Fatal_Error("RUN00030", 230);
}

void Write_Interface_Not_Found(double d, bool at_tip, int K_above, int K_below)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    OutUnit& r = Out(UNIT_REPORT);
    r << Endl << Endl << "Internal error in function C (undrained shear strength)" << Endl
      << "The layer interface cannot be located" << Endl
      << "Please contact Orvane for support" << Endl << Endl
      << "Elevation             = " << F(d, 0, 6) << Endl
      << "b_XElevAtLayerInterface         = " << TF(true) << Endl
      << "b_XElevInPileMiddle            = " << TF(false) << Endl
      << "b_XElevAtPileTip               = " << TF(at_tip) << Endl
      << "b_AtNode              = " << TF(Is_True(b_AtNode)) << Endl
      << "Layer index above     = " << I(K_above) << Endl
      << "Layer index below     = " << I(K_below) << Endl;
    // A distance stays 0 when its layer index is outside the slots, for example a K_above of 0
    // when the profile has a single layer.
    double d1 = 0.0, d2 = 0.0;
    if (K_above >= 1 && K_above <= kSoilLayerSlots) d1 = std::fabs(d - T.XLayerBottom(K_above));
    if (K_below >= 1 && K_below <= kSoilLayerSlots) d2 = std::fabs(d - T.XLayerTop(K_below));
    r << "DABS(X-XLayerBottom(KTOP))    = " << F(d1, 0, 6) << Endl
      << "DABS(X-XLayerTop(KBOT))    = " << F(d2, 0, 6) << Endl;
    Record_Fatal_Error("RUN00999", 999);
}

// The three depth lines of the range and thickness errors.
void Write_Depth_Line(OutUnit& o, const char* label, double d)
{
    o << label << F(d, 0, 3) << " " << Length_Word() << Endl;
}

// Input Errors 83/87: the node lies outside the layer's two rows.
void Write_Out_Of_Range(int number, const char* what, int L, double d)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    // The error code is the input error number plus 100, for example 183 for error 83.
    RunState.i_Error_Code = 100 + number;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& o = Out(unit);
        o << Endl << Endl << "***** Input Error No. " << I(number) << " *****" << Endl << Endl
          << "The nodal point depth is out-of-range for " << what << " for layer " << I(L) << "." << Endl << Endl;
        // Rows 2L-1 and 2L are the top and bottom of layer L, the same pair Layer_Value
        // interpolates between.
        Write_Depth_Line(o, "Top depth of layer         = ,", T.XSoilPoint(2 * L - 1));
        Write_Depth_Line(o, "Bottom depth of layer      = ,", T.XSoilPoint(2 * L));
        Write_Depth_Line(o, "Nodal point depth of layer = ,", d);
        o << "Please revise the input data for this layer." << Endl << Endl;
    }
    // The input location is pointed at the layer's top depth entry and then written.
    Point_Input_Error_At(&T.XLayerTop(L));
    Write_Input_Location();
}

// Input Errors 84/88: the layer's two rows have no thickness.
void Write_No_Thickness(int number, const char* what, int L)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    // The code is set before any text, as in Write_Out_Of_Range.
    RunState.i_Error_Code = 100 + number;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "***** Input Error No. " << I(number) << " *****" << Endl << Endl
                  << "The depth range for " << what << " is less than or equal to zero for layer " << I(L) << "."
                  << Endl << Endl;
    }
    // The heading goes to both units first. The depth lines then follow in a second pass, so each
    // unit gets heading, depths and closing line in that order.
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& o = Out(unit);
        Write_Depth_Line(o, "Top depth of layer         = ,", T.XSoilPoint(2 * L - 1));
        Write_Depth_Line(o, "Bottom depth of layer      = ,", T.XSoilPoint(2 * L));
        o << Endl << "Please revise the input data for this layer." << Endl << Endl;
    }
    Point_Input_Error_At(&T.XLayerTop(L));
    Write_Input_Location();
}

// Input Errors 85, 86, 89: a value interpolated in layer L from its column
// out of its bounds.
void Write_Bad_Value(int number, const std::string& problem, const char* value_label, double v,
                     const FArray<double, kMaxSoilRows>& col, int L)
{
    RunState.i_Error_Code = 100 + number;
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << "***** Input Error No. " << I(number) << " *****" << Endl << Endl << problem
                  << Endl << Endl << value_label << E(v, 10, 3) << Endl
                  << "Please revise the input data for this layer." << Endl << Endl;
    }
    // Unlike the range and thickness errors, this points the location at the value column's
    // entries for layer L, not at the layer's top depth.
    Point_Error_At_Layer_Rows(col, L);
    Write_Input_Location();
}

// Checks the depth against the layer's rows and returns the linear value of
// the column there, or false after an error. The bottom row is found with the
// tolerance of the strength lookups, so the pile-tip node of a profile that
// ends at the tip is not refused for the round-off of its depth.
bool Layer_Value(const FArray<double, kMaxSoilRows>& col, int L, double d, int range_error, int thickness_error,
                 const char* what, double& v)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    // A layer index outside the table fails without writing any error. Each caller then returns 0.
    if (L < 1 || 2 * L > kMaxSoilRows) return false;
    const double top = T.XSoilPoint(2 * L - 1), bottom = T.XSoilPoint(2 * L);
    // The range check comes before the thickness check. A depth outside the rows of a
    // zero-thickness layer therefore reports the range error, not the thickness error.
    if (Depth_Is_Above(d, top) || Depth_Is_Below(d, bottom)) {
        Write_Out_Of_Range(range_error, what, L, d);
        return false;
    }
    if (bottom - top <= 0.0) {
        Write_No_Thickness(thickness_error, what, L);
        return false;
    }
    // Example: top 10, bottom 20, column values 0.2 and 0.3, depth 15. This gives 0.2 + 5 × 0.1 /
    // 10 = 0.25.
    v = col(2 * L - 1) + (d - top) * (col(2 * L) - col(2 * L - 1)) / (bottom - top);
    return true;
}

} // namespace

// The uniaxial strength at a depth. Between rows, it is the linear value of SoilQu. On the last
// row, it is that row's value. At a layer interface, it is a mean or one side's strength, chosen
// by the two layers' classes. Each error writes its text and returns 0. The depth is read only,
// and the global b_AtNode is set on every call.
double fn_HB_qu_at_Depth_X(double& depth)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    const double d = depth;
    int n = T.i_Num_Soil_Points;
    // Row searches are capped at the table's capacity.
    if (n > kMaxSoilRows) n = kMaxSoilRows;

    // Only interior rows count as nodes. The first and last rows never mark an interface, so a
    // depth on the last row takes the plain return below.
    b_AtNode = kFalse;
    for (int J = 2; J <= n - 1; ++J) {
        if (Depth_Is_On(d, T.XSoilPoint(J))) {
            b_AtNode = kTrue;
            break;
        }
    }
    const bool at_tip = Depth_Is_On(d, PYCurveState.rd_PileLength);
    // A table of fewer than two rows has no strength at any depth.
    if (n < 2) {
        Write_Error_5(d, n >= 1 ? T.XSoilPoint(n) : 0.0);
        return 0.0;
    }
    // J becomes the first row at or below the depth. Example: rows at 0, 5, 5, 12 and depth 3 give
    // J = 2. At an interface depth of 5, J is the upper row of the equal pair, here 2.
    int J = n;
    for (int k = 2; k <= n; ++k) {
        if (!Depth_Is_Below(d, T.XSoilPoint(k))) {
            J = k;
            break;
        }
    }
    // Any depth below the last row is error 5, whichever row J was left on.
    if (Depth_Is_Below(d, T.XSoilPoint(n))) {
        Write_Error_5(d, T.XSoilPoint(n));
        return 0.0;
    }
    // This comes before the interface test, so the profile bottom returns its row value without
    // looking for a layer pair.
    if (Depth_Is_On(d, T.XSoilPoint(n))) return T.SoilQu(n);

    if (!Is_True(b_AtNode)) {
        // A zero or negative step between rows J-1 and J gives error 60 instead of a division.
        const double dx = T.XSoilPoint(J) - T.XSoilPoint(J - 1);
        if (dx <= 0.0) {
            Write_Error_60(d);
            return 0.0;
        }
        // Example: qu 1000 at depth 0 and 2000 at depth 10. At depth 4, this gives 1000 + 4 × 1000
        // / 10 = 1400.
        return T.SoilQu(J - 1) + (d - T.XSoilPoint(J - 1)) * (T.SoilQu(J) - T.SoilQu(J - 1)) / dx;
    }

    // At an interface: the layer above ends on row J, the layer below starts
    // on row J + 1.
    int nl = T.i_Number_of_Layers;
    // The layer count is capped at the table's capacity, like the row count.
    if (nl > kMaxSoilLayers) nl = kMaxSoilLayers;
    int K = 0;
    // The interface is matched on layer depths, not rows. Layer K's bottom and layer K+1's top
    // must both lie on the depth, and the first such pair is used.
    for (int k = 1; k + 1 <= nl; ++k) {
        if (Depth_Is_On(d, T.XLayerBottom(k)) && Depth_Is_On(d, T.XLayerTop(k + 1))) {
            K = k;
            break;
        }
    }
    if (K == 0) {
        // When no pair matches, the listing reports the last two layer indices, nl-1 and nl, with
        // 0 for the upper index of a one-layer profile.
        Write_Interface_Not_Found(d, at_tip, nl > 1 ? nl - 1 : 0, nl);
        return 0.0;
    }
    // At the pile tip, the strength is the upper layer's bottom row, with no mean.
    if (at_tip) return T.SoilQu(J);
    // Each class is read on its own layer's row at the interface: J for the layer above and J + 1
    // for the one below.
    const int A = Class_of_Layer(K, J), B = Class_of_Layer(K + 1, J + 1);
    // Twice the clay's cohesion enters the mean as its unconfined strength. With cohesion 50 and
    // rock strength 300, this gives (100 + 300) / 2 = 200.
    if (A == COHESIVE && B == ROCK) return (2.0 * T.SoilCu(J) + Rock_Strength(K + 1, J + 1)) * 0.5;
    if (A == ROCK && B == COHESIVE) return (2.0 * T.SoilCu(J + 1) + Rock_Strength(K, J)) * 0.5;
    // Example: weak rock with 400 in its cohesion column above massive rock with 1000 in SoilQu
    // gives 700.
    if (A == ROCK && B == ROCK) return (Rock_Strength(K, J) + Rock_Strength(K + 1, J + 1)) * 0.5;
    // Next to a soil without cohesion, user curves, an elastic subgrade or a
    // layer with no p-y criterion of its own (frozen soil): the rock's own.
    if (A != COHESIVE && A != ROCK && B == ROCK) return Rock_Strength(K + 1, J + 1);
    // This mirrors the case above: rock on top of a neighbour that is neither cohesive nor rock
    // keeps the rock's own bottom-row strength.
    if (A == ROCK && B != COHESIVE && B != ROCK) return Rock_Strength(K, J);
    // A pair with no rock on either side, such as clay over sand, ends here with runtime error 30
    // and 0.
    Write_Runtime_Error_30(d, A, B, J, at_tip);
    return 0.0;
}

// Poisson's ratio of layer L at the depth, linear between the layer's two rows. The value must lie
// above 0 and below 0.5. On any error, the function returns 0 after the error text.
double fn_Nu_at_Depth_X(double& depth, int& L)
{
    double nu = 0.0;
    if (!Layer_Value(SoilLayerTable.SoilNu, L, depth, 83, 84, "Poisson's ratio", nu)) return 0.0;
    if (nu <= 0.0) {
        Write_Bad_Value(85,
                        "The interpolated value for Poisson's ratio is less than or equal to zero for layer " +
                            std::to_string(L) + ".",
                        "Interpolated value of Poisson's ratio = ", nu, SoilLayerTable.SoilNu, L);
        return 0.0;
    }
    // The 0.5 bound uses the comparison of Limit_Compare. An interpolated 0.5 is refused as error
    // 86, just as 0 is refused as error 85.
    if (At_Or_Above_Limit(nu, 0.5)) {
        Write_Bad_Value(86,
                        "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer " +
                            std::to_string(L) + ".",
                        "Interpolated value of Poisson's ratio = ", nu, SoilLayerTable.SoilNu, L);
        return 0.0;
    }
    return nu;
}

// The rock mass modulus of layer L, interpolated and checked like Poisson's ratio, but only a
// negative value is refused (error 89). A modulus of 0 is returned as it is.
double fn_Erm_at_Depth_X(int& L, double& depth)
{
    double erm = 0.0;
    if (!Layer_Value(SoilLayerTable.SoilErm, L, depth, 87, 88, "rock mass modulus", erm)) return 0.0;
    if (erm < 0.0) {
        Write_Bad_Value(89,
                        "The interpolated value for rock mass modulus is less than zero for layer " +
                            std::to_string(L) + ".",
                        "Interpolated value of rock mass modulus = ", erm, SoilLayerTable.SoilErm, L);
        return 0.0;
    }
    return erm;
}

// The intact rock modulus of layer L. It has no range check, no value check and no error text. A
// depth outside the layer's rows is carried along the same straight line.
double fn_Ei_at_Depth_X(int& L, double& depth)
{
    const SoilLayerTable_Block& T = SoilLayerTable;
    if (L < 1 || 2 * L > kMaxSoilRows) return 0.0;
    const double top = T.XSoilPoint(2 * L - 1), bottom = T.XSoilPoint(2 * L);
    // A layer of zero or negative thickness returns its top-row modulus instead of dividing by the
    // thickness.
    if (bottom - top <= 0.0) return T.SoilEi(2 * L - 1);
    return T.SoilEi(2 * L - 1) + (depth - top) * (T.SoilEi(2 * L) - T.SoilEi(2 * L - 1)) / (bottom - top);
}

} // namespace quirn
