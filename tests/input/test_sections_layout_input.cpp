// Bars and strands placed by the layout rules while a section is read: the
// reader passes each layout its section size, cover, bar and counts, then adds
// the cage offset; SI sizes in millimetres.
#include <algorithm>
#include <cmath>

#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

namespace {

constexpr const char* kNotSame = "Rebar Arrangement Not Same As Section Above\n";

// Strand lines of an automatic layout: grade, size, count, force, loss,
// cover, layout code.
std::string Auto_Strands(int grade, int size, int count, double cover, int layout)
{
    return "Autoposition strands\n" + std::to_string(grade) + "\n" + std::to_string(size) + "\n"
           + std::to_string(count) + "\n500.0\n0.2\n" + std::to_string(cover) + "\n" + std::to_string(layout) + "\n";
}

class LayoutInput : public Section_Input_Test {
protected:
    void SetUp() override
    {
        Section_Input_Test::SetUp();
        PileSectionRecord& r = Section(1);
        for (int i = 1; i <= kMaxSectionBars; ++i) r.BarX(i) = r.BarY(i) = r.BarDiameter(i) = r.BarCrossArea(i) = 0.0;
        r.i_NumBars = 0;
        r.rd_CageOffset = 0.0;
        r.i_SectionType = 1;
    }
};

} // namespace

