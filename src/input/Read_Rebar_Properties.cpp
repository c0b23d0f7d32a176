// Longitudinal reinforcing bars of the concrete pile sections (types 0..3):
// the continuation line, then bars on a circle, on the perimeter of a
// rectangular grid, or placed one by one, with their steel, size and cover;
// the offset of the bar cage is added to the y of every bar.
#include <algorithm>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "section/Bar_Layouts.h"

namespace quirn {

namespace {

const char* const kSectionBlock = "SECTIONS";
const char* const kBarsCounted = "reinforcing bars of a section";

// Refuses a number of bars that the bar lists cannot hold; the error names
// the line of the count, or of the two values whose product it is (the
// second may be null).
bool Bar_Count_Fits(long long count, const int* given_on, const int* also_on = nullptr)
{
    if (count <= kMaxSectionBars) return true;
    const int shown = count > 2147483647LL ? 2147483647 : static_cast<int>(count);
    Point_Input_Error_At(given_on, also_on);
    Report_Count_Beyond_Storage(kSectionBlock, kBarsCounted, shown, 0, kMaxSectionBars);
    return false;
}

// The bar count of a circle or rectangular layout, and every bar's diameter
// and area from the common bar, with its lines. The positions the layout
// computes come from no line of their own.
bool Set_Layout_Bars(PileSectionRecord& r)
{
    // The bundles times the bars of a bundle; one bar a bundle leaves the
    // bundles alone to blame.
    const long long count = static_cast<long long>(r.i_NumBundles) * r.i_BarsPerBundle;
    if (!Bar_Count_Fits(count, &r.i_NumBundles, r.i_BarsPerBundle == 1 ? nullptr : &r.i_BarsPerBundle)) return false;
    r.i_NumBars = static_cast<int>(count);
    for (int i = 1; i <= r.i_NumBars; ++i) {
        Copy_Input_Value(r.BarDiameter(i), r.rd_BarDiameter);
        Copy_Input_Value(r.BarCrossArea(i), r.rd_BarArea);
    }
    Forget_Bar_Position_Lines(r);
    return true;
}

void Add_Cage_Offset(PileSectionRecord& r)
{
    if (r.rd_CageOffset == 0.0) return;
    for (int i = 1; i <= r.i_NumBars; ++i) r.BarY(i) += r.rd_CageOffset;
}

// Bar size, diameter, area, cover and cage offset of a circle or rectangular
// layout.
bool Read_Common_Bar(PileSectionRecord& r)
{
    return Read_Section_Integer(r.i_BarSizeCode)
        && Read_Section_Real(r.rd_BarDiameter, kMillimetre)
        && Read_Section_Real(r.rd_BarArea, kSquareMillimetre)
        && Read_Section_Real(r.rd_RebarCover, kMillimetre)
        && Read_Section_Real(r.rd_CageOffset, kMillimetre);
}

// Yield stress and modulus of the bars, number of bundles and bars per bundle:
// the lines that open every bar layout.
bool Read_Bar_Steel_And_Bundles(PileSectionRecord& r)
{
    return Read_Section_Real(r.rd_RebarFy)
        && Read_Section_Real(r.rd_RebarE)
        && Read_Section_Integer(r.i_NumBundles)
        && Read_Section_Integer(r.i_BarsPerBundle);
}

void Read_Circle_Layout(PileSectionRecord& r)
{
    r.b_RebarCircle = kTrue;
    r.b_RebarRectangular = kFalse;
    if (!Read_Bar_Steel_And_Bundles(r)) return;
    if (!Read_Common_Bar(r)) return;
    if (!Set_Layout_Bars(r)) return;

    // A rectangular section bounds its bar circle by the smaller of its
    // width and depth (the value itself, so that an error names its line).
    const bool rectangle = r.i_SectionType == 0;
    const double& outer = rectangle ? std::min(r.rd_SectionDiameter, r.rd_SectionDepth) : r.rd_SectionDiameter;
    Logical done = kFalse;
    Position_Bars_Circle(r.BarX, r.BarY, outer, r.rd_RebarCover, r.rd_BarDiameter, r.i_NumBundles,
                         r.i_BarsPerBundle, done, rectangle ? "smaller of the pile width and depth" : "pile diameter");
    if (!Is_True(done)) return;
    Add_Cage_Offset(r);
}

void Read_Rectangular_Layout(PileSectionRecord& r)
{
    r.b_RebarCircle = kFalse;
    r.b_RebarRectangular = kTrue;
    if (!Read_Bar_Steel_And_Bundles(r)) return;
    if (!Read_Section_Integer(r.i_BarsAlongWidth)) return;
    if (!Read_Section_Integer(r.i_BarsAlongDepth)) return;
    if (!Read_Common_Bar(r)) return;
    // The layout fills the grid whatever the bundle count says, so the grid
    // must fit the bar lists as well.
    if (!Bar_Count_Fits(Rectangular_Layout_Bars(r.i_BarsAlongWidth, r.i_BarsAlongDepth, r.i_BarsPerBundle),
                        &r.i_BarsAlongWidth, &r.i_BarsAlongDepth))
        return;
    if (!Set_Layout_Bars(r)) return;

    Logical done = kFalse;
    Position_Bars_Rectangle(r.BarX, r.BarY, r.rd_SectionWidth, r.rd_SectionDepth, r.rd_RebarCover,
                            r.rd_BarDiameter, r.i_NumBundles, r.i_BarsAlongWidth, r.i_BarsAlongDepth,
                            r.i_BarsPerBundle, done);
    if (!Is_True(done)) return;
    Add_Cage_Offset(r);
}

// The bar count and one line per bar: running number (not checked), size
// code, diameter, area and position.
bool Read_Manual_Bars(PileSectionRecord& r)
{
    int n = 0;
    if (!Read_Section_Integer(n)) return false;
    if (!Bar_Count_Fits(n, &n)) return false;
    Copy_Input_Value(r.i_NumBars, n);
    const bool si = AnalysisControl.IUNITS == kUnitsSI;
    for (int i = 1; i <= n; ++i) {
        int number = 0;
        if (!Read_Section_Values({number, r.BarSizeCode(i), r.BarDiameter(i), r.BarCrossArea(i), r.BarX(i), r.BarY(i)}))
            return false;
        if (si) {
            r.BarDiameter(i) /= kMillimetre;
            r.BarCrossArea(i) /= kSquareMillimetre;
            r.BarX(i) /= kMillimetre;
            r.BarY(i) /= kMillimetre;
        }
    }
    return true;
}

// The lines that give the layout of the bars.
const char* const kLayoutLines[] = {"Rebar in circle", "Rebar in Rectangular Layout", "Rebar in manual layout",
                                    "Rebar in layout manual"};

// Input Data Error 95 for a line where the layout of the bars must stand and
// that is none of the layout lines (a word in another case, say): its value
// lines would otherwise be read by the next reader of the section, which
// would end the run at a later line that does not show the cause. The
// Location names the line itself.
void Report_Unknown_Layout(int k, const std::string& line)
{
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        OutUnit& u = Out(unit);
        u << Endl << Endl << "**** Input Data Error No. 95 ****" << Endl << Endl << "Problem:  The line \"" << line
          << "\" of section " << I(k) << " stands where the layout of its" << Endl
          << "          reinforcing bars must be given, and it is none of the layout lines." << Endl
          << "Solution: Write the layout as one of these lines, exactly as shown (the same case, one blank, no"
          << Endl << "          leading blank):" << Endl;
        for (const char* layout : kLayoutLines) u << "          " << layout << Endl;
        u << Endl;
    }
    Record_Fatal_Error("INP00095", 195);
}

} // namespace

