// Report of the pushover analysis: the methods and control values used, the
// table of steps (columns by report width, a hinge column in wide reports
// with elasto-plastic sections) and the plot records of the steps and of the
// first step of each series at which a plastic hinge formed.
#include <string>

#include "analyses/Pushover.h"
#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/ElastoPlasticCurves.h"
#include "data/PileHeadLoading.h"
#include "data/PushoverResults.h"
#include "data/PushoverTableLayout.h"
#include "data/SpecialAnalysisControl.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

// Heading cells of the column codes 1..9: rows 1 and 2, row 3 US customary, row 3 SI.
const char* const kHeading[9][4] = {
    {"Pushover  ", "  Point   ", " Number   ", " Number   "},
    {" Pile-head", "  Fixity  ", " Condition", " Condition"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  "},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    "},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) "},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  "},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  "},
    {"  Run     ", "  Msg     ", "          ", "          "},
};

// Only the SI unit code counts as SI. Any other value, an unknown one included, takes the US
// customary branch everywhere below: the 1/12 depth factor, heading row 2 and the US plot label.
bool SI() { return AnalysisControl.IUNITS == AnalysisControl.i_SI; }

// Slot p of the nine-slot layout gets code p or 0. A narrow report keeps codes 1..6 and drops both
// depth columns and the hinge column. A wide report keeps 1..8, plus code 9 only when
// elasto-plastic curves are in use. The heading, rule and step rows all read this layout, so it
// must be set before any of them is written.
void Set_Pushover_Layout()
{
    PushoverTableLayout_Block& T = PushoverTableLayout;
    const bool narrow = Is_True(AnalysisOptions.PrintNarrowReport);
    for (int p = 1; p <= 9; ++p) T.i_PushoverColumns(p) = 0;
    if (narrow) {
        for (int p = 1; p <= 6; ++p) T.i_PushoverColumns(p) = p;
    } else {
        for (int p = 1; p <= 8; ++p) T.i_PushoverColumns(p) = p;
        T.i_PushoverColumns(9) = Is_True(ElastoPlasticCurves.b_ElastoPlasticUsed) ? 9 : 0;
    }
    T.i_PushoverColumnWidth = 10;
    T.i_PushoverColumnGap = narrow ? 4 : 1;
}

// The gap goes before every slot but the first. Codes fill the slots from slot 1 upward, so the
// first printed column never gets a leading gap.
void Write_Gap(int p)
{
    if (p > 1) Write_Blank_Columns(PushoverTableLayout.i_PushoverColumnGap);
}

// row indexes kHeading: 0 and 1 are the heading lines, 2 the US unit line and 3 the SI unit line.
// Slots holding 0 are skipped.
void Write_Heading_Row(int row)
{
    const PushoverTableLayout_Block& T = PushoverTableLayout;
    for (int p = 1; p <= 9; ++p) {
        const int code = T.i_PushoverColumns(p);
        if (code < 1 || code > 9) continue;
        Write_Gap(p);
        const std::string cell = kHeading[code - 1][row];
        // The point and hinge columns are printed raw and cut to 8 characters to match their
        // narrower data fields. The other cells are laid out by Write_Heading_Cell in the column
        // width.
        if (code == 1 || code == 9)
            Out(UNIT_REPORT) << cell.substr(0, 8);
        else
            Write_Heading_Cell(cell, T.i_PushoverColumnWidth);
    }
    Write_Blank_Line();
}

void Write_Rule_Row()
{
    const PushoverTableLayout_Block& T = PushoverTableLayout;
    for (int p = 1; p <= 9; ++p) {
        const int code = T.i_PushoverColumns(p);
        if (code < 1 || code > 9) continue;
        Write_Gap(p);
        // Each dash count matches its data field: 8 under the point number (I(k,5) plus three
        // blanks), 7 under the hinge mark ("P.Hinge") and the column width elsewhere.
        const int n = code == 1 ? 8 : code == 9 ? 7 : T.i_PushoverColumnWidth;
        Out(UNIT_REPORT) << std::string(n, '-');
    }
    Write_Blank_Line();
}

// fixed_series labels every row Fixed-head; it is used for the second series of a both-conditions
// run. Otherwise load type 5 gives Fixed-head, 4 gives Pin-head and any other type gives ten
// blanks.
void Write_Step_Row(int k, bool fixed_series)
{
    const PushoverTableLayout_Block& T = PushoverTableLayout;
    const PushoverResults_Block& P = PushoverResults;
    // US depths are scaled by 1/12 to match the feet heading, so a stored 120 prints as 10. SI
    // depths print as stored.
    const double f = SI() ? 1.0 : 1.0 / 12.0;
    OutUnit& o = Out(UNIT_REPORT);
    for (int p = 1; p <= 9; ++p) {
        const int code = T.i_PushoverColumns(p);
        if (code < 1 || code > 9) continue;
        Write_Gap(p);
        switch (code) {
        case 1: o << I(k, 5) << "   "; break;
        case 2: {
            const int type = PileHeadLoading.LoadType(k);
            if (fixed_series || type == 5) o << "Fixed-head";
            else if (type == 4) o << " Pin-head ";
            else o << std::string(10, ' ');
            break;
        }
        case 3: Write_Real_Field(P.Ytop_Pushover(k), 10); break;
        case 4: Write_Real_Field(P.Vtop_Pushover(k), 10); break;
        case 5: Write_Real_Field(P.Mmax_Pushover(k), 10); break;
        case 6: Write_Real_Field(P.Vmax_Pushover(k), 10); break;
        case 7: Write_Real_Field(P.XMmax_Pushover(k) * f, 10); break;
        case 8: Write_Real_Field(P.XVmax_Pushover(k) * f, 10); break;
        // An unmarked step holds an empty mark, so nothing is written and the row simply ends.
        case 9: o << P.c_Hinge_Pushover(k).str(); break;
        }
    }
    Write_Blank_Line();
}

