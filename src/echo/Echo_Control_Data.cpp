// Echo sections of the control data: problem title, stiffness-matrix,
// pushover and buckling controls, ground slope and pile batter, p-y
// modification factors, soil movements, static or cyclic loading (with the
// check of the number of cycles) and distributed lateral loads.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "data/AnalysisOptions.h"
#include "data/DistributedLoadProfiles.h"
#include "data/PYCurveState.h"
#include "data/PYModifierTable.h"
#include "data/PileHeadLoading.h"
#include "data/PileSolutionScalars.h"
#include "data/ProblemTitle.h"
#include "data/SoilMovementProfiles.h"
#include "data/SpecialAnalysisControl.h"
#include "echo/Echo_Sections.h"
#include "input/Free_Format.h"
#include "input/Input_Reader.h"
#include "input/Input_Value_Lines.h"
#include "report/File_Units.h"
#include "report/Number_Format.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

// Used to convert the stored ground slope and pile batter from radians to degrees.
constexpr double kPi = 3.141592653589793;
// The per-case soil-movement and distributed-load sections print at most this many load cases,
// whatever the load-case count.
constexpr int kMaxProfiles = 100;  // per-case profiles 1..100 beside profile 0

// A count read from the input, limited to the rows its table holds. A table
// of no rows still ends its (empty) body with one empty line.
int Rows_In_Table(int count, int storage) { return std::max(0, std::min(count, storage)); }

} // namespace

// Writes the five stored title lines as they are, blank ones included, then two empty lines.
void Echo_Problem_Title()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    Write_Section_Heading("Problem Title");
    for (int i = 1; i <= 5; ++i) rpt << ProblemTitle.c_Title_Line(i).str() << Endl;
    rpt << Endl << Endl;
}

// Prints the method, then the point count and the distribution. Only method 2 adds the user maxima
// of head displacement and rotation. A method outside 0..2 prints no method line, and a
// distribution other than 0 or 1 prints no distribution line. The closing checks report both cases
// as Input Data Error 34 when the matrix is computed.
void Echo_Kmatrix_Control()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SpecialAnalysisControl_Block& c = SpecialAnalysisControl;
    Write_Section_Heading("Control Data for Pile-head Stiffness Computations");
    switch (c.i_KmatrixMethod) {
    case 0:
        rpt << "  Computation Method 0 - Use loads from Load Case 1" << Endl << Endl;
        break;
    case 1:
        rpt << "  Computation Method 1 - Use maximum displacements computed for Load Case 1" << Endl << Endl;
        break;
    case 2:
        rpt << "  Computation Method 2 - Use user-specified maximum pile-head displacements" << Endl << Endl;
        rpt << "  - Maximum pile-head displacement" << Tab(56) << "= ";
        Write_Real_Field(c.rd_KmatrixMaxDeflection, 12);
        rpt << " " << Deflection_Word() << Endl;
        rpt << "  - Maximum pile-head rotation    " << Tab(56) << "= ";
        Write_Real_Field(c.rd_KmatrixMaxRotation, 12);
        rpt << " radians" << Endl;
        break;
    default:
        break;
    }
    rpt << "  Number of K-matrix points to generate" << Tab(56) << "= " << I(c.i_KmatrixPoints, 12) << Endl;
    if (c.i_KmatrixDistribution == 0) {
        rpt << "  Point distribution method" << Tab(56) << "= logarithmic distribution" << Endl;
    } else if (c.i_KmatrixDistribution == 1) {
        rpt << "  Point distribution method" << Tab(56) << "= arithmetic distribution" << Endl;
    }
    rpt << Endl << Endl << Endl;
}

