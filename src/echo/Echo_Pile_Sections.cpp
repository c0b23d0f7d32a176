// The report section "Pile Structural Properties and Geometry": the pile as a
// whole, the pile diameters versus depth used by the p-y curves, and every
// pile section with its type and input dimensions. The missing column of
// user-defined moment-curvature curves (curvature or EI) is completed here,
// and a pile diameter of zero or less ends the run with Input Data Error 27.
#include <algorithm>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PileSectionRecords.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSolutionScalars.h"
#include "data/RunState.h"
#include "echo/Echo_Sections.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "run/Error_Stop.h"

namespace quirn {

namespace {

void Write_Type_Line(int s, const char* phrase)
{
    Out(UNIT_REPORT) << "   Section " << I(s, 0) << phrase << Endl;
}

void Write_Length_Line(const PileSectionRecord& r)
{
    Write_Property_Line("   Length of section", r.rd_SectionLength, " " + Depth_Word());
}

void Write_Dimension_Line(const char* label, double value)
{
    Write_Property_Line(label, value, " " + Deflection_Word());
}

void Write_Shear_Line(const PileSectionRecord& r)
{
    const double v = r.rd_ShearCapacityTop > 0.0 ? r.rd_ShearCapacityTop : 0.0;
    Write_Property_Line("   Shear capacity of section", v, " " + Force_Word());
}

void Write_Text_Property(const char* label, const FText<256>& text)
{
    Out(UNIT_REPORT) << label << Tab(56) << "= " << text.str() << Endl;
}

void Write_AISC_Lines(const PileSectionRecord& r)
{
    Write_Text_Property("   AISC Section Type", r.AISCSectionType);
    Write_Text_Property("   AISC Section Name", r.AISCSectionName);
}

// Column heading of a table of user-defined curve points, by unit system.
struct Curve_Table_Heading {
    const char* count_label;     // label of the line counting the points of the curve
    const char* names;           // heading line naming the columns
    const char* uscs_units;      // unit line for USCS units
    const char* si_units;        // unit line for SI units
};

const Curve_Table_Heading kMomentEIHeading = {
    "   Number of Moment-vs.-EI Points on Curve ",
    "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
    "    No.              in-lbs                  lb-in2                  radians/inch   ",
    "    No.            kN-meters                 kN-m2                  radians/meter   "};

const Curve_Table_Heading kMomentCurvatureHeading = {
    "   Number of Moment-vs.-Curvature Points on Curve ",
    "   Point         Bending Moment            Computed EI            Bending Curvature ",
    "    No.              in-lbs                   lb-in2                 radians/inch   ",
    "    No.            kN-meters                  kN-m2                 radians/meter   "};

// The point count, heading and points (moment, EI, curvature) of curve k.
void Write_Curve_Table(const PileSectionRecord& r, int k, int m, int points, const Curve_Table_Heading& h)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const AnalysisControl_Block& ctl = AnalysisControl;
    rpt << h.count_label << I(k, 0) << Tab(56) << "= " << I(m, 15) << Endl << Endl;
    rpt << h.names << Endl;
    if (ctl.IUNITS == ctl.i_USCS) {
        rpt << h.uscs_units << Endl;
    } else if (ctl.IUNITS == ctl.i_SI) {
        rpt << h.si_units << Endl;
    }
    rpt << "   -----      --------------------     --------------------     --------------------" << Endl;
    for (int j = 1; j <= points; ++j) {
        rpt << Blanks{3} << I(j, 4) << Blanks{7};
        Write_Real_Field(r.UserCurveMoment(j, k), 20);
        Write_Blank_Columns(5);
        Write_Real_Field(r.UserCurveEI(j, k), 20);
        Write_Blank_Columns(5);
        Write_Real_Field(r.UserCurveCurvature(j, k), 20);
        Write_Blank_Line();
    }
}

// The curves of a type-13 section. Curves given as moment and EI get their
// curvature M / EI; curves given as moment and curvature get their EI M / phi.
// A zero divisor gives 0 in both, and a zero first EI takes the second
// point's EI when the curve has a second point.
void Echo_User_Curves(PileSectionRecord& r)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const int n = r.i_NumUserCurves;
    rpt << "   Number of axial thrust force values" << Tab(56) << "= " << I(n, 12) << Endl;
    const int curves = std::min(n, kMaxUserCurves);
    for (int k = 1; k <= curves; ++k) {
        rpt << Endl << "   Axial Thrust Force No. (" << I(k, 0) << ")" << Tab(56) << "= ";
        Write_Real_Field(r.UserCurveThrust(k), 12);
        rpt << " " << Force_Word() << Endl;
        const int m = r.UserCurvePoints(k);
        const int points = std::max(0, std::min(m, kMaxUserCurvePoints));

        if (Flag_Set(r.b_UserMEI)) {
            for (int j = 1; j <= points; ++j) {
                const double ei = r.UserCurveEI(j, k);
                r.UserCurveCurvature(j, k) = ei != 0.0 ? r.UserCurveMoment(j, k) / ei : 0.0;
            }
            Write_Curve_Table(r, k, m, points, kMomentEIHeading);
        }

        if (Flag_Set(r.b_UserMCurvature)) {
            for (int j = 1; j <= points; ++j) {
                const double phi = r.UserCurveCurvature(j, k);
                r.UserCurveEI(j, k) = phi != 0.0 ? r.UserCurveMoment(j, k) / phi : 0.0;
            }
            if (points >= 2 && r.UserCurveEI(1, k) == 0.0) r.UserCurveEI(1, k) = r.UserCurveEI(2, k);
            Write_Curve_Table(r, k, m, points, kMomentCurvatureHeading);
        }
    }
    rpt << Endl << Endl;
}

