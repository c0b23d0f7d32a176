// The report section "Soil and Rock Layering Information": one block per soil
// layer with its p-y criterion, depths and top and bottom properties, with
// notes on defaulted values and the depth warning of liquefied sands; then
// the depth of the lowest layer against the pile tip, the unit-weight checks
// and the summary table. Layer tops are made contiguous on the way.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileSolutionScalars.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "data/UserPYCurves.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

// Three-blank indent put before every label built by Write_Pair, so that property lines in the
// layer blocks start in column 4.
const std::string kBlank3 = "   ";

// The top and bottom lines of one property: "   " + stem + "top of layer" and
// "   " + stem + "bottom of layer".
void Write_Pair(const std::string& stem, double top, double bottom, const std::string& suffix)
{
    // Both lines share one suffix; for example, the stem "Friction angle at " with " deg." gives "
    // Friction angle at top of layer" and "   Friction angle at bottom of layer", each with its
    // value and " deg.".
    Write_Property_Line(kBlank3 + stem + "top of layer", top, suffix);
    Write_Property_Line(kBlank3 + stem + "bottom of layer", bottom, suffix);
}

// The property columns hold two rows per layer: row 2L-1 is the top of layer L and row 2L its
// bottom. For layer 3 this reads rows 5 and 6.
void Write_Row_Pair(const std::string& stem, const FArray<double, kMaxSoilRows>& column, int layer,
                    const std::string& suffix)
{
    Write_Pair(stem, column(2 * layer - 1), column(2 * layer), suffix);
}

// A run in neither unit system (the generic units that the summary file checks as code 3) makes
// both tests false. The unit-dependent branches below then write nothing, or fall to their non-US
// text.
bool US() { return AnalysisControl.IUNITS == AnalysisControl.i_USCS; }
bool SI() { return AnalysisControl.IUNITS == AnalysisControl.i_SI; }

// Soil shear strength, rock strength and subgrade modulus words.
std::string Soil_Stress() { return " " + Soil_Stress_Word(); }
// The suffixes begin with a blank because Write_Property_Line appends the suffix straight after
// the value field. Rock strengths and moduli use the general stress word (psi/kPa), not the soil
// one (psf/kPa).
std::string Rock_Stress() { return " " + Stress_Word(); }
std::string Subgrade() { return " " + Subgrade_Word(); }
// Every system other than US customary, generic included, gets the per 0.3 m wording.
std::string Blow_Count_Unit() { return US() ? " blows/ft" : " blows/0.3 m"; }

// Epsilon-50 is dimensionless, so its suffix is empty. Subgrade k is not a row column: it comes
// from the per-layer KLayerTop/KLayerBottom accessors.
void Cohesion_Pair(int L) { Write_Row_Pair("Undrained cohesion at ", SoilLayerTable.SoilCu, L, Soil_Stress()); }
void E50_Pair(int L) { Write_Row_Pair("Epsilon-50 at ", SoilLayerTable.SoilE50, L, ""); }
void Friction_Pair(int L) { Write_Row_Pair("Friction angle at ", SoilLayerTable.SoilPhi, L, " deg."); }
void Subgrade_Pair(int L)
{
    Write_Pair("Subgrade k at ", SoilLayerTable.KLayerTop(L), SoilLayerTable.KLayerBottom(L), Subgrade());
}

// The note on a defaulted Epsilon-50 (only the top row is looked at), for the
// clay blocks with an empty line after it.
void E50_Note(int L, bool empty_line_after)
{
    // A value within 1e-10 of zero counts as left for the default. The summary table instead shows
    // "default" only for an exact zero.
    if (std::fabs(SoilLayerTable.SoilE50(2 * L - 1)) <= 1.0e-10) {
        Out(UNIT_REPORT) << "   NOTE: Default values for Epsilon-50 will be computed for this layer." << Endl;
        // Only the SoftClay, SoftClyJ and StfClyBW blocks ask for the extra empty line.
        if (empty_line_after) Out(UNIT_REPORT) << Endl;
    }
}

void K_Note(int L)
{
    // Both ends must be near zero. With a non-zero k at either end the note is not written.
    if (std::fabs(SoilLayerTable.KLayerTop(L)) <= 1.0e-10 && std::fabs(SoilLayerTable.KLayerBottom(L)) <= 1.0e-10) {
        Out(UNIT_REPORT) << "   NOTE: Default values for subgrade k will be computed for this layer." << Endl;
    }
}

