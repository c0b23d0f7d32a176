// Concrete, adjust-softening and confinement input of concrete sections: the
// option lines and the lines each reads, the user stress-strain curve and its
// sequence check, SI scaling, and the numbered input errors with their texts.
#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

namespace {

// This block is what each error-99 report puts before echoing the line it names.
const std::string kBlock99 =
    "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n";

class Concrete : public Section_Input_Test {};

} // namespace

TEST_F(Concrete, DefaultTensileStrengthAndInternalCurve)
{
    // Ft is set to 123 beforehand. With the default tensile strength chosen, the reader leaves it
    // unchanged.
    Section(1).rd_ConcreteFt = 123.0;
    Input("4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\nEND\n");
    Read_Concrete_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.rd_ConcreteFc, 4000.0);
    EXPECT_EQ(r.rd_MaxAggregateSize, 0.75);
    EXPECT_EQ(r.b_DefaultConcreteFt, kTrue);
    EXPECT_EQ(r.rd_ConcreteFt, 123.0);  // kept
    EXPECT_EQ(r.b_UserConcreteCurve, kFalse);
    EXPECT_EQ(Next_Input_Line(), "END");
    EXPECT_NE(Messages().find("Reading concrete property data for Section 1\n"), std::string::npos);
}

// The override reads one more value line; SI aggregate size in millimetres,
// strengths as read.
TEST_F(Concrete, OverrideTensileStrengthReadsItsValueInSI)
{
    Use_SI();
    // In SI, the aggregate size is read in millimetres and stored in metres: 19 becomes 0.019. The
    // Override line, despite its trailing blanks, reads one more line, 3200, as Ft.
    Input("30000\n19\nOverride concrete tensile strength   \n3200\nUse internal stress-strain curve for concrete\nEND\n");
    Read_Concrete_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.rd_ConcreteFc, 30000.0);
    EXPECT_DOUBLE_EQ(r.rd_MaxAggregateSize, 0.019);
    EXPECT_EQ(r.b_DefaultConcreteFt, kFalse);
    EXPECT_EQ(r.rd_ConcreteFt, 3200.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Concrete, UserCurvePointsInTheirOrder)
{
    // The point count is followed by numbered lines of strain and stress. Commas are accepted as
    // separators.
    Input("5000\n1\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
          "1 0.0 0.0\n2, 0.002, 5000\n3 0.004 4200\nEND\n");
    Read_Concrete_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_UserConcreteCurve, kTrue);
    EXPECT_EQ(r.i_ConcreteCurvePoints, 3);
    EXPECT_EQ(r.ConcreteCurveStrain(2), 0.002);
    EXPECT_EQ(r.ConcreteCurveStress(2), 5000.0);
    EXPECT_EQ(r.ConcreteCurveStress(3), 4200.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Concrete, UserCurveOfNoPointsReadsNoPointLine)
{
    Input("5000\n1\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n0\nEND\n");
    Read_Concrete_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    EXPECT_EQ(Section(1).i_ConcreteCurvePoints, 0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Concrete, UserCurvePointOutOfSequenceEndsTheRun)
{
    // The second point line carries number 3 where 2 is expected, so the run ends with 199. The
    // error block echoes the curve option line, not the point line, and reading stops right after
    // that point line.
    Input("5000\n1\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
          "1 0.0 0.0\n3 0.002 5000\n2 0.004 4200\n");
    Read_Concrete_Properties();
    EXPECT_EQ(Status(), 199);
    const std::string expected =
        "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
        "Expecting line no. 2 but line no. 3 was read\n\n\n"
        + kBlock99 + "Input stress-strain curve for concrete";
    const std::string rpt = Report();
    EXPECT_NE(rpt.find(expected), std::string::npos) << rpt;
    EXPECT_NE(rpt.find("Quirn ended prematurely due to input error number INP00099"), std::string::npos);
    EXPECT_NE(Messages().find(expected), std::string::npos);
    EXPECT_EQ(Next_Input_Line(), "2 0.004 4200");
}

// The curve holds 100 points: a larger count is refused before a point is
// stored.
TEST_F(Concrete, CurvePointsBeyondStorageAreRefused)
{
    // The count 101 is refused before any point is read, so the count of 4 and strain(1) of 0.5
    // set beforehand both stay.
    Section(1).i_ConcreteCurvePoints = 4;
    Section(1).ConcreteCurveStrain(1) = 0.5;
    Input("5000\n1\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n1 0.0 0.0\n");
    Read_Concrete_Properties();
    EXPECT_EQ(Status(), 192);
    EXPECT_EQ(Section(1).i_ConcreteCurvePoints, 4);
    EXPECT_EQ(Section(1).ConcreteCurveStrain(1), 0.5);
    EXPECT_NE(Report().find("**** Input Data Error No. 92 ****"), std::string::npos);
}

TEST_F(Concrete, UnrecognisedTensileStrengthLineEndsTheRun)
{
    // Option lines are matched case-sensitively, so "Use Default" is not recognised.
    Input("4000\n0.75\nUse Default concrete tensile strength\n");
    Read_Concrete_Properties();
    EXPECT_EQ(Status(), 199);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n" + kBlock99
                       + "Use Default concrete tensile strength"),
              std::string::npos)
        << rpt;
    const std::string msg = Messages();
    EXPECT_NE(msg.find(kBlock99 + "Use Default concrete tensile strength"), std::string::npos);
    // For this option, the "INPUT ERROR" heading goes only to the report, while the message file
    // gets the error-99 block and the echoed line.
    EXPECT_EQ(msg.find("INPUT ERROR"), std::string::npos);  // the report only has the text
}