// A fixity outside 0..2 prints no fixity line. Distribution 2 or more prints the user list of head
// deflections. Distribution 0 or 1 prints instead the count, the distribution and the minimum and
// maximum deflections, so the list and the range never appear together.
void Echo_Pushover_Control()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SpecialAnalysisControl_Block& c = SpecialAnalysisControl;
    Write_Section_Heading("Control Data for Pushover Analysis");
    if (c.i_PushoverFixity == 0) {
        rpt << "Pile-head fixity condition" << Tab(56) << "= free head" << Endl;
    } else if (c.i_PushoverFixity == 1) {
        rpt << "Pile-head fixity condition" << Tab(56) << "= fixed head" << Endl;
    } else if (c.i_PushoverFixity == 2) {
        rpt << "Pile-head fixity condition" << Tab(56) << "= free and fixed head" << Endl;
    }
    if (c.i_PushoverDistribution >= 2) {
        rpt << Endl << "  Number of user-defined pushover displacement values = " << I(c.i_PushoverPoints, 0) << Endl
            << Endl;
        rpt << "     Point          Displacement" << Endl;
        rpt << "      No." << Tab(26) << Deflection_Word() << Endl;
        rpt << "  ------------      ------------" << Endl;
        // The heading gives the count as read, but the rows stop at the list storage: a count of
        // 250 prints 204 rows, and a negative count prints none.
        const int rows = Rows_In_Table(c.i_PushoverPoints, kPushoverListStorage);
        for (int i = 1; i <= rows; ++i) {
            rpt << I(i, 9) << Blanks{11};
            Write_Real_Field(c.PushoverDeflections(i), 12);
            Write_Blank_Line();
        }
    } else {
        rpt << "Number of pushover points to generate" << Tab(56) << "= " << I(c.i_PushoverPoints, 12) << Endl;
        if (c.i_PushoverDistribution == 0) {
            rpt << "Pushover point distribution method" << Tab(56) << "=  logarithmic" << Endl << Endl;
        } else if (c.i_PushoverDistribution == 1) {
            rpt << "Pushover point distribution method" << Tab(56) << "=   arithmetic" << Endl << Endl;
        }
        rpt << "Minimum pushover pile-head deflection" << Tab(56) << "= ";
        Write_Real_Field(c.rd_PushoverMinDeflection, 12);
        rpt << " " << Deflection_Word_As_Stored() << Endl;
        rpt << "Maximum pushover pile-head deflection" << Tab(56) << "= ";
        Write_Real_Field(c.rd_PushoverMaxDeflection, 12);
        rpt << " " << Deflection_Word_As_Stored() << Endl;
    }
    rpt << Endl << Endl << Endl;
}

// When the fixity is outside 0..2, only the heading and the closing empty lines are printed.
// Otherwise the third value line follows the fixity: the moment for 0, the slope for 1 and the
// rotational stiffness for 2.
void Echo_Buckling_Control()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SpecialAnalysisControl_Block& c = SpecialAnalysisControl;
    Write_Section_Heading("Control Data for Pile Buckling Analysis");
    const int fixity = c.i_BucklingFixity;
    if (fixity >= 0 && fixity <= 2) {
        // Indexed directly by the fixity, which the test above keeps within 0..2.
        static const char* const kFixity[3] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
        rpt << "Pile-head fixity condition for pile buckling analysis  = " << kFixity[fixity] << Endl;
        rpt << "Number of axial loads for buckling analysis            = " << I(c.i_BucklingLoads, 12) << Endl;
        rpt << "Pile-head shear force for buckling analysis            = ";
        Write_Real_Field(c.rd_BucklingShear, 12);
        rpt << " " << Force_Word() << Endl;
        if (fixity == 0) {
            rpt << "Pile-head moment for buckling analysis                 = ";
            Write_Real_Field(c.rd_BucklingMoment, 12);
            rpt << " " << Moment_Word() << Endl;
        } else if (fixity == 1) {
            rpt << "Pile-head slope for buckling analysis                  = ";
            Write_Real_Field(c.rd_BucklingSlope, 12);
            rpt << " radians" << Endl;
        } else {
            rpt << "Pile-head rotational stiffness for buckling analysis   = ";
            Write_Real_Field(c.rd_BucklingRotStiffness, 12);
            rpt << " " << Moment_Word() << "/radian" << Endl;
        }
        rpt << "Minimum compression load for buckling analysis         = ";
        Write_Real_Field(c.rd_BucklingMinCompression, 12);
        rpt << " " << Force_Word() << Endl;
        rpt << "Maximum compression load for buckling analysis         = ";
        Write_Real_Field(c.rd_BucklingMaxCompression, 12);
        rpt << " " << Force_Word() << Endl;
    }
    rpt << Endl << Endl << Endl;
}

// Both angles are stored in radians and printed in degrees and in radians with three decimals. For
// example, 0.5236 rad prints as 30.000 degrees and 0.524 radians.
void Echo_Slope_And_Batter()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const double slope = PYCurveState.GroundSlope, batter = PYCurveState.PileBatter;
    Write_Section_Heading("Ground Slope and Pile Batter Angles");
    rpt << "Ground Slope Angle" << Tab(56) << "= " << F(slope * 180.0 / kPi, 12, 3) << " degrees" << Endl;
    rpt << Tab(56) << "= " << F(slope, 12, 3) << " radians" << Endl << Endl;
    rpt << "Pile Batter Angle" << Tab(56) << "= " << F(batter * 180.0 / kPi, 12, 3) << " degrees" << Endl;
    rpt << Tab(56) << "= " << F(batter, 12, 3) << " radians" << Endl << Endl << Endl;
}