// Liquefied-sand criteria are recommended to about 6 m below the ground surface.
void Liquefied_Depth_Warning(int L, bool hybrid)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const double bottom = SoilLayerTable.XLayerBottom(L), ground = PileSolutionScalars.rd_Ground_Surface_Depth;
    // d is the depth of the layer bottom below the ground surface, not below the pile head. For
    // example, a bottom at 25 ft and ground at 3 ft give d = 22 ft, which exceeds 19.685 ft, so
    // the warning is written.
    const double d = bottom - ground;
    // 6 m, in feet in US customary input; the depth is a difference of two
    // depths, whose rounding scales with them.
    const double scale = std::max(std::fabs(bottom), std::fabs(ground));
    bool deep = false;
    if (US()) deep = Above_Limit(d, 19.68503937007874, scale);
    else if (SI()) deep = Above_Limit(d, 6.0, scale);
    // In generic units neither limit is tested, so deep stays false and no warning or warning code
    // is written.
    if (!deep) return;
    // The three texts say the same thing. The hybrid model names its own model in the closing
    // line; the other two differ only in where the lines are broken for the two unit systems.
    if (hybrid) {
        rpt << "   Warning: The depth of this layer is deeper than the recommended depth " << Endl;
        rpt << "             limit for using the p-y criteria for liquefied sand." << Endl << Endl;
        rpt << "   Please consult the Quirn Technical Manual for additional background " << Endl;
        rpt << "   information regarding limitations on the use of the hybrid liquefied " << Endl;
        rpt << "   sand model." << Endl << Endl;
    } else if (US()) {
        rpt << "   Warning : The depth of this layer is deeper than the recommended depth limit " << Endl;
        rpt << "             for using the p-y criteria for liquefied sand." << Endl << Endl;
        rpt << "   Please consult the Quirn Technical Manual for additional background " << Endl;
        rpt << "   information regarding limitations on the use of the liquefied sand criteria." << Endl << Endl;
    } else {
        rpt << "   Warning : The depth of this layer is deeper than the recommended depth " << Endl;
        rpt << "             limit for using the p-y criteria for liquefied sand." << Endl << Endl;
        rpt << "   Please consult the Quirn Technical Manual for additional background " << Endl;
        rpt << "   information regarding limitations on the use of the liquefied sand " << Endl;
        rpt << "   criteria." << Endl << Endl;
    }
    // The warning code is recorded once for each layer that is too deep, and only after its text
    // has been written.
    Record_Warning(-354);
}

void Hybrid_Liquefied_Sand_Notes(int L)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SoilLayerTable_Block& t = SoilLayerTable;
    const int top = 2 * L - 1, bot = 2 * L;
    // The first two notes need both rows to agree. A layer with one zero and one positive blow
    // count gets neither note.
    if (t.SoilN60(top) <= 0.0 && t.SoilN60(bot) <= 0.0) {
        rpt << "   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer." << Endl;
        rpt << "          so values of residual strength and epsilon-50 will be computed " << Endl;
        rpt << "          from the correlations documented in the Quirn Technical Manual. " << Endl << Endl;
    }
    if (t.SoilN60(top) > 0.0 && t.SoilN60(bot) > 0.0 && t.SoilResidualSu(top) > 0.0 && t.SoilResidualSu(bot) > 0.0) {
        rpt << "   Note:  Non-zero values were input for both SPT blowcount and residual " << Endl;
        rpt << "          shear strength. In this case, the input values for residual shear " << Endl;
        rpt << "          will be used in lieu of the values of SPT blowcount in computation " << Endl;
        rpt << "          of the hybrid p-y curves for the liquefied sand. " << Endl << Endl;
    }
    // Only the top row of epsilon-50 decides this note.
    if (t.SoilE50(top) > 0.0) {
        rpt << "   Note:  Non-zero values were input for epsilon-50. In this case, the input " << Endl;
        rpt << "          values of epsilon-50 will be used in lieu of SPT blowcount when " << Endl;
        rpt << "          computing the hybrid p-y curves for liquefied sand. " << Endl << Endl;
    }
}

