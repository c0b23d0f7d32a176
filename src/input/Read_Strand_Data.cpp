// Prestressing strands of the prestressed pile sections (types 5..10): the
// strand option line, automatic or manual positions, and the built-in table
// of strand grades and sizes that gives each strand its diameter and area and
// the section its tensile strength fpu and strand modulus.
#include <string>

#include "data/AnalysisControl.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Free_Format.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"
#include "report/Unit_Factors.h"
#include "run/Error_Stop.h"
#include "section/Bar_Layouts.h"
#include "section/Strand_Sizes.h"

namespace quirn {

namespace {

const char* const kSectionBlock = "SECTIONS";

// Input Data Error of a strand grade or size code that the table does not hold.
constexpr int kErrUnknownStrandCode = 59;

// Seven-wire strands (grades 0..2), smooth and deformed prestressing bars
// (3..5): diameter in, area in2, and for deformed bars fpu in psi.
const StrandSizeEntry kPCI250[] = {{0.34, 0.058}, {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08},
                                   {0.4375, 0.108}, {0.5, 0.144}, {0.6, 0.216}};
const StrandSizeEntry kPCI270[] = {{0.34, 0.058}, {0.375, 0.085}, {0.4375, 0.115}, {0.5, 0.153},
                                   {0.5, 0.167},  {0.5625, 0.192}, {0.6, 0.217},  {0.7, 0.294}};
const StrandSizeEntry kGrade300[] = {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}};
const StrandSizeEntry kSmoothBars[] = {{0.75, 0.442}, {0.875, 0.601}, {1.0, 0.785},
                                       {1.125, 0.994}, {1.25, 1.227}, {1.375, 1.485}};
const StrandSizeEntry kDeformedBars[] = {{0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0}, {1.0, 0.85, 160000.0},
                                         {1.25, 1.25, 150000.0},  {1.25, 1.25, 160000.0}, {1.375, 1.58, 150000.0}};

// Modulus of the steel strands (grades 0..2) and of the prestressing bars
// (3..5): ksi in US customary runs, kPa otherwise.
constexpr Unit_Pair kStrandModulus = From_US(28000.0, kKPaPerKsi);
constexpr Unit_Pair kBarModulus = From_US(29000.0, kKPaPerKsi);

template <int N>
constexpr int Count(const StrandSizeEntry (&)[N]) { return N; }

bool US_Customary() { return AnalysisControl.IUNITS == kUnitsUSCS; }

// The size list of a grade (the CFCC list in SI units); null
// for a grade outside 0..6.
const StrandSizeEntry* Sizes_Of_Grade(int grade, int& count)
{
    switch (grade) {
    case 0: count = Count(kPCI250); return kPCI250;
    case 1: count = Count(kPCI270); return kPCI270;
    case 2: count = Count(kGrade300); return kGrade300;
    case 3: case 4: count = Count(kSmoothBars); return kSmoothBars;
    case 5: count = Count(kDeformedBars); return kDeformedBars;
    case 6: count = Count(kCFCC); return kCFCC;
    default: count = 0; return nullptr;
    }
}

bool Strand_Code_Known(int grade, int size_code)
{
    int count = 0;
    return Sizes_Of_Grade(grade, count) != nullptr && size_code >= 0 && size_code < count;
}

// A strand grade or size outside the table would leave the strand's diameter
// and area as an earlier section or run left them: the run is ended instead.
void Refuse_Strand_Code(int k, const int& grade, const int& size_code)
{
    Point_Input_Error_At(&size_code, &grade);
    Write_Section_Input_Error(kErrUnknownStrandCode,
        "Section " + std::to_string(k) + " has strand type " + std::to_string(grade) + " with size code "
            + std::to_string(size_code) + ", which is not in the table of strand types and sizes.",
        "Use a strand type from 0 to 6 and a size code of that type.");
}

// The diameter and area of strand i come from the table by its size code:
// they are found on the size code's line.
void Note_Strand_Size_Line(PileSectionRecord& r, int i)
{
    Copy_Value_Line(&r.BarDiameter(i), &r.StrandSize(i));
    Copy_Value_Line(&r.BarCrossArea(i), &r.StrandSize(i));
}

// Reads the strand count and refuses one that the size-code list cannot hold.
bool Read_Strand_Count(PileSectionRecord& r)
{
    int n = 0;
    if (!Read_Section_Integer(n)) return false;
    if (n > kMaxSectionStrands) {
        Point_Input_Error_At(&n);
        Report_Count_Beyond_Storage(kSectionBlock, "prestressing strands of a section", n, 0, kMaxSectionStrands);
        return false;
    }
    // The count keeps its line: a layout or the section analysis that
    // refuses it names that line.
    Copy_Input_Value(r.i_NumStrands, n);
    return true;
}

// "Autoposition strands": one grade and size for all strands, placed on a
// circle (layout 0) or on the sides of a square (layouts 1 and 2).
void Read_Auto_Strands(PileSectionRecord& r, int k)
{
    r.b_AutoStrands = kTrue;
    if (!Read_Section_Integer(r.i_StrandType)) return;
    if (!Read_Section_Integer(r.i_StrandSize)) return;
    if (!Read_Strand_Count(r)) return;
    if (!Read_Section_Real(r.rd_PrestressForce)) return;
    if (!Read_Section_Real(r.rd_PrestressLossFraction)) return;
    if (!Read_Section_Real(r.rd_StrandCover, kMillimetre)) return;
    if (!Read_Section_Integer(r.i_StrandLayout)) return;

    if (r.i_NumStrands > 0 && !Strand_Code_Known(r.i_StrandType, r.i_StrandSize)) {
        Refuse_Strand_Code(k, r.i_StrandType, r.i_StrandSize);
        return;
    }
    for (int i = 1; i <= r.i_NumStrands; ++i) {
        Copy_Input_Value(r.StrandSize(i), r.i_StrandSize);
        Assign_Strand_Properties(i, r.i_StrandType, r.StrandSize(i));
        Note_Strand_Size_Line(r, i);
    }
    Copy_Input_Value(r.rd_StrandDiameter, r.BarDiameter(1));
    Copy_Input_Value(r.rd_StrandArea, r.BarCrossArea(1));
    Forget_Bar_Position_Lines(r);

    Logical done = kFalse;
    switch (r.i_StrandLayout) {
    case 0:  // one strand per bundle
        Position_Bars_Circle(r.BarX, r.BarY, r.rd_SectionDiameter, r.rd_StrandCover, r.rd_StrandDiameter,
                             r.i_NumStrands, 1, done);
        break;
    case 1:
        Position_Strands_Layout_1(r.BarX, r.BarY, r.rd_SectionDiameter, r.rd_StrandCover, r.rd_StrandDiameter,
                                  r.i_NumStrands, done);
        break;
    case 2:
        Position_Strands_Layout_2(r.BarX, r.BarY, r.rd_SectionDiameter, r.rd_StrandCover, r.rd_StrandDiameter,
                                  r.i_NumStrands, done);
        break;
    default:  // no positions are made
        break;
    }
}

// "Manually-positioned strands": per strand a line of its running number,
// size code and position.
void Read_Manual_Strands(PileSectionRecord& r, int k)
{
    if (!Read_Section_Integer(r.i_StrandType)) return;
    if (!Read_Strand_Count(r)) return;
    if (!Read_Section_Real(r.rd_PrestressForce)) return;
    if (!Read_Section_Real(r.rd_PrestressLossFraction)) return;

    for (int i = 1; i <= r.i_NumStrands; ++i) {
        int number = 0;
        if (!Read_Section_Values({number, r.StrandSize(i), r.BarX(i), r.BarY(i)})) return;
        if (AnalysisControl.IUNITS == kUnitsSI) {
            r.BarX(i) /= kMillimetre;
            r.BarY(i) /= kMillimetre;
        }
        const bool known = Strand_Code_Known(r.i_StrandType, r.StrandSize(i));
        if (known) {
            Assign_Strand_Properties(i, r.i_StrandType, r.StrandSize(i));
            Note_Strand_Size_Line(r, i);
        }
        if (number != i) {
            Point_Input_Error_At(&number);
            Out(UNIT_REPORT) << "INPUT ERROR - Input lines out-of-order for strand no. " << I(i) << Endl;
            Record_Fatal_Error("INP00095", 195);
            return;
        }
        if (!known) {
            Refuse_Strand_Code(k, r.i_StrandType, r.StrandSize(i));
            return;
        }
    }
}

} // namespace

