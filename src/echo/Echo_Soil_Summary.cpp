// Closing steps of the soil layering echo: the plausibility check of the
// effective unit weights of soil and of rock layers, and the table "Summary
// of Input Soil Properties", whose optional columns appear only when some
// layer of the profile uses them.
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/SoilLayerTable.h"
#include "data/SoilTypeTables.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"
#include "report/Limit_Compare.h"
#include "report/Report_Writers.h"
#include "report/Unit_Factors.h"

namespace quirn {

namespace {

// A code outside 1..kNumSoilTypes matches no keyword. The comparison is against the soil type's
// ten-character name.
bool Key_Is(int L, const char* key)
{
    const int code = SoilLayerTable.i_SoilLayer_py_Type(L);
    if (code < 1 || code > kNumSoilTypes) return false;
    return SoilTypeTables.SoilTypeName(code) == key;
}

bool Key_In(int L, std::initializer_list<const char*> keys)
{
    for (const char* k : keys) {
        if (Key_Is(L, k)) return true;
    }
    return false;
}

// Exactly these three keywords form the rock class. Every other type, the sands, silts and user
// curves included, is checked with the soil limits.
bool Is_Rock_Layer(int L) { return Key_In(L, {"MassRock", "Vuggy LS", "WeakRock"}); }

// The same clamp to 0..kMaxSoilLayers that the layer echo applies.
int Layers_In_Table()
{
    const int n = SoilLayerTable.i_Number_of_Layers;
    return n < 0 ? 0 : (n > kMaxSoilLayers ? kMaxSoilLayers : n);
}

// found stays false when no layer belongs to the class. The other fields are then meaningless.
struct UnitWeightRange {
    bool found = false;
    double min = 0.0, max = 0.0;
    int min_layer = 0, max_layer = 0;
};

// The smallest and largest unit weight over the layers of one class, each
// with the first layer where it occurs.
UnitWeightRange Find_Unit_Weight_Range(bool rock)
{
    UnitWeightRange r;
    const SoilLayerTable_Block& t = SoilLayerTable;
    const int n = Layers_In_Table();
    for (int L = 1; L <= n; ++L) {
        if (Is_Rock_Layer(L) != rock) continue;
        if (!r.found) {
            r.found = true;
            // The range is seeded from the top row of the first layer in the class, and then both
            // rows of every layer in the class are compared.
            r.min = r.max = t.SoilGamma(2 * L - 1);
            r.min_layer = r.max_layer = L;
        }
        for (int row : {2 * L - 1, 2 * L}) {
            const double g = t.SoilGamma(row);
            // The comparisons are strict, so a tie keeps the earlier layer. For example, soil
            // layers 2 (110, 120) and 4 (90, 120) give a maximum of 120 in layer 2 and a minimum
            // of 90 in layer 4.
            if (g > r.max) {
                r.max = g;
                r.max_layer = L;
            }
            if (g < r.min) {
                r.min = g;
                r.min_layer = L;
            }
        }
    }
    return r;
}

// The line of the smallest or largest unit weight, printed with the decimals
// that tell it from the limit it lies beyond.
void Write_Extreme_Line(const char* which, int layer, double value, int decimals, const char* unit)
{
    Out(UNIT_REPORT) << "The " << which << " input value, in layer " << I(layer, 3) << ", for effective unit weight = "
                     << F(value, 0, decimals) << unit << Endl << Endl;
}

void Check_One_Class(bool rock)
{
    const UnitWeightRange r = Find_Unit_Weight_Range(rock);
    // A class with no layers writes nothing, not even the generic-units notice.
    if (!r.found) return;
    OutUnit& rpt = Out(UNIT_REPORT);
    OutUnit& msg = Out(UNIT_RUNMSG);
    // Code 1 is taken as US customary, 2 as SI and 3 as generic. Any other value writes nothing.
    const int units = AnalysisControl.IUNITS;
    const char* heading = "**** Warning - Possible Input Data Error ****";
    // The limits of plausible unit weights, in pcf and converted exactly to
    // kN/m3.
    const Unit_Pair lo_limit = From_US(rock ? 50.0 : 20.0, kKNm3PerPcf);
    const Unit_Pair hi_limit = From_US(rock ? 150.0 : 140.0, kKNm3PerPcf);
    // A value on a limit counts as outside.
    const bool us = units == 1;
    // For example, a soil minimum of exactly 20 pcf is reported as low, and a rock maximum of 150
    // pcf as high.
    const bool low = At_Or_Below_Limit(r.min, lo_limit.In(us)), high = At_Or_Above_Limit(r.max, hi_limit.In(us));
    // The texts print the limits applied: the round figures in pcf, their
    // exact conversions in kN/m3 with three decimals; a value beyond a limit
    // and that limit are printed with the decimals that tell them apart (at
    // least two for the value).
    const int lo_decimals = Decimals_To_Tell_Apart(lo_limit.In(us), r.min, us ? 2 : 3);
    const int hi_decimals = Decimals_To_Tell_Apart(hi_limit.In(us), r.max, us ? 2 : 3);

    // In US units the run-message file says "or" between the limits and the report says "to". The
    // report also lists the offending extremes before its closing sentence.
    if (units == 1) {
        if (!(low || high)) return;
        const char* values = rock ? "Values entered for effective unit weight of rock were outside the limits of "
                                  : "Values entered for effective unit weights of soil were outside the limits of ";
        msg << Endl << heading << Endl << Endl << values << Endl;
        msg << (rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.") << Endl << Endl;
        msg << "This data may be erroneous. Please check your data." << Endl << Endl;
        rpt << Endl << heading << Endl << Endl << values << Endl;
        rpt << (rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.") << Endl << Endl;
        if (low) Write_Extreme_Line("minimum", r.min_layer, r.min, lo_decimals, " pcf");
        if (high) Write_Extreme_Line("maximum", r.max_layer, r.max, hi_decimals, " pcf");
        rpt << "This data may be erroneous. Please check your data." << Endl << Endl;
    } else if (units == 2) {
        if (!(low || high)) return;
        // In SI a limit that was crossed is printed with the decimals that tell it from the value.
        // A limit not crossed keeps three decimals.
        const std::string limits = Format_F(lo_limit.si, 0, low ? lo_decimals : 3, rpt.mark()) + " kN/m3 to " +
                                   Format_F(hi_limit.si, 0, high ? hi_decimals : 3, rpt.mark()) + " kN/m3.";
        const char* rock_line = "Values entered for effective unit weight of rock were outside the limits of ";
        msg << Endl << heading << Endl << Endl;
        msg << (rock ? rock_line : "Values entered for effective unit weight of soil were outside the limits of ")
            << Endl;
        msg << limits << Endl;
        msg << "The input data may be erroneous. Please check your data." << Endl << Endl;
        rpt << Endl << heading << Endl << Endl;
        rpt << (rock ? rock_line : "Values entered for effective unit weights of soil were outside the limits of ")
            << Endl;
        rpt << limits << Endl;
        rpt << "The input data may be erroneous. Please check your data." << Endl << Endl;
        // In SI the extreme-value lines follow the closing sentence, unlike the US layout.
        if (low) Write_Extreme_Line("minimum", r.min_layer, r.min, lo_decimals, " kN/m3");
        if (high) Write_Extreme_Line("maximum", r.max_layer, r.max, hi_decimals, " kN/m3");
    } else if (units == 3) {
        // Generic units get the notice whatever the values. With both soil and rock layers
        // present, it is written once for each class.
        for (OutUnit* u : {&msg, &rpt}) {
            *u << Endl << "**** Warning ****" << Endl << Endl;
            *u << "Values of effective unit weight cannot be checked because " << Endl;
            *u << "generic units have been selected." << Endl << Endl;
        }
    }
}

// The 15 optional columns of the summary and the keywords that switch them on.
enum {
    // The columns start at 1 so that they index kHeadings and the used array directly, with slot 0
    // unused. The enumerators also set the order of the columns across the table.
    COL_COHESION = 1, COL_FRICTION, COL_UNIAXIAL, COL_RQD, COL_E50, COL_J, COL_KPY, COL_ROCK_MODULUS, COL_GSI,
    COL_TEST_TYPE, COL_TEST_VALUE, COL_SUBGRADE, COL_INTACT_MODULUS, COL_MI, COL_POISSON
};
// kColumns must equal COL_POISSON, the last enumerator.
constexpr int kColumns = 15;

bool Column_Used_By(int col, int L)
{
    switch (col) {
    case COL_COHESION:
        return Key_In(L, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"});
    case COL_FRICTION: return Key_In(L, {"Sand", "API Sand", "Cem Silt"});
    case COL_UNIAXIAL: return Key_In(L, {"Vuggy LS", "WeakRock", "MassRock"});
    case COL_RQD: return Key_Is(L, "WeakRock");
    case COL_E50:
        return Key_In(L, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"});
    case COL_J: return Key_Is(L, "SoftClyJ");
    case COL_KPY: return Key_In(L, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"});
    case COL_ROCK_MODULUS: return Key_In(L, {"WeakRock", "MassRock"});
    case COL_GSI: return Key_Is(L, "MassRock");
    case COL_TEST_TYPE:
    // The test type and test value columns are switched on by the same keywords, so they always
    // appear together.
    case COL_TEST_VALUE: return Key_In(L, {"Piedmont", "KS Loess", "HyLiqSnd"});
    case COL_SUBGRADE: return Key_Is(L, "Elast SG");
    // The last three columns (intact modulus, mi and Poisson's ratio) are all switched on by
    // MassRock alone.
    default: return Key_Is(L, "MassRock");
    }
}

struct ColumnHeading {
    const char* line1;
    const char* line2;
    const char* line3_us;
    const char* line3_si;
};

// Each heading text is ten characters, the width of a cell. Entry 0 is a blank filler so the index
// matches the column enumerators.
const ColumnHeading kHeadings[kColumns + 1] = {
    {"", "", "", ""},
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
    {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "},
    {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
};

// These two 19-character name lines are indexed by soil type code minus one, not by keyword. Their
// order therefore follows the code numbering, while the columns are chosen by keyword.
const char* const kNameLines[17][2] = {
    {"       Soft        ", "       Clay        "}, {"     Soft Clay     ", "with User-defined J"},
    {"    Stiff Clay     ", "  with Free Water  "}, {"    Stiff Clay     ", "  w/o Free Water   "},
    {"  Stiff Clay w/o   ", "Free Water, using k"}, {"       Sand        ", "  (Reese, et al.)  "},
    {"       API         ", "       Sand        "}, {"     Liquefied     ", "       Sand        "},
    {"     Liq. Sand     ", "    Hybrid Model   "}, {"       Weak        ", "       Rock        "},
    {"    Strong Rock    ", " (Vuggy Limestone) "}, {"     Piedmont      ", "   Residual Soil   "},
    {"      Massive      ", "       Rock        "}, {"       Loess       ", "                   "},
    {"     Cemented      ", "       Silt        "}, {"      Elastic      ", "      Subgrade     "},
    {"     User Input    ", "     p-y Curves    "},
};

// A real cell of width 10.
void Cell(double v)
{
    // Ten is the width of every optional column and of the depth and unit-weight columns.
    Write_Real_Field(v, 10);
}

// The value of a column the criterion of layer L uses, else the dash.
void Used_Cell(int col, int L, double v)
{
    // Columns not used by this layer's criterion show the dash.
    if (Column_Used_By(col, L)) Cell(v);
    else Write_Text10_Field("    --    ");
}

// A value that is left at zero for the criterion's default shows "default".
void Default_Or_Cell(double v)
{
    // Only an exact zero counts as defaulted here.
    if (v == 0.0) Write_Text10_Field("  default ");
    else Cell(v);
}

// The cell of one column for layer L, top line (bottom = false) or bottom line.
void Write_Cell(int col, int L, bool bottom)
{
    const SoilLayerTable_Block& t = SoilLayerTable;
    // top_row is kept separately because the massive-rock modulus is read from the top row even on
    // the bottom line.
    const int row = bottom ? 2 * L : 2 * L - 1;
    const int top_row = 2 * L - 1;
    const char* dash = "    --    ";
    switch (col) {
    case COL_COHESION:
        // The hybrid liquefied sand shows its residual strength in the cohesion column rather than
        // SoilCu.
        if (Key_Is(L, "HyLiqSnd")) Cell(t.SoilResidualSu(row));  // the strength of the liquefied sand
        else Used_Cell(col, L, t.SoilCu(row));
        break;
    case COL_FRICTION:
        Used_Cell(col, L, t.SoilPhi(row));
        break;
    case COL_UNIAXIAL:
        // Massive rock keeps its uniaxial strength in SoilQu; weak rock and vuggy limestone keep
        // it in SoilCu.
        if (Key_Is(L, "MassRock")) Cell(t.SoilQu(row));
        else Used_Cell(col, L, t.SoilCu(row));
        break;
    case COL_RQD:
        Used_Cell(col, L, t.SoilRQD(row));
        break;
    case COL_E50:
        // Weak rock puts its krm in this column, which is why the heading reads "E50 or krm". A
        // zero E50 for the other users shows "default".
        if (Key_Is(L, "WeakRock")) Cell(t.SoilKrm(row));
        else if (Column_Used_By(col, L)) Default_Or_Cell(t.SoilE50(row));
        else Write_Text10_Field(dash);
        break;
    case COL_J:
        Used_Cell(col, L, t.SoilJ(row));
        break;
    case COL_KPY:
    case COL_ROCK_MODULUS: {
        // The k-value column takes the k of the layers that use it. The rock modulus column takes
        // the weak rock initial modulus from the same k slots.
        const bool k_layer = col == COL_KPY ? Column_Used_By(COL_KPY, L) : Key_Is(L, "WeakRock");
        if (k_layer) {
            Default_Or_Cell(bottom ? t.KLayerBottom(L) : t.KLayerTop(L));
        } else if (col == COL_ROCK_MODULUS && Key_Is(L, "MassRock")) {
            // A massive-rock modulus given at the top is shown on the top line with a blank bottom
            // cell. Without it, the two lines read "Internally" and " Computed ".
            const bool given = t.SoilErm(top_row) > 0.0;
            if (!bottom) {
                if (given) Cell(t.SoilErm(top_row));
                else Write_Text10_Field("Internally");
            } else {
                Write_Text10_Field(given ? "          " : " Computed ");
            }
        } else {
            Write_Text10_Field(dash);
        }
        break;
    }
    case COL_GSI:
        Used_Cell(col, L, t.SoilGSI(row));
        break;
    case COL_SUBGRADE:
        Used_Cell(col, L, t.SoilKsg(row));
        break;
    // The test and last three columns are written by Write_Summary_Row itself, so nothing is
    // written here.
    default:
        break;
    }
}

// Columns 10 and 11 together: a 13-character test text with its blanks, the
// value and three blanks; for a test type outside 1..4 only three blanks.
void Write_Test_Cells(int L, bool bottom)
{
    const SoilLayerTable_Block& t = SoilLayerTable;
    const int row = bottom ? 2 * L : 2 * L - 1;
    OutUnit& rpt = Out(UNIT_REPORT);
    const char* text = nullptr;
    double value = 0.0;
    // The test type is read separately for each row, so a layer's top and bottom lines can show
    // different tests.
    if (Key_Is(L, "Piedmont")) {
        switch (t.i_FieldTestType(row)) {
        case 1: text = "    SPT      "; value = t.SoilN60(row); break;
        case 2: text = "    CPT      "; value = t.SoilQc(row); break;
        case 3: text = "    DMT      "; value = t.SoilEdmt(row); break;
        case 4: text = "    PMT      "; value = t.SoilEpmt(row); break;
        default: break;
        }
        if (!text) {
            Write_Blank_Columns(3);
            return;
        }
    } else if (Key_Is(L, "KS Loess")) {
        text = "    CPT      ";
        value = t.SoilQc(row);
    } else if (Key_Is(L, "HyLiqSnd")) {
        text = " (N1)60-cs   ";
        value = t.SoilN60(row);
    } else {
        // Two dashed cells, each followed by three blanks, fill the same 26 columns as a text, a
        // value and three blanks.
        Write_Text10_Field("    --    ");
        Write_Blank_Columns(3);
        Write_Text10_Field("    --    ");
        Write_Blank_Columns(3);
        return;
    }
    // The 13-character text, the 10-wide value and the blanks span both test columns and their
    // gaps.
    rpt << text;
    Cell(value);
    Write_Blank_Columns(3);
}

void Write_Summary_Row(int L, bool bottom, const bool (&used)[kColumns + 1])
{
    const SoilLayerTable_Block& t = SoilLayerTable;
    const int code = t.i_SoilLayer_py_Type(L);
    if (!bottom) {
        // The top line starts with a 3-wide layer number and 5 blanks. The bottom line replaces
        // these with 8 blanks, so the name, depth and unit weight line up.
        int w = 3;
        Write_Integer_Field(L, w);
        Write_Blank_Columns(5);
        Write_Soil_Heading_Line1(code);
        Write_Blank_Columns(3);
        Cell(t.XLayerTop(L));
        Write_Blank_Columns(3);
        Cell(t.SoilGamma(2 * L - 1));
    } else {
        Write_Blank_Columns(8);
        Write_Soil_Heading_Line2(code);
        Write_Blank_Columns(3);
        Cell(t.XLayerBottom(L));
        Write_Blank_Columns(3);
        Cell(t.SoilGamma(2 * L));
    }
    Write_Blank_Columns(3);
    // The loop stops at the subgrade column; the last three columns follow after it as a block.
    for (int col = 1; col <= COL_SUBGRADE; ++col) {
        if (!used[col]) continue;
        if (col == COL_TEST_TYPE) {
            Write_Test_Cells(L, bottom);
            // Write_Test_Cells already wrote its own trailing blanks, so the gap step below is
            // skipped.
            continue;
        }
        if (col == COL_TEST_VALUE) continue;  // written with the test type
        Write_Cell(col, L, bottom);
        // No gap is written after the subgrade cell.
        if (col != COL_SUBGRADE) Write_Blank_Columns(3);
    }
    // Intact modulus, mi and Poisson's ratio are always used together, so the first flag stands
    // for all three.
    if (used[COL_INTACT_MODULUS]) {
        const int row = bottom ? 2 * L : 2 * L - 1;
        Cell(t.SoilEi(row));
        Write_Blank_Columns(3);
        Cell(t.SoilMi(row));
        Write_Blank_Columns(3);
        Cell(t.SoilNu(row));
    }
    Write_Blank_Line();
}

} // namespace

void Write_Text10_Field(const char* text)
{
    // Every text passed here is ten characters, the width of a real cell.
    Out(UNIT_REPORT) << FText<10>(text).str();
}

void Write_Soil_Heading_Line1(int code)
{
    // Codes 1..17 use the fixed two-line names. Other codes print the keyword between 5 and 4
    // blanks, so a ten-character keyword spans the same 19 columns.
    if (code >= 1 && code <= 17) {
        Out(UNIT_REPORT) << kNameLines[code - 1][0];
    } else {
        // Soil types without a p-y criterion of their own: the keyword.
        const FText<10> key = (code >= 1 && code <= kNumSoilTypes) ? SoilTypeTables.SoilTypeName(code) : FText<10>();
        Out(UNIT_REPORT) << "     " << key.str() << "    ";
    }
}

void Write_Soil_Heading_Line2(int code)
{
    if (code >= 1 && code <= 17) {
        Out(UNIT_REPORT) << kNameLines[code - 1][1];
    } else {
        // Blanks fill the 19 columns of the name field on the bottom line.
        Out(UNIT_REPORT) << std::string(19, ' ');
    }
}

void Check_Input_Unit_Weights()
{
    // Soil is checked before rock, so the soil warning comes first in both files.
    Check_One_Class(false);
    Check_One_Class(true);
}

void Write_Soil_Summary_Table()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const AnalysisControl_Block& ctl = AnalysisControl;
    // The narrow layout leaves out the whole table and writes only the closing empty line.
    if (!Flag_Set(AnalysisOptions.PrintNarrowReport)) {
        const int n = Layers_In_Table();
        // A column appears when any layer uses it. Layers that do not use it show a dash in that
        // cell.
        bool used[kColumns + 1] = {};
        for (int L = 1; L <= n; ++L) {
            for (int col = 1; col <= kColumns; ++col) {
                if (Column_Used_By(col, L)) used[col] = true;
            }
        }
        const bool us = ctl.IUNITS == ctl.i_USCS, si = ctl.IUNITS == ctl.i_SI;
        // Generic units get no heading, but the rows are still written.
        if (us || si) {
            rpt << Endl << Endl << std::string(80, '-') << Endl;
            rpt << Tab(25) << "Summary of Input Soil Properties" << Endl;
            rpt << std::string(80, '-') << Endl << Endl;
            std::string l1 = "Layer         Soil Type          Layer      Effective   ";
            std::string l2 = "Layer           Name             Depth       Unit Wt.   ";
            std::string l3 = us ? " Num.     (p-y Curve Type)        ft           pcf      "
                                : " Num.     (p-y Curve Type)         m          kN/m3     ";
            std::string l4 = "-----   -------------------   ----------   ----------   ";
            // The headings are built in enumerator order, which is the same order the row cells
            // are written in.
            for (int col = 1; col <= kColumns; ++col) {
                if (!used[col]) continue;
                l1 += std::string(kHeadings[col].line1) + "   ";
                l2 += std::string(kHeadings[col].line2) + "   ";
                l3 += std::string(us ? kHeadings[col].line3_us : kHeadings[col].line3_si) + "   ";
                l4 += "----------   ";
            }
            rpt << l1 << Endl << l2 << Endl << l3 << Endl << l4 << Endl;
        }
        for (int L = 1; L <= n; ++L) {
            Write_Summary_Row(L, false, used);
            Write_Summary_Row(L, true, used);
        }
    }
    // This is the single empty line that ends the section in both layouts.
    rpt << Endl;
}

} // namespace quirn