long long Rectangular_Layout_Bars(int nx, int ny, int bars_per_bundle)
{
    if (nx < 1 || ny < 1 || bars_per_bundle < 1 || bars_per_bundle > 3) return 0;
    const long long positions = (nx > 2 && ny > 2) ? 2LL * nx + 2LL * (ny - 2) : static_cast<long long>(nx) * ny;
    return positions * bars_per_bundle;
}

void Forget_Bar_Position_Lines(PileSectionRecord& r)
{
    for (int i = 1; i <= kMaxSectionBars; ++i) {
        Note_Value_Line(&r.BarX(i), 0);
        Note_Value_Line(&r.BarY(i), 0);
    }
}

void Read_Rebar_Properties()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading rebar property data for Section " << I(k) << Endl;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    if (line == "No rebar") {
        // No layout either: the confinement lines that follow are read as for
        // a section without a rectangular layout, whatever the record held.
        r.i_NumBars = 0;
        r.b_RebarCircle = kFalse;
        r.b_RebarRectangular = kFalse;
        return;
    }
    if (!Set_Section_Switch(line, r.b_RebarSameAsAbove, "Rebar Arrangement Not Same As Section Above",
                            "Rebar Arrangement Same As Section Above", "rebar continuation from section above"))
        return;

    if (!Read_Section_Text_Line(line)) return;
    if (line == kLayoutLines[0]) {
        Read_Circle_Layout(r);
    } else if (line == kLayoutLines[1]) {
        Read_Rectangular_Layout(r);
    } else if (line == kLayoutLines[2]) {
        r.b_RebarCircle = kFalse;
        r.b_RebarRectangular = kFalse;
        if (!Read_Section_Real(r.rd_RebarFy)) return;
        if (!Read_Section_Real(r.rd_RebarE)) return;
        Read_Manual_Bars(r);
    } else if (line == kLayoutLines[3]) {
        // Manual bars whose cage is offset along y.
        r.b_RebarCircle = kFalse;
        r.b_RebarRectangular = kFalse;
        if (!Read_Section_Real(r.rd_RebarFy)) return;
        if (!Read_Section_Real(r.rd_RebarE)) return;
        if (!Read_Section_Real(r.rd_CageOffset, kMillimetre)) return;
        if (!Read_Manual_Bars(r)) return;
        Add_Cage_Offset(r);
    } else {
        Report_Unknown_Layout(k, line);
    }
}

} // namespace quirn