void Piedmont_Lines(int L)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SoilLayerTable_Block& t = SoilLayerTable;
    // The test type is read from the top row only. The summary table reads it separately for each
    // row.
    switch (t.i_FieldTestType(2 * L - 1)) {
    case 1:
        rpt << "   The type of field test is the Standard Penetration Test (SPT)" << Endl;
        Write_Row_Pair("SPT N60 at ", t.SoilN60, L, Blow_Count_Unit());
        break;
    case 2:
        rpt << "   The type of field test is the Cone Penetration Test (CPT)" << Endl;
        Write_Row_Pair("Cone tip resistance at ", t.SoilQc, L, Rock_Stress());
        break;
    case 3:
        rpt << "   The type of field test is the Dilatometer Test (DMT)" << Endl;
        Write_Row_Pair("Dilatometer modulus at ", t.SoilEdmt, L, Rock_Stress());
        break;
    case 4:
        rpt << "   The type of field test is the Pressuremeter Test (DMT)" << Endl;
        Write_Row_Pair("Pressuremeter modulus at ", t.SoilEpmt, L, Rock_Stress());
        break;
    // A test type outside 1..4 writes no test line and no values.
    default:
        break;
    }
}

// The table of one user p-y curve (one property row of the layer).
void Write_User_PY_Table(int row)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const UserPYCurves_Block& u = UserPYCurves;
    rpt << "Point                y                     p     " << Endl;
    // Generic units get no unit line under the column heading.
    if (US()) {
        rpt << " No.              inches                lb/inch  " << Endl;
    } else if (SI()) {
        rpt << " No.              meters                  kN/m   " << Endl;
    }
    rpt << "-----          ------------          ------------" << Endl;
    int n = u.i_Num_UserPY_Points(row);
    // The point count is clamped to the table's capacity. A zero or negative count writes the
    // heading and no points.
    if (n > kMaxUserPYPoints) n = kMaxUserPYPoints;
    for (int j = 1; j <= n; ++j) {
        // Each point row is a 3-wide point number, 12 blanks, y in a real field of 12, 10 blanks
        // and p in a real field of 12.
        int w3 = 3;
        Write_Integer_Field(j, w3);
        Write_Blank_Columns(12);
        Write_Real_Field(u.UserPYDeflection(row, j), 12);
        Write_Blank_Columns(10);
        Write_Real_Field(u.UserPYResistance(row, j), 12);
        Write_Blank_Line();
    }
}

void User_PY_Tables(int L)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const UserPYCurves_Block& u = UserPYCurves;
    const int top = 2 * L - 1, bot = 2 * L;
    // The top and bottom curves sit in rows 2L-1 and 2L of the user p-y tables. The depth printed
    // is the one stored with each curve, not the layer's own top or bottom.
    rpt << Endl << Endl << "User-specified p-y curve at top of layer " << I(L, 0) << " at depth = "
        << F(u.XUserPYCurve(top), 0, 4) << " " << Depth_Word() << Endl << Endl;
    Write_User_PY_Table(top);
    rpt << Endl << "User-specified p-y curve at bottom of layer " << I(L, 0) << " at depth = "
        << F(u.XUserPYCurve(bot), 0, 4) << " " << Depth_Word() << Endl << Endl;
    Write_User_PY_Table(bot);
    rpt << Endl;
}

void Massive_Rock_Lines(int L)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SoilLayerTable_Block& t = SoilLayerTable;
    const int top = 2 * L - 1, bot = 2 * L;
    Write_Row_Pair("Uniaxial compressive strength at ", t.SoilQu, L, Rock_Stress());
    Write_Row_Pair("Poisson's ratio at ", t.SoilNu, L, "");
    Write_Property_Line("   Option 1: Intact rock modulus at top of layer", t.SoilEi(top), Rock_Stress());
    Write_Property_Line("             Intact rock modulus at bottom of layer", t.SoilEi(bot), Rock_Stress());
    // The Geologic Strength Index is shown for the top row only.
    Write_Property_Line("   Option 1: Geologic Strength Index for layer ", t.SoilGSI(top), "");
    Write_Property_Line("   Option 2: Rock mass modulus at top of layer", t.SoilErm(top), Rock_Stress());
    Write_Property_Line("             Rock mass modulus at bottom of layer", t.SoilErm(bot), Rock_Stress());
    // Only the top-row rock mass modulus decides the option. A value of zero or less, even with a
    // positive bottom value, selects Option 1.
    if (t.SoilErm(top) <= 0.0) {
        rpt << "   Option 1 will be used to compute values of rock mass modulus for the p-y curve " << Endl;
    } else {
        rpt << "   Option 2 will use the input value of rock mass modulus to compute the p-y curve " << Endl;
    }
    rpt << "            in massive rock." << Endl;
}

