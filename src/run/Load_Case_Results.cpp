// The results of one load case: internal forces and soil reaction at every
// node, the values kept for the summaries and later phases, the case's part of
// the report (heading, pile-head conditions, table along the pile, notes,
// output summary) and its plot records.
#include "run/Load_Case_Results.h"

#include <cmath>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/LRFDInput.h"
#include "data/LoadCaseResults.h"
#include "data/PileHeadLoading.h"
#include "data/PileNodeArrays.h"
#include "data/PileSectionRecords.h"
#include "data/PileSolutionScalars.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Node_Forces.h"

namespace quirn {

namespace {

// Two heading lines and the US or SI unit label of one report column, each padded to the cell
// width.
struct Column {
    const char* head1;
    const char* head2;
    const char* units_us;
    const char* units_si;
};

// Entry 0 is empty, so a column number indexes both this table and values[] in the node loop: 1
// depth, 2 y, 3 M, 4 V, 5 slope, 6 stress, 7 EI, 8 p, 9 spring, 10 distributed load.
const Column kColumns[11] = {
    {"", "", "", ""},
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// The wide table prints all ten columns in order; the narrow one prints depth, y, M, V, p and EI.
// Their lengths must match ncols set in Report_Load_Case_Results.
const int kWide[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const int kNarrow[] = {1, 2, 3, 4, 8, 7};

// IUNITS 1 selects US customary units and 2 selects SI, as the plot header line states.
bool US_Units() { return AnalysisControl.IUNITS == 1; }

// The value is aligned at column 56, whatever the length of the label.
void Head_Value_Line(const std::string& label, const NumField& f, const char* unit)
{
    Out(UNIT_REPORT) << label << Tab(56) << "= " << f << unit << Endl;
}

// One value line of the pile-head conditions: label, field form and unit.
struct Head_Value {
    const char* label;   // label, padded as written
    char form;           // 'F' fixed-point or 'E' exponent field of width 12
    int decimals;        // decimals of the field
    const char* unit;    // unit text after the value
};

// The pile-head conditions of a load type: heading, an empty line after it or
// not, and the lines of condition 1, condition 2 and the axial load in US
// customary and SI units.
struct Head_Condition_Text {
    const char* heading;
    bool blank_after_heading;
    Head_Value us[3];
    Head_Value si[3];
};

// Indexed by load type minus one. The meaning of condition 1 and condition 2 changes with the
// type, for example shear or displacement.
const Head_Condition_Text kHeadConditions[5] = {
    {"Pile-head conditions are Shear and Moment (Loading Type 1)",
     true,
     {{"Shear force at pile head           ", 'F', 1, " lbs"},
      {"Applied moment at pile head        ", 'F', 1, " in-lbs"},
      {"Axial thrust load on pile head     ", 'F', 1, " lbs"}},
     {{"Shear force at pile head           ", 'F', 3, " kN"},
      {"Applied moment at pile head        ", 'F', 3, " kN-m"},
      {"Axial thrust load on pile head     ", 'F', 3, " kN"}}},
    {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
     true,
     {{"Shear force at pile head", 'F', 1, " lbs"},
      {"Rotation of pile head   ", 'E', 3, " radians"},
      {"Axial load at pile head ", 'F', 1, " lbs"}},
     {{"Shear force at pile head", 'F', 1, " kN"},
      {"Rotation of pile head   ", 'E', 3, " radians"},
      {"Axial load at pile head ", 'F', 1, " kN"}}},
    {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
     false,
     {{"Shear force at pile head", 'F', 1, " lb"},
      {"Rotational stiffness    ", 'F', 1, " in-lb/rad"},
      {"Axial load at pile head ", 'F', 1, " lbs"}},
     {{"Shear force at pile head", 'F', 3, " kN"},
      {"Rotational stiffness    ", 'F', 3, " kN-m/rad"},
      {"Axial load at pile head ", 'F', 3, " kN"}}},
    {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
     false,
     {{"Displacement of pile head", 'F', 6, " inches"},
      {"Moment at pile head      ", 'F', 1, " in-lbs"},
      {"Axial load at pile head  ", 'F', 1, " lbs"}},
     {{"Displacement of pile head", 'F', 6, " meters"},
      {"Moment at pile head      ", 'F', 3, " kN-m"},
      {"Axial load at pile head  ", 'F', 3, " kN"}}},
    {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
     false,
     {{"Displacement of pile head", 'F', 6, " inches"},
      {"Rotation of pile head    ", 'E', 3, " radians"},
      {"Axial load on pile head  ", 'F', 1, " lbs"}},
     {{"Displacement of pile head", 'F', 6, " meters"},
      {"Rotation of pile head    ", 'E', 3, " radians"},
      {"Axial load on pile head  ", 'F', 3, " kN"}}},
};

// The pile-head conditions of case lc by its load type.
void Write_Head_Conditions(int lc)
{
    const PileHeadLoading_Block& H = PileHeadLoading;
    OutUnit& o = Out(UNIT_REPORT);
    const int units = AnalysisControl.IUNITS;
    const bool us = units == 1, si = units == 2;
    // The raw values are read before the type is checked; their meaning is fixed only by the
    // heading chosen below.
    const double c1 = H.Condition1(lc), c2 = H.Condition2(lc), ax = H.AxialThrustForce(lc);
    // Without a unit system only the note on the head slope is written.
    const int type = us || si ? H.LoadType(lc) : 0;
    // A type outside 1..5 writes no heading and no value lines.
    if (type >= 1 && type <= 5) {
        const Head_Condition_Text& h = kHeadConditions[type - 1];
        o << h.heading << Endl;
        if (h.blank_after_heading) o << Endl;
        const double values[3] = {c1, c2, ax};
        const Head_Value* lines = us ? h.us : h.si;
        for (int k = 0; k < 3; ++k) {
            const Head_Value& v = lines[k];
            Head_Value_Line(v.label, v.form == 'E' ? E(values[k], 12, v.decimals) : F(values[k], 12, v.decimals),
                            v.unit);
        }
    }
    // Same test as the block above, so the closing empty line follows only a written block.
    if ((us || si) && H.LoadType(lc) >= 1 && H.LoadType(lc) <= 5) o << Endl;
    // For type 2, c2 is the head rotation. This note is written even without a unit system, and a
    // rotation below 1e-10 in magnitude counts as a fixed head.
    if (H.LoadType(lc) == 2) {
        if (std::fabs(c2) >= 1.0e-10)
            o << "(Non-zero slope for this load does indicates rotated pile-head condition)" << Endl << Endl;
        else
            o << "(Zero slope for this load indicates fixed-head conditions)" << Endl << Endl;
    }
}

// One summary line: the label, then a real field 14 wide, then the unit text.
void Summary_Line(const char* label, double v, const char* unit)
{
    Out(UNIT_REPORT) << label;
    Write_Real_Field(v, 14);
    Out(UNIT_REPORT) << unit << Endl;
}

// The integer counterpart of Summary_Line, ended through Write_Blank_Line.
void Summary_Int_Line(const char* label, int v)
{
    Out(UNIT_REPORT) << label;
    int w = 14;
    Write_Integer_Field(v, w);
    Write_Blank_Line();
}

} // namespace

// Records, reports and plots one load case. For each node it calls Compute_Node_Forces, reads the
// moment, shear, slope and stress that call leaves in LoadCaseResults, and derives the soil
// reaction. It keeps pile and per-section maxima, stores per-case arrays for later use, and writes
// plot records for every node. Table rows go only to the nodes chosen by the print increment.
void Report_Load_Case_Results(int& lc, int& iterations, Logical& completed)
{
    LoadCaseResults_Block& R = LoadCaseResults;
    PileNodeArrays_Block& A = PileNodeArrays;
    const PileSolutionScalars_Block& S = PileSolutionScalars;
    OutUnit& rpt = Out(UNIT_REPORT);
    OutUnit& plt = Out(UNIT_PLOT);
    const int N = S.i_Number_of_Nodes;
    const bool done = Is_True(completed);
    const bool summary_only = Is_True(AnalysisOptions.PrintSummaryOnly);
    // The table along the pile needs analysis type 3 or higher and full printing.
    const bool table = !summary_only && AnalysisControl.i_Analysis_Type >= 3;
    const int units = AnalysisControl.IUNITS;
    // An out-of-range case returns before anything is stored or written, including the plot
    // records.
    if (lc < 1 || lc > kResultCases) return;

    // The completion flag is stored even for an unsolved case.
    R.i_Case_Completed(lc) = done ? kTrue : kFalse;
    if (done && !summary_only) {
        rpt << Endl << Endl << std::string(80, '-') << Endl;
        rpt << std::string(17, ' ') << "Computed Values of Pile Loading and Deflection" << Endl;
        if (!Is_True(AnalysisOptions.UseLRFD)) {
            rpt << std::string(19, ' ') << "for Lateral Loading for Load Case Number " << I(lc) << Endl;
            rpt << std::string(80, '-') << Endl << Endl;
        } else {
            rpt << std::string(17, ' ') << "for Lateral Loading for LRFD Load Case Number " << I(lc) << Endl;
            rpt << std::string(80, '-') << Endl << Endl;
            rpt << Endl << "Load Case No. " << I(lc) << ":  " << LRFDInput.LRFDCombinationName(lc).str() << Endl << Endl;
        }
    }
    // The plot header with load, node and unit counts is written once, with case 1.
    if (lc == 1)
        plt << I(PileHeadLoading.i_Number_of_Loads, 5) << I(N, 5) << I(units, 5) << Tab(105)
            << "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI" << Endl;
    plt << I(lc, 5) << I(done ? 1 : 0, 5) << Tab(105)
        << "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed" << Endl;
    // An unsolved case ends here, after its plot completion record.
    if (!done) return;

    if (!summary_only) Write_Head_Conditions(lc);
    // The pile maxima restart at zero for each case, so the first nonzero value replaces them.
    R.rd_Mmax_Pile = 0.0;
    R.rd_Vmax_Pile = 0.0;
    const bool narrow = Is_True(AnalysisOptions.PrintNarrowReport);
    // Wide rows use 10-character cells with 1-space gaps, so 10 × 11 = 110 characters. Narrow rows
    // use 11-character cells with 2-space gaps, so 6 × 13 = 78 characters.
    const int* cols = narrow ? kNarrow : kWide;
    const int ncols = narrow ? 6 : 10;
    const int w = narrow ? 11 : 10;
    const int g = narrow ? 2 : 1;

    if (table) {
        for (int c = 0; c < ncols; ++c) { Write_Heading_Cell(kColumns[cols[c]].head1, w); Write_Blank_Columns(g); }
        Write_Blank_Line();
        for (int c = 0; c < ncols; ++c) { Write_Heading_Cell(kColumns[cols[c]].head2, w); Write_Blank_Columns(g); }
        Write_Blank_Line();
        // The unit row is left out when IUNITS is neither 1 nor 2.
        if (units == 1 || units == 2) {
            for (int c = 0; c < ncols; ++c) {
                Write_Heading_Cell(units == 1 ? kColumns[cols[c]].units_us : kColumns[cols[c]].units_si, w);
                Write_Blank_Columns(g);
            }
            Write_Blank_Line();
        }
        for (int c = 0; c < ncols; ++c) rpt << std::string(w, '-') << std::string(g, ' ');
        Write_Blank_Line();
    }

    const bool movement = Is_True(AnalysisOptions.b_UseSoilMovementONE) || Is_True(AnalysisOptions.b_UseSoilMovementALL);
    const double h = S.rd_Increment_Length;
    int next_print = 1;
    for (int i = 1; i <= N; ++i) {
        // This call must come first: it fills rd_M_Current, rd_V_Current, rd_Slope_Current and
        // rd_Stress_Current for node i.
        Compute_Node_Forces(i);
        double M = R.rd_M_Current, V = R.rd_V_Current;
        int s = A.Section_of_Node(i);
        // A section index out of range skips only the per-section maxima.
        bool s_ok = s >= 1 && s <= kResultSections;
        // The comparison is by magnitude but the signed value is stored. The strict test keeps the
        // shallowest node on a tie.
        if (std::fabs(M) > std::fabs(R.rd_Mmax_Pile)) {
            R.rd_Mmax_Pile = M;
            R.rd_Depth_Mmax_Pile = A.X_Node(i);
        }
        if (s_ok && std::fabs(M) > std::fabs(R.Mmax_Section_Case(s, lc))) {
            R.Mmax_Section_Case(s, lc) = M;
            R.Node_Mmax_Section_Case(s, lc) = i;
        }
        if (std::fabs(V) > std::fabs(R.rd_Vmax_Pile)) {
            R.rd_Vmax_Pile = V;
            R.rd_Depth_Vmax_Pile = A.X_Node(i);
        }
        if (s_ok && std::fabs(V) > std::fabs(R.Vmax_Section_Case(s, lc))) R.Vmax_Section_Case(s, lc) = V;

        double y = A.Y_Node(i);
        // With soil movement, p acts on the deflection relative to the soil. For example, Es = 100
        // and y = 0.5 give p = -50; with Ysoil = 0.2 it is -30.
        double p = movement ? -A.Es_Node(i) * (y - A.Ysoil_Node(i)) : -A.Es_Node(i) * y;
        // A NaN product at a node with zero deflection is taken as no reaction.
        if (std::isnan(p) && y == 0.0) p = 0.0;
        A.P_Node(i) = p;
        // Only the first kResultNodes nodes are stored. The deflection envelope is started by case
        // 1 and widened by later cases.
        if (i <= kResultNodes) {
            R.M_Case(i, lc) = M;
            R.V_Case(i, lc) = V;
            R.Ymax_Envelope(i) = (lc == 1) ? std::fabs(y) : std::fmax(R.Ymax_Envelope(i), std::fabs(y));
        }
        // The pile-head values of the case come from node 1.
        if (i == 1) {
            R.V1_Summary_Case(lc) = V;
            R.Vtop_Case(lc) = V;
            R.Mtop_Case(lc) = M;
            R.Slopetop_Case(lc) = R.rd_Head_Slope_Current;
            R.Ytop_Case(lc) = A.Y_Node(1);
        }
        // Magnitudes below 1e-20 are written as exact zeros in both the plot records and the
        // table.
        double yo = std::fabs(y) < 1.0e-20 ? 0.0 : y;
        double Mo = std::fabs(M) < 1.0e-20 ? 0.0 : M;
        double Vo = std::fabs(V) < 1.0e-20 ? 0.0 : V;
        double po = std::fabs(p) < 1.0e-20 ? 0.0 : p;

        plt << E(A.X_Node(i), 15, 7) << E(yo, 15, 7) << E(Mo, 15, 7) << E(Vo, 15, 7) << E(po, 15, 7)
            << E(A.EI_Node(i), 15, 7) << Tab(105) << "Line 10(" << I(i, 3)
            << (units == 1 ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                           : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)")
            << Endl;

        // Rows start at node 1 and step by i_PrintIncrement. With N = 11 and increment 3, rows
        // print at nodes 1, 4, 7 and 10. An increment of zero or less leaves next_print at or
        // below i, so only node 1 prints.
        if (i == next_print) {
            if (table) {
                // The spring is Es times the tributary length, halved at the head and tip. For
                // example, Es = 200 and h = 12 give 2400 inside and 1200 at the ends.
                double spring = (i == 1 || i == N) ? A.Es_Node(i) * h / 2.0 : A.Es_Node(i) * h;
                // In US units node depths are in inches and are printed in feet, so they are
                // divided by 12.
                double values[11] = {0.0,
                                     US_Units() ? A.X_Node(i) / 12.0 : A.X_Node(i),
                                     yo, Mo, Vo, R.rd_Slope_Current, R.rd_Stress_Current, A.EI_Node(i), po, spring,
                                     A.W_Node(i)};
                for (int c = 0; c < ncols; ++c) {
                    Write_Real_Field(values[cols[c]], w);
                    // Column 10 is the last wide column and takes no trailing gap.
                    if (cols[c] != 10) Write_Blank_Columns(g);
                }
                Write_Blank_Line();
            }
            // An increment reaching past the tip prints no further node
            // (and is not added to i, where it could pass the integer range).
            next_print = S.i_PrintIncrement > N - i ? N + 1 : i + S.i_PrintIncrement;
        }
    }

    // The stress footnote belongs only to the wide table, since the narrow one has no stress
    // column.
    if (table && !narrow) {
        bool all_elastic = true;
        // The section count is capped to kMaxSections. With no sections, all_elastic stays true
        // and the short note is written.
        int ns = i_NumSections > kMaxSections ? kMaxSections : i_NumSections;
        for (int s = 1; s <= ns; ++s) all_elastic = all_elastic && PileSectionRecords(s).i_SectionType == 11;
        if (all_elastic) {
            rpt << Endl << "* The above values of total stress are combined axial and bending stresses. " << Endl << Endl;
        } else {
            rpt << Endl << "* This analysis computed pile response using nonlinear moment-curvature rela-  " << Endl;
            rpt << "  tionships. Values of total stress due to combined axial and bending stresses " << Endl;
            rpt << "  are computed only for elastic sections only and do not equal the actual      " << Endl;
            rpt << "  stresses in concrete and steel. Stresses in concrete and steel may be inter- " << Endl;
            rpt << "  polated from the output for nonlinear bending properties relative to the     " << Endl;
            rpt << "  magnitude of bending moment developed in the pile." << Endl << Endl;
        }
    }

    // These per-case values feed the summaries and later phases.
    R.Ytop_Summary_Case(lc) = A.Y_Node(1);
    R.Slopetop_Summary_Case(lc) = R.Slopetop_Case(lc);
    R.Mmax_Case(lc) = R.rd_Mmax_Pile;
    R.Vmax_Case(lc) = R.rd_Vmax_Pile;

    // Counts strict sign changes of deflection between neighbouring nodes. A node exactly at zero
    // breaks the pair, so 0.2, 0, -0.1 counts none.
    int crossings = 0;
    for (int j = 1; j <= N && j + 1 <= kNodeSlots; ++j) {
        double a = A.Y_Node(j), b = A.Y_Node(j + 1);
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++crossings;
    }

    if (!summary_only) {
        rpt << Endl << "Output Summary for Load Case No. " << I(lc) << ":" << Endl << Endl;
        // The output summary is written only for unit system 1 or 2.
        if (units == 1 || units == 2) {
            const bool us = units == 1;
            // Depths of the maxima are stored in inches for US units and are reported in feet.
            double df = us ? 1.0 / 12.0 : 1.0;
            Summary_Line("Pile-head deflection             = ", A.Y_Node(1), us ? " inches" : " meters");
            Summary_Line("Computed slope at pile head      = ", R.rd_Head_Slope_Current, " radians");
            Summary_Line("Maximum bending moment           = ", R.rd_Mmax_Pile, us ? " inch-lbs" : " kN-m");
            Summary_Line("Maximum shear force              = ", R.rd_Vmax_Pile, us ? " lbs" : " kN");
            Summary_Line("Depth of maximum bending moment  = ", R.rd_Depth_Mmax_Pile * df,
                         us ? " feet below pile head" : " meters below pile head");
            Summary_Line("Depth of maximum shear force     = ", R.rd_Depth_Vmax_Pile * df,
                         us ? " feet below pile head" : " meters below pile head");
            Summary_Int_Line("Number of iterations             = ", iterations);
            Summary_Int_Line("Number of zero deflection points = ", crossings);
            rpt << Endl;
        }
    }
}

} // namespace quirn