// One input dimension of a section type: its label and the record field it shows.
struct Dimension_Item {
    const char* label;                   // label of the report line, 0 past the last item
    double PileSectionRecord::*field;    // record field holding the dimension (length)
};

// The echo of a section type written as a type line, the section length, its
// input dimensions and the shear capacity.
struct Section_Type_Echo {
    int type;                    // section type code
    const char* phrase;          // what the section is, after "Section n"
    Dimension_Item dims[3];      // input dimensions in report order
};

const Section_Type_Echo kSectionTypeEchoes[] = {
    {0, " is a rectangular concrete pile", {}},
    {1, " is a round drilled shaft, bored pile, or CIDH pile",
     {{"   Shaft Diameter", &PileSectionRecord::rd_SectionDiameter}}},
    {2, " is a drilled shaft with permanent casing",
     {{"   Casing outside diameter", &PileSectionRecord::rd_SectionDiameter}}},
    {4, " is a steel pipe pile", {{"   Pile diameter", &PileSectionRecord::rd_SectionDiameter}}},
    {5, " is a round prestressed concrete pile", {{"   Pile Diameter", &PileSectionRecord::rd_SectionDiameter}}},
    {6, " is a circular prestressed concrete pile with void",
     {{"   Pile Diameter", &PileSectionRecord::rd_SectionDiameter},
      {"   Void Diameter", &PileSectionRecord::rd_VoidDiameter}}},
    {7, " is a square prestressed concrete pile",
     {{"   Pile Width", &PileSectionRecord::rd_SectionDiameter},
      {"   Corner Chamfer", &PileSectionRecord::rd_CornerChamfer}}},
    {8, " is a square prestressed concrete pile with void",
     {{"   Pile Width", &PileSectionRecord::rd_SectionDiameter},
      {"   Void Diameter", &PileSectionRecord::rd_VoidDiameter},
      {"   Corner Chamfer", &PileSectionRecord::rd_CornerChamfer}}},
    {9, " is an octagonal prestressed concrete pile", {{"   Pile Width", &PileSectionRecord::rd_SectionDiameter}}},
    {10, " is an octagonal prestressed concrete pile with void",
     {{"   Pile Width", &PileSectionRecord::rd_SectionDiameter},
      {"   Void Diameter", &PileSectionRecord::rd_VoidDiameter}}},
    {13, " is a pile with user-defined nonlinear bending properties",
     {{"   Section diameter", &PileSectionRecord::rd_SectionDiameter}}},
    {15, " is a H strong axis steel pile", {{"   Pile width", &PileSectionRecord::rd_SectionWidth}}},
    {16, " is a H weak axis steel pile", {{"   Pile width", &PileSectionRecord::rd_SectionDepth}}},
};

// Type line (when there is a phrase), length, input dimensions and shear capacity.
void Echo_Section_Lines(int s, const PileSectionRecord& r, const char* phrase, const Dimension_Item* dims, int count)
{
    if (phrase) Write_Type_Line(s, phrase);
    Write_Length_Line(r);
    for (int i = 0; i < count && dims[i].label; ++i) Write_Dimension_Line(dims[i].label, r.*dims[i].field);
    Write_Shear_Line(r);
}

// Phrase of a cased shaft with a core, by the kind of core; 0 for an unknown core.
const char* Cased_Core_Phrase(int core_type)
{
    if (core_type == 0) return " is a drilled shaft with casing and pipe core";
    if (core_type == 1 || core_type == 2) return " is a drilled shaft with casing and H section core/insert";
    if (core_type == 3 || core_type == 4) return " is a drilled shaft with casing and AISC section core/insert";
    return nullptr;
}