void Assign_Strand_Properties(int i, int grade, int size_code)
{
    PileSectionRecord& r = PileSectionRecords(RunState.i_Current_Section);
    const bool us = US_Customary();
    int count = 0;
    const StrandSizeEntry* sizes = Sizes_Of_Grade(grade, count);
    if (sizes == nullptr) return;
    const bool size_known = size_code >= 0 && size_code < count;
    const StrandSizeEntry* e = size_known ? &sizes[size_code] : nullptr;

    switch (grade) {
    case 0: r.rd_StrandFpu = 250000.0; break;
    case 1: r.rd_StrandFpu = 270000.0; break;
    case 2: r.rd_StrandFpu = 300000.0; break;
    case 3: r.rd_StrandFpu = 145000.0; break;
    case 4: r.rd_StrandFpu = 160000.0; break;
    case 5: if (e) r.rd_StrandFpu = e->fpu; break;
    default: break;
    }

    if (grade == 6) {
        // CFCC: every value by size, converted to the run's unit system.
        if (!e) return;
        r.BarDiameter(i) = us ? e->diameter / kMetersPerInch : e->diameter;
        r.BarCrossArea(i) = us ? e->area / (kMetersPerInch * kMetersPerInch) : e->area;
        r.rd_StrandFpu = us ? e->fpu / kKPaPerPsi : e->fpu;
        r.rd_RebarE = us ? e->modulus / kKPaPerKsi : e->modulus;
        return;
    }

    if (grade <= 2)
        r.rd_RebarE = kStrandModulus.In(us);
    else
        r.rd_RebarE = kBarModulus.In(us);
    if (!e) return;
    // Steel strand and bar sizes are tabled in inches; fpu stays in psi.
    r.BarDiameter(i) = us ? e->diameter : e->diameter * kMetersPerInch;
    r.BarCrossArea(i) = us ? e->area : e->area * kMetersPerInch * kMetersPerInch;
}

void Read_Strand_Data()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading prestressing strand data for Section " << I(k) << Endl;

    std::string line;
    if (!Read_Section_Text_Line(line)) return;
    if (line == "Autoposition strands") {
        Read_Auto_Strands(r, k);
    } else if (line == "Manually-positioned strands") {
        Read_Manual_Strands(r, k);
    } else {
        // No strand is being read yet: the message names strand 0.
        Out(UNIT_REPORT) << "INPUT ERROR - Unrecognized input for strand no. " << I(0) << Endl << Endl;
        Record_Fatal_Error("INP00095", 195);
    }
}

} // namespace quirn
