// SECTIONS block: the pile as a column of sections from the pile head down.
// Reads the section count, then per section its number, type code, length,
// shear capacity and the lines of its type into PileSectionRecords, sums the
// section lengths into the pile length and sets the two pile-property points
// (top and bottom) of every section.
#include <cmath>
#include <cstdio>
#include <string>

#include "data/AnalysisControl.h"
#include "data/PYCurveState.h"
#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"

namespace quirn {

static const char* const kSectionBlock = "SECTIONS";
static constexpr double kPi = 3.141592653589793;

// ---------------------------------------------------------------------------
// Line readers shared by the section readers.

static bool Failed_Read(ReadResult r)
{
    if (r == READ_OK) return false;
    Report_Read_Failure(r, kSectionBlock);
    // The failure report ends the run; make sure the status says so.
    if (RunState.i_Error_Code <= 0) RunState.i_Error_Code = 999;
    return true;
}

static bool SI_Input() { return AnalysisControl.IUNITS == kUnitsSI; }

bool Read_Section_Real(double& value, double si_divisor)
{
    if (Failed_Read(Read_Free_Format({value}))) return false;
    if (SI_Input() && si_divisor != 1.0) value /= si_divisor;
    return true;
}

bool Read_Section_Integer(int& value)
{
    return !Failed_Read(Read_Free_Format({value}));
}

bool Read_Section_Values(std::initializer_list<ListItem> items)
{
    return !Failed_Read(Read_Free_Format(items));
}

bool Read_Section_Text_Line(std::string& line)
{
    if (Failed_Read(Read_Input_Line(line))) return false;
    size_t n = line.size();
    while (n > 0 && line[n - 1] == ' ') --n;
    line.resize(n);
    return true;
}

bool Read_Section_Text_Line(FText<256>& text)
{
    std::string line;
    if (!Read_Section_Text_Line(line)) return false;
    text = line;
    return true;
}

bool Set_Section_Switch(const std::string& line, Logical& flag, const char* off_line, const char* on_line,
                        const char* option)
{
    if (line == off_line) {
        flag = kFalse;
    } else if (line == on_line) {
        flag = kTrue;
    } else {
        Out(UNIT_REPORT) << Endl << "INPUT ERROR - Unrecognized command for " << option << " option" << Endl;
        Record_Fatal_Error("INP00095", 195);
        return false;
    }
    return true;
}

void Write_Section_Input_Error(int number, const std::string& problem, const std::string& solution)
{
    const std::string header = "**** Input Data Error No. " + std::to_string(number) + " ****";
    for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
        Out(unit) << Endl << Endl << header << Endl << Endl << "Problem:  " << problem << Endl
                  << "Solution: " << solution << Endl << Endl;
    }
    char code[16];
    std::snprintf(code, sizeof code, "INP%05d", number);
    Record_Fatal_Error(code, 100 + number);
}

// ---------------------------------------------------------------------------
// Checks of counts and codes that the section storage depends on.

// Input Data Error of a section type code that is not known.
static constexpr int kErrUnknownSectionType = 58;

static bool Known_Section_Type(int code)
{
    return (code >= 0 && code <= kMaxSectionType) || code == -13;
}

// The micropile reads only its length and shear capacity: it has no cross
// section, pile length or pile-property points, and no section analysis.

// ---------------------------------------------------------------------------
// Per-type lines.

// Steel pipe of types 2, 3 and 4 (casing or pile): diameter, wall, Fy, E.
static bool Read_Steel_Pipe_Lines(PileSectionRecord& r)
{
    return Read_Section_Real(r.rd_SectionDiameter, kMillimetre)
        && Read_Section_Real(r.rd_WallThickness, kMillimetre)
        && Read_Section_Real(r.rd_SteelFy)
        && Read_Section_Real(r.rd_SteelE);
}

// Flange width, depth, flange and web thickness of an H shape or core.
static bool Read_H_Dimension_Lines(PileSectionRecord& r)
{
    return Read_Section_Real(r.rd_SectionWidth, kMillimetre)
        && Read_Section_Real(r.rd_SectionDepth, kMillimetre)
        && Read_Section_Real(r.rd_FlangeThickness, kMillimetre)
        && Read_Section_Real(r.rd_WebThickness, kMillimetre);
}

