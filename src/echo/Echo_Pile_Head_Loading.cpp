// The report section "Pile-head Loading and Pile-head Fixity Conditions": one
// line per load case with its load type, its two pile-head conditions with
// their units, its axial thrust and (wide layout) whether the pile-head
// deflection versus pile length is computed for it; then a fixed legend.
#include <algorithm>
#include <string>

#include "data/AnalysisControl.h"
#include "data/AnalysisOptions.h"
#include "data/PileHeadLoading.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

namespace quirn {

namespace {

// Pads on the right with spaces up to n characters and never truncates, so a unit word longer than
// the field pushes the later columns right.
std::string Padded(const std::string& s, size_t n) { return s.size() >= n ? s : s + std::string(n - s.size(), ' '); }

} // namespace

void Echo_Pile_Head_Loading()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const PileHeadLoading_Block& h = PileHeadLoading;
    const AnalysisControl_Block& ctl = AnalysisControl;
    // The wide layout, with its extra column, is used unless the narrow-report flag is set.
    const bool wide = !Flag_Set(AnalysisOptions.PrintNarrowReport);
    const int n = h.i_Number_of_Loads;

    Write_Section_Heading("Pile-head Loading and Pile-head Fixity Conditions");
    rpt << "Number of loads specified = " << I(n, 0) << Endl << Endl;
    if (wide) {
        rpt << "Load    Load         Condition               Condition            Axial Thrust      Compute Top y " << Endl;
        // Only USCS and SI get a unit heading line; any other unit code leaves the heading without
        // one.
        if (ctl.IUNITS == ctl.i_USCS) {
            rpt << " No.    Type             1                       2                 Force, lbs      vs. Pile Length" << Endl;
        } else if (ctl.IUNITS == ctl.i_SI) {
            rpt << " No.    Type             1                       2                 Force, kN       vs. Pile Length" << Endl;
        }
        rpt << "-----   ----   --------------------   -----------------------   ----------------   ---------------" << Endl;
    } else {
        rpt << "Load    Load         Condition               Condition            Axial Thrust  " << Endl;
        if (ctl.IUNITS == ctl.i_USCS) {
            rpt << " No.    Type             1                       2                 Force, lbs   " << Endl;
        } else if (ctl.IUNITS == ctl.i_SI) {
            rpt << " No.    Type             1                       2                 Force, kN    " << Endl;
        }
        rpt << "-----   ----   --------------------   -----------------------   ----------------" << Endl;
    }

    const std::string length = Deflection_Word(), force = Force_Word();
    const std::string moment_unit = length + "-" + force;   // in-lbs or m-kN
    const std::string slope_unit = length + "/" + length;    // in/in or m/m
    // The input gives at most the stored number of cases.
    const int cases = std::min(n, kHeadLoadStorage);
    for (int i = 1; i <= cases; ++i) {
        const int type = h.LoadType(i);
        // A load type outside 1 to 5 writes no row at all, and its case number is skipped.
        if (type < 1 || type > 5) continue;
        // Types 1 to 3 start with a shear V in force units, and types 4 and 5 with a deflection y
        // in length units. For example, type 3 writes V and R with a force unit and a moment unit,
        // and type 5 writes y and S with a length unit and a slope unit.
        const bool shear_first = type <= 3;
        const char* second_letter = (type == 1 || type == 4) ? "M" : (type == 3 ? "R" : "S");
        const std::string unit1 = shear_first ? force : length;
        const std::string unit2 = (type == 2 || type == 5) ? slope_unit : moment_unit;

        rpt << I(i, 4) << "     " << I(type, 1) << "     " << (shear_first ? "V" : "y") << " = ";
        Write_Real_Field(h.Condition1(i), 12);
        rpt << Padded(" " + unit1, 7) << second_letter << " = ";
        Write_Real_Field(h.Condition2(i), 12);
        rpt << Padded(" " + unit2, 9) << " ";
        Write_Real_Field(h.AxialThrustForce(i), 15);
        if (wide) {
            Write_Blank_Columns(9);
            // Top y versus length applies only to the shear-first types; the others show N.A.
            if (shear_first) rpt << (Is_True(h.ComputeYtopVsLength(i)) ? " Yes" : " No");
            else rpt << " N.A.";
        }
        Write_Blank_Line();
    }

    // The legend is written even when no load row was written.
    rpt << Endl;
    rpt << "V = shear force applied normal to pile axis" << Endl;
    rpt << "M = bending moment applied to pile head" << Endl;
    rpt << "y = lateral deflection normal to pile axis" << Endl;
    rpt << "S = pile slope relative to original pile batter angle" << Endl;
    rpt << "R = rotational stiffness applied to pile head" << Endl;
    rpt << "Values of top y vs. pile lengths can be computed only for load types with" << Endl;
    rpt << "specified shear loading (Load Types 1, 2, and 3)." << Endl;
    rpt << "Thrust force is assumed to be acting axially for all pile batter angles." << Endl << Endl << Endl;
}

} // namespace quirn
