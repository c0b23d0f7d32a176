// Prestressing strands of prestressed sections: automatic and manual strand
// input, the table of strand grades and sizes against the published strand
// and bar areas, and the refusal of strand counts and codes the section
// record cannot hold.
#include <cmath>

#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInch = 0.0254;
// Exact factors of the stresses: kPa per psi and per ksi.
const double kPsiInKPa = 4.4482216152605 / (0.0254 * 0.0254) / 1000.0;
const double kKsiInKPa = 1000.0 * kPsiInKPa;

// Strand lines of an automatic layout: grade, size, count, force, loss,
// cover, layout code.
std::string Auto_Strands(int grade, int size, int count, double cover, int layout)
{
    return "Autoposition strands\n" + std::to_string(grade) + "\n" + std::to_string(size) + "\n"
           + std::to_string(count) + "\n500.0\n0.2\n" + std::to_string(cover) + "\n" + std::to_string(layout) + "\n";
}

class Strands : public Section_Input_Test {
protected:
    // The strand of grade and size as Assign_Strand_Properties gives it to
    // strand 1 of section 1.
    void Assign(int grade, int size, bool si)
    {
        AnalysisControl.IUNITS = si ? kUnitsSI : kUnitsUSCS;
        RunState.i_Current_Section = 1;
        Assign_Strand_Properties(1, grade, size);
    }
};

} // namespace

// A layout code other than 0, 1 and 2 makes no positions: the list keeps
// what it held, and nothing else is read.
TEST_F(Strands, UnknownLayoutCodeMakesNoPositions)
{
    Section(1).BarX(1) = 7.5;
    Section(1).rd_SectionDiameter = 24.0;
    Input(Auto_Strands(0, 5, 4, 3, 3) + "END\n");
    Read_Strand_Data();
    ASSERT_EQ(Status(), 0) << Report();
    EXPECT_EQ(Section(1).BarX(1), 7.5);
    EXPECT_EQ(Section(1).rd_StrandArea, 0.144);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// Manual strands: running number, size code and position per line; SI
// positions in millimetres; with mixed sizes of deformed bars the last
// strand's size decides fpu.
TEST_F(Strands, ManualStrandsInSI)
{
    Use_SI();
    Section(1).b_AutoStrands = kTrue;
    Section(1).rd_StrandDiameter = 9.0;
    Input("Manually-positioned strands\n5\n3\n800\n0.15\n1 0 -150 -150\n2 1 150 -150\n3 2 0 200\nEND\n");
    Read_Strand_Data();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_StrandType, 5);
    EXPECT_EQ(r.i_NumStrands, 3);
    EXPECT_EQ(r.rd_PrestressForce, 800.0);
    EXPECT_EQ(r.rd_PrestressLossFraction, 0.15);
    EXPECT_EQ(r.b_AutoStrands, kTrue);       // not set by the manual input
    EXPECT_EQ(r.rd_StrandDiameter, 9.0);     // not set by the manual input
    EXPECT_DOUBLE_EQ(r.BarX(1), -0.15);
    EXPECT_DOUBLE_EQ(r.BarY(2), -0.15);
    EXPECT_DOUBLE_EQ(r.BarY(3), 0.2);
    EXPECT_EQ(r.StrandSize(2), 1);
    EXPECT_DOUBLE_EQ(r.BarDiameter(1), 0.625 * kInch);
    EXPECT_DOUBLE_EQ(r.BarCrossArea(2), 0.85 * kInch * kInch);
    EXPECT_EQ(r.rd_StrandFpu, 160000.0);     // size 2 of the deformed bars
    EXPECT_NEAR(r.rd_RebarE, 29000.0 * kKsiInKPa, 1e-12 * r.rd_RebarE);   // 29000 ksi
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Strands, ManualStrandLineOutOfOrderEndsTheRun)
{
    Input("Manually-positioned strands\n1\n4\n500\n0.2\n1 3 -5 -5\n2 3 5 -5\n4 3 5 5\n3 3 -5 5\n");
    Read_Strand_Data();
    EXPECT_EQ(Status(), 195);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("INPUT ERROR - Input lines out-of-order for strand no. 3\n"), std::string::npos);
    EXPECT_NE(rpt.find("Quirn ended prematurely due to input error number INP00095"), std::string::npos);
    EXPECT_EQ(Section(1).BarX(2), 5.0);
    EXPECT_EQ(Next_Input_Line(), "3 3 -5 5");
}

TEST_F(Strands, UnrecognisedStrandOptionEndsTheRun)
{
    Input("Autoposition Strands\n1\n");
    Read_Strand_Data();
    EXPECT_EQ(Status(), 195);
    EXPECT_NE(Report().find("INPUT ERROR - Unrecognized input for strand no. 0\n\n"), std::string::npos);
    EXPECT_EQ(Next_Input_Line(), "1");
}