void Write_Step_Record(int k)
{
    const PushoverResults_Block& P = PushoverResults;
    Out(UNIT_PLOT) << I(k, 5) << I(PileHeadLoading.LoadType(k), 5) << E(P.Ytop_Pushover(k), 15, 7)
                   << E(P.Vtop_Pushover(k), 15, 7) << E(P.Mmax_Pushover(k), 15, 7) << E(P.Vmax_Pushover(k), 15, 7)
                   << E(P.XMmax_Pushover(k), 15, 7) << E(P.XVmax_Pushover(k), 15, 7) << Tab(105)
                   << (SI() ? "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)"
                            : "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft")
                   << Endl;
}

// Rows and records of steps first..last; then "Line 17a" with the first
// step marked with a plastic hinge, when there is one.
void Write_Series(int first, int last, bool fixed_series)
{
    // yield holds the first marked step of the series. 0 means none, which is safe because step
    // numbers start at 1.
    int yield = 0;
    for (int k = first; k <= last; ++k) {
        Write_Step_Row(k, fixed_series);
        Write_Step_Record(k);
        if (yield == 0 && PushoverResults.c_Hinge_Pushover(k) == "P.Hinge") yield = k;
    }
    if (yield > 0) Out(UNIT_PLOT) << I(yield, 5) << Tab(105) << "Line 17a: yieldpoint#" << Endl;
}

// The label is padded to column 56, followed by "= ", a 12-wide value and the trimmed unit text.
void Write_Value_Line(const char* label, double v, const std::string& unit)
{
    Out(UNIT_REPORT) << label << Tab(56) << "= ";
    Write_Real_Field(v, 12);
    Out(UNIT_REPORT) << " " << unit << Endl;
}

} // namespace

void Write_Pushover_Results()
{
    // This is the same guard Compute_Pushover uses, so with the option off neither the table nor
    // the plot records appear.
    if (!Is_True(AnalysisOptions.ComputePushover)) return;
    const SpecialAnalysisControl_Block& sc = SpecialAnalysisControl;
    const PushoverResults_Block& P = PushoverResults;
    OutUnit& o = Out(UNIT_REPORT);

    Write_Section_Heading("Results of Push-over Analysis");
    o << "Computation Methods Used for Push-over Analyses:" << Endl;
    // A fixity or distribution outside 0..2 prints no method line. In that case Compute_Pushover
    // solved no step, both counts are 0 and the table has no rows.
    switch (sc.i_PushoverFixity) {
    case 0: o << " - Computations use pinned-head conditions" << Endl; break;
    case 1: o << " - Computations use fixed-head conditions" << Endl; break;
    case 2: o << " - Computations use both pinned-head and fixed-head conditions" << Endl; break;
    default: break;
    }
    switch (sc.i_PushoverDistribution) {
    case 0: o << " - Computations use a logarithmic distribution of pile-head deflections" << Endl << Endl; break;
    case 1: o << " - Computations use an arithmetic distribution of pile-head deflections" << Endl << Endl; break;
    case 2: o << " - Computations use user-defined pile-head deflections" << Endl << Endl; break;
    default: break;
    }
    // This is the number of points per series, not the total. With fixity 2 the table can hold
    // twice as many rows.
    o << "Number of push-over steps" << Tab(56) << "= " << I(sc.i_PushoverPoints, 12) << Endl;
    const std::string len = UnitLabels.c_Unit_Length.trimmed(), force = UnitLabels.c_Unit_Force.trimmed();
    Write_Value_Line("Minimum pushover deflection", sc.rd_PushoverMinDeflection, len);
    Write_Value_Line("Maximum pushover deflection", sc.rd_PushoverMaxDeflection, len);
    Write_Value_Line("Axial thrust force for pushover analysis", sc.rd_PushoverAxialThrust, force);
    o << Endl << Endl;

    Set_Pushover_Layout();
    Write_Heading_Row(0);
    Write_Heading_Row(1);
    // The third heading row is the SI unit line (index 3) or, for any other unit code, the US line
    // (index 2).
    Write_Heading_Row(SI() ? 3 : 2);
    Write_Rule_Row();

    Out(UNIT_PLOT) << I(P.i_Number_of_Pinned_Steps, 5) << I(P.i_Number_of_Fixed_Steps, 5) << I(sc.i_PushoverFixity, 5)
                   << Tab(105)
                   << "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type"
                   << Endl;

    // Compute_Pushover stops at the first failed step, so the counts cover a leading run of steps.
    // For example, with 5 points and fixity 2, if step 7 fails the counts are 5 pinned and 1
    // fixed, and the fixed series covers step 6 alone. With fixity 1 every step is type 5, so the
    // rows still read Fixed-head.
    const int fixity = sc.i_PushoverFixity;
    if (fixity == 0 || fixity == 2) Write_Series(1, P.i_Number_of_Pinned_Steps, false);
    else if (fixity == 1) Write_Series(1, P.i_Number_of_Fixed_Steps, false);
    if (fixity == 2)
        Write_Series(P.i_Number_of_Pinned_Steps + 1, P.i_Number_of_Pinned_Steps + P.i_Number_of_Fixed_Steps, true);
}

} // namespace quirn
