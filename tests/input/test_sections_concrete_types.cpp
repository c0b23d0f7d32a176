// Concrete and prestressed section types read whole through the SECTIONS
// block: each type's own lines and its option readers in their order, the
// pile length and pile-property width, and the next line left to the block
// reader; a file with a confined shaft over a prestressed pile.
#include "Input_Test_Support.h"
#include "Section_Input_Fixture.h"
#include "data/ProblemTitle.h"
#include "input/Input_Reader.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

namespace {

// Concrete lines every case shares: the strength 30000 is stored as read, while the aggregate size
// 19 is stored as 0.019, as the check below expects.
const std::string kConcrete =
    "30000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// One manually laid out bar; its 500 is stored as a bar area of 0.0005, as the type 0 to 3 branch
// checks.
const std::string kOneBar =
    "Rebar Arrangement Not Same As Section Above\nRebar in manual layout\n414000\n2e8\n1\n1 8 25 500 0 0\n";
// One manually positioned strand for types 5 to 10; the check below expects a strand strength of
// 270000, not a value copied from these lines.
const std::string kOneStrand = "Manually-positioned strands\n1\n1\n700\n0.2\n1 3 0 0\n";
const std::string kSoftening = "Do not Adjust Softening of Moment Curvature\n";
// Only types 0 and 1 read these confinement and elastoplastic option lines, ahead of the softening
// line.
const std::string kShaftOptions = "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n";

} // namespace

// Every concrete and prestressed type in SI: width 0.6 m (of the shaft, the
// casing or the prestressed pile; the width of the rectangular pile).
TEST_F(Section_Input_Test, ConcreteTypesReadTheirOptionLinesInOrder)
{
    // One section type code and the lines that follow the common header for that type.
    struct Case {
        int type;
        std::string lines;
    };
    // Casing lines shared by types 2 and 3; the 600 gives the 0.6 m width checked below.
    const std::string casing = "600\n12\n248000\n2e8\n";
    // Types 0 to 3 carry rebar and types 5 to 10 carry strands; type 3 also reads its core lines
    // between the casing and the concrete.
    const Case cases[] = {
        {0, "800\n600\n" + kConcrete + kOneBar + kShaftOptions + kSoftening},
        {1, "600\n" + kConcrete + kOneBar + kShaftOptions + kSoftening},
        {2, casing + kConcrete + kOneBar + kSoftening},
        {3, casing + "Steel Pipe Section Core\n300\n10\n345000\n2e8\nCore filled with concrete\n" + kConcrete + kOneBar
                + kSoftening},
        {5, "600\n" + kConcrete + kOneStrand + kSoftening},
        {6, "600\n300\n" + kConcrete + kOneStrand + kSoftening},
        {7, "600\n25\n" + kConcrete + kOneStrand + kSoftening},
        {8, "600\n300\n25\n" + kConcrete + kOneStrand + kSoftening},
        {9, "600\n" + kConcrete + kOneStrand + kSoftening},
        {10, "600\n300\n" + kConcrete + kOneStrand + kSoftening},
    };
    Use_SI();
    for (const Case& c : cases) {
        // Each case starts from a clear error code, so Status() reports only that case.
        RunState.i_Error_Code = 0;
        // Header lines: one section, numbered 1, the type code, length 12 and shear 500. The
        // trailing NEXT shows where the block reader stopped.
        Input("1\n1\n" + std::to_string(c.type) + "\n12\n500\n" + c.lines + "NEXT\n");
        Read_Section_Properties();
        ASSERT_EQ(Status(), 0) << c.type << "\n" << Report();
        const PileSectionRecord& r = Section(1);
        EXPECT_EQ(r.i_SectionType, c.type);
        EXPECT_EQ(r.rd_ConcreteFc, 30000.0) << c.type;
        EXPECT_DOUBLE_EQ(r.rd_MaxAggregateSize, 0.019) << c.type;
        // With one section, the pile length equals that section's length, 12, stored as read
        // without scaling.
        EXPECT_EQ(PYCurveState.rd_PileLength, 12.0) << c.type;
        // A section yields a top point and a bottom point, both 0.6 wide; the bottom point sits at
        // depth 12.
        EXPECT_DOUBLE_EQ(Points().BPileProp(1), 0.6) << c.type;
        EXPECT_DOUBLE_EQ(Points().BPileProp(2), 0.6) << c.type;
        EXPECT_EQ(Points().XPileProp(2), 12.0) << c.type;
        if (c.type <= 3) {
            EXPECT_EQ(r.i_NumBars, 1) << c.type;
            EXPECT_DOUBLE_EQ(r.BarCrossArea(1), 0.0005) << c.type;
        } else {
            EXPECT_EQ(r.i_NumStrands, 1) << c.type;
            EXPECT_EQ(r.rd_StrandFpu, 270000.0) << c.type;
        }
        // Every type's reader consumes exactly its own lines and leaves NEXT for the caller.
        EXPECT_EQ(Next_Input_Line(), "NEXT") << c.type;
    }
    // Messages collect over all cases, so each progress line needs to appear for at least one
    // type.
    const std::string msg = Messages();
    for (const char* progress : {"Reading concrete property data for Section 1\n", "Reading rebar property data for Section 1\n",
                                 "Reading confined property data for Section 1\n",
                                 "Reading elastoplastic property data for Section 1\n",
                                 "Reading adjust softening property data for Section 1\n",
                                 "Reading prestressing strand data for Section 1\n"})
        EXPECT_NE(msg.find(progress), std::string::npos) << progress;
}