TEST_F(Concrete, UnrecognisedStressStrainLineEndsTheRun)
{
    // For the stress-strain option, the heading and the block go to both files.
    Input("4000\n0.75\nUse default concrete tensile strength\nUse internal curve\n");
    Read_Concrete_Properties();
    EXPECT_EQ(Status(), 199);
    const std::string expected =
        "\nINPUT ERROR - Unrecognized input for concrete stress-strain option\n" + kBlock99 + "Use internal curve";
    EXPECT_NE(Report().find(expected), std::string::npos);
    EXPECT_NE(Messages().find(expected), std::string::npos);
}

// ---- Adjust softening ------------------------------------------------------

TEST_F(Concrete, SofteningOptionLines)
{
    struct Case {
        const char* line;
        int status;
        Logical adjust;
    };
    // Trailing blanks are removed before matching, while a leading blank or lower case makes the
    // line unrecognised. That ends the run with 195, and the flag is left as it was set.
    const Case cases[] = {
        {"Adjust Softening of Moment Curvature", 0, kTrue},
        {"Adjust Softening of Moment Curvature    ", 0, kTrue},  // trailing blanks removed
        {"Do not Adjust Softening of Moment Curvature", 0, kFalse},
        {" Adjust Softening of Moment Curvature", 195, kTrue},   // leading blank: unrecognised
        {"adjust Softening of Moment Curvature", 195, kFalse},
    };
    for (const Case& c : cases) {
        RunState.i_Error_Code = 0;
        Section(1).b_AdjustSoftening = c.adjust;
        Input(std::string(c.line) + "\nEND\n");
        Read_Softening_Option();
        EXPECT_EQ(Status(), c.status) << c.line;
        EXPECT_EQ(Section(1).b_AdjustSoftening, c.adjust) << c.line;
        // Even after a failure, only the option line is consumed.
        EXPECT_EQ(Next_Input_Line(), "END") << c.line;
    }
    EXPECT_NE(Report().find("INPUT ERROR - Unrecognized command for adjust softening option"), std::string::npos);
    EXPECT_NE(Messages().find("Reading adjust softening property data for Section 1\n"), std::string::npos);
}

// ---- Confinement -----------------------------------------------------------