// Ten bundles of two #8 bars (1.0 in, 0.79 in2) on a circle in a 36 in
// shaft with 3 in cover: 20 bars of the common size, bar centres on the
// radius (36 - 1)/2 - 3 = 14.5 in.
TEST_F(LayoutInput, CircleOfBundlesGivesEveryBarTheCommonSize)
{
    Section(1).rd_SectionDiameter = 36.0;
    Input(std::string(kNotSame) + "Rebar in circle\n60000\n29000000\n10\n2\n8\n1.0\n0.79\n3.0\n0.0\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_RebarSameAsAbove, kFalse);
    EXPECT_EQ(r.b_RebarCircle, kTrue);
    EXPECT_EQ(r.b_RebarRectangular, kFalse);
    EXPECT_EQ(r.rd_RebarFy, 60000.0);
    EXPECT_EQ(r.rd_RebarE, 29000000.0);
    EXPECT_EQ(r.i_NumBundles, 10);
    EXPECT_EQ(r.i_BarsPerBundle, 2);
    EXPECT_EQ(r.i_BarSizeCode, 8);
    EXPECT_EQ(r.rd_BarDiameter, 1.0);
    EXPECT_EQ(r.rd_BarArea, 0.79);
    EXPECT_EQ(r.rd_RebarCover, 3.0);
    EXPECT_EQ(r.i_NumBars, 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(r.BarDiameter(i), 1.0) << i;
        EXPECT_EQ(r.BarCrossArea(i), 0.79) << i;
        EXPECT_NEAR(std::hypot(r.BarX(i), r.BarY(i)), 14.5, 1e-12) << i;
    }
    EXPECT_EQ(r.BarDiameter(21), 0.0);
    EXPECT_EQ(Next_Input_Line(), "END");
    EXPECT_NE(Messages().find("Reading rebar property data for Section 1\n"), std::string::npos);
}

// A rectangular section bounds its bar circle by the smaller of width and
// depth: 600 mm deep and 400 mm wide gives 0.4 m, so 25 mm bars with 50 mm
// cover lie on the radius (0.4 - 0.025)/2 - 0.05 = 0.1375 m.
TEST_F(LayoutInput, RectangularSectionWithABarCircleUsesItsSmallerSide)
{
    Use_SI();
    PileSectionRecord& r = Section(1);
    r.i_SectionType = 0;
    r.rd_SectionDepth = 0.6;
    r.rd_SectionWidth = 0.4;
    r.rd_SectionDiameter = 0.4;
    Input(std::string(kNotSame) + "Rebar in circle\n414000\n2e8\n6\n1\n25\n25\n500\n50\n0\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    EXPECT_DOUBLE_EQ(r.rd_BarDiameter, 0.025);
    EXPECT_DOUBLE_EQ(r.rd_BarArea, 0.0005);
    EXPECT_DOUBLE_EQ(r.rd_RebarCover, 0.05);
    EXPECT_NEAR(r.BarX(1), 0.1375, 1e-12);
    EXPECT_NEAR(r.BarY(1), 0.0, 1e-12);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// The cage offset is added to the y of every bar after the layout.
TEST_F(LayoutInput, CircleWithCageOffset)
{
    Section(1).rd_SectionDiameter = 36.0;
    Input(std::string(kNotSame) + "Rebar in circle\n60000\n29000000\n4\n1\n8\n1.0\n0.79\n3.0\n2.0\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.rd_CageOffset, 2.0);
    EXPECT_NEAR(r.BarX(1), 14.5, 1e-12);
    EXPECT_NEAR(r.BarY(1), 2.0, 1e-12);
    EXPECT_NEAR(r.BarY(2), 16.5, 1e-12);
    EXPECT_NEAR(r.BarY(4), -12.5, 1e-12);
}

// A 3-by-3 grid of single bars holds the 8 perimeter positions; the bars lie
// at +-w, w = (20 - 1)/2 - 2.5 = 7 in.
TEST_F(LayoutInput, RectangularLayoutReadsItsGrid)
{
    PileSectionRecord& r = Section(1);
    r.i_SectionType = 0;
    r.rd_SectionWidth = 20.0;
    r.rd_SectionDepth = 20.0;
    r.rd_SectionDiameter = 20.0;
    Input("Rebar Arrangement Same As Section Above\nRebar in Rectangular Layout\n60000\n29e6\n8\n1\n3\n3\n8\n1.0\n0.79\n"
          "2.5\n0\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    EXPECT_EQ(r.b_RebarSameAsAbove, kTrue);
    EXPECT_EQ(r.b_RebarCircle, kFalse);
    EXPECT_EQ(r.b_RebarRectangular, kTrue);
    EXPECT_EQ(r.i_BarsAlongWidth, 3);
    EXPECT_EQ(r.i_BarsAlongDepth, 3);
    EXPECT_EQ(r.i_NumBars, 8);
    EXPECT_NEAR(r.BarX(1), -7.0, 1e-12);
    EXPECT_NEAR(r.BarY(1), -7.0, 1e-12);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(std::max(std::fabs(r.BarX(i)), std::fabs(r.BarY(i))), 7.0, 1e-12) << i;
        EXPECT_EQ(r.BarCrossArea(i), 0.79) << i;
    }
    EXPECT_EQ(Next_Input_Line(), "END");
}

// 100 bundles of 3 bars fill the lists exactly.
TEST_F(LayoutInput, ThreeHundredBarsFitTheLists)
{
    Section(1).rd_SectionDiameter = 120.0;
    Input(std::string(kNotSame) + "Rebar in circle\n60000\n29e6\n100\n3\n4\n0.5\n0.2\n2\n0\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    EXPECT_EQ(Section(1).i_NumBars, 300);
    EXPECT_EQ(Section(1).BarCrossArea(300), 0.2);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// Bad layout geometry is reported by the layout itself (bar larger than the
// pile: Runtime Error 39), and the offset is then not applied.
TEST_F(LayoutInput, LayoutErrorEndsTheRunWithItsStatus)
{
    Section(1).rd_SectionDiameter = 0.5;
    Input(std::string(kNotSame) + "Rebar in circle\n60000\n29e6\n4\n1\n8\n1.0\n0.79\n3\n2\nEND\n");
    Read_Rebar_Properties();
    EXPECT_EQ(Status(), 239);
    EXPECT_EQ(Section(1).BarY(1), 0.0);
    EXPECT_NE(Report().find("**** Runtime Error No. 39 ****"), std::string::npos);
}
// Eight 1/2 in PCI 270 strands on a circle in a 24 in pile with 3 in cover:
// bar centres on the radius (24 - 0.5)/2 - 3 = 8.75 in.
TEST_F(LayoutInput, AutomaticCircleLayoutInUSCustomary)
{
    Section(1).rd_SectionDiameter = 24.0;
    Input(Auto_Strands(1, 3, 8, 3, 0) + "END\n");
    Read_Strand_Data();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_AutoStrands, kTrue);
    EXPECT_EQ(r.i_StrandType, 1);
    EXPECT_EQ(r.i_StrandSize, 3);
    EXPECT_EQ(r.i_NumStrands, 8);
    EXPECT_EQ(r.i_StrandLayout, 0);
    EXPECT_EQ(r.rd_PrestressForce, 500.0);
    EXPECT_EQ(r.rd_PrestressLossFraction, 0.2);
    EXPECT_EQ(r.rd_StrandCover, 3.0);
    EXPECT_EQ(r.rd_StrandFpu, 270000.0);
    EXPECT_EQ(r.rd_RebarE, 28000.0);
    EXPECT_EQ(r.rd_StrandDiameter, 0.5);
    EXPECT_EQ(r.rd_StrandArea, 0.153);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(r.StrandSize(i), 3) << i;
        EXPECT_EQ(r.BarDiameter(i), 0.5) << i;
        EXPECT_EQ(r.BarCrossArea(i), 0.153) << i;
        EXPECT_NEAR(std::hypot(r.BarX(i), r.BarY(i)), 8.75, 1e-12) << i;
    }
    EXPECT_NEAR(r.BarX(1), 8.75, 1e-12);
    EXPECT_NEAR(r.BarY(1), 0.0, 1e-12);
    EXPECT_EQ(Next_Input_Line(), "END");
    EXPECT_NE(Messages().find("Reading prestressing strand data for Section 1\n"), std::string::npos);
}

// The same strands in SI: the tabled inches become meters, fpu stays in psi.
TEST_F(LayoutInput, AutomaticStrandsInSIConvertTheTabledSizes)
{
    Use_SI();
    Section(1).rd_SectionDiameter = 0.6;
    Input(Auto_Strands(1, 3, 8, 75, 0) + "END\n");
    Read_Strand_Data();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_DOUBLE_EQ(r.rd_StrandCover, 0.075);
    EXPECT_DOUBLE_EQ(r.rd_StrandDiameter, 0.0127);
    EXPECT_NEAR(r.rd_StrandArea, 0.00009870948, 1e-15);
    EXPECT_NEAR(r.rd_RebarE, 28.0e6 * 4.4482216152605e-3 / (0.0254 * 0.0254), 1e-12 * r.rd_RebarE);   // 28000 ksi
    EXPECT_EQ(r.rd_StrandFpu, 270000.0);
    // Radius of the strand centres (0.6 - 0.0127)/2 - 0.075.
    EXPECT_NEAR(r.BarX(1), 0.21865, 1e-12);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// Strand patterns 1 and 2 place 12 strands on the sides of a square of
// half-side (24 - 0.5)/2 - 1.75 = 10: the bottom row from x = -10 to 10.
TEST_F(LayoutInput, SquarePatternsPlaceStrandsOnTheSquare)
{
    for (int layout : {1, 2}) {
        RunState.i_Error_Code = 0;
        for (int i = 1; i <= kMaxSectionBars; ++i) Section(1).BarX(i) = Section(1).BarY(i) = 0.0;
        Section(1).rd_SectionDiameter = 24.0;
        Input("Autoposition strands\n1\n3\n12\n500.0\n0.2\n1.75\n" + std::to_string(layout) + "\nEND\n");
        Read_Strand_Data();
        ASSERT_EQ(Status(), 0) << layout << Report();
        const PileSectionRecord& r = Section(1);
        EXPECT_NEAR(r.BarX(1), -10.0, 1e-12) << layout;
        EXPECT_NEAR(r.BarY(1), -10.0, 1e-12) << layout;
        for (int i = 1; i <= 12; ++i)
            EXPECT_NEAR(std::max(std::fabs(r.BarX(i)), std::fabs(r.BarY(i))), 10.0, 1e-12) << layout << " " << i;
        EXPECT_EQ(Next_Input_Line(), "END");
    }
}