// An error of an option reader ends the block at once: the second section is
// never read.
TEST_F(Section_Input_Test, OptionReaderErrorEndsTheBlock)
{
    // Two sections are announced, but section 1 (type 5) fails at its strand option line, so its
    // later lines and all of section 2 go unread.
    Input("2\n1\n5\n10\n0\n24\n4000\n0.75\nUse default concrete tensile strength\n"
          "Use internal stress-strain curve for concrete\nAutoposition strand\n2\n4\n10\n");
    Read_Section_Properties();
    // As in the other tests, the status is the input error number plus 100.
    EXPECT_EQ(Status(), 195);
    // The pile length stays 0 because the block ends before the section lengths are summed.
    EXPECT_EQ(PYCurveState.rd_PileLength, 0.0);
    // The reader stopped right after the strand option line, leaving the next line, "2", unread.
    EXPECT_EQ(Next_Input_Line(), "2");
    EXPECT_EQ(Messages().find("Section 2"), std::string::npos);
}

namespace {
// Reads a whole input file through Read_Input_Data rather than through the section block alone.
class ConcreteSectionsInFile : public quirn_test::InputTest {};
} // namespace

TEST_F(ConcreteSectionsInFile, ConfinedShaftOverPrestressedPile)
{
    Open_Fixture("sections_uscs_concrete.txt");
    std::string tag;
    // The first line is taken off before Read_Input_Data reads the rest, which includes the title
    // checked at the end.
    ASSERT_EQ(Read_Input_Line(tag), READ_OK);
    Read_Input_Data();
    ASSERT_EQ(RunState.i_Error_Code, 0) << Report();
    EXPECT_EQ(i_NumSections, 2);
    // The pile length is the sum of both section lengths; point 3 at depth 20 shows that the shaft
    // takes the first 20.
    EXPECT_DOUBLE_EQ(PYCurveState.rd_PileLength, 50.0);

    const PileSectionRecord& shaft = PileSectionRecords(1);
    EXPECT_EQ(shaft.i_NumBars, 4);
    EXPECT_EQ(shaft.rd_CageOffset, 1.5);
    EXPECT_EQ(shaft.BarY(2), 16.0);
    EXPECT_EQ(shaft.BarY(4), -13.0);
    EXPECT_EQ(shaft.b_Confined, kTrue);
    EXPECT_EQ(shaft.i_NumTransverseBars, 1);
    EXPECT_EQ(shaft.rd_TransverseBarSpacing, 6.0);
    EXPECT_EQ(shaft.b_StrainHardening, kTrue);
    EXPECT_EQ(shaft.rd_StrainHardening(3), 0.09);
    EXPECT_EQ(shaft.b_ElastoPlastic, kTrue);
    EXPECT_EQ(shaft.b_AdjustSoftening, kTrue);

    // The second section's values come from its own lines, including a user-given tensile strength
    // of 530 because the default flag is off.
    const PileSectionRecord& pile = PileSectionRecords(2);
    EXPECT_EQ(pile.i_SectionType, 7);
    EXPECT_EQ(pile.rd_CornerChamfer, 0.75);
    EXPECT_EQ(pile.b_DefaultConcreteFt, kFalse);
    EXPECT_EQ(pile.rd_ConcreteFt, 530.0);
    EXPECT_EQ(pile.i_NumStrands, 4);
    EXPECT_EQ(pile.BarCrossArea(4), 0.153);
    EXPECT_EQ(pile.BarX(2), 6.0);
    EXPECT_EQ(pile.b_AdjustSoftening, kFalse);
    // Point 3 is the top of the prestressed pile, so it carries that pile's width of 18 at the
    // shaft's bottom depth.
    EXPECT_EQ(PilePropertyPoints.BPileProp(3), 18.0);
    EXPECT_EQ(PilePropertyPoints.XPileProp(3), 20.0);
    EXPECT_EQ(ProblemTitle.c_Title_Line(1).trimmed(), "Shaft over a square prestressed pile");
}
