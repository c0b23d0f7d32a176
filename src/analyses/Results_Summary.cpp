// Pile-head response summary at the end of the load cases: one row per
// solved case with its pile-head conditions (or factored LRFD loads) and its
// largest responses, one plot record per solved case, the largest pile-head
// deflection and rotation of the run and, in an LRFD run, the performance
// tables and the critical cases.
#include <cmath>
#include <string>

#include "analyses/LRFD_Checks.h"
#include "analyses/Special_Analyses.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/LRFDFactoredLoads.h"
#include "data/LRFDTableLayout.h"
#include "data/LoadCaseResults.h"
#include "data/PileHeadLoading.h"
#include "data/PileSectionRecords.h"
#include "data/SummaryTableLayout.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

// Only the lowest bit counts: an odd value is on, while an even value, zero included, is off.
bool Option_On(Logical b) { return (b & 1) != 0; }

// Header cells of the conventional column codes 1..11: two heading lines, the
// US customary and the SI unit line, and whether the cell is centred in the
// value width (codes 3, 5..10), in 10 columns (code 4) or stands as written.
struct SummaryColumn {
    const char* head1;
    const char* head2;
    const char* unit_us;
    const char* unit_si;
};

// Indexed directly by column code, so entry 0 is a placeholder and entries 1..11 belong to codes
// 1..11. Code 11 is the load type number used by the narrow table.
const SummaryColumn kColumns[12] = {
    {"", "", "", ""},  // code 0 prints nothing
    {"Load", "Case", " No.", " No."},
    {"Load ", "Type ", " 1   ", " 1   "},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  "},
    {"   Load   ", "   Type   ", "    2     ", "    2     "},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  "},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    "},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   "},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    "},
    {" Pile-head", " Rotation ", "  radians ", "  radians "},
    {"    ", "Load", "Type", "Type"},
};

// Symbols of the two pile-head loads by load type 1..5.
const char* const kLoad1US[5] = {"V, lb", "V, lb", "V, lb", "y, in", "y, in"};
const char* const kLoad1SI[5] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
// The Load 2 symbols are 10 characters wide to fill the code-4 column, which is always 10 wide.
// The Load 1 symbols are 5 characters wide, matching the code-2 heading "Load ".
const char* const kLoad2US[5] = {" M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
const char* const kLoad2SI[5] = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};

// Codes outside 1..11, including the 0 written into unused slots, are skipped by both the heading
// and the row writers.
bool Valid_Summary_Code(int code) { return code >= 1 && code <= 11; }

// The first n codes go into slots 1..n and the remaining slots up to 10 get 0. For example, the
// narrow call with 6 codes leaves slots 7..10 at 0. Codes beyond the tenth are never read.
void Set_Summary_Columns(const int* codes, int n, int width, int gap)
{
    SummaryTableLayout_Block& Lay = SummaryTableLayout;
    for (int k = 1; k <= 10; ++k) Lay.i_SummaryColumns(k) = k <= n ? codes[k - 1] : 0;
    Lay.i_SummaryColumnWidth = width;
    Lay.i_SummaryColumnGap = gap;
}

// Fills the 16 slots of the LRFD layout that Check_LRFD_Performance is called with next. Slots
// past n hold 17, so the 11-code wide table leaves slots 12..16 at 17.
void Set_LRFD_Columns(const int* codes, int n, int width, int gap)
{
    LRFDTableLayout_Block& Lay = LRFDTableLayout;
    for (int k = 1; k <= 16; ++k) Lay.i_LRFDColumns(k) = k <= n ? codes[k - 1] : 17;
    Lay.i_LRFDColumnWidth = width;
    Lay.i_LRFDColumnGap = gap;
}