void Echo_One_Section(int s)
{
    PileSectionRecord& r = PileSectionRecords(s);
    switch (r.i_SectionType) {
    case 3: {
        const Dimension_Item diameter{"   Section Diameter", &PileSectionRecord::rd_SectionDiameter};
        Echo_Section_Lines(s, r, Cased_Core_Phrase(r.i_CoreType), &diameter, 1);
        if (r.i_CoreType == 3 || r.i_CoreType == 4) {
            Write_Text_Property("   Core/Insert AISC Section Type", r.AISCSectionType);
            Write_Text_Property("   Core/Insert AISC Section Name", r.AISCSectionName);
        }
        break;
    }
    case 11:
    case 12:
        Echo_Elastic_Section(s);
        break;
    case 14:
        Out(UNIT_REPORT) << "   Section type" << Tab(56) << "= Micropile" << Endl;
        Write_Length_Line(r);
        Write_Dimension_Line("   Section Width", r.rd_SectionDiameter);
        break;
    case 17:
    case 18: {
        const bool pipe = r.i_AISCFamily == 12;
        if (pipe) {
            Write_Type_Line(s, " is a AISC pipe steel pile");
        } else if (r.i_SectionType == 17) {
            Write_Type_Line(s, " is a AISC strong axis steel pile");
        } else {
            Write_Type_Line(s, " is a AISC weak axis steel pile");
        }
        Write_Length_Line(r);
        Write_AISC_Lines(r);
        if (pipe) {
            Write_Dimension_Line("   Pile diameter", r.rd_SectionDiameter);
        } else {
            Write_Dimension_Line("   Pile width", r.i_SectionType == 17 ? r.rd_SectionWidth : r.rd_SectionDepth);
        }
        Write_Shear_Line(r);
        break;
    }
    default:
        for (const Section_Type_Echo& e : kSectionTypeEchoes) {
            if (e.type != r.i_SectionType) continue;
            Echo_Section_Lines(s, r, e.phrase, e.dims, 3);
            if (e.type == 13) Echo_User_Curves(r);
        }
        break;
    }
}

} // namespace

void Echo_Pile_Sections()
{
    OutUnit& rpt = Out(UNIT_REPORT);
    OutUnit& msg = Out(UNIT_RUNMSG);
    const AnalysisControl_Block& ctl = AnalysisControl;
    const PilePropertyPoints_Block& pp = PilePropertyPoints;

    Write_Section_Heading("Pile Structural Properties and Geometry");
    rpt << "Number of pile sections defined" << Tab(56) << "= " << I(i_NumSections, 12) << Endl;
    rpt << "Total length of pile" << Tab(56) << "= " << F(PYCurveState.rd_PileLength, 12, 3) << " "
        << Depth_Word_As_Stored() << Endl;
    rpt << "Depth of ground surface below top of pile" << Tab(56) << "= "
        << F(PileSolutionScalars.rd_Ground_Surface_Depth, 12, 4) << " " << Depth_Word() << Endl << Endl;

    rpt << "Pile diameters used for p-y curve computations are defined using " << I(pp.i_NumPileProps, 0)
        << " points." << Endl << Endl;
    rpt << "p-y curves are computed using pile diameter values interpolated with depth over " << Endl;
    rpt << "the length of the pile. A summary of values of pile diameter vs. depth follows." << Endl << Endl;
    rpt << "            Depth Below           Pile    " << Endl;
    rpt << "Point        Pile Head          Diameter  " << Endl;
    if (ctl.IUNITS == ctl.i_USCS) {
        rpt << " No.            feet             inches   " << Endl;
    } else if (ctl.IUNITS == ctl.i_SI) {
        rpt << "               meters         millimeters " << Endl;
    }
    rpt << "-----      -------------     -------------" << Endl;
    // More points than the table holds are refused later (Input Data Error 17).
    const int points = std::min(pp.i_NumPileProps, kMaxPileProps);
    for (int i = 1; i <= points; ++i) {
        rpt << I(i, 3) << Blanks{8} << F(pp.XPileProp(i), 10, 3) << Blanks{5};
        if (ctl.IUNITS == ctl.i_USCS) {
            rpt << F(pp.BPileProp(i), 13, 4);
        } else if (ctl.IUNITS == ctl.i_SI) {
            rpt << F(pp.BPileProp(i) * 1000.0, 13, 2);
        }
        rpt << Endl;
    }
    rpt << Endl << Endl << "Input Structural Properties for Pile Sections:" << Endl;
    rpt << "----------------------------------------------" << Endl;

    const int sections = std::min(i_NumSections, kMaxSections);
    for (RunState.i_Current_Section = 1; RunState.i_Current_Section <= sections; ++RunState.i_Current_Section) {
        const int s = RunState.i_Current_Section;
        rpt << Endl << "Pile Section No. " << I(s, 0) << ":" << Endl << Endl;
        Echo_One_Section(s);
    }

    // A width that is zero, negative or not a number would give p-y curves of
    // no resistance or undefined values.
    // The first such point is named.
    int bad_width = 1;
    while (bad_width <= points && pp.BPileProp(bad_width) > 0.0) ++bad_width;
    if (bad_width <= points) {
        Point_Input_Error_At(&pp.BPileProp(bad_width));
        for (OutUnit* u : {&rpt, &msg}) {
            *u << Endl << "**** Input Data Error No. 27 ****" << Endl << Endl;
            *u << "Problem:  Zero values for one of the following values were entered for " << Endl;
            *u << "          one or more values of pile diameter." << Endl << Endl;
            *u << "Solution: NONE of these values may be zero. Correct the pile property " << Endl;
            *u << "          data in your input data." << Endl << Endl;
        }
        Record_Fatal_Error("INP00027", 127);
        return;
    }
    rpt << Endl << Endl << Endl;
}

} // namespace quirn