TEST_F(Concrete, UnconfinedSectionReadsOneLine)
{
    Section(1).b_Confined = kTrue;
    Section(1).b_StrainHardening = kTrue;
    // An unconfined section reads only its option line. The strain-hardening flag keeps its
    // earlier value, and the hardening line is left unread.
    Input("Unconfined Section\nStrain Hardening for Longitudinal Reinforcement\n");
    Read_Confinement_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).b_Confined, kFalse);
    EXPECT_EQ(Section(1).b_StrainHardening, kTrue);
    EXPECT_EQ(Next_Input_Line(), "Strain Hardening for Longitudinal Reinforcement");
    EXPECT_NE(Messages().find("Reading confined property data for Section 1\n"), std::string::npos);
}

// After bars on a circle: three integers and four reals, then the strain
// hardening line and its three values. SI transverse bar of 16 mm and
// 201 mm2 at 100 mm.
TEST_F(Concrete, ConfinedSectionAfterABarCircleInSI)
{
    Use_SI();
    Section(1).b_RebarRectangular = kFalse;
    Section(1).i_TransverseLegsX = 7;
    // Three integers (type, bar size, number of bars) come first, then Fy, diameter, area and
    // spacing. In SI the last three are converted: 16 mm becomes 0.016 m, 201 mm² becomes 0.000201
    // m², and 100 mm becomes 0.1 m.
    Input("Confined Section\n1\n5\n2\n414000\n16\n201\n100\n"
          "Strain Hardening for Longitudinal Reinforcement\n1.5\n0.008\n0.1\nEND\n");
    Read_Confinement_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_Confined, kTrue);
    EXPECT_EQ(r.i_TransverseType, 1);
    EXPECT_EQ(r.i_TransverseBarSize, 5);
    EXPECT_EQ(r.i_NumTransverseBars, 2);
    EXPECT_EQ(r.i_TransverseLegsX, 7);  // not read
    EXPECT_EQ(r.rd_TransverseBarFy, 414000.0);
    EXPECT_DOUBLE_EQ(r.rd_TransverseBarDiameter, 0.016);
    EXPECT_DOUBLE_EQ(r.rd_TransverseBarArea, 0.000201);
    EXPECT_DOUBLE_EQ(r.rd_TransverseBarSpacing, 0.1);
    EXPECT_EQ(r.b_StrainHardening, kTrue);
    EXPECT_EQ(r.rd_StrainHardening(1), 1.5);
    EXPECT_EQ(r.rd_StrainHardening(2), 0.008);
    EXPECT_EQ(r.rd_StrainHardening(3), 0.1);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// After a rectangular bar layout: five integers (with the legs across the
// width and depth); an empty strain-hardening line means no hardening and
// ends the data.
TEST_F(Concrete, ConfinedSectionAfterARectangularLayout)
{
    Section(1).b_RebarRectangular = kTrue;
    Section(1).b_StrainHardening = kTrue;
    // The five integers are type 2, bar size 4, bars 1, legs X 3 and legs Y 4. They are followed
    // by Fy 60000, two reals not checked here, and spacing 4.
    Input("Confined Section\n2\n4\n1\n3\n4\n60000\n0.5\n0.2\n4\n\nEND\n");
    Read_Confinement_Properties();
    ASSERT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_TransverseType, 2);
    EXPECT_EQ(r.i_TransverseLegsX, 3);
    EXPECT_EQ(r.i_TransverseLegsY, 4);
    EXPECT_EQ(r.rd_TransverseBarFy, 60000.0);
    EXPECT_EQ(r.rd_TransverseBarSpacing, 4.0);
    EXPECT_EQ(r.b_StrainHardening, kFalse);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Concrete, UnrecognisedConfinementLineEndsTheRun)
{
    // "Confined section" with a lower-case s is not recognised and ends the run with 195. No
    // further line is read.
    Input("Confined section\n1\n");
    Read_Confinement_Properties();
    EXPECT_EQ(Status(), 195);
    EXPECT_NE(Report().find("\nINPUT ERROR - Unrecognized command for confined option\n"), std::string::npos);
    EXPECT_NE(Report().find("Quirn ended prematurely due to input error number INP00095"), std::string::npos);
    EXPECT_EQ(Next_Input_Line(), "1");
}