// One heading line of the conventional table: 1 and 2 the heading lines,
// 3 the unit line, 4 the dashes.
void Write_Summary_Head_Line(int line, int units)
{
    const SummaryTableLayout_Block& Lay = SummaryTableLayout;
    const int W = Lay.i_SummaryColumnWidth;
    OutUnit& rpt = Out(UNIT_REPORT);
    for (int k = 1; k <= 10; ++k) {
        const int code = Lay.i_SummaryColumns(k);
        if (!Valid_Summary_Code(code)) continue;
        if (k > 1) Write_Blank_Columns(Lay.i_SummaryColumnGap);
        const SummaryColumn& c = kColumns[code];
        // Each dash count matches its data field: 4 for codes 1 and 11 (I(c,3) plus a blank), 5
        // for the Load 1 symbols, 10 for the Load 2 symbols and the column width elsewhere. A
        // negative width gives no dashes instead of a bad string length.
        if (line == 4) {
            if (code == 1 || code == 11) rpt << "----";
            else if (code == 2) rpt << "-----";
            else if (code == 4) rpt << std::string(10, '-');
            else rpt << std::string(W > 0 ? W : 0, '-');
            continue;
        }
        const char* text = line == 1 ? c.head1 : line == 2 ? c.head2 : (units == 1 ? c.unit_us : c.unit_si);
        // Code 4 always uses 10 columns, whatever the table width, to match its symbols. Codes 1,
        // 2 and 11 are written as they stand, because their text already has the data width.
        if (code == 4) Write_Heading_Cell(text, 10);
        else if (code == 1 || code == 2 || code == 11) rpt << text;
        else Write_Heading_Cell(text, W);
    }
    Write_Blank_Line();
}

void Write_Summary_Row(int c, int units)
{
    const SummaryTableLayout_Block& Lay = SummaryTableLayout;
    const PileHeadLoading_Block& H = PileHeadLoading;
    const LoadCaseResults_Block& R = LoadCaseResults;
    const int W = Lay.i_SummaryColumnWidth;
    const int type = H.LoadType(c);
    // The symbol tables cover only unit codes 1 and 2 and load types 1..5. For any other case,
    // columns 2 and 4 print nothing rather than index outside the tables.
    const bool symbol = (units == 1 || units == 2) && type >= 1 && type <= 5;
    OutUnit& rpt = Out(UNIT_REPORT);
    for (int k = 1; k <= 10; ++k) {
        const int code = Lay.i_SummaryColumns(k);
        if (!Valid_Summary_Code(code)) continue;
        if (k > 1) Write_Blank_Columns(Lay.i_SummaryColumnGap);
        switch (code) {
        case 1: rpt << I(c, 3) << " "; break;
        case 2:
            if (symbol) rpt << (units == 1 ? kLoad1US : kLoad1SI)[type - 1];
            break;
        case 3: Write_Real_Field(H.Condition1(c), W); break;
        case 4:
            if (symbol) rpt << (units == 1 ? kLoad2US : kLoad2SI)[type - 1];
            break;
        case 5: Write_Real_Field(H.Condition2(c), W); break;
        case 6: Write_Real_Field(H.AxialThrustForce(c), W); break;
        case 7: Write_Real_Field(R.Ytop_Summary_Case(c), W); break;
        case 8: Write_Real_Field(R.Mmax_Case(c), W); break;
        case 9: Write_Real_Field(R.Vmax_Case(c), W); break;
        case 10: Write_Real_Field(R.Slopetop_Summary_Case(c), W); break;
        // Code 11 uses the same 4-character format as the case number.
        case 11: rpt << I(type, 3) << " "; break;
        default: break;
        }
    }
    Write_Blank_Line();
}

// A unit code other than 1 or 2 gets the heading and nothing more.
void Write_Load_Type_Definitions(int units)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << "Definitions of Pile-head Loading Conditions:" << Endl << Endl;
    if (units == 1) {
        rpt << "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs" << Endl;
        rpt << "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians" << Endl;
        rpt << "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad." << Endl;
        rpt << "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs" << Endl;
        rpt << "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians" << Endl << Endl << Endl;
    } else if (units == 2) {
        rpt << "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m " << Endl;
        rpt << "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians" << Endl;
        rpt << "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad." << Endl;
        rpt << "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m" << Endl;
        rpt << "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians" << Endl << Endl << Endl;
    }
}

