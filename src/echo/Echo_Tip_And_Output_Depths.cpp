// Echo of the pile-tip shear and moment resistance curves, which must start
// at zero displacement (rotation) and increase, and of the depths at which
// p-y curves are printed, which must lie between the ground surface and the
// pile tip; the valid depths are kept, in order, for the p-y curve output.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "data/PYCurveState.h"
#include "data/PYOutputDepths.h"
#include "data/PileSolutionScalars.h"
#include "data/TipResistanceCurves.h"
#include "echo/Echo_Sections.h"
#include "input/Free_Format.h"
#include "input/Input_Value_Lines.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

// The error text of a tip curve that does not start at 0 or does not increase.
void Write_Tip_Curve_Error(int error_number, const char* curve, int point, const char* msg_word,
                           const char* report_word)
{
    // The same error text goes to the run-message unit and then to the report. Only the word on
    // the last line differs: msg_word is used in the run messages and report_word in the report.
    for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
        OutUnit& u = Out(unit);
        u << "**** Input Data Error No. " << I(error_number, 0) << " ****" << Endl << Endl;
        u << "Problem:   The input data for " << curve << " resistance at the pile tip appears to be in " << Endl;
        if (point == 1) u << "           error at point 1." << Endl << Endl;
        else u << "           error at point " << I(point, 0) << "." << Endl << Endl;
        u << "Solution:  Check that the first point is (0,0) and that the x-values sucessively " << Endl;
        u << "           increase in " << (unit == UNIT_RUNMSG ? msg_word : report_word) << " and magnitude." << Endl;
    }
}

// The first x must be exactly 0 (a value that is not a number is not 0), and
// every x must exceed the one before it. Returns the failing point, or 0.
int Find_Bad_Tip_Point(const FArray<double, kMaxTipCurvePoints>& x, int n)
{
    // The test is written as a negated equality so that a first x that is not a number fails,
    // since NaN == 0.0 is false. Point 1 is tested even when n is 0 or 1, and the loop then checks
    // nothing more.
    if (!(x(1) == 0.0)) return 1;
    for (int j = 2; j <= n; ++j) {
        // Using >= rejects repeated values as well as falling ones. For example, x = {0, 0.5, 0.5}
        // returns 3, and x = {0, -1} returns 2.
        if (x(j - 1) >= x(j)) return j;
    }
    return 0;
}

// Clamps the stored count to the range 0 to kMaxTipCurvePoints, so the table loops never index
// past the arrays. For example, a count of -3 prints no rows.
int Points_In_Table(int n) { return std::max(0, std::min(n, kMaxTipCurvePoints)); }

} // namespace

void Echo_Tip_Shear_Curve()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const TipResistanceCurves_Block& c = TipResistanceCurves;
    const int n = Points_In_Table(c.i_TipShearPoints);
    Write_Section_Heading("Shear Resistance Curve at Pile Tip");
    rpt << "Point     Displacement     Tip Shear Force" << Endl;
    // The Tab positions place the unit words under their column headings.
    rpt << " No." << Tab(16) << Deflection_Word() << Tab(36) << Force_Word() << Endl;
    rpt << "-----     ------------     ---------------" << Endl;
    for (int j = 1; j <= n; ++j) {
        rpt << I(j, 4) << Blanks{5} << F(c.TipShearDisp(j), 10, 3) << Blanks{10} << F(c.TipShearForce(j), 10, 3)
            << Endl;
    }
    // With no points, the table still closes with one blank line before the check.
    if (n == 0) rpt << Endl;

    // The curve is checked only after its table is printed, so the report shows every point ahead
    // of the error text.
    const int bad = Find_Bad_Tip_Point(c.TipShearDisp, n);
    if (bad > 0) {
        // Marks the input line of the failing point and, beyond point 1, also the line of the
        // point before it, because the two together break the increase.
        Point_Input_Error_At(&c.TipShearDisp(bad), bad > 1 ? &c.TipShearDisp(bad - 1) : nullptr);
        Write_Tip_Curve_Error(50, "shear", bad, "deflection", "deflection");
        // After the fatal error is recorded, the function returns without the three closing blank
        // lines.
        Record_Fatal_Error("INP00050", 150);
        return;
    }
    rpt << Endl << Endl << Endl;
}