// AISC shape of types 17 and 18: family, size, the two name lines, the
// dimensions of a pipe or of a flanged shape, area, inertia, plastic
// modulus, yield stress and modulus.
static bool Read_AISC_Section_Lines(PileSectionRecord& r)
{
    r.b_PipeShape = kFalse;
    if (!Read_Section_Integer(r.i_AISCFamily)) return false;
    if (!Read_Section_Integer(r.i_AISCSize)) return false;
    if (!Read_Section_Text_Line(r.AISCSectionType)) return false;
    if (!Read_Section_Text_Line(r.AISCSectionName)) return false;
    if (r.i_AISCFamily == 12) {
        if (!Read_Section_Real(r.rd_SectionDiameter, kMillimetre)) return false;
        if (!Read_Section_Real(r.rd_WallThickness, kMillimetre)) return false;
    } else {
        if (!Read_H_Dimension_Lines(r)) return false;
    }
    if (!Read_Section_Real(r.rd_AISCArea(), kSquareMillimetre)) return false;
    if (!Read_Section_Real(r.rd_AISCInertia(), kQuarticMillimetre)) return false;
    if (!Read_Section_Real(r.rd_AISCPlasticModulus, kCubicMillimetre)) return false;
    if (r.i_AISCFamily == 12) r.b_PipeShape = kTrue;
    return Read_Section_Real(r.rd_SteelFy) && Read_Section_Real(r.rd_SteelE);
}

// User moment-EI (code 13) or moment-curvature (code -13) curves of a
// type-13 section; the missing column is completed at once, a zero divisor
// giving 0 (the curve's origin point has no defined ratio).
static bool Read_User_Curves(PileSectionRecord& r)
{
    int ncurves = 0;
    if (!Read_Section_Integer(ncurves)) return false;
    if (ncurves < 0 || ncurves > kMaxUserCurves) {
        Report_Count_Beyond_Storage(kSectionBlock, "user-defined bending curves of a section",
                                    ncurves, 0, kMaxUserCurves);
        return false;
    }
    Copy_Input_Value(r.i_NumUserCurves, ncurves);
    for (int c = 1; c <= ncurves; ++c) {
        if (!Read_Section_Real(r.UserCurveThrust(c))) return false;
        int npoints = 0;
        if (!Read_Section_Integer(npoints)) return false;
        if (npoints < 0 || npoints > kMaxUserCurvePoints) {
            Report_Count_Beyond_Storage(kSectionBlock, "points of a user-defined bending curve",
                                        npoints, 0, kMaxUserCurvePoints);
            return false;
        }
        Copy_Input_Value(r.UserCurvePoints(c), npoints);
        for (int j = 1; j <= npoints; ++j) {
            double& m = r.UserCurveMoment(j, c);
            if (!Read_Section_Real(m)) return false;
            if (Is_True(r.b_UserMEI)) {
                double& ei = r.UserCurveEI(j, c);
                if (!Read_Section_Real(ei)) return false;
                r.UserCurveCurvature(j, c) = (ei != 0.0) ? m / ei : 0.0;
            } else {
                double& phi = r.UserCurveCurvature(j, c);
                if (!Read_Section_Real(phi)) return false;
                r.UserCurveEI(j, c) = (phi != 0.0) ? m / phi : 0.0;
            }
        }
    }
    return true;
}

// The lines of section k that follow its length and shear-capacity lines.
static bool Read_Section_Type_Lines(PileSectionRecord& r)
{
    switch (r.i_SectionType) {
    case 0:
        if (!Read_Section_Real(r.rd_SectionDepth, kMillimetre)) return false;
        if (!Read_Section_Real(r.rd_SectionWidth, kMillimetre)) return false;
        Copy_Input_Value(r.rd_SectionDiameter, r.rd_SectionWidth);
        return true;
    case 1: case 5: case 9:
        return Read_Section_Real(r.rd_SectionDiameter, kMillimetre);
    case 6: case 10:
        return Read_Section_Real(r.rd_SectionDiameter, kMillimetre)
            && Read_Section_Real(r.rd_VoidDiameter, kMillimetre);
    case 7:
        return Read_Section_Real(r.rd_SectionDiameter, kMillimetre)
            && Read_Section_Real(r.rd_CornerChamfer, kMillimetre);
    case 8:
        return Read_Section_Real(r.rd_SectionDiameter, kMillimetre)
            && Read_Section_Real(r.rd_VoidDiameter, kMillimetre)
            && Read_Section_Real(r.rd_CornerChamfer, kMillimetre);
    case 2: case 4:
        return Read_Steel_Pipe_Lines(r);
    case 3:
        if (!Read_Steel_Pipe_Lines(r)) return false;
        Read_Core_Option();
        return RunState.i_Error_Code <= 0;
    case 11:
        Read_Elastic_Section();
        return RunState.i_Error_Code <= 0;
    case 12:
        Read_Elastic_Plastic_Section();
        return RunState.i_Error_Code <= 0;
    case 13:
        if (!Read_Section_Real(r.rd_SectionDiameter, kMillimetre)) return false;
        return Read_User_Curves(r);
    case 15: case 16:
        return Read_H_Dimension_Lines(r)
            && Read_Section_Real(r.rd_SteelFy)
            && Read_Section_Real(r.rd_SteelE);
    case 17: case 18:
        return Read_AISC_Section_Lines(r);
    default:  // 14: length and shear capacity only
        return true;
    }
}