void Write_LRFD_Summary_Head(int units, bool narrow)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    if (narrow) {
        // Another unit code than 1 or 2 gets the SI words.
        rpt << "                         Maximum        Maximum                 " << Endl;
        rpt << "Load     Pile-head       Moment          Shear        Pile-Head " << Endl;
        rpt << "Case    Deflection       in Pile        in Pile       Rotation  " << Endl;
        rpt << (units == 1 ? " No.      inches         in-lbs           lbs          radians  "
                           : " No.      meters          kN-m            kN           radians  ")
            << Endl;
        rpt << "----   ------------   ------------   ------------   ------------" << Endl;
        return;
    }
    // The wide table has a 4-character case column followed by seven 16-character columns, which
    // makes 116 characters, the length of the dash line below.
    const char* first = "                                                                          Maximum        "
                        "Maximum                    ";
    const char* dashes = "----  --------------  --------------  --------------  --------------  --------------  "
                         "--------------  --------------";
    // Column names and units of the wide table, US customary and SI.
    static const char* const names[2][3] = {
        {"Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear   "
         "       Pile-Head  ",
         "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile  "
         "       Rotation   ",
         " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs    "
         "        radians   "},
        {"Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear   "
         "       Pile-Head  ",
         "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile  "
         "       Rotation   ",
         " No.        kN              kN-m           kN             meters           kN-m            kN     "
         "        radians   "}};
    // Checked before names[units - 1] is indexed, so an unknown unit code leaves the wide table
    // with no heading at all.
    if (units != 1 && units != 2) return;
    rpt << first << Endl;
    for (const char* line : names[units - 1]) rpt << line << Endl;
    rpt << dashes << Endl;
}

// The summary layout's width and gap are overwritten on every row: 13 for a narrow report, 14 for
// a wide one, and a gap of 2. The narrow row is then 4 + 4 × (2 + 13) = 64 characters and the wide
// row 4 + 7 × (2 + 14) = 116, matching the heading dashes.
void Write_LRFD_Summary_Row(int c, bool narrow)
{
    SummaryTableLayout_Block& Lay = SummaryTableLayout;
    const LoadCaseResults_Block& R = LoadCaseResults;
    const LRFDFactoredLoads_Block& L = LRFDFactoredLoads;
    Lay.i_SummaryColumnWidth = narrow ? 13 : 14;
    Lay.i_SummaryColumnGap = 2;
    const int W = Lay.i_SummaryColumnWidth, G = Lay.i_SummaryColumnGap;

    Out(UNIT_REPORT) << I(c, 3) << " ";
    double values[7];
    int n = 0;
    // Only the wide table carries the three factored loads, which come ahead of the four responses
    // shared by both widths.
    if (!narrow) {
        values[n++] = L.LRFDFactoredShear(c);
        values[n++] = L.LRFDFactoredMoment(c);
        values[n++] = L.LRFDFactoredAxial(c);
    }
    values[n++] = R.Ytop_Summary_Case(c);
    values[n++] = R.Mmax_Case(c);
    values[n++] = R.Vmax_Case(c);
    values[n++] = R.Slopetop_Summary_Case(c);
    for (int k = 0; k < n; ++k) {
        Write_Blank_Columns(G);
        Write_Real_Field(values[k], W);
    }
    Write_Blank_Line();
}

// The performance tables of an LRFD run and its critical cases.
void Write_LRFD_Performance(bool narrow)
{
    // Codes 12..15 appear only in the shear tables, and those are used only when shear capacity is
    // given.
    static const int kWide[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    static const int kWideShear[15] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
    static const int kNarrowMoment[6] = {1, 2, 3, 4, 5, 7};
    static const int kNarrowShear[6] = {1, 2, 12, 13, 8, 15};
    // Only the first section record decides whether the shear columns or the shear table appear.
    const bool shear = Is_True(PileSectionRecords(1).b_ShearCapacityGiven);

    Write_Section_Heading("LRFD Performance by Load Case Combination");
    if (!narrow) {
        if (shear) Set_LRFD_Columns(kWideShear, 15, 12, 1);
        else Set_LRFD_Columns(kWide, 11, 12, 1);
        // Each Check_LRFD_Performance call follows its own Set_LRFD_Columns call. A narrow report
        // therefore writes a moment table, a blank line and, when shear capacity is given, a
        // separate shear table.
        Check_LRFD_Performance();
    } else {
        Set_LRFD_Columns(kNarrowMoment, 6, 12, 4);
        Check_LRFD_Performance();
        Write_Blank_Line();
        if (shear) {
            Set_LRFD_Columns(kNarrowShear, 6, 12, 4);
            Check_LRFD_Performance();
        }
    }
    // The critical cases are written once, after every performance table.
    Write_LRFD_Critical_Cases();
}

} // namespace