void Echo_Tip_Moment_Curve()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const TipResistanceCurves_Block& c = TipResistanceCurves;
    const int n = Points_In_Table(c.i_TipMomentPoints);
    Write_Section_Heading("Moment Resistance Curve at Pile Tip");
    rpt << "Point       Rotation             Tip Moment" << Endl;
    rpt << " No." << Tab(15) << "RAD" << Tab(35) << Moment_Word() << Endl;
    rpt << "-----     ------------     ---------------" << Endl;
    for (int j = 1; j <= n; ++j) {
        rpt << I(j, 4) << Blanks{2} << F(c.TipRotation(j), 13, 6) << Blanks{8} << F(c.TipMoment(j), 12, 3) << Endl;
    }
    if (n == 0) rpt << Endl;

    // The rotations get the same check: the first must be exactly 0 and each must exceed the one
    // before it.
    const int bad = Find_Bad_Tip_Point(c.TipRotation, n);
    if (bad > 0) {
        Point_Input_Error_At(&c.TipRotation(bad), bad > 1 ? &c.TipRotation(bad - 1) : nullptr);
        if (bad == 1) Write_Tip_Curve_Error(40, "moment", bad, "totation", "rotation");
        else Write_Tip_Curve_Error(40, "moment", bad, "rotation", "rotationn");
        Record_Fatal_Error("INP00040", 140);
        return;
    }
    rpt << Endl << Endl << Endl;
}

