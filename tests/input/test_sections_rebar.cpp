// Longitudinal reinforcing bars of concrete sections: the continuation and
// layout lines, bars on a circle or a rectangular grid or placed one by one,
// the cage offset, SI scaling, and the refusal of bar counts the bar lists
// cannot hold.

#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

namespace {

constexpr const char* kNotSame = "Rebar Arrangement Not Same As Section Above\n";

class Rebar : public Section_Input_Test {
protected:
    void Clear_Bars()
    {
        PileSectionRecord& r = Section(1);
        for (int i = 1; i <= kMaxSectionBars; ++i) {
            r.BarX(i) = r.BarY(i) = r.BarDiameter(i) = r.BarCrossArea(i) = 0.0;
            r.BarSizeCode(i) = 0;
        }
        r.i_NumBars = 0;
        r.rd_CageOffset = 0.0;
    }
    void SetUp() override
    {
        Section_Input_Test::SetUp();
        Clear_Bars();
        Section(1).i_SectionType = 1;
    }
};

} // namespace

// "Rebar in layout manual": the offset line comes before the count, and the
// offset (50 mm) is added to every bar's y after the bars are read.
TEST_F(Rebar, ManualLayoutWithOffsetInSI)
{
    Use_SI();
    Section(1).b_RebarCircle = kTrue;
    Input(std::string(kNotSame) + "Rebar in layout manual\n414000\n2e8\n50\n3\n"
          "1 8 25 500 -200 -100\n2 8 25 500 200 -100\n3 10 32 800 0 250\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_RebarCircle, kFalse);
    EXPECT_EQ(r.b_RebarRectangular, kFalse);
    EXPECT_DOUBLE_EQ(r.rd_CageOffset, 0.05);
    EXPECT_EQ(r.i_NumBars, 3);
    EXPECT_EQ(r.BarSizeCode(3), 10);
    EXPECT_DOUBLE_EQ(r.BarDiameter(3), 0.032);
    EXPECT_DOUBLE_EQ(r.BarCrossArea(3), 0.0008);
    EXPECT_DOUBLE_EQ(r.BarX(1), -0.2);
    EXPECT_DOUBLE_EQ(r.BarY(1), -0.05);
    EXPECT_DOUBLE_EQ(r.BarY(3), 0.3);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// "Rebar in manual layout" reads no offset and applies none.
TEST_F(Rebar, ManualLayoutWithoutOffset)
{
    Section(1).b_RebarRectangular = kTrue;
    Section(1).rd_CageOffset = 3.0;
    Input(std::string(kNotSame) + "Rebar in manual layout\n60000\n29e6\n2\n1 8 1.0 0.79 -10 0\n2 9 1.128 1.0 10 0\nEND\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_RebarRectangular, kFalse);
    EXPECT_EQ(r.i_NumBars, 2);
    EXPECT_EQ(r.BarY(1), 0.0);
    EXPECT_EQ(r.BarX(2), 10.0);
    EXPECT_EQ(r.BarDiameter(2), 1.128);
    EXPECT_EQ(r.BarCrossArea(2), 1.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// "No rebar" reads one line; the section has no bars and no bar layout.
TEST_F(Rebar, NoRebarReadsOneLine)
{
    Section(1).i_NumBars = 12;
    Section(1).b_RebarRectangular = kTrue;
    Section(1).b_RebarCircle = kTrue;
    Input("No rebar\nUnconfined Section\n");
    Read_Rebar_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).i_NumBars, 0);
    EXPECT_EQ(Section(1).b_RebarRectangular, kFalse);
    EXPECT_EQ(Section(1).b_RebarCircle, kFalse);
    EXPECT_EQ(Next_Input_Line(), "Unconfined Section");
}

TEST_F(Rebar, UnrecognisedContinuationLineEndsTheRun)
{
    Input("Rebar arrangement not same as section above\nRebar in circle\n");
    Read_Rebar_Properties();
    EXPECT_EQ(Status(), 195);
    EXPECT_NE(Report().find("\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"),
              std::string::npos);
    EXPECT_EQ(Next_Input_Line(), "Rebar in circle");
}

// A line that should give the layout and is none of the layout lines (one
// that differs by a capital letter) ends the run at that line with Input
// Data Error 95, which names the lines it may hold; the section keeps its
// bars and nothing after the line is read.
TEST_F(Rebar, UnknownLayoutLineEndsTheRunAtThatLine)
{
    Section(1).i_NumBars = 5;
    Section(1).b_RebarCircle = kTrue;
    Input(std::string(kNotSame) + "Rebar in Circle\n60000\n");
    Read_Rebar_Properties();
    EXPECT_EQ(Status(), 195);
    EXPECT_EQ(Section(1).i_NumBars, 5);
    EXPECT_EQ(Section(1).b_RebarCircle, kTrue);
    EXPECT_EQ(Next_Input_Line(), "60000");
    for (const std::string& text : {Report(), Messages()}) {
        EXPECT_NE(text.find("**** Input Data Error No. 95 ****\n\nProblem:  The line \"Rebar in Circle\" of "
                            "section 1 stands where the layout of its\n"),
                  std::string::npos) << text;
        EXPECT_NE(text.find("          Rebar in circle\n          Rebar in Rectangular Layout\n"
                            "          Rebar in manual layout\n          Rebar in layout manual\n"),
                  std::string::npos) << text;
    }
}

// Bar counts beyond the 300 entries of the bar lists are refused before any
// bar is stored: a manual count, bundles times bars per bundle, and a
// rectangular grid whose perimeter holds more bars than the lists.
TEST_F(Rebar, CountsBeyondTheBarListsAreRefused)
{
    const std::string cases[] = {
        "Rebar in manual layout\n60000\n29e6\n301\n1 8 1.0 0.79 0 0\n",
        "Rebar in layout manual\n60000\n29e6\n0\n301\n1 8 1.0 0.79 0 0\n",
        "Rebar in circle\n60000\n29e6\n101\n3\n8\n1.0\n0.79\n3\n0\n",
        "Rebar in Rectangular Layout\n60000\n29e6\n8\n1\n100\n100\n8\n1.0\n0.79\n2\n0\n",
        "Rebar in Rectangular Layout\n60000\n29e6\n301\n1\n3\n3\n8\n1.0\n0.79\n2\n0\n",
    };
    Section(1).rd_SectionDiameter = 1000.0;
    Section(1).rd_SectionWidth = Section(1).rd_SectionDepth = 1000.0;
    for (const std::string& c : cases) {
        RunState.i_Error_Code = 0;
        Section(1).i_NumBars = 7;
        Section(1).BarDiameter(1) = 9.0;
        Section(1).BarX(1) = 9.0;
        Input(kNotSame + c);
        Read_Rebar_Properties();
        EXPECT_EQ(Status(), 192) << c;
        EXPECT_EQ(Section(1).i_NumBars, 7) << c;
        EXPECT_EQ(Section(1).BarDiameter(1), 9.0) << c;
        EXPECT_EQ(Section(1).BarX(1), 9.0) << c;
    }
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("**** Input Data Error No. 92 ****"), std::string::npos);
    EXPECT_NE(rpt.find("reinforcing bars of a section"), std::string::npos);
}