// The size-code list holds 150 strands: a larger count is refused before
// any strand is stored, in both layouts.
TEST_F(Strands, CountsBeyondTheSizeListAreRefused)
{
    for (const char* lines : {"Autoposition strands\n1\n3\n151\n500\n0.2\n3\n0\n",
                              "Manually-positioned strands\n1\n151\n500\n0.2\n1 3 0 0\n"}) {
        RunState.i_Error_Code = 0;
        Section(1).i_NumStrands = 4;
        Section(1).StrandSize(1) = 9;
        Section(1).BarDiameter(1) = 9.0;
        Input(lines);
        Read_Strand_Data();
        EXPECT_EQ(Status(), 192) << lines;
        EXPECT_EQ(Section(1).i_NumStrands, 4) << lines;
        EXPECT_EQ(Section(1).StrandSize(1), 9) << lines;
        EXPECT_EQ(Section(1).BarDiameter(1), 9.0) << lines;
    }
    EXPECT_NE(Report().find("**** Input Data Error No. 92 ****"), std::string::npos);
    EXPECT_NE(Report().find("prestressing strands of a section"), std::string::npos);
}

TEST_F(Strands, AHundredAndFiftyStrandsFitTheSizeList)
{
    Section(1).rd_SectionDiameter = 60.0;
    Input(Auto_Strands(2, 2, 150, 2, 9) + "END\n");
    Read_Strand_Data();
    ASSERT_EQ(Status(), 0) << Report();
    EXPECT_EQ(Section(1).i_NumStrands, 150);
    EXPECT_EQ(Section(1).StrandSize(150), 2);
    EXPECT_EQ(Section(1).BarCrossArea(150), 0.153);
}

// A grade or size outside the table would leave the strands' sizes as an
// earlier section left them: refused with Input Data Error 59.
TEST_F(Strands, GradesAndSizesOutsideTheTableAreRefused)
{
    const char* cases[] = {
        "Autoposition strands\n7\n0\n4\n500\n0.2\n3\n9\n",   // grade 7
        "Autoposition strands\n2\n5\n4\n500\n0.2\n3\n9\n",   // grade 300 has sizes 0..4
        "Autoposition strands\n6\n11\n4\n500\n0.2\n3\n9\n",  // CFCC has sizes 0..10
        "Manually-positioned strands\n1\n2\n500\n0.2\n1 3 0 0\n2 8 1 0\n",  // PCI 270 has sizes 0..7
    };
    for (const char* lines : cases) {
        RunState.i_Error_Code = 0;
        Input(lines);
        Read_Strand_Data();
        EXPECT_EQ(Status(), 159) << lines;
    }
    EXPECT_NE(Report().find("**** Input Data Error No. 59 ****"), std::string::npos);
}

TEST_F(Strands, NoStrandsNeedNoKnownGrade)
{
    Input(Auto_Strands(9, 0, 0, 3, 9) + "END\n");
    Read_Strand_Data();
    EXPECT_EQ(Status(), 0) << Report();
    EXPECT_EQ(Next_Input_Line(), "END");
}

// Seven-wire strand and prestressing bar sizes against the published nominal
// diameters and areas (in, in2), with the grade's fpu (psi) and modulus (ksi).
TEST_F(Strands, SteelGradesGiveThePublishedSizes)
{
    struct Case {
        int grade, size;
        double diameter, area, fpu, modulus;
    };
    const Case cases[] = {
        {0, 1, 0.25, 0.036, 250000, 28000},    {0, 2, 0.3125, 0.058, 250000, 28000},
        {0, 3, 0.375, 0.080, 250000, 28000},   {0, 4, 0.4375, 0.108, 250000, 28000},
        {0, 5, 0.5, 0.144, 250000, 28000},     {0, 6, 0.6, 0.216, 250000, 28000},
        {1, 1, 0.375, 0.085, 270000, 28000},   {1, 2, 0.4375, 0.115, 270000, 28000},
        {1, 3, 0.5, 0.153, 270000, 28000},     {1, 4, 0.5, 0.167, 270000, 28000},
        {1, 5, 0.5625, 0.192, 270000, 28000},  {1, 6, 0.6, 0.217, 270000, 28000},
        {1, 7, 0.7, 0.294, 270000, 28000},     {2, 0, 0.375, 0.085, 300000, 28000},
        {2, 2, 0.5, 0.153, 300000, 28000},     {2, 4, 0.6, 0.217, 300000, 28000},
        {5, 0, 0.625, 0.28, 157000, 29000},    {5, 1, 1.0, 0.85, 150000, 29000},
        {5, 2, 1.0, 0.85, 160000, 29000},      {5, 3, 1.25, 1.25, 150000, 29000},
        {5, 4, 1.25, 1.25, 160000, 29000},     {5, 5, 1.375, 1.58, 150000, 29000},
    };
    for (const Case& c : cases) {
        Assign(c.grade, c.size, false);
        const PileSectionRecord& r = Section(1);
        EXPECT_EQ(r.BarDiameter(1), c.diameter) << c.grade << "/" << c.size;
        EXPECT_EQ(r.BarCrossArea(1), c.area) << c.grade << "/" << c.size;
        EXPECT_EQ(r.rd_StrandFpu, c.fpu) << c.grade << "/" << c.size;
        EXPECT_EQ(r.rd_RebarE, c.modulus) << c.grade << "/" << c.size;
    }
}