void Echo_PY_Output_Depths()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    PYOutputDepths_Block& p = PYOutputDepths;
    const double g = PileSolutionScalars.rd_Ground_Surface_Depth;
    // The tip depth is the pile length times the cosine of the batter. For example, a batter of 0
    // puts the tip at rd_PileLength below the pile head.
    const double tip = PYCurveState.rd_PileLength * std::cos(PYCurveState.PileBatter);
    const std::string u = Depth_Word();

    Write_Section_Heading("Specified Depths for Output of p-y Curves");
    // Clamps the given count to the range 0 to kMaxPYDepths before it is overwritten below.
    const int given = std::max(0, std::min(p.i_Number_of_PY_Depths, kMaxPYDepths));
    // Both values are reset before the loop. The count is rebuilt as depths are kept, and printing
    // is switched on only when a depth is kept, so a list with none kept leaves p-y curve output
    // off.
    PYCurveState.PrintPYCurves = 0;
    p.i_Number_of_PY_Depths = 0;
    for (int k = 1; k <= given; ++k) {
        const double d = p.PY_Output_Record(k).rd_PY_Depth;
        // With g = 2 and tip = 30, a depth of 5 is kept, 31 leads to error 30 and 1 leads to error
        // 29. A depth that is not a number fails every comparison and matches no branch.
        if (d >= g && d >= 0.0 && d <= tip) {
            // Kept records are packed toward the front in input order. For example, if depth 2 of
            // {5, NaN, 8} is dropped, depth 3 moves into slot 2.
            const int kept = ++p.i_Number_of_PY_Depths;
            // The record moves whole, so a depth keeps its own list of
            // deflections when an earlier depth was dropped.
            if (kept != k) {
                p.PY_Output_Record(kept) = p.PY_Output_Record(k);
                // The input line tied to the depth is carried to its new slot as well, so later
                // messages still point at the line the depth was read from.
                Copy_Value_Line(&p.PY_Output_Record(kept).rd_PY_Depth, &p.PY_Output_Record(k).rd_PY_Depth);
            }
            PYCurveState.PrintPYCurves = 1;
        } else if (d > tip) {
            Point_Input_Error_At(&p.PY_Output_Record(k).rd_PY_Depth);
            for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
                OutUnit& e = Out(unit);
                e << "**** Input Data Error No. 30 ****" << Endl << Endl << Endl;
                e << "Problem:  Printing of a p-y curve was specified below the pile tip." << Endl << Endl << Endl;
                e << "Solution:  Specify printing depths only for depths above the pile tip." << Endl << Endl << Endl;
                e << "Input Point " << I(k, 0) << " at " << F(d, 0, 2) << " " << u
                  << " was not printed because it is below the pile tip, at " << F(tip, 0, 2) << " " << u << Endl;
            }
            Record_Fatal_Error("INP00030", 130);
            return;
        } else if (d < g || d < 0.0) {
            Point_Input_Error_At(&p.PY_Output_Record(k).rd_PY_Depth);
            // The run-message and report texts are written separately because their line breaks
            // and spacing differ.
            OutUnit& msg = Out(UNIT_RUNMSG);
            msg << "**** Input Data Error No. 29 ****" << Endl << Endl;
            msg << "Problem:  A depth above the ground surface was specified for the printing" << Endl;
            msg << "of a p-y curve." << Endl << Endl;
            msg << "Solution:  Specify a depth between the ground surface and pile tip." << Endl << Endl;
            rpt << "**** Input Data Error No. 29 ****" << Endl << Endl;
            rpt << "Problem:  A depth above the ground surface was specified for the printing " << Endl;
            rpt << "          of a p-y curve." << Endl << Endl;
            rpt << "Solution: Specify a depth between the ground surface and pile tip." << Endl << Endl;
            Record_Fatal_Error("INP00029", 129);
            return;
        }
        // A depth that is not a number is dropped without a message.
    }

    // From here on, the count holds only the kept depths, and printing uses the packed slots 1 to
    // count.
    const int count = p.i_Number_of_PY_Depths;
    rpt << "Lateral load-transfer (p-y) curves are computed and output at " << I(count, 0) << " depths." << Endl;
    rpt << "(Note that load-transfer values are computeded at the specified depths and " << Endl;
    rpt << "may differ from values computed at nodal points )" << Endl << Endl << Endl;
    rpt << "Depth      Depth Below Pile Head      Depth Below Ground Surface" << Endl;
    rpt << " No." << Tab(22) << u << Tab(49) << u << Endl;
    rpt << "-----      ---------------------      --------------------------" << Endl;
    for (int k = 1; k <= count; ++k) {
        const double d = p.PY_Output_Record(k).rd_PY_Depth;
        // The last column is the depth below the ground surface, d - g. For example, d = 5 with g
        // = 2 shows 3.
        rpt << I(k, 3) << F(d, 22, 3) << F(d - g, 27, 3) << Endl;
    }
    rpt << Endl << "Depth of ground surface below top of pile = " << F(g, 0, 4) << " " << u << Endl;

    for (int k = 1; k <= count; ++k) {
        const PYOutputDepthRecord& r = p.PY_Output_Record(k);
        // Only depths that have user y-values get a table. The number of values is capped at
        // kMaxPYDepthYValues, and a count of zero or less skips the depth.
        const int c = std::min(r.i_PY_Number_of_YValues, kMaxPYDepthYValues);
        if (c <= 0) continue;
        rpt << "User-specified y-values for p-y curve " << I(k, 0) << " at " << F(r.rd_PY_Depth, 0, 3) << " " << u
            << Endl << Endl;
        rpt << "Point          y-value    " << Endl;
        rpt << " No.              " << Deflection_Word() << Endl;
        rpt << "-----     ----------------" << Endl;
        for (int j = 1; j <= c; ++j) {
            rpt << I(j, 3) << Blanks{7};
            Write_Real_Field(r.PY_YValue(j), 12);
            Write_Blank_Line();
        }
        rpt << Endl;
    }
    // Three blank lines close the section whether or not any y-value tables were printed.
    rpt << Endl << Endl << Endl;
}

} // namespace quirn