// The option readers of a concrete or prestressed type, in their order;
// false when the run has ended.
static bool Read_Section_Option_Lines(int type)
{
    using Reader = void (*)();
    static const Reader kShaft[] = {Read_Concrete_Properties, Read_Rebar_Properties, Read_Confinement_Properties,
                                    Read_Elastoplastic_Option, Read_Softening_Option};
    static const Reader kCased[] = {Read_Concrete_Properties, Read_Rebar_Properties, Read_Softening_Option};
    static const Reader kPrestressed[] = {Read_Concrete_Properties, Read_Strand_Data, Read_Softening_Option};

    const Reader* readers = nullptr;
    int count = 0;
    if (type == 0 || type == 1) {
        readers = kShaft;
        count = 5;
    } else if (type == 2 || type == 3) {
        readers = kCased;
        count = 3;
    } else if (type >= 5 && type <= 10) {
        readers = kPrestressed;
        count = 3;
    }
    for (int j = 0; j < count; ++j) {
        readers[j]();
        if (RunState.i_Error_Code > 0) return false;
    }
    return true;
}

void Set_Point_Width(int point, const double& width)
{
    Copy_Input_Value(PilePropertyPoints.BPileProp(point), width);
}

// Pile-property points of section k from its record (elastic types set
// theirs while their shape lines are read).
static void Set_Section_Property_Points(const PileSectionRecord& r, int k)
{
    PilePropertyPoints_Block& p = PilePropertyPoints;
    const int top = 2 * k - 1, bottom = 2 * k;
    // A value computed from the section's dimensions has no line of its own.
    auto set_both = [&](FArray<double, kMaxPileProps>& a, double v) {
        a(top) = v;
        a(bottom) = v;
        Note_Value_Line(&a(top), 0);
        Note_Value_Line(&a(bottom), 0);
    };
    auto copy_both = [&](FArray<double, kMaxPileProps>& a, const double& v) {
        Copy_Input_Value(a(top), v);
        Copy_Input_Value(a(bottom), v);
    };
    auto set_width = [&](const double& width) {
        Set_Point_Width(top, width);
        Set_Point_Width(bottom, width);
    };

    switch (r.i_SectionType) {
    case 0:
        set_width(r.rd_SectionWidth);
        break;
    case 4: {
        const double d = r.rd_SectionDiameter, di = d - 2.0 * r.rd_WallThickness;
        set_width(r.rd_SectionDiameter);
        set_both(p.IPileProp, kPi * (std::pow(d, 4) - std::pow(di, 4)) / 64.0);
        copy_both(p.EPileProp, r.rd_SteelE);
        set_both(p.APileProp, kPi * (d * d - di * di) / 4.0);
        break;
    }
    case 15: case 16: {
        const double bf = r.rd_SectionWidth, d = r.rd_SectionDepth;
        const double tf = r.rd_FlangeThickness, tw = r.rd_WebThickness;
        const double hw = d - 2.0 * tf;  // clear web height between the flanges
        set_width(r.rd_SectionWidth);
        if (r.i_SectionType == 15)
            set_both(p.IPileProp, bf * d * d * d / 12.0 - (bf - tw) * hw * hw * hw / 12.0);
        else
            set_both(p.IPileProp, 2.0 * tf * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0);
        copy_both(p.EPileProp, r.rd_SteelE);
        set_both(p.APileProp, 2.0 * bf * tf + tw * hw);
        break;
    }
    case 17: case 18:
        set_width(Is_True(r.b_PipeShape) ? r.rd_SectionDiameter : r.rd_SectionWidth);
        copy_both(p.IPileProp, r.rd_AISCInertia());
        copy_both(p.EPileProp, r.rd_SteelE);
        copy_both(p.APileProp, r.rd_AISCArea());
        break;
    case 11: case 12:
        break;
    default:  // concrete types and type 13: the width only
        set_width(r.rd_SectionDiameter);
        break;
    }
}