// Smooth prestressing bars are solid rounds: area pi d^2 / 4 to the three
// tabled decimals.
TEST_F(Strands, SmoothBarAreasAreThoseOfTheirDiameters)
{
    for (int grade : {3, 4}) {
        for (int size = 0; size <= 5; ++size) {
            Assign(grade, size, false);
            const double d = Section(1).BarDiameter(1);
            EXPECT_NEAR(Section(1).BarCrossArea(1), kPi * d * d / 4.0, 0.0006) << grade << "/" << size;
            EXPECT_EQ(Section(1).rd_StrandFpu, grade == 3 ? 145000.0 : 160000.0);
        }
    }
}

// The CFCC values of the two unit systems describe the same cables: every
// diameter, area, strength and modulus agrees through the exact factors.
TEST_F(Strands, CableTablesAgreeAcrossUnitSystems)
{
    for (int size = 0; size <= 10; ++size) {
        Assign(6, size, false);
        const PileSectionRecord us = Section(1);
        Assign(6, size, true);
        const PileSectionRecord& si = Section(1);
        EXPECT_NEAR(us.BarDiameter(1) * kInch / si.BarDiameter(1), 1.0, 1e-12) << size;
        EXPECT_NEAR(us.BarCrossArea(1) * kInch * kInch / si.BarCrossArea(1), 1.0, 1e-12) << size;
        EXPECT_NEAR(us.rd_StrandFpu * kPsiInKPa / si.rd_StrandFpu, 1.0, 1e-12) << size;
        EXPECT_NEAR(us.rd_RebarE * kKsiInKPa / si.rd_RebarE, 1.0, 1e-12) << size;
    }
}

// The largest cable, 40 mm (1.575 in): 798.7 mm2 and 1200 kN breaking load.
TEST_F(Strands, LargestCableInBothUnitSystems)
{
    Assign(6, 10, true);
    EXPECT_EQ(Section(1).BarDiameter(1), 0.04);
    EXPECT_EQ(Section(1).BarCrossArea(1), 0.0007987);
    EXPECT_EQ(Section(1).rd_StrandFpu, 1502441.0);
    EXPECT_EQ(Section(1).rd_RebarE, 145000000.0);
    EXPECT_NEAR(Section(1).BarCrossArea(1) * Section(1).rd_StrandFpu, 1200.0, 0.1);
    Assign(6, 10, false);
    EXPECT_NEAR(Section(1).BarDiameter(1), 1.5748031496062993, 1e-12);
    EXPECT_NEAR(Section(1).BarCrossArea(1), 1.2379874759749518, 1e-12);
    EXPECT_NEAR(Section(1).rd_StrandFpu, 1502441.0 / kPsiInKPa, 1e-9);
    EXPECT_NEAR(Section(1).rd_RebarE, 145000000.0 / kKsiInKPa, 1e-9);
    EXPECT_NEAR(Section(1).BarCrossArea(1) * Section(1).rd_StrandFpu * 4.4482216152605e-3, 1200.0, 0.1);
}

// Steel grades in SI: moduli in kPa, sizes converted from inches.
TEST_F(Strands, SteelGradeModuliInSI)
{
    Assign(0, 5, true);
    EXPECT_NEAR(Section(1).rd_RebarE, 28000.0 * kKsiInKPa, 1e-12 * Section(1).rd_RebarE);
    EXPECT_DOUBLE_EQ(Section(1).BarCrossArea(1), 0.144 * kInch * kInch);
    EXPECT_EQ(Section(1).rd_StrandFpu, 250000.0);
    Assign(4, 2, true);
    EXPECT_NEAR(Section(1).rd_RebarE, 29000.0 * kKsiInKPa, 1e-12 * Section(1).rd_RebarE);
    EXPECT_DOUBLE_EQ(Section(1).BarDiameter(1), kInch);
}
