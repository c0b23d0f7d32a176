// Prestress of a prestressed concrete pile: the effective force after losses,
// the compressive strain of the concrete and the tensile strain of the strands
// it causes, the nominal axial capacities and the axial tension that cracks
// the section, the PCI estimate of the nominal moment, and the report block of
// the loss of prestress (written once per section).
#include "section/Prestress.h"

#include <string>

#include "data/CurrentSection.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/SliceAreas.h"
#include "data/UnitLabels.h"
#include "input/Free_Format.h"
#include "report/File_Units.h"
#include "run/Error_Stop.h"
#include "section/Current_Slices.h"

namespace quirn {

namespace {

// "label" then from column 56 "= " and the value field.
void Value_Line(const std::string& label, double v, int d)
{
    // Writes no line end. Each caller appends the unit label and Endl itself, and the value is
    // right-aligned in 12 columns with d decimals.
    Out(UNIT_REPORT) << label << Tab(56) << "= " << F(v, 12, d);
}

// The error block in the report; with the input value at its cause (may be
// null), the Location of that value's line.
void Prestress_Error(int number, const char* code, const char* problem, double value, const void* cause = nullptr)
{
    OutUnit& r = Out(UNIT_REPORT);
    // The report shows the error number, while the recorded fatal status is 200 plus that number;
    // for example, error 14 is recorded as code RUN00014 with status 214.
    r << Endl << "**** Runtime Error No. " << std::to_string(number) << " ****" << Endl;
    r << Endl;
    r << "An error occurred in the computation of stresses due to prestressing." << Endl;
    r << problem << Endl;
    r << "The computed value is " << F(value, 0, 5) << Endl;
    // Only when the faulty datum is known does the error point input diagnostics at it and write
    // that datum's input location, and only to the report.
    if (cause != nullptr) {
        Point_Input_Error_At(cause);
        Write_Input_Location(kReportOnly);
    }
    Record_Fatal_Error(code, 200 + number);
}

// Force values are divided by scale, so 150000 in US units prints as 150.000. Areas print with 3
// decimals in US units and 6 otherwise.
void Write_Prestress_Report(double Pi, double f_record, double Ac, double As, double fpc, double es, double ec,
                            double Ag, double Mn)
{
    const CurrentSection_Block& cs = CurrentSection;
    const SectionForceTotals_Block& t = SectionForceTotals;
    OutUnit& r = Out(UNIT_REPORT);
    const bool us = cs.i_SectionUnits == 1;
    const std::string force = cs.c_Sect_Unit_Force.str();
    const std::string length = cs.c_Sect_Unit_Length.str();
    const std::string stress_t = cs.c_Sect_Unit_Stress.trimmed();
    const std::string force_t = cs.c_Sect_Unit_Force.trimmed();
    const std::string moment_t = UnitLabels.c_Unit_Moment_Wide.trimmed();
    const double scale = us ? 1000.0 : 1.0;
    const int area_d = us ? 3 : 6;
    // The effective force uses the current section's loss fraction f. The printed fraction,
    // f_record, comes from the section record when one exists.
    const double f = cs.rd_PrestressLossFraction;

    r << Endl << "Computation of Loss of Prestress:" << Endl;
    r << std::string(33, '-') << Endl << Endl;
    Value_Line("Initial Prestressing Force", Pi / scale, 3);
    r << " " << force << Endl;
    Value_Line("Fraction of Loss of Prestress", f_record, 3);
    r << Endl;
    Value_Line("Effective Prestressing Force After Losses", Pi * (1.0 - f) / scale, 3);
    r << " " << force << Endl;
    Value_Line("Area of Concrete, Ac      ", Ac, area_d);
    r << " sq." << length << Endl;
    Value_Line("Area of Steel, As         ", As, area_d);
    r << " sq." << length << Endl;
    Value_Line("Stress in Concrete After Losses, f_pc", fpc, 3);
    r << " " << stress_t << Endl;
    // The steel strain is stored as a negative (tensile) value, so this stress prints negative.
    Value_Line("Stress in Steel After Losses", es * cs.rd_BarE, 3);
    r << " " << stress_t << Endl;
    Value_Line("Compressive Strain in Concrete After Losses", ec, 7);
    r << Endl;
    Value_Line("Tensile Strain in Steel After Losses", es, 7);
    r << Endl;
    Value_Line("Axial Tension Load for Cracking of Concrete", t.TensileCrackingLoad, 3);
    r << " " << force_t << Endl;
    r << Endl;

    r << "Estimated Structural Capacities Computed Using PCI Equations:" << Endl;
    r << std::string(61, '-') << Endl << Endl;
    Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", t.AxialCompCapacity, 3);
    r << " " << force << Endl;
    // This capacity is computed only for the report and is not stored.
    Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag", Ag * (0.33 * cs.rd_Fc - 0.27 * fpc), 3);
    r << " " << force << Endl;
    Value_Line("Axial Capacity in Tension, Nt = As fpu", t.AxialTensCapacity, 3);
    r << " " << force << Endl;
    // The label is built from c_Moment_Formula, which the caller must set before this report is
    // written.
    Value_Line("Nom. Moment Capacity, " + cs.c_Moment_Formula.trimmed(), Mn, 3);
    r << " " << moment_t << Endl;
    r << Endl;

    r << "Note:  The estimate of nominal moment capacity is based on equations that    " << Endl;
    r << "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   " << Endl;
    r << "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   " << Endl;
    r << "zero. When input values for these factors are different, the estimated value " << Endl;
    r << "of nominal moment capacity will differ from the capacity computed by Quirn   " << Endl;
    r << "and should be considered only as an approximate check." << Endl;
    r << Endl;
}

} // namespace

// Sums the concrete and bar areas over the slices and stops on either sum being nonpositive. It
// then zeroes the slice strains, derives the prestress strains, capacities and PCI moment, and
// writes the report on the first call only.
void Calc_Bending_Strains_Due_To_Prestressing()
{
    CurrentSection_Block& cs = CurrentSection;
    SectionForceTotals_Block& t = SectionForceTotals;
    const int n = Slice_Count();

    cs.i_CurvePoint = 1;
    double Ac = 0.0, As = 0.0;
    for (int i = 1; i <= n; ++i) {
        Ac += SliceAreas.ConcreteArea(i);
        As += SliceAreas.BarArea(i);
    }
    cs.rd_PrestressSteelArea = As;
    // A nonpositive concrete area stops with error 14 before any strain or capacity is changed;
    // only the steel area has already been stored.
    if (Ac <= 0.0) {
        Prestress_Error(14, "RUN00014", "The computed area of concrete in the section is less than 0.0.", Ac);
        return;
    }
    if (As <= 0.0) {
        // No strand in the section: the Location names its number of strands.
        const int s = RunState.i_Current_Section;
        // The error points at the record's strand count only when the section index is in the
        // range 1 to kMaxSections; otherwise no input location is written.
        const void* count = (s >= 1 && s <= kMaxSections) ? &PileSectionRecords(s).i_NumStrands : nullptr;
        Prestress_Error(15, "RUN00015", "The computed area of steel in the section is less than 0.0.", As, count);
        return;
    }
    for (int i = 1; i <= n; ++i) cs.SliceStrain(i) = 0.0;

    const double Pi = cs.rd_PrestressForce;
    const double Pe = (1.0 - cs.rd_PrestressLossFraction) * Pi;
    const double Es = cs.rd_BarE;
    const double Ec = cs.rd_Ec;
    const double fpu = cs.rd_BarFy;
    const double force_scale = (cs.i_SectionUnits == 1) ? 1000.0 : 1.0;   // pounds to kips
    // A modulus of zero (no strand or no concrete stiffness) takes no strain.
    const double es = (Es > 0.0) ? -Pe / (force_scale * As * Es) : 0.0;
    const double ec = (Ec > 0.0) ? Pe / (force_scale * Ac * Ec) : 0.0;
    cs.PrestressingStrainInConcrete = ec;
    cs.PrestressingStrainInSteel = es;
    // This equals Pe/(force_scale*Ac); for example, 200000/(1000*144) ≈ 1.389 in the stress unit.
    const double fpc = ec * Ec;

    const double Ag = Ac + As;
    const double ecr = cs.rd_EpsCrack;
    // Compressive capacity is positive and tensile capacity is negative, following the sign of the
    // strains above.
    t.AxialCompCapacity = (0.85 * cs.rd_Fc - 0.60 * fpc) * Ag;
    t.AxialTensCapacity = -As * fpu;
    t.TensileCrackingLoad = Ac * Ec * ecr + (ecr + es) * As * Es;

    // PCI estimate of the nominal moment by the section shape.
    int type = -1;
    // With no valid section record, type stays -1, so groups 8 and 9 take their else coefficients,
    // and the printed fraction falls back to the current one.
    double f_record = cs.rd_PrestressLossFraction;
    const int s = RunState.i_Current_Section;
    if (s >= 1 && s <= kMaxSections) {
        type = PileSectionRecords(s).i_SectionType;
        f_record = PileSectionRecords(s).rd_PrestressLossFraction;
    }
    double k = 0.0;
    const char* formula = "";
    // For example, group 8 with a type other than 9 gives k = 0.37, so D = 12, As = 2 and fpu =
    // 270 give Mn = 0.37*12*2*270 = 2397.6. Groups other than 6 to 9 leave k at 0, so Mn is 0 and
    // the formula is empty.
    switch (cs.i_SectionGroup) {
    case 6: k = 0.32; formula = "Mn = 0.32 D As fpu "; break;
    case 7: k = 0.34; formula = "Mn = 0.34 D As fpu"; break;
    case 8:
        if (type == 9) { k = 0.32; formula = "Mn = 0.32 D As fpu"; }
        else { k = 0.37; formula = "Mn = 0.37 D As fpu"; }
        break;
    case 9:
        if (type == 10) { k = 0.34; formula = "Mn = 0.34 D As fpu"; }
        else { k = 0.38; formula = "Mn = 0.38 D As fpu"; }
        break;
    default: break;
    }
    cs.c_Moment_Formula = formula;
    const double Mn = k * cs.rd_Depth * As * fpu;

    // Later calls recompute all strains and capacities but skip the report, because the flag stays
    // set after the first report.
    if (!Is_True(cs.b_PrestressReportDone)) {
        Write_Prestress_Report(Pi, f_record, Ac, As, fpc, es, ec, Ag, Mn);
        cs.b_PrestressReportDone = kTrue;
    }
}

} // namespace quirn