// ---------------------------------------------------------------------------
// The block.

// Section k: number line, type line, its own lines and option readers, the
// pile length and the section's points. False when the run has ended.
static bool Read_One_Section(int k)
{
    RunState.i_Current_Section = k;
    Out(UNIT_RUNMSG) << "Reading section properties for Section " << I(k) << Endl;

    int number = 0;
    if (!Read_Section_Integer(number)) return false;
    if (number != k) {
        Out(UNIT_REPORT) << "SECTION DATA OUT-OF-ORDER" << Endl << Endl << "Expecting section number "
                         << I(k) << ", but section number " << I(number) << " was found" << Endl;
        for (int unit : {UNIT_REPORT, UNIT_RUNMSG}) {
            Out(unit) << Endl << Endl << "***** Input Error No. 99 *****" << Endl << Endl
                      << "The input line was unrecognized or is out-of-order" << Endl << Endl << Endl;
        }
        Record_Fatal_Error("INP00099", 199);
        return false;
    }

    int code = 0;
    if (!Read_Section_Integer(code)) return false;
    if (!Known_Section_Type(code)) {
        // An unknown type reads no lines of its own and would leave the
        // section's points as an earlier run left them.
        Point_Input_Error_At(&code);
        Write_Section_Input_Error(kErrUnknownSectionType,
            "Section " + std::to_string(k) + " has the unknown section type code "
                + std::to_string(code) + ".",
            "Use a section type code from 0 to 18, or -13.");
        return false;
    }

    PileSectionRecord& r = PileSectionRecords(k);
    if (code == 13 || code == -13) {
        r.b_UserCurves = kTrue;
        r.b_UserMEI = (code == 13) ? kTrue : kFalse;
        r.b_UserMCurvature = (code == -13) ? kTrue : kFalse;
        code = 13;
    }
    Copy_Input_Value(r.i_SectionType, code);

    if (!Read_Section_Real(r.rd_SectionLength)) return false;
    if (code != 11) {
        if (!Read_Section_Real(r.rd_ShearCapacityTop)) return false;
        if (code == 12 && !Read_Section_Real(r.rd_ShearCapacityBottom)) return false;
        r.b_ShearCapacityGiven = (r.rd_ShearCapacityTop > 0.0) ? kTrue : kFalse;
    }

    if (!Read_Section_Type_Lines(r)) return false;
    if (code != 14 && !Check_Section_Shape(k)) return false;
    if (!Read_Section_Option_Lines(code)) return false;
    if (!Check_Section_Options(k)) return false;

    if (code == 14) {
        // A micropile section gives only its length and shear capacity: no
        // cross-section, no pile-property points and nothing to analyse.
        Point_Input_Error_At(&r.i_SectionType);
        Write_Section_Input_Error(kErrUnknownSectionType,
            "Section " + std::to_string(k) + " is a micropile section (type 14), whose input gives no "
                "cross-section to analyse.",
            "Describe the section by its steel pipe (type 4) or as an elastic section (type 11).");
        return false;
    }

    // Pile length and the depths of the section's top and bottom points.
    double& pile_length = PYCurveState.rd_PileLength;
    pile_length += r.rd_SectionLength;
    PilePropertyPoints.XPileProp(2 * k) = pile_length;
    PilePropertyPoints.XPileProp(2 * k - 1) = pile_length - r.rd_SectionLength;
    if (code == 11 || code == 12) {
        r.rd_SectionTopDepth = pile_length - r.rd_SectionLength;
        r.rd_SectionBottomDepth = pile_length;
    }

    Set_Section_Property_Points(r, k);
    return true;
}

void Read_Section_Properties()
{
    int n = 0;
    if (!Read_Section_Integer(n)) return;
    if (n < 0 || n > kMaxSections) {
        // Refused before anything is stored, so a later run in the process
        // never loops over more sections than the records hold, and twice the
        // count (the pile-property points) stays an integer.
        Report_Count_Beyond_Storage(kSectionBlock, "pile sections", n, 0, kMaxSections);
        return;
    }
    Copy_Input_Value(i_NumSections, n);
    PYCurveState.rd_PileLength = 0.0;
    PilePropertyPoints.XPileProp(1) = 0.0;
    PilePropertyPoints.i_NumPileProps = 2 * n;
    RunState.i_Current_Section = 1;
    if (n < 1) return;

    for (int k = 1; k <= n; ++k) {
        if (!Read_One_Section(k)) return;
        if (RunState.i_Error_Code > 0) return;
    }
}

} // namespace quirn
