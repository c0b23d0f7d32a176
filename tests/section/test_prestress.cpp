// Prestress of a prestressed pile against a hand calculation: strains after
// losses, PCI capacities and moment estimate, the report block written once
// per section, and the errors of a section without concrete or strands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Fibre_Test_Support.h"
#include "data/UnitLabels.h"
#include "section/Bar_Layouts.h"
#include "section/Prestress.h"
#include "section/Section_Slices.h"

using namespace quirn;
using quirn_test::kPi;

namespace {

// Fixture whose SetUp builds one prestressed round pile in CurrentSection; each test may change
// fields and then calls Set_Up, which runs the prestress computation and writes the report that
// Report_Lines reads back.
class Prestress : public quirn_test::Fibre_Test {
protected:
    // A 24-inch round prestressed pile (type 5) with eight strands of 0.125
    // sq. in. (As = 1) stressed to 57 kips, f'c = 6 ksi.
    void SetUp() override
    {
        Fibre_Test::SetUp();
        CurrentSection_Block& cs = CurrentSection;
        PileSectionRecords(1).i_SectionType = 5;
        // The loss fraction is zeroed in both the pile record and CurrentSection;
        // FullLossLeavesNoPrestrain changes only the CurrentSection copy.
        PileSectionRecords(1).rd_PrestressLossFraction = 0.0;
        cs.i_SectionKind = 3;
        cs.i_SectionGroup = 6;
        cs.i_SteelType = MaterialCodes.i_SteelType_PCI270;
        cs.rd_SectionD = 24.0;
        cs.rd_Fc = 6.0;
        cs.rd_BarE = 28500.0;
        cs.rd_BarFy = 270.0;
        cs.rd_PrestressForce = 57000.0;
        cs.rd_PrestressLossFraction = 0.0;
        cs.c_Sect_Unit_Force = "kips";
        cs.c_Sect_Unit_Length = "in";
        cs.c_Sect_Unit_Stress = "ksi";
        UnitLabels.c_Unit_Moment_Wide = "in-kip";
        double d = 0.5;
        Logical done = kFalse;
        // Places the eight strand positions on a 24 in circle; count and sizes are set below, so
        // As = 8 × 0.125 = 1 sq. in.
        Position_Bars_Circle(cs.Xbar, cs.Ybar, 24.0, 3.0, d, 8, 1, done);
        cs.NumBars = 8;
        for (int k = 1; k <= 8; ++k) {
            cs.Dbar(k) = 0.5;
            cs.Abar(k) = 0.125;
        }
    }
    // Both concrete models come from the section itself, so SetUp's choice of models is what every
    // test runs with.
    void Set_Up() { Initialize_EI_Vars(0.0, CurrentSection.i_ConcreteModel, CurrentSection.i_CoreConcreteModel); }
    static std::string Value_Line(const std::string& label, const std::string& value_and_unit)
    {
        // Pads or cuts the label to 55 columns, the column where the report's "= " starts.
        std::string s = label;
        s.resize(55, ' ');
        return s + "= " + value_and_unit;
    }
};

TEST_F(Prestress, StrainsAndCapacitiesOfAUSCustomaryPile)
{
    Set_Up();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    const CurrentSection_Block& cs = CurrentSection;
    const double As = 1.0;
    // Net concrete area: pi × 12² − 1 = 452.389 − 1 = 451.389 sq. in., the value the report block
    // prints.
    const double Ac = kPi * 144.0 - As;
    // 57 √f'c with f'c in psi gives Ec in ksi: 57 × 77.46 ≈ 4415 ksi.
    const double Ec = 57.0 * std::sqrt(6000.0);
    EXPECT_NEAR(cs.rd_PrestressSteelArea, As, 1e-12);
    // The force is entered in pounds and divided by 1000 to kips: 57 / (1 × 28500) = 0.002,
    // negative as steel tension.
    EXPECT_NEAR(cs.PrestressingStrainInSteel, -57000.0 / (1000.0 * As * 28500.0), 1e-15);
    EXPECT_DOUBLE_EQ(cs.PrestressingStrainInSteel, -0.002);
    EXPECT_NEAR(cs.PrestressingStrainInConcrete, 57.0 / (Ac * Ec), 1e-12);
    const double fpc = 57.0 / Ac;
    // fpc = 57 / 451.389 ≈ 0.126 ksi lowers the 0.85 f'c term, applied over the gross area Ac +
    // As.
    EXPECT_NEAR(SectionForceTotals.AxialCompCapacity, (0.85 * 6.0 - 0.60 * fpc) * (Ac + As), 1e-9);
    EXPECT_NEAR(SectionForceTotals.AxialTensCapacity, -270.0, 1e-12);
    // Cracking: the concrete reaches its cracking strain, the strands lose
    // the same strain from their prestrain.
    const double ecr = cs.rd_EpsCrack;
    EXPECT_NEAR(SectionForceTotals.TensileCrackingLoad, Ac * Ec * ecr + (ecr - 0.002) * As * 28500.0, 1e-9);
    EXPECT_EQ(cs.i_CurvePoint, 1);
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(cs.SliceStrain(i), 0.0);
    // The formula is a fixed-width text field, so the expected value carries its trailing blanks.
    EXPECT_EQ(cs.c_Moment_Formula.str(), std::string("Mn = 0.32 D As fpu ") + std::string(16, ' '));
}

TEST_F(Prestress, ReportBlockIsWrittenOncePerSection)
{
    Set_Up();
    // A second call must not repeat the report block; the 30 lines checked below are the whole
    // report.
    Set_Up();
    const std::vector<std::string> L = Report_Lines();
    int headings = 0;
    for (const std::string& s : L)
        if (s == "Computation of Loss of Prestress:") ++headings;
    EXPECT_EQ(headings, 1);
    ASSERT_GE(L.size(), 30u);
    EXPECT_EQ(L[0], "");
    EXPECT_EQ(L[1], "Computation of Loss of Prestress:");
    EXPECT_EQ(L[2], std::string(33, '-'));
    EXPECT_EQ(L[4], Value_Line("Initial Prestressing Force", "      57.000 kips    "));
    EXPECT_EQ(L[5], Value_Line("Fraction of Loss of Prestress", "       0.000"));
    EXPECT_EQ(L[6], Value_Line("Effective Prestressing Force After Losses", "      57.000 kips    "));
    EXPECT_EQ(L[7], Value_Line("Area of Concrete, Ac      ", "     451.389 sq.in      "));
    EXPECT_EQ(L[8], Value_Line("Area of Steel, As         ", "       1.000 sq.in      "));
    EXPECT_EQ(L[10], Value_Line("Stress in Steel After Losses", "     -57.000 ksi"));
    EXPECT_EQ(L[12], Value_Line("Tensile Strain in Steel After Losses", "  -0.0020000"));
    EXPECT_EQ(L[13], Value_Line("Axial Tension Load for Cracking of Concrete",
                                Format_F(SectionForceTotals.TensileCrackingLoad, 12, 3) + " kips"));
    EXPECT_EQ(L[14], "");
    EXPECT_EQ(L[15], "Estimated Structural Capacities Computed Using PCI Equations:");
    EXPECT_EQ(L[20], Value_Line("Axial Capacity in Tension, Nt = As fpu", "    -270.000 kips    "));
    // 0.32 × D × As × fpu = 0.32 × 24 × 1 × 270 = 2073.6 in-kip.
    EXPECT_EQ(L[21], Value_Line("Nom. Moment Capacity, Mn = 0.32 D As fpu", "    2073.600 in-kip"));
    EXPECT_EQ(L[23], "Note:  The estimate of nominal moment capacity is based on equations that    ");
    EXPECT_EQ(L[28], "and should be considered only as an approximate check.");
    EXPECT_EQ(L[29], "");
    EXPECT_EQ(L.size(), 30u);
}

TEST_F(Prestress, FullLossLeavesNoPrestrain)
{
    // With no force left, fpc = 0 and the capacity is 0.85 × 6 × 452.389 ≈ 2307.2 kips over the
    // gross area.
    CurrentSection.rd_PrestressLossFraction = 1.0;
    Set_Up();
    EXPECT_EQ(CurrentSection.PrestressingStrainInConcrete, 0.0);
    EXPECT_EQ(CurrentSection.PrestressingStrainInSteel, 0.0);
    EXPECT_NEAR(SectionForceTotals.AxialCompCapacity, 0.85 * 6.0 * kPi * 144.0, 1e-9);
}

TEST_F(Prestress, SIForceIsNotScaled)
{
    // Kilonewtons per kip over square metres per square inch gives kPa per ksi, about 6894.76.
    const double k = 4.4482216152605 / (0.0254 * 0.0254);   // kPa per ksi, exact
    CurrentSection_Block& cs = CurrentSection;
    cs.i_SectionUnits = 2;
    cs.rd_SectionD = 0.6;
    cs.rd_Fc = 40000.0;
    cs.rd_BarE = 196500000.0;
    // In SI the force is already in kN; unlike the US case it is not divided by 1000, so the steel
    // strain is −500 / (0.0008 × 196500000) ≈ −0.00318.
    cs.rd_PrestressForce = 500.0;
    for (int k2 = 1; k2 <= 8; ++k2) {
        cs.Xbar(k2) *= 0.025;
        cs.Ybar(k2) *= 0.025;
        cs.Dbar(k2) = 0.0125;
        cs.Abar(k2) = 0.0001;
    }
    Set_Up();
    ASSERT_EQ(RunState.i_Error_Code, 0);
    EXPECT_NEAR(cs.PrestressingStrainInSteel, -500.0 / (0.0008 * 196500000.0), 1e-12);
    const double Ac = kPi * 0.09 - 0.0008;
    // Converts f'c from kPa to psi for the 57 √f'c rule, then the resulting ksi modulus back to
    // kPa.
    const double Ec = 57.0 * std::sqrt(1000.0 * 40000.0 / k) * k;
    // Compared as a ratio, since the SI strain is too small for an absolute tolerance to mean
    // much.
    EXPECT_NEAR(cs.PrestressingStrainInConcrete / (500.0 / (Ac * Ec)), 1.0, 1e-12);
}

TEST_F(Prestress, MomentEstimateByShape)
{
    struct { int type, group; double k; const char* name; } cases[] = {
        {5, 6, 0.32, "Mn = 0.32 D As fpu "}, {6, 7, 0.34, "Mn = 0.34 D As fpu"}, {7, 8, 0.37, "Mn = 0.37 D As fpu"},
        {9, 8, 0.32, "Mn = 0.32 D As fpu"},  {8, 9, 0.38, "Mn = 0.38 D As fpu"}, {10, 9, 0.34, "Mn = 0.34 D As fpu"},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
        PileSectionRecords(1).i_SectionType = c.type;
        CurrentSection.i_SectionGroup = c.group;
        // Clearing the done flag lets the block be written again for the new shape.
        CurrentSection.b_PrestressReportDone = kFalse;
        Set_Up();
        // Only the first 18 characters are compared, so the trailing blank in the first case name
        // does not count.
        EXPECT_EQ(CurrentSection.c_Moment_Formula.trimmed(), std::string(c.name).substr(0, 18)) << c.type;
        const std::vector<std::string> L = Report_Lines();
        ASSERT_GE(L.size(), 22u);
        EXPECT_EQ(L[21].substr(55), "= " + Format_F(c.k * 24.0 * 1.0 * 270.0, 12, 3) + " in-kip") << c.type;
    }
}

TEST_F(Prestress, SectionWithoutStrandsOrConcreteStops)
{
    // Without strands the steel area is 0, which stops the run with code 215, reported as error
    // No. 15.
    CurrentSection.NumBars = 0;
    Set_Up();
    EXPECT_EQ(RunState.i_Error_Code, 215);
    std::vector<std::string> L = Report_Lines();
    ASSERT_GE(L.size(), 6u);
    EXPECT_EQ(L[1], "**** Runtime Error No. 15 ****");
    EXPECT_EQ(L[2], "");
    EXPECT_EQ(L[3], "An error occurred in the computation of stresses due to prestressing.");
    EXPECT_EQ(L[4], "The computed area of steel in the section is less than 0.0.");
    EXPECT_EQ(L[5], "The computed value is 0.00000");
    // A failed run leaves the flag unset, so the report block would be written by a later
    // successful call.
    EXPECT_EQ(CurrentSection.b_PrestressReportDone, kFalse);

    ASSERT_TRUE(Out(UNIT_REPORT).open_write(path_));
    // Reset so that the code checked next comes only from the following call.
    RunState.i_Error_Code = 0;
    // 100 slices at −0.5 each give the −50.00000 concrete area that the error message prints.
    SliceAreas.ConcreteArea.fill(-0.5);
    SliceAreas.BarArea.fill(0.01);
    Calc_Bending_Strains_Due_To_Prestressing();
    EXPECT_EQ(RunState.i_Error_Code, 214);
    L = Report_Lines();
    ASSERT_GE(L.size(), 6u);
    EXPECT_EQ(L[1], "**** Runtime Error No. 14 ****");
    EXPECT_EQ(L[4], "The computed area of concrete in the section is less than 0.0.");
    EXPECT_EQ(L[5], "The computed value is -50.00000");
}

} // namespace