// The block of layer L; false when its keyword has no block.
bool Echo_One_Layer(int L)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SoilLayerTable_Block& t = SoilLayerTable;
    // A code outside 1..kNumSoilTypes gives an empty keyword. It matches no entry, so the layer
    // writes nothing at all, not even its heading line.
    const int code = t.i_SoilLayer_py_Type(L);
    const FText<10> key = (code >= 1 && code <= kNumSoilTypes) ? SoilTypeTables.SoilTypeName(code) : FText<10>();

    // The block is chosen by the soil type's name, not its code. kKeys and kHeaders are paired by
    // index, so an entry added to one needs the same position in the other.
    static const char* const kKeys[17] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",
                                          "API Sand", "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Cem Silt",
                                          "KS Loess", "Piedmont", "Elast SG", "User p-y", "MassRock"};
    static const char* const kHeaders[17] = {
        " is soft clay, p-y criteria by Matlock, 1970",
        " is soft clay with user-defined J, p-y criteria by Matlock, 1970",
        " is stiff clay with water-induced erosion",
        " is stiff clay without free water",
        " is stiff clay with user-defined k-value",
        " is sand, p-y criteria by Reese et al., 1974",
        " is sand, p-y criteria by API RP-2A, 1987",
        " is liquefiable sand, by Rollins et al., 2004",
        " is hybrid liquefied sand, by Franke & Rollins, 2013",
        " is weak rock, p-y criteria by Reese, 1997",
        " is strong rock (vuggy limestone)",
        " is cemented silt with cohesion and friction",
        " is loess silt",
        " is Piedmont residual soil",
        " is modelled using an elastic subgrade modulus",
        " is modelled using user-specified p-y curves",
        " is massive rock, p-y criteria by Liang et al., 2009",
    };
    int model = -1;
    for (int k = 0; k < 17; ++k) {
        if (key == kKeys[k]) {
            model = k;
            break;
        }
    }
    if (model < 0) return false;
    // The keyword is copied to a std::string so that the branches below can compare it with string
    // literals.
    const std::string name = kKeys[model];

    // Every block opens with the same three parts: the criterion line, the depths of the layer's
    // top and bottom from the pile head, and the effective unit weight pair.
    rpt << "Layer " << I(L, 0) << kHeaders[model] << Endl << Endl;
    Write_Pair("Distance from top of pile to ", t.XLayerTop(L), t.XLayerBottom(L), " " + Depth_Word());
    Write_Row_Pair("Effective unit weight at ", t.SoilGamma, L, " " + Unit_Weight_Word());

    if (name == "SoftClay") {
        Cohesion_Pair(L);
        E50_Pair(L);
        rpt << Endl;
        E50_Note(L, true);
    } else if (name == "SoftClyJ") {
        Cohesion_Pair(L);
        E50_Pair(L);
        Write_Row_Pair("p-y J factor at ", t.SoilJ, L, "");
        rpt << Endl;
        E50_Note(L, true);
    } else if (name == "StfClyBW") {
        Cohesion_Pair(L);
        E50_Pair(L);
        Subgrade_Pair(L);
        rpt << Endl;
        E50_Note(L, true);
        K_Note(L);
    } else if (name == "StfClyAW") {
        Cohesion_Pair(L);
        E50_Pair(L);
        rpt << Endl;
        E50_Note(L, false);
    } else if (name == "StfClyAK") {
        Cohesion_Pair(L);
        E50_Pair(L);
        Subgrade_Pair(L);
        rpt << Endl;
        E50_Note(L, false);
        K_Note(L);
    } else if (name == "Sand" || name == "API Sand") {
        Friction_Pair(L);
        Subgrade_Pair(L);
        rpt << Endl;
        K_Note(L);
    } else if (name == "Liq Sand") {
        rpt << Endl;
        Liquefied_Depth_Warning(L, false);
    } else if (name == "HyLiqSnd") {
        // Blow counts are shown only when both residual strengths are exactly zero. A single
        // non-zero residual strength shows both residual strength rows instead.
        if (t.SoilResidualSu(2 * L - 1) == 0.0 && t.SoilResidualSu(2 * L) == 0.0) {
            Write_Property_Line("   SPT (N1)60-cs at top of layer   ", t.SoilN60(2 * L - 1), Blow_Count_Unit());
            Write_Property_Line("   SPT (N1)60-cs at bottom of layer", t.SoilN60(2 * L), Blow_Count_Unit());
        } else {
            Write_Row_Pair("Residual Strength at ", t.SoilResidualSu, L, Soil_Stress());
        }
        E50_Pair(L);
        rpt << Endl;
        Liquefied_Depth_Warning(L, true);
        Hybrid_Liquefied_Sand_Notes(L);
    } else if (name == "WeakRock") {
        // Weak rock keeps its uniaxial strength in the cohesion column and its initial modulus in
        // the k-value slots. The summary table reads the same places.
        Write_Row_Pair("Uniaxial compressive strength at ", t.SoilCu, L, Rock_Stress());
        Write_Pair("Initial modulus of rock at ", t.KLayerTop(L), t.KLayerBottom(L), Rock_Stress());
        Write_Row_Pair("RQD of rock at ", t.SoilRQD, L, " %");
        Write_Row_Pair("k rm of rock at ", t.SoilKrm, L, "");
        rpt << Endl;
    } else if (name == "Vuggy LS") {
        Write_Row_Pair("Uniaxial compressive strength at ", t.SoilCu, L, Rock_Stress());
        rpt << Endl;
    } else if (name == "Cem Silt") {
        Cohesion_Pair(L);
        Friction_Pair(L);
        E50_Pair(L);
        Subgrade_Pair(L);
        rpt << Endl;
        E50_Note(L, false);
        K_Note(L);
    } else if (name == "KS Loess") {
        Write_Row_Pair("Cone tip resistance at ", t.SoilQc, L, Rock_Stress());
        rpt << Endl;
    } else if (name == "Piedmont") {
        Piedmont_Lines(L);
        rpt << Endl;
    } else if (name == "Elast SG") {
        Write_Row_Pair("Elastic subgrade at ", t.SoilKsg, L, Subgrade());
        rpt << Endl;
    } else if (name == "User p-y") {
        rpt << Endl;
        User_PY_Tables(L);
    } else {  // MassRock
        Massive_Rock_Lines(L);
        Echo_Rock_Type(L);
        rpt << Endl;
    }
    // Every written block ends with an empty line; this is the second one for most types.
    rpt << Endl;
    return true;
}

} // namespace