// Writes the p-y modifier table. When the table is not applied, it records the not-applied warning
// with a negated number and adds a note that the multipliers are 1.0 at all depths.
void Echo_PY_Modifiers()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const PYModifierTable_Block& m = PYModifierTable;
    Write_Section_Heading("p-y Modification Factors for Group Action");
    // A table of fewer than two rows does not apply. Its row is echoed only
    // when this input gave it (the option line alone sets one row and reads
    // none), and the note says what the analysis uses.
    const bool applied = !PY_Modifier_Table_Not_Applied();
    const int rows = Rows_In_Table(m.i_Num_PY_Modifiers, kMaxPYModifiers);
    // A table that is applied always counts as given; a lone row counts as given only when its
    // p-multiplier came from an input line. One row read prints the one-row table followed by the
    // two-point note. One row with no line prints no table, only the no-modifiers note.
    const bool given = applied || (rows == 1 && Value_Line(&m.PMultiplier(1)) > 0);
    if (given) {
        rpt << "Distribution of p-y modifiers with depth defined using " << I(m.i_Num_PY_Modifiers, 0) << " points"
            << Endl << Endl;
        rpt << "Point      Depth X         p-mult         y-mult" << Endl;
        rpt << " No.          " << Depth_Word() << Endl;
        rpt << "-----     ----------     ----------     ----------" << Endl;
        for (int i = 1; i <= rows; ++i) {
            rpt << I(i, 3) << F(m.XPYModifier(i), 17, 3) << F(m.PMultiplier(i), 15, 4)
                << F(m.YMultiplier(i), 15, 4) << Endl;
        }
        if (rows == 0) rpt << Endl;
    }
    if (!applied) {
        Record_Warning(-kWarnPYModifiersNotApplied);
        // Formats 1.0 with four decimals through the report's number format, matching the decimals
        // of the table's multiplier columns.
        const std::string used = "p-multiplier " + Format_F(1.0, 0, 4, rpt.mark()) + " and y-multiplier "
                                 + Format_F(1.0, 0, 4, rpt.mark());
        if (given)
            rpt << Endl << "A distribution of p-y modifiers needs at least two points: the point above" << Endl
                << "is not used. The analysis uses " << used << Endl << "at all depths (warning 3121)." << Endl;
        else
            rpt << "No p-y modifiers are given in the GROUP EFFECT FACTORS data. The analysis" << Endl
                << "uses " << used << " at all depths (warning 3121)." << Endl;
    }
    rpt << Endl << Endl << Endl;
}

namespace {

// Prints profile p (0 for all load cases, c for load case c) with depths and movements as stored,
// to five decimals. The rows are limited to kMaxSoilMovementPoints.
void Write_Soil_Movement_Table(int p)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SoilMovementProfiles_Block& sm = SoilMovementProfiles;
    rpt << "Point       Depth X     Soil Movement" << Endl;
    rpt << " No." << Tab(16) << Depth_Word_As_Stored() << Tab(31) << Deflection_Word_As_Stored() << Endl;
    rpt << "-----     ----------    -------------" << Endl;
    const int rows = Rows_In_Table(sm.i_SoilMovementPoints(p), kMaxSoilMovementPoints);
    for (int i = 1; i <= rows; ++i) {
        rpt << I(i, 3) << Blanks{2} << F(sm.SoilMovementDepth(i, p), 15, 5) << F(sm.SoilMovementValue(i, p), 15, 5)
            << Endl;
    }
    if (rows == 0) rpt << Endl;
}

// Prints distributed-load profile p to three decimals, with the rows limited to
// kMaxDistLoadPoints.
void Write_Distributed_Load_Table(int p)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const DistributedLoadProfiles_Block& d = DistributedLoadProfiles;
    rpt << "Point           Depth X            Dist. Load" << Endl;
    rpt << " No." << Tab(20) << Deflection_Word() << Tab(38) << Line_Load_Word() << Endl;
    rpt << "-----          ----------          ----------" << Endl;
    const int rows = Rows_In_Table(d.i_DistLoadPoints(p), kMaxDistLoadPoints);
    for (int i = 1; i <= rows; ++i) {
        rpt << I(i, 3) << F(d.DistLoadDepth(i, p), 20, 3) << F(d.DistLoadValue(i, p), 20, 3) << Endl;
    }
    if (rows == 0) rpt << Endl;
}

} // namespace