void Write_Results_Summary()
{
    const LoadCaseResults_Block& R = LoadCaseResults;
    OutUnit& rpt = Out(UNIT_REPORT);
    OutUnit& plt = Out(UNIT_PLOT);
    // The raw unit code is used, so code 1 selects the US labels and code 2 the SI ones. Other
    // codes lose the unit lines and take the SI text where a choice is forced.
    const int units = AnalysisControl.IUNITS;
    const bool lrfd = Option_On(AnalysisOptions.UseLRFD);
    const bool narrow = Option_On(AnalysisOptions.PrintNarrowReport);
    // The results hold 100 cases; the run driver keeps the count within them.
    int nc = PileHeadLoading.i_Number_of_Loads;
    // A negative count gives an empty table.
    if (nc < 0) nc = 0;
    if (nc > kResultCases) nc = kResultCases;

    // Both values start at 0 and are replaced only by a strictly larger magnitude. For example,
    // deflections of 0.5, -0.8 and 0.8 leave -0.8.
    double ymax = 0.0, rmax = 0.0;
    Write_Section_Heading(lrfd ? "Summary of Pile Responses for LRFD Analyses"
                               : "Summary of Pile-head Responses for Conventional Analyses");

    if (!lrfd) {
        // The wide order places rotation (10) before max shear (9) and max moment (8). The narrow
        // table swaps the two load symbols and values for the load type number (11).
        static const int kWide[10] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        static const int kNarrow[6] = {1, 11, 7, 10, 9, 8};
        Write_Load_Type_Definitions(units);
        if (narrow) Set_Summary_Columns(kNarrow, 6, 12, 3);
        else Set_Summary_Columns(kWide, 10, 10, 1);
        Write_Summary_Head_Line(1, units);
        Write_Summary_Head_Line(2, units);
        // The unit line is written only for unit codes 1 and 2. Other codes get the two heading
        // lines and the dashes.
        if (units == 1 || units == 2) Write_Summary_Head_Line(3, units);
        Write_Summary_Head_Line(4, units);
    } else {
        Write_LRFD_Summary_Head(units, narrow);
    }

    // A case with a zero completion flag gets no row, no plot record and no say in the maxima.
    int solved = 0;
    for (int c = 1; c <= nc; ++c) {
        if (R.i_Case_Completed(c) == 0) continue;
        ++solved;
        if (lrfd) Write_LRFD_Summary_Row(c, narrow);
        else Write_Summary_Row(c, units);
        // The largest values keep their sign; on equal magnitudes the
        // earlier case stays.
        if (std::fabs(R.Ytop_Summary_Case(c)) > std::fabs(ymax)) ymax = R.Ytop_Summary_Case(c);
        if (std::fabs(R.Slopetop_Summary_Case(c)) > std::fabs(rmax)) rmax = R.Slopetop_Summary_Case(c);
    }

    for (int c = 1; c <= nc; ++c) {
        if (R.i_Case_Completed(c) == 0) continue;
        plt << E(R.V1_Summary_Case(c), 15, 7) << E(R.Ytop_Summary_Case(c), 15, 7) << E(R.Mmax_Case(c), 15, 7)
            << E(R.Vmax_Case(c), 15, 7) << E(R.Slopetop_Summary_Case(c), 15, 7) << Tab(105)
            << (units == 1 ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                           : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)")
            << Endl;
    }

    const char mark = rpt.mark();
    rpt << Endl << Endl;
    // solved is 0 either when there are no cases at all or when every case failed, and each
    // situation gets its own message.
    if (solved == 0) {
        // Without a solved case there is no largest deflection or rotation:
        // a zero would read as a result.
        rpt << (nc == 0 ? "The run has no load case, so there is no pile-head deflection or rotation to report."
                        : "No load case was solved, so there is no pile-head deflection or rotation to report.")
            << Endl;
    } else {
        // The deflection line is written only for unit codes 1 and 2, while the rotation line is
        // always written.
        if (units == 1 || units == 2)
            rpt << "Maximum pile-head deflection = " << Strip_Blanks(Format_F(ymax, 15, 10, mark))
                << (units == 1 ? " inches" : " meters") << Endl;
        // Radians are converted to degrees as rmax × 180 / π, so 0.01 rad prints as 0.572958 deg.
        rpt << "Maximum pile-head rotation   = " << Strip_Blanks(Format_F(rmax, 15, 10, mark)) << " radians = "
            << Strip_Blanks(Format_F(rmax * 180.0 / 3.141592654, 15, 6, mark)) << " deg. " << Endl;
    }

    // The LRFD performance tables follow the summary and the maxima, and only in an LRFD run.
    if (lrfd) Write_LRFD_Performance(narrow);
}

} // namespace quirn
