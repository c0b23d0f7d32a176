// Nominal axial structural capacities of a section in compression and
// tension and its tensile cracking load; the strand data of prestressed
// sections; the confined-concrete parameters (Mander) of confined sections;
// the nominal bar diameter of a bar area; the trimmed report line.
#include <algorithm>
#include <cmath>

#include "data/CurrentSection.h"
#include "data/ManderParams.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/SectionForceTotals.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "report/Unit_Factors.h"
#include "section/Section_Analysis.h"

namespace quirn {

namespace {

// Local π; every circular area in this file is kPiValue / 4 times a diameter squared.
constexpr double kPiValue = 3.141592653589793;

// Sums the areas of bars 1..NumBars of the current section. The count is clamped to
// 0..kMaxShapePoints, so a negative count gives 0 and a count beyond storage sums only the stored
// bars.
double Sum_Bar_Areas()
{
    const CurrentSection_Block& cs = CurrentSection;
    double sum = 0.0;
    const int n = std::clamp(cs.NumBars, 0, kMaxShapePoints);
    for (int i = 1; i <= n; ++i) sum += cs.Abar(i);
    return sum;
}

// "label", "= " at column 56, the value in F12.3 and the force unit.
void Force_Line(const char* label, double v)
{
    Out(UNIT_REPORT) << label << Tab(56) << "= " << F(v, 12, 3) << " " << CurrentSection.c_Sect_Unit_Force.trimmed()
                     << Endl;
}

} // namespace

// Drops only trailing blanks and keeps leading ones, then writes the rest after one blank. An
// empty or all-blank text gives a line holding just that blank. Unit words from fixed-width text
// fields go through here so the line carries no padding.
void Write_Trimmed_Text_Line(std::string_view text)
{
    size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    Write_Text_Line(" " + std::string(text.substr(0, n)));
}

void Compute_Axial_Capacity()
{
    CurrentSection_Block& cs = CurrentSection;
    SectionForceTotals_Block& ft = SectionForceTotals;
    // Cleared, then overwritten with the fresh sum. Compute_Tensile_Capacity reads rd_SumBarArea
    // without recomputing it, so this routine (or Write_Confined_Concrete_Params) must run first.
    cs.rd_SumBarArea = 0.0;
    Out(UNIT_REPORT) << Endl << "Axial Structural Capacities:" << Endl << "----------------------------" << Endl << Endl;

    const double As = Sum_Bar_Areas();
    cs.rd_SumBarArea = As;
    const double D = cs.rd_SectionD, B = cs.rd_SectionB, t = cs.rd_CasingWall;
    const double fc = cs.rd_Fc, fy = cs.rd_BarFy;
    // Ag is the gross circle of diameter D and Ai the circle inside the casing wall. With a zero
    // wall thickness Ai equals Ag, so every casing term (Ag - Ai)·Fy vanishes.
    const double Ag = kPiValue / 4.0 * D * D;
    const double Ai = kPiValue / 4.0 * (D - 2.0 * t) * (D - 2.0 * t);
    const char* concrete_label = "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As";
    // Compressive capacity is positive: 0.85·f'c over the net concrete area plus the yield force
    // of each steel part. Kinds not listed, and kinds 3 and 13 whose steel type is not 2, print
    // nothing and leave AxialCompCapacity at its previous value.
    switch (cs.i_SectionKind) {
    case 1: case 12:
        // The rectangular gross area is D·B. Example: D = B = 12, As = 1.76, f'c = 5, fy = 60
        // gives 0.85·5·(144 − 1.76) + 60·1.76 = 604.5 + 105.6 = 710.1.
        ft.AxialCompCapacity = 0.85 * fc * (D * B - As) + fy * As;
        Force_Line(concrete_label, ft.AxialCompCapacity);
        break;
    case 3: case 13:
        // Only steel type 2, named rebar in Set_Section_Code_Constants, gets a capacity here.
        if (cs.i_SteelType != 2) break;
        ft.AxialCompCapacity = 0.85 * fc * (Ag - As) + fy * As;
        Force_Line(concrete_label, ft.AxialCompCapacity);
        break;
    case 6:
        ft.AxialCompCapacity = (Ag - Ai) * cs.rd_CasingFy + 0.85 * fc * (Ai - As) + fy * As;
        Force_Line(concrete_label, ft.AxialCompCapacity);
        break;
    case 7: {
        // A concrete-filled core displaces only its own steel area. A void core removes the whole
        // circle of its outer diameter from the concrete.
        const double Acore = Is_True(cs.b_FillCoreWithConcrete)
                                 ? cs.rd_InsertArea
                                 : kPiValue / 4.0 * cs.CoreOuterDiameter(1) * cs.CoreOuterDiameter(1);
        ft.AxialCompCapacity = (Ag - Ai) * cs.rd_CasingFy + cs.rd_InsertFy * cs.rd_InsertArea + fy * As
                               + 0.85 * fc * (Ai - Acore - As);
        Force_Line(concrete_label, ft.AxialCompCapacity);
        break;
    }
    case 14: case 15:
        ft.AxialCompCapacity = (Ag - Ai) * cs.rd_CasingFy + cs.rd_InsertFy * cs.rd_InsertArea
                               + 0.85 * fc * (Ai - cs.rd_InsertArea - As) + fy * As;
        Force_Line(concrete_label, ft.AxialCompCapacity);
        break;
    case 9: case 16: case 17:
        // For steel-only kinds the capacity is the insert area times the casing yield stress, with
        // no concrete term.
        ft.AxialCompCapacity = cs.rd_InsertArea * cs.rd_CasingFy;
        Force_Line("Nom. Axial Structural Capacity = Fy As", ft.AxialCompCapacity);
        break;
    default:
        break;
    }
}

void Compute_Tensile_Capacity()
{
    CurrentSection_Block& cs = CurrentSection;
    SectionForceTotals_Block& ft = SectionForceTotals;
    const double fc = cs.rd_Fc;

    // Concrete parameters (also for the report).
    double Ec = 0.0;
    // With units code 1, s = √(1000·f'c), so Ft = −0.0075·s and Ec = 57·s are the psi laws
    // −7.5√f'c and 57000√f'c divided by 1000. Other units convert kPa to psi, apply the same laws
    // and convert back. Example: f'c = 5 gives s = 70.71, Ft = −0.530, Ec = 4031.
    if (cs.i_SectionUnits == 1) {
        const double s = std::sqrt(std::max(0.0, 1000.0 * fc));
        cs.rd_Ft = -0.0075 * s;
        Ec = 57.0 * s;
    } else {
        const double s = std::sqrt(std::max(0.0, fc / kKPaPerPsi));
        cs.rd_Ft = -7.5 * kKPaPerPsi * s;
        Ec = 57000.0 * kKPaPerPsi * s;
    }
    // A section without concrete has no concrete strains.
    cs.rd_Eps0 = (Ec != 0.0) ? 1.7 * fc / Ec : 0.0;
    // Tension is negative: EpsCrack = −(1 − √(1 + Ft/f'c))·Eps0. Example: f'c = 5, Ft = −0.530,
    // Eps0 = 1.7·5/4031 = 0.00211 gives √0.894 = 0.9455 and EpsCrack ≈ −0.0545·0.00211 = −1.15e−4.
    // The max(0, …) avoids the root of a negative number when |Ft| exceeds f'c.
    cs.rd_EpsCrack = (fc != 0.0) ? -(1.0 - std::sqrt(std::max(0.0, cs.rd_Ft / fc + 1.0))) * cs.rd_Eps0 : 0.0;
    cs.rd_Ec = Ec;

    // Zeroed so that kinds without a cracking term keep 0.
    ft.TensileCrackingLoad = 0.0;
    // As is the sum stored earlier by Compute_Axial_Capacity or Write_Confined_Concrete_Params,
    // not a fresh sum.
    const double As = cs.rd_SumBarArea, D = cs.rd_SectionD, B = cs.rd_SectionB;
    const double Es = cs.rd_BarE, fy = cs.rd_BarFy, ecr = cs.rd_EpsCrack;
    // The casing annulus is computed and stored for every kind; a zero wall thickness gives 0.
    const double Acas = cs.rd_CasingArea = kPiValue / 4.0 * (D * D - std::pow(D - 2.0 * cs.rd_CasingWall, 2));
    const double Acore = cs.rd_InsertArea;
    const double Ag = kPiValue / 4.0 * D * D;
    // cracking controls the cracking-load line, and listed controls all report lines. An unlisted
    // kind, or kind 3 or 13 with a steel type other than 2, returns with no lines and leaves
    // AxialTensCapacity unchanged.
    bool cracking = true, listed = true;
    switch (cs.i_SectionKind) {
    case 1: case 12:
        cs.rd_NetConcreteArea = D * B - As;
        // The cracking load is the axial stiffness Σ E·A of the steel and net concrete times the
        // negative cracking strain, so it comes out negative like the tensile capacity.
        ft.TensileCrackingLoad = (Es * As + cs.rd_NetConcreteArea * Ec) * ecr;
        ft.AxialTensCapacity = -fy * As;
        break;
    case 3: case 13:
        if (cs.i_SteelType != 2) { listed = false; break; }
        cs.rd_NetConcreteArea = Ag - As;
        ft.TensileCrackingLoad = (Es * As + cs.rd_NetConcreteArea * Ec) * ecr;
        ft.AxialTensCapacity = -fy * As;
        break;
    case 6:
        cs.rd_NetConcreteArea = Ag - Acas - As;
        ft.TensileCrackingLoad = (cs.rd_CasingE * Acas + Es * As + cs.rd_NetConcreteArea * Ec) * ecr;
        ft.AxialTensCapacity = -(cs.rd_CasingFy * Acas + fy * As);
        break;
    case 7: case 14: case 15: {
        const double OD = cs.CoreOuterDiameter(1);
        // A void core of kind 7 removes its full outer circle from the concrete; otherwise only
        // the insert steel area is removed.
        if (cs.i_SectionKind == 7 && !Is_True(cs.b_FillCoreWithConcrete))
            cs.rd_NetConcreteArea = kPiValue / 4.0 * (D * D - OD * OD) - Acas - As;
        else
            cs.rd_NetConcreteArea = Ag - Acore - Acas - As;
        ft.TensileCrackingLoad =
            (cs.rd_InsertE * Acore + cs.rd_CasingE * Acas + Es * As + cs.rd_NetConcreteArea * Ec) * ecr;
        ft.AxialTensCapacity = -(cs.rd_InsertFy * Acore + cs.rd_CasingFy * Acas + fy * As);
        break;
    }
    case 9: case 16: case 17:
        // Steel-only kinds have no concrete, so no cracking line is written.
        cracking = false;
        ft.AxialTensCapacity = -(Acore * cs.rd_CasingFy);
        break;
    default:
        listed = false;
        break;
    }
    if (!listed) return;
    if (cracking) Force_Line("Tensile Load for Cracking of Concrete", ft.TensileCrackingLoad);
    Force_Line("Nominal Axial Tensile Capacity", ft.AxialTensCapacity);
    Out(UNIT_REPORT) << Endl << Endl;
}

void Write_Strand_Details()
{
    CurrentSection_Block& cs = CurrentSection;
    const int s = RunState.i_Current_Section;
    // A section index outside 1..kMaxSections returns without copying anything into CurrentSection
    // or writing anything.
    if (s < 1 || s > kMaxSections) return;
    const PileSectionRecord& r = PileSectionRecords(s);
    const bool us = cs.i_SectionUnits == 1;

    // Copies the record's prestress data into the current-section block before anything is
    // printed.
    cs.rd_PrestressForce = r.rd_PrestressForce;
    cs.rd_PrestressLossFraction = r.rd_PrestressLossFraction;
    cs.rd_BarCover = r.rd_StrandCover;
    // The strand modulus is held in section units already (ksi or kPa); the
    // strand strength is held in psi (in SI runs too, except the CFCC cables).
    cs.rd_BarE = r.rd_RebarE;
    cs.rd_BarFy = r.rd_StrandFpu;
    if (us) {
        // Units code 1: the psi value divided by 1000.
        cs.rd_BarFy /= 1000.0;
    } else if (r.i_StrandType != 6) {
        cs.rd_BarFy = cs.rd_BarFy * kKPaPerPsi;
    }
    // Strand types 0..6 map to steel types 4..10, the PCI 250 to CFCC codes of
    // Set_Section_Code_Constants. Any other strand type keeps the previous i_SteelType and prints
    // no type, strength or modulus lines.
    const bool known_type = r.i_StrandType >= 0 && r.i_StrandType <= 6;
    if (known_type) cs.i_SteelType = r.i_StrandType + 4;

    Out(UNIT_REPORT) << Endl << "Prestressing Strand Details:" << Endl << "----------------------------" << Endl << Endl;
    static const char* const kTypeText[7] = {"=    PCI 250", "=    PCI 270", "=    PCI 300", "= Smooth 145 ksi bars",
                                             "= Smooth 160 ksi bars", "= Deformed bars (150-160 ksi)",
                                             "= Cable Fiber Composite Cable (CFCC)"};
    const std::string stress = cs.c_Sect_Unit_Stress.trimmed();
    if (known_type) {
        Out(UNIT_REPORT) << "Strand Type" << Tab(56) << kTypeText[r.i_StrandType] << Endl;
        Out(UNIT_REPORT) << "Yield Stress, fpu" << Tab(56) << "= " << F(cs.rd_BarFy, 10, 0) << " " << stress << Endl;
        Out(UNIT_REPORT) << "Elasticity Modulus, Es" << Tab(56) << "= " << F(cs.rd_BarE, 10, 0) << " " << stress << Endl;
    }
    // Only steel types 4, 5 and 6 get a stress-strain equation note.
    switch (cs.i_SteelType) {
    case 4:
        Out(UNIT_REPORT) << "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation" << Endl
                         << "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)" << Endl;
        break;
    case 5:
        Out(UNIT_REPORT) << "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation" << Endl
                         << "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)" << Endl;
        break;
    case 6:
        Out(UNIT_REPORT) << "Stress-strain curve defined using grade 300 equation" << Endl
                         << "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))" << Endl;
        break;
    default:
        break;
    }

    // Strands beyond the record's storage are not placed.
    const int n = std::clamp(r.i_NumStrands, 0, kMaxSectionStrands);
    // The count printed below is the record's unclamped value, while NumBars and the geometry
    // table use the clamped n.
    cs.NumBars = n;
    const std::string len = cs.c_Sect_Unit_Length.trimmed();
    Out(UNIT_REPORT) << "Number of Reinforcing Strands" << Tab(56) << "= " << I(r.i_NumStrands, 10) << Endl;
    Out(UNIT_REPORT) << "Cross-sectional Area of Single Strand" << Tab(56) << "= " << F(r.rd_StrandArea, 10, us ? 3 : 7)
                     << " " << cs.c_Sect_Unit_Area.trimmed() << Endl;
    Out(UNIT_REPORT) << "Concrete Cover Thickness Over Strands" << Tab(56) << "= " << F(r.rd_StrandCover, 10, us ? 3 : 5)
                     << " " << len << Endl;

    Out(UNIT_REPORT) << Endl << "Prestressing Strand Geometry:" << Endl << "-----------------------------" << Endl << Endl
                     << "Strand     Diameter       Area            X             Y" << Endl;
    Out(UNIT_REPORT) << "  No." << Tab(12) << len << Tab(29) << "sq. " << len << Tab(43) << len << Tab(57) << len << Endl;
    Out(UNIT_REPORT) << "------    ---------    ----------    ----------    ----------" << Endl;
    // Three decimals with units code 1 and six otherwise; the area and cover lines above use their
    // own decimal counts.
    const int d = us ? 3 : 6;
    for (int i = 1; i <= n; ++i) {
        cs.Dbar(i) = r.BarDiameter(i);
        cs.Xbar(i) = r.BarX(i);
        cs.Ybar(i) = r.BarY(i);
        // With automatic strands every strand takes the single strand area; otherwise each strand
        // keeps its own area from the record.
        cs.Abar(i) = Is_True(r.b_AutoStrands) ? r.rd_StrandArea : r.BarCrossArea(i);
        Out(UNIT_REPORT) << I(i, 4) << F(cs.Dbar(i), 14, d) << F(cs.Abar(i), 14, d) << F(cs.Xbar(i), 14, d)
                         << F(cs.Ybar(i), 14, d) << Endl;
    }
}

bool fn_Transverse_Steel_Is_Hoops(const PileSectionRecord& r) { return r.i_TransverseType == 1; }

void Write_Confined_Concrete_Params()
{
    CurrentSection_Block& cs = CurrentSection;
    ManderParams_Block& mp = ManderParams;
    const int sec = RunState.i_Current_Section;
    if (sec < 1 || sec > kMaxSections) return;
    const PileSectionRecord& r = PileSectionRecords(sec);
    const bool us = cs.i_SectionUnits == 1;
    // Record stresses are divided by scale (1000 with units code 1) for the computation and
    // multiplied back for the report, so f'cc and f'l print in the record's units with the word
    // psi or kPa.
    const double scale = us ? 1000.0 : 1.0;

    // Recomputes and stores the bar-area sum that Compute_Tensile_Capacity later reads.
    cs.rd_SumBarArea = Sum_Bar_Areas();
    // The record's strain-hardening values 1, 2 and 3 go to the fsu ratio, eps_sh and eps_su
    // respectively.
    mp.rd_EpsSU = r.rd_StrainHardening(3);
    mp.rd_FsuRatio = r.rd_StrainHardening(1);
    mp.rd_EpsSH = r.rd_StrainHardening(2);
    mp.b_BarHardening = r.b_StrainHardening;

    const double fc = r.rd_ConcreteFc / scale, fyh = r.rd_TransverseBarFy / scale;
    const double s = r.rd_TransverseBarSpacing, dt = r.rd_TransverseBarDiameter, At = r.rd_TransverseBarArea;
    const double n = r.i_NumTransverseBars, cov = r.rd_RebarCover, As = cs.rd_SumBarArea;
    // Half of the spacing less n transverse bar diameters; both effectiveness forms below use it.
    const double s2 = (s - n * dt) / 2.0;
    double ke = 0.0, rho = 0.0;
    // A zero spacing, dimension or leg count would divide by zero: such a
    // section gets no confinement (rho = 0, f'l = 0).
    if (r.i_SectionType == 0 && !Is_True(r.b_RebarCircle)) {
        // Core width and depth to the transverse bar centreline: the section dimension less two
        // covers plus one bar diameter.
        const double bc = r.rd_SectionWidth + dt - 2.0 * cov, dc = r.rd_SectionDepth + dt - 2.0 * cov;
        const double nx = r.i_TransverseLegsX, ny = r.i_TransverseLegsY;
        if (bc > 0.0 && dc > 0.0 && nx > 0.0 && ny > 0.0 && s > 0.0 && bc * dc != As) {
            ke = (1.0 - (2.0 * (nx + ny) / 6.0) / nx / ny) * (1.0 - s2 / bc) * (1.0 - s2 / dc) / (1.0 - As / (bc * dc));
            // Sums the transverse steel ratios of the two directions, each formed from n·At/s and
            // the leg count over the core dimension.
            rho = (nx / bc) * n * At / s + n * At * (ny / dc) / s;
        }
    } else if (r.i_SectionType == 0 || r.i_SectionType == 1) {
        // Circular core diameter. A type-0 section with a circle layout uses the smaller of its
        // depth and diameter fields.
        const double ds = (r.i_SectionType == 0)
                              ? dt - 2.0 * cov + std::min(r.rd_SectionDepth, r.rd_SectionDiameter)
                              : dt - 2.0 * cov + r.rd_SectionDiameter;
        const double core = kPiValue / 4.0 * ds * ds;
        if (ds > 0.0 && s > 0.0 && core != As) {
            // Mander's effectiveness of a circular core: (1 - s'/(2 ds))
            // for a spiral, its square for circular hoops, each over
            // (1 - rho_cc), rho_cc the ratio of bar area to core area.
            const double k1 = 1.0 - s2 / ds;
            ke = k1 / (1.0 - As / core);
            if (fn_Transverse_Steel_Is_Hoops(r)) ke *= k1;
            // Volumetric ratio of the circular core, 4·n·At/(ds·s).
            rho = 4.0 * At * n / (ds * s);
        }
    }
    // Lateral confining pressure f'l = ½·fyh·rho·ke. With no confinement it is 0, so x = 0, f'cc =
    // f'c·(2.254 − 1.254) = f'c and eps_cc = 0.002.
    const double fl = 0.5 * fyh * rho * ke;
    const double x = (fc != 0.0) ? fl / fc : 0.0;
    // Without strain hardening the ultimate bar strain defaults to 0.09.
    const double esu = Is_True(mp.b_BarHardening) ? mp.rd_EpsSU : 0.09;
    // Mander's confined strength. Example: f'c = 5, f'l = 0.5 gives x = 0.1, √1.794 = 1.3394 and
    // f'cc = 5·(3.019 − 0.2 − 1.254) = 7.83; then eps_cc = 0.002·(1 + 5·0.565) = 0.00765.
    mp.rd_Fcc = fc * (2.254 * std::sqrt(1.0 + 7.94 * x) - 2.0 * x - 1.254);
    mp.rd_EpsCU = 0.004 + ((mp.rd_Fcc != 0.0) ? 1.4 * rho * fyh * esu / mp.rd_Fcc : 0.0);
    mp.rd_EpsCC = (fc != 0.0) ? 0.002 * (1.0 + 5.0 * (mp.rd_Fcc / fc - 1.0)) : 0.002;
    const double Ec = us ? 57.0 * std::sqrt(std::max(0.0, 1000.0 * fc))
                         : 57000.0 * kKPaPerPsi * std::sqrt(std::max(0.0, fc / kKPaPerPsi));
    const double denom = Ec - (mp.rd_EpsCC != 0.0 ? mp.rd_Fcc / mp.rd_EpsCC : 0.0);
    // r = Ec/(Ec − Esec) with Esec = f'cc/eps_cc, and Ec from the same law as
    // Compute_Tensile_Capacity. A zero denominator gives r = 0.
    mp.rd_ManderR = (denom != 0.0) ? Ec / denom : 0.0;

    const std::string stress_word = us ? "psi" : "kPa";
    // Writes the label and value without ending the line; the following unit line or blank line
    // ends it.
    auto value_line = [](const char* label, double v) {
        Out(UNIT_REPORT) << label << Tab(56) << "= ";
        Write_Real_Field(v, 12);
    };
    value_line("rho_s", rho); Write_Blank_Line();
    value_line("ke", ke); Write_Blank_Line();
    value_line("f'cc", mp.rd_Fcc * scale); Write_Trimmed_Text_Line(stress_word);
    value_line("f'l", fl * scale); Write_Trimmed_Text_Line(stress_word);
    value_line("Epsilon cc", mp.rd_EpsCC); Write_Blank_Line();
    value_line("Epsilon cu", mp.rd_EpsCU); Write_Blank_Line();
    value_line("r", mp.rd_ManderR); Write_Blank_Line();
}

void fn_Bar_Diameter_From_Area(double& area, double& diameter)
{
    struct Bar { double area, diameter; };
    static const Bar kBars[] = {
        {0.11, 0.375}, {0.2, 0.5}, {0.31, 0.625}, {0.44, 0.75}, {0.6, 0.875}, {0.79, 1.0},
        {1.0, 1.128}, {1.27, 1.27}, {1.56, 1.41}, {2.25, 1.693}, {4.0, 2.257},
        {100.0 / 645.16, 11.3 / 25.4}, {200.0 / 645.16, 16.0 / 25.4}, {300.0 / 645.16, 19.5 / 25.4},
        {500.0 / 645.16, 25.2 / 25.4}, {700.0 / 645.16, 29.9 / 25.4}, {1000.0 / 645.16, 35.7 / 25.4},
        {1500.0 / 645.16, 43.7 / 25.4}, {2500.0 / 645.16, 56.4 / 25.4},
        {28.0 / 645.16, 6.0 / 25.4}, {50.0 / 645.16, 8.0 / 25.4}, {79.0 / 645.16, 10.0 / 25.4},
        {113.0 / 645.16, 12.0 / 25.4}, {154.0 / 645.16, 14.0 / 25.4}, {201.0 / 645.16, 16.0 / 25.4},
        {314.0 / 645.16, 20.0 / 25.4}, {491.0 / 645.16, 25.0 / 25.4}, {804.0 / 645.16, 32.0 / 25.4},
        {1256.0 / 645.16, 40.0 / 25.4},
        {0.04908859817719636, 0.25}, {0.11056172112344224, 0.3751968503937008}, {0.19638539277078554, 0.5},
        {0.3078306156612313, 0.625984251968504}, {0.44407588815177634, 0.7519685039370079},
        {0.6000062000124, 0.8740157480314962}, {0.7853865707731416, 1.0},
        {0.9957219914439829, 1.125984251968504}, {1.231012462024924, 1.251968503937008},
        {1.4827329654659311, 1.374015748031496}, {1.767003534007068, 1.5039370078740157},
        {2.077004154008308, 1.6259842519685042},
    };
    // Two tabled areas lie within the tolerance of each other (0.31 in^2 and
    // 200 mm^2): the nearer one is the bar meant.
    const Bar* match = nullptr;
    // Keeps the nearest entry within 1e-6 of the given area; an area this close to no entry falls
    // through.
    for (const Bar& b : kBars) {
        const double gap = std::fabs(area - b.area);
        if (gap < 1.0e-6 && (!match || gap < std::fabs(area - match->area))) match = &b;
    }
    if (match) { diameter = match->diameter; return; }
    // With no table match, returns the diameter of a circle of that area, √(4A/π); for example,
    // 0.5 gives 0.798. A negative area gives 0.
    diameter = (area >= 0.0) ? std::sqrt(4.0 * area / kPiValue) : 0.0;
}

} // namespace quirn