// The ONE and ALL sections are independent: with both flags set, profile 0 is printed and then one
// table per load case. Each per-case table is followed by one empty line, and the whole section by
// one more.
void Echo_Soil_Movements()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const SoilMovementProfiles_Block& sm = SoilMovementProfiles;
    if (Flag_Set(AnalysisOptions.b_UseSoilMovementONE)) {
        Write_Section_Heading("Lateral Soil Movements Applied to All Load Cases");
        rpt << "Profile of soil movement with depth defined using " << I(sm.i_SoilMovementPoints(0), 0) << " points"
            << Endl << Endl;
        Write_Soil_Movement_Table(0);
        rpt << Endl << Endl << Endl;
    }
    if (Flag_Set(AnalysisOptions.b_UseSoilMovementALL)) {
        Write_Section_Heading("Lateral Soil Movements Applied to Individual Load Cases");
        const int cases = Rows_In_Table(PileHeadLoading.i_Number_of_Loads, kMaxProfiles);
        for (int c = 1; c <= cases; ++c) {
            rpt << "Profile of soil movement with depth for load case " << I(c, 0) << " defined using "
                << I(sm.i_SoilMovementPoints(c), 0) << " points" << Endl << Endl;
            Write_Soil_Movement_Table(c);
            rpt << Endl;
        }
        rpt << Endl;
    }
}

// Prints a fixed statement and reads no values.
void Echo_Static_Loading()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    Write_Section_Heading("Static Loading Type");
    rpt << "Static loading criteria were used when computing p-y curves for all analyses." << Endl << Endl << Endl;
}

// Echoes the count, then rejects any value outside 2 to 5000, including one that is not a number,
// with Input Data Error 28 written to both units. The fatal error is recorded, but the function
// does not return early, and the count is echoed again inside the error text. A count of 6000
// fails only here, while 1 fails here and in Check_Number_Of_Cycles.
void Echo_Cyclic_Loading()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const double cycles = PileSolutionScalars.rd_NumberOfCycles;
    Write_Section_Heading("Cyclic Loading Type");
    rpt << "Cyclic loading criteria were used for computation of p-y curves for all analyses." << Endl << Endl;
    rpt << "Number of cycles of loading = " << I_Count(Shown_Count(cycles), 0) << Endl << Endl;
    // A count that is not a number is outside the range too.
    if (!(cycles >= 2.0 && cycles <= 5000.0)) {
        Point_Input_Error_At(&PileSolutionScalars.rd_NumberOfCycles);
        for (int unit : {UNIT_RUNMSG, UNIT_REPORT}) {
            OutUnit& u = Out(unit);
            u << Endl << Endl << "**** Input Data Error No. 28 ****" << Endl << Endl;
            u << "Problem:  Cyclic loading type was specified and the number of cycles of loading" << Endl;
            u << "are outside the valid range of 2 to 5,000." << Endl << Endl;
            u << "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000." << Endl;
            u << "or specify static loading." << Endl;
            u << "Number of cycles of loading = " << I_Count(Shown_Count(cycles), 0) << Endl << Endl << Endl;
        }
        Record_Fatal_Error("INP00028", 128);
    }
}

// As with the soil movements, profile 0 and the per-case profiles are printed independently of
// each other.
void Echo_Distributed_Loads()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const DistributedLoadProfiles_Block& d = DistributedLoadProfiles;
    if (Flag_Set(AnalysisOptions.b_UseDistributedLoadingONE)) {
        Write_Section_Heading("Distributed Lateral Loading Used For All Load Cases");
        rpt << "Distributed lateral load intensity defined using " << I(d.i_DistLoadPoints(0), 0) << " points"
            << Endl << Endl;
        Write_Distributed_Load_Table(0);
        rpt << Endl << Endl << Endl;
    }
    if (Flag_Set(AnalysisOptions.b_UseDistributedLoadingALL)) {
        Write_Section_Heading("Distributed Lateral Loading for Individual Load Cases");
        const int cases = Rows_In_Table(PileHeadLoading.i_Number_of_Loads, kMaxProfiles);
        for (int c = 1; c <= cases; ++c) {
            rpt << "Distributed lateral load intensity for Load Case " << I(c, 0) << " defined using "
                << I(d.i_DistLoadPoints(c), 0) << " points" << Endl << Endl;
            // A per-case table is printed only for three or more points; with fewer, the case
            // shows just its count line and one blank line.
            if (d.i_DistLoadPoints(c) > 2) {
                Write_Distributed_Load_Table(c);
                rpt << Endl << Endl;
            }
        }
        rpt << Endl << Endl;
    }
}

} // namespace quirn
