// Report blocks of the moment-curvature computation: the concrete properties,
// the notes on the run marks, and the headings and column lists of the
// moment-curvature tables (wide and narrow layouts).
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/CurrentSection.h"
#include "data/MCTableLayout.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "section/Section_Analysis.h"

namespace quirn {

namespace {

// Heading cells of column codes 1..14: two heading rows, US and SI unit rows.
struct ColumnCells { const char* row1; const char* row2; const char* us; const char* si; };
// Row 0 is empty so that a column code indexes its own cells. Code 9 (run marks) is three
// characters wide and is written raw, without padding or gap. Codes 7 and 14 carry the same
// heading texts.
const ColumnCells kCells[15] = {
    {"", "", "", ""},
    {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
    {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
    {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
    {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
    {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
    {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
    {"Run", "Msg", "   ", "   "},
    {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
    {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
};

// Writes a column list into the shared layout that the heading and row writers read. Every slot is
// cleared first, so slots past the list stay 0, and both writers skip a 0 slot. `w` is the width
// of each numeric field and `g` the blank gap after it.
void Set_Columns(std::initializer_list<int> codes, int w, int g)
{
    MCTableLayout_Block& t = MCTableLayout;
    t.MCColumnCodes.fill(0);
    int i = 0;
    // The pre-increment puts the first code in slot 1, which matches the 1-based slots the writers
    // loop over.
    for (int c : codes) t.MCColumnCodes(++i) = c;
    t.MCColumnWidth = w;
    t.MCColumnGap = g;
}

// Column list of the current section; false when the kind has none (the
// previous list stays in force).
bool Choose_Columns()
{
    const CurrentSection_Block& cs = CurrentSection;
    const int kind = cs.i_SectionKind;
    // A steel type above 2 counts as prestressed and type 2 as reinforcing bars; any other type
    // matches only the kind-based branches below.
    const bool prestressed = cs.i_SteelType > 2;
    const bool bars = cs.i_SteelType == 2;
    // The narrow layout gives every kind 1..17 the same five columns: curvature, moment,
    // stiffness, neutral-axis depth and run marks, at width 16 with gap 3.
    if (Is_True(AnalysisOptions.PrintNarrowReport)) {
        if (kind < 1 || kind > 17) return false;
        Set_Columns({1, 2, 3, 4, 9}, 16, 3);
        return true;
    }
    // Each wide list ends with run marks (code 9) and inserts the stress columns of its kind
    // before them. For example, kind 6 with bars adds casing stress (code 10) after the steel
    // stress.
    if (((kind == 1 || kind == 3) && bars)
        || (prestressed && (kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 10 || kind == 11)))
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9}, 13, 1);
    else if (kind == 6 && bars) Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, 13, 1);
    else if (kind == 7 || kind == 14 || kind == 15) Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}, 13, 1);
    else if (kind == 9 || kind == 16 || kind == 17) Set_Columns({1, 2, 3, 4, 12, 9}, 13, 1);
    else if (kind == 12 || kind == 13) Set_Columns({1, 2, 3, 4, 5, 6, 13, 14, 8, 9}, 13, 1);
    else return false;
    return true;
}

// Writes one line: the label, a tab to column 56, "= ", the value in a 12-wide field, then the
// unit text. An empty unit ends the line with a blank instead, which the strain lines use.
void Property_Line(const char* label, double v, const std::string& unit)
{
    Out(UNIT_REPORT) << label << Tab(56) << "= ";
    Write_Real_Field(v, 12);
    if (unit.empty()) Write_Blank_Line();
    else Write_Trimmed_Text_Line(unit);
}

} // namespace

void Write_Concrete_Properties()
{
    const CurrentSection_Block& cs = CurrentSection;
    const bool us = cs.i_SectionUnits == 1;
    // The factor of 1000 applies only to US sections and scales the stored values for display. The
    // two strain lines are not scaled, and the aggregate size is shown in the section's length
    // unit.
    const double f = us ? 1000.0 : 1.0;
    const std::string stress = us ? UnitLabels.c_Unit_Stress.trimmed() : cs.c_Sect_Unit_Stress.trimmed();
    Out(UNIT_REPORT) << Endl << "Concrete Properties:" << Endl << std::string(20, '-') << Endl << Endl;
    Property_Line("Compressive Strength of Concrete", cs.rd_Fc * f, stress);
    Property_Line("Modulus of Elasticity of Concrete", cs.rd_Ec * f, stress);
    // Only steel type 2 (bars) gets the plain rupture label; every other type is labelled as
    // prestressed.
    Property_Line(cs.i_SteelType == 2 ? "Modulus of Rupture of Concrete" : "Modulus of Rupture of Prestressed Concrete",
                  cs.rd_Ft * f, stress);
    Property_Line("Compression Strain at Peak Stress", cs.rd_Eps0, "");
    Property_Line("Tensile Strain at Fracture of Concrete", cs.rd_EpsCrack, "");
    Property_Line("Maximum Coarse Aggregate Size", cs.rd_MaxAggregate, cs.c_Sect_Unit_Length.trimmed());
}

void Write_Run_Message_Notes()
{
    // In summary-only reports no notes are written, matching the heading and row writers, which
    // also skip.
    if (Is_True(AnalysisOptions.PrintSummaryOnly)) return;
    OutUnit& rpt = Out(UNIT_REPORT);
    // Material class 1 is the steel pipe section, whose only run mark is Y. Every other class gets
    // the full concrete definitions of C, Y, T and Z.
    if (CurrentSection.i_MaterialClass != 1) {
        rpt << Endl << Endl << "Definitions of Run Messages and Notes:" << Endl << std::string(38, '-') << Endl << Endl
            << "  C = concrete in section has cracked in tension." << Endl
            << "  Y = stress in reinforcing steel has reached yield stress." << Endl
            << "  T = ACI 318 criteria for tension-controlled section met, tensile strain in " << Endl
            << "      reinforcement exceeds 0.005 while simultaneously compressive strain in " << Endl
            << "      concrete more than 0.003. See ACI 318, Section 10.3.4." << Endl
            << "  Z = depth of tensile zone in concrete section is less than 10 percent of " << Endl
            << "      section depth." << Endl << Endl
            << "Bending Stiffness (EI) = Computed Bending Moment / Curvature." << Endl
            << "Position of neutral axis is measured from edge of compression side of pile." << Endl
            << "Compressive stresses and strains are positive in sign." << Endl
            << "Tensile stresses and strains are negative in sign." << Endl;
    } else {
        rpt << Endl << "Definition of Run Messages:" << Endl << Endl << "   Y = part of pipe section has yielded." << Endl;
    }
}

// `e` selects the title: 0 is a computed curve, headed with the axial thrust of the current level;
// any other value is the elasto-plastic table. When the section kind has no column list, only the
// title is written.
void Write_MC_Table_Heading(int& e)
{
    if (Is_True(AnalysisOptions.PrintSummaryOnly)) return;
    const CurrentSection_Block& cs = CurrentSection;
    if (e == 0) {
        Out(UNIT_REPORT) << Endl << Endl << "Axial Thrust Force = " << F(cs.MCThrust(cs.i_ThrustLevel), 10, 3) << " "
                         << cs.c_Sect_Unit_Force.str() << Endl << Endl;
    } else {
        Out(UNIT_REPORT) << Endl << "Equivalent Elastoplastic (CALTRANS) Moment Curvature " << Endl << Endl;
    }
    if (!Choose_Columns()) return;
    Write_MC_Column_Headings(e);
}

// Writes four rows: two heading rows, a unit row and a dash row. With `e` equal to 1 only the
// first three slots are used, which every list in Choose_Columns fills with curvature, moment and
// stiffness.
void Write_MC_Column_Headings(int& e)
{
    const MCTableLayout_Block& t = MCTableLayout;
    const int n = (e == 1) ? 3 : 14;
    const int w = t.MCColumnWidth, g = t.MCColumnGap;
    // The unit row follows the run's unit system in AnalysisControl, not the section's own unit
    // flag.
    const bool us = AnalysisControl.IUNITS == AnalysisControl.i_USCS;
    for (int row = 1; row <= 4; ++row) {
        for (int i = 1; i <= n; ++i) {
            const int c = t.MCColumnCodes(i);
            // Empty (0) slots and out-of-range codes print nothing, so the heading ends at the
            // last listed column.
            if (c < 1 || c > 14) continue;
            if (row == 4) {
                // The run-mark column gets a three-dash underline with no gap, matching its raw
                // three-character heading.
                if (c == 9) Out(UNIT_REPORT) << "---";
                else Out(UNIT_REPORT) << std::string(w > 0 ? w : 0, '-') << Blanks(g);
                continue;
            }
            const ColumnCells& cell = kCells[c];
            const char* text = row == 1 ? cell.row1 : row == 2 ? cell.row2 : (us ? cell.us : cell.si);
            if (c == 9) {
                Out(UNIT_REPORT) << text;
            } else {
                Write_Heading_Cell(text, w);
                Write_Blank_Columns(g);
            }
        }
        Write_Blank_Line();
    }
}

} // namespace quirn