void Echo_Soil_Layers()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    SoilLayerTable_Block& t = SoilLayerTable;
    const int n = t.i_Number_of_Layers;
    // The loop is clamped to 0..kMaxSoilLayers. The count line below still prints the stored
    // number.
    const int layers = n < 0 ? 0 : (n > kMaxSoilLayers ? kMaxSoilLayers : n);

    rpt << std::string(80, '-') << Endl;
    rpt << std::string(23, ' ') << "Soil and Rock Layering Information" << Endl;
    rpt << std::string(80, '-') << Endl << Endl;
    rpt << "The soil profile is modelled using " << I(n, 0) << " layers" << Endl << Endl;

    for (int L = 1; L <= layers; ++L) {
        // The next layer's top is overwritten with this layer's bottom before this layer is
        // echoed. The layers are therefore contiguous in the report and in the table used later;
        // for example, a bottom of 10 for layer 1 makes layer 2's top 10 whatever was input. Layer
        // 1's top is never changed.
        t.XLayerTop(L + 1) = t.XLayerBottom(L);
        Echo_One_Layer(L);
    }

    // Without layers the profile ends at the pile head.
    const double lowest = layers >= 1 ? t.XLayerBottom(layers) : 0.0;
    // A positive figure means the profile reaches below the tip; a negative one means it stops
    // above it. For example, a lowest bottom of 60 with a pile length of 50 prints 10.
    rpt << " (Depth of the lowest soil layer extends " << F(lowest - PYCurveState.rd_PileLength, 0, 3) << " "
        << Depth_Word() << " below the pile tip)" << Endl << Endl;

    // The unit-weight warnings are written before the summary table, so they appear inside the
    // layering section.
    Check_Input_Unit_Weights();
    Write_Soil_Summary_Table();  // ends the section with one empty line in both layouts
}

} // namespace quirn
