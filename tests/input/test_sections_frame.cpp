// SECTIONS block: section count and numbering, steel pipe, H and AISC
// sections, user bending curves, pile length and pile-property points, and
// the refusals of counts, codes and types the reader cannot store or read.
#include <cmath>

#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

namespace {
// Pi to double precision, used to build the expected pipe area and inertia.
constexpr double kPiTest = 3.141592653589793;
}

TEST_F(Section_Input_Test, ZeroSectionsReadsNothingMore)
{
    // Stale values are preset so the test can show that zero sections resets the pile length and
    // the first point depth to 0.
    PYCurveState.rd_PileLength = 77.0;
    PilePropertyPoints.XPileProp(1) = 5.0;
    Input("0\nEND\n");
    Read_Section_Properties();
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(i_NumSections, 0);
    EXPECT_EQ(Points().i_NumPileProps, 0);
    EXPECT_EQ(PYCurveState.rd_PileLength, 0.0);
    EXPECT_EQ(Points().XPileProp(1), 0.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// Steel pipe 24 in x 0.5 in wall: area pi (24^2 - 23^2)/4 = 47 pi/4 and
// inertia pi (24^4 - 23^4)/64 = 51935 pi/64 at both points.
TEST_F(Section_Input_Test, SteelPipeSetsSteelPropertiesAtBothPoints)
{
    // Type 4 reads length, shear capacity, diameter, wall thickness, Fy and E, in that order.
    Input("1\n1\n4\n40.0\n150000.0\n24.0\n0.5\n36000.0\n29000000.0\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_SectionType, 4);
    EXPECT_EQ(r.rd_SectionLength, 40.0);
    EXPECT_EQ(r.rd_ShearCapacityTop, 150000.0);
    EXPECT_EQ(r.b_ShearCapacityGiven, kTrue);
    EXPECT_EQ(r.rd_SectionDiameter, 24.0);
    EXPECT_EQ(r.rd_WallThickness, 0.5);
    EXPECT_EQ(r.rd_SteelFy, 36000.0);
    EXPECT_EQ(r.rd_SteelE, 29000000.0);
    for (int i : {1, 2}) {
        // 24² − 23² = 576 − 529 = 47 and 24⁴ − 23⁴ = 331776 − 279841 = 51935, giving 36.91 and
        // 2549.4; the inertia tolerance is looser for the larger value.
        EXPECT_NEAR(Points().APileProp(i), 47.0 * kPiTest / 4.0, 1e-9);
        EXPECT_NEAR(Points().IPileProp(i), 51935.0 * kPiTest / 64.0, 1e-7);
        EXPECT_EQ(Points().EPileProp(i), 29000000.0);
        EXPECT_EQ(Points().BPileProp(i), 24.0);
    }
    // One section gives two points, its top and its bottom.
    EXPECT_EQ(Points().i_NumPileProps, 2);
    EXPECT_EQ(Next_Input_Line(), "END");
    EXPECT_NE(Messages().find("Reading section properties for Section 1\n"), std::string::npos);
}

TEST_F(Section_Input_Test, ZeroShearCapacityIsNotGiven)
{
    Input("1\n1\n4\n40.0\n0.0\n24.0\n0.5\n36000.0\n29000000.0\n");
    // Preset true; a shear line of 0.0 makes the reader clear it.
    Section(1).b_ShearCapacityGiven = kTrue;
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).b_ShearCapacityGiven, kFalse);
}

TEST_F(Section_Input_Test, SectionLengthsSumIntoPileLengthAndPointDepths)
{
    Input("2\n"
          "1\n4\n10\n0\n24\n0.5\n36000\n29e6\n"
          "2\n4\n20\n0\n18\n0.375\n36000\n29e6\n"
          "END\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(i_NumSections, 2);
    EXPECT_EQ(Points().i_NumPileProps, 4);
    EXPECT_EQ(PYCurveState.rd_PileLength, 30.0);
    // Points 2 and 3 share depth 10, so the properties change step-wise at the section boundary
    // instead of being blended.
    EXPECT_EQ(Points().XPileProp(1), 0.0);
    EXPECT_EQ(Points().XPileProp(2), 10.0);
    EXPECT_EQ(Points().XPileProp(3), 10.0);
    EXPECT_EQ(Points().XPileProp(4), 30.0);
    EXPECT_EQ(Points().BPileProp(3), 18.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// Inertias checked against the parallel-axis sum of two flanges and a web.
TEST_F(Section_Input_Test, HSectionsStrongAndWeakAxis)
{
    // With hw = 9 and arm = 4.75: strong = 2(0.104 + 112.81) + 24.3 ≈ 250.13, weak = 83.33 + 0.048
    // ≈ 83.38, and area = 10 + 3.6 = 13.6.
    const double bf = 10.0, d = 10.0, tf = 0.5, tw = 0.4, hw = d - 2 * tf;
    const double arm = (d - tf) / 2.0;
    const double strong = 2.0 * (bf * tf * tf * tf / 12.0 + bf * tf * arm * arm) + tw * hw * hw * hw / 12.0;
    const double weak = 2.0 * (tf * bf * bf * bf / 12.0) + hw * tw * tw * tw / 12.0;
    const double area = 2.0 * bf * tf + hw * tw;

    // Type 15 is strong axis and type 16 weak axis. Both read length, shear, width, depth, flange
    // and web thickness, Fy and E; section 2's points 3 and 4 take the weak inertia.
    Input("2\n"
          "1\n15\n30\n50000\n10\n10\n0.5\n0.4\n50000\n29e6\n"
          "2\n16\n30\n50000\n10\n10\n0.5\n0.4\n50000\n29e6\n"
          "END\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).rd_SectionWidth, 10.0);
    EXPECT_EQ(Section(1).rd_FlangeThickness, 0.5);
    EXPECT_EQ(Section(1).rd_WebThickness, 0.4);
    EXPECT_NEAR(Points().IPileProp(1), strong, 1e-9);
    EXPECT_NEAR(Points().IPileProp(2), strong, 1e-9);
    EXPECT_NEAR(Points().IPileProp(3), weak, 1e-9);
    EXPECT_NEAR(Points().APileProp(1), area, 1e-12);
    EXPECT_NEAR(Points().APileProp(4), area, 1e-12);
    EXPECT_EQ(Points().BPileProp(1), 10.0);
    EXPECT_EQ(Points().BPileProp(4), 10.0);
    EXPECT_EQ(Points().EPileProp(4), 29e6);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// An AISC pipe in SI: mm, mm2, mm3 and mm4 are scaled as stored; the area
// and inertia land in the storage the elastic top values use.
TEST_F(Section_Input_Test, AISCPipeFamilyInSIScalesAndUsesPipeDiameter)
{
    Use_SI();
    // Type 18 in SI reads length, shear, family 12, size 7, type and section names, diameter,
    // wall, area, inertia, plastic modulus, Fy and E. The mm values scale as 610 to 0.61, 23800
    // mm² to 0.0238, 1.07e9 mm⁴ to 1.07e-3 and 4.3e6 mm³ to 4.3e-3.
    Input("1\n1\n18\n12.0\n800.0\n12\n7\nPipe\nPIPE 24 STD\n610.0\n12.7\n23800.0\n1.07e9\n4.3e6\n"
          "248000.0\n200000000.0\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_PipeShape, kTrue);
    EXPECT_EQ(r.i_AISCFamily, 12);
    EXPECT_EQ(r.i_AISCSize, 7);
    EXPECT_EQ(r.AISCSectionType, "Pipe");
    EXPECT_EQ(r.AISCSectionName, "PIPE 24 STD");
    EXPECT_DOUBLE_EQ(r.rd_SectionDiameter, 0.61);
    EXPECT_DOUBLE_EQ(r.rd_WallThickness, 0.0127);
    EXPECT_DOUBLE_EQ(r.rd_AISCArea(), 0.0238);
    EXPECT_DOUBLE_EQ(r.rd_ElasticAreaTop, 0.0238);
    EXPECT_DOUBLE_EQ(r.rd_AISCInertia(), 1.07e-3);
    EXPECT_DOUBLE_EQ(r.rd_AISCPlasticModulus, 4.3e-3);
    // Fy and E are stored as read, without scaling.
    EXPECT_EQ(r.rd_SteelFy, 248000.0);
    EXPECT_EQ(r.rd_SteelE, 200000000.0);
    EXPECT_EQ(r.rd_SectionLength, 12.0);  // section lengths are meters as read
    for (int i : {1, 2}) {
        EXPECT_DOUBLE_EQ(Points().BPileProp(i), 0.61);
        EXPECT_DOUBLE_EQ(Points().APileProp(i), 0.0238);
        EXPECT_DOUBLE_EQ(Points().IPileProp(i), 1.07e-3);
    }
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, AISCFlangedShapeUsesFlangeWidthAndClearsPipeMark)
{
    // The pipe mark is preset so the test can show that type 17 with family 3 clears it. This
    // shape reads width and depth where the pipe reads diameter and wall.
    Section(1).b_PipeShape = kTrue;
    Input("1\n1\n17\n50\n0\n3\n40\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n999\n157\n50000\n29e6\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_PipeShape, kFalse);
    EXPECT_EQ(r.rd_SectionWidth, 14.5);
    EXPECT_EQ(r.rd_SectionDepth, 14.0);
    EXPECT_EQ(r.rd_AISCPlasticModulus, 157.0);
    EXPECT_EQ(Points().BPileProp(2), 14.5);
    // With no unit scaling here, the inertia 999 and area 26.5 reach the points as read.
    EXPECT_EQ(Points().IPileProp(2), 999.0);
    EXPECT_EQ(Points().APileProp(1), 26.5);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, SectionNumberedOutOfOrderIsInputError99)
{
    // The second section carries number 3 where 2 is expected.
    Input("2\n"
          "1\n4\n10\n0\n24\n0.5\n36000\n29e6\n"
          "3\n4\n20\n0\n18\n0.375\n36000\n29e6\n");
    Read_Section_Properties();
    // Status 199 pairs with input error No. 99; the same error block goes to both the report and
    // the messages.
    EXPECT_EQ(Status(), 199);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 was found\n"),
              std::string::npos);
    const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n";
    EXPECT_NE(rpt.find(block), std::string::npos);
    EXPECT_NE(rpt.find("Quirn ended prematurely due to input error number INP00099"), std::string::npos);
    EXPECT_NE(Messages().find(block), std::string::npos);
    EXPECT_EQ(Next_Input_Line(), "4");  // the block stopped after the number line
}

TEST_F(Section_Input_Test, MoreSectionsThanRecordsAreRefusedBeforeStoring)
{
    // Counts are preset to show that 21 sections, one more than the 20 records the next test
    // fills, is refused before either count changes.
    i_NumSections = 3;
    PilePropertyPoints.i_NumPileProps = 6;
    Input("21\n1\n4\n");
    Read_Section_Properties();
    EXPECT_EQ(Status(), 192);
    EXPECT_EQ(i_NumSections, 3);
    EXPECT_EQ(PilePropertyPoints.i_NumPileProps, 6);
    EXPECT_NE(Report().find("pile sections"), std::string::npos);
}

TEST_F(Section_Input_Test, TwentySectionsFillTheRecords)
{
    std::string text = "20\n";
    // Twenty sections 5 long each give 2 × 20 = 40 points, with the last at depth 20 × 5 = 100.
    for (int k = 1; k <= 20; ++k) text += std::to_string(k) + "\n4\n5\n0\n12\n0.25\n36000\n29e6\n";
    Input(text + "END\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Points().i_NumPileProps, 40);
    EXPECT_EQ(Points().XPileProp(40), 100.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// An unknown type code reads no lines, so the section's points would stay as
// an earlier run left them: the run is ended instead.
TEST_F(Section_Input_Test, UnknownSectionTypeIsRefused)
{
    // 19 lies above the known codes; -1 and -12 are negative codes other than -13, which the
    // reader accepts as a moment-curvature section.
    for (int code : {19, -1, -12}) {
        RunState.i_Error_Code = 0;
        Input("1\n1\n" + std::to_string(code) + "\n");
        Read_Section_Properties();
        EXPECT_EQ(Status(), 158) << code;
    }
    EXPECT_NE(Report().find("**** Input Data Error No. 58 ****"), std::string::npos);
}

// The micropile has no cross section, pile-property points or analysis: it
// is read up to its length and shear capacity and refused with a numbered
// input error naming it.
TEST_F(Section_Input_Test, MicropileIsRefusedByName)
{
    Use_SI();
    // Type 14 consumes the length and shear lines before refusing, so NEXT stays unread.
    Input("1\n1\n14\n10\n500\nNEXT\n");
    Read_Section_Properties();
    EXPECT_EQ(Status(), 158);
    EXPECT_EQ(Next_Input_Line(), "NEXT");
    EXPECT_NE(Report().find("is a micropile section (type 14)"), std::string::npos);
}

TEST_F(Section_Input_Test, RectangularSectionStoresItsDimensions)
{
    Use_SI();
    // Type 0 in SI reads a depth of 600 and a width of 400 mm before the concrete lines, then one
    // "No rebar" line in place of the bar lines.
    Input("1\n1\n0\n10\n500\n600\n400\n30000\n19\nUse default concrete tensile strength\n"
          "Use internal stress-strain curve for concrete\nNo rebar\nUnconfined Section\n"
          "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\nNEXT\n");
    Read_Section_Properties();
    EXPECT_EQ(Status(), 0) << Report();
    EXPECT_DOUBLE_EQ(Section(1).rd_SectionDepth, 0.6);
    EXPECT_DOUBLE_EQ(Section(1).rd_SectionWidth, 0.4);
    // The rectangular pile's diameter field takes its width, 0.4, as does the B point.
    EXPECT_DOUBLE_EQ(Section(1).rd_SectionDiameter, 0.4);
    EXPECT_DOUBLE_EQ(Points().BPileProp(1), 0.4);
    EXPECT_EQ(Next_Input_Line(), "NEXT");
}

TEST_F(Section_Input_Test, CasingAndCoreShaftReadsItsCoreBeforeTheConcrete)
{
    Use_SI();
    // Type 3 reads the casing (1200 mm diameter, 12 mm wall, Fy, E), the core option, the core
    // (600, 10, Fy, E), the fill option, then the concrete. It reads no confinement or
    // elastoplastic lines, only the softening option.
    Input("1\n1\n3\n10\n500\n1200\n12\n248000\n2e8\n"
          "Steel Pipe Section Core\n600\n10\n345000\n2e8\nCore filled with concrete\n"
          "30000\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
          "No rebar\nAdjust Softening of Moment Curvature\nNEXT\n");
    Read_Section_Properties();
    EXPECT_EQ(Status(), 0) << Report();
    const PileSectionRecord& r = Section(1);
    EXPECT_DOUBLE_EQ(r.rd_SectionDiameter, 1.2);
    EXPECT_DOUBLE_EQ(r.rd_CoreDiameter, 0.6);
    EXPECT_DOUBLE_EQ(r.rd_CoreWallThickness, 0.01);
    EXPECT_EQ(r.b_FillCoreWithConcrete, kTrue);
    EXPECT_EQ(r.i_NumBars, 0);
    EXPECT_EQ(r.b_AdjustSoftening, kTrue);
    EXPECT_EQ(Next_Input_Line(), "NEXT");
}

// Moment-curvature points (code -13), interleaved moment and curvature
// lines; the origin point has no defined EI and gets 0.
TEST_F(Section_Input_Test, MomentCurvatureCurvesCompleteTheirEI)
{
    // Code -13 sets the moment-curvature mark and clears the preset moment-EI mark. Lines: length,
    // shear, diameter 36, one curve of thrust 100 with 2 points, then moment and curvature pairs.
    Section(1).b_UserMEI = kTrue;
    Input("1\n1\n-13\n30\n0\n36\n1\n100.0\n2\n0.0\n0.0\n5.0e6\n2.0e-4\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_SectionType, 13);
    EXPECT_EQ(r.b_UserMCurvature, kTrue);
    EXPECT_EQ(r.b_UserMEI, kFalse);
    EXPECT_EQ(r.b_UserCurves, kTrue);
    EXPECT_EQ(r.rd_SectionDiameter, 36.0);
    EXPECT_EQ(r.i_NumUserCurves, 1);
    EXPECT_EQ(r.UserCurveThrust(1), 100.0);
    EXPECT_EQ(r.UserCurvePoints(1), 2);
    // The accessor order is (point, curve). At the origin, moment and curvature are both 0, so EI
    // is set to 0 instead of a 0/0 result.
    EXPECT_EQ(r.UserCurveEI(1, 1), 0.0);
    EXPECT_TRUE(std::isfinite(r.UserCurveEI(1, 1)));
    EXPECT_EQ(r.UserCurveMoment(2, 1), 5.0e6);
    EXPECT_EQ(r.UserCurveCurvature(2, 1), 2.0e-4);
    // 5.0e6 / 2.0e-4 = 2.5e10.
    EXPECT_DOUBLE_EQ(r.UserCurveEI(2, 1), 2.5e10);
    EXPECT_EQ(Points().BPileProp(1), 36.0);
    EXPECT_EQ(Points().BPileProp(2), 36.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, MomentEICurvesCompleteTheirCurvature)
{
    Use_SI();
    // Code 13 in SI reads diameter 600 mm, then 2 curves. Curve 1 has thrust 0 and the (moment,
    // EI) pairs (0,0) and (200,40000); curve 2 has thrust 500 and the pairs (100,50000) and
    // (300,60000).
    Input("1\n1\n13\n10\n0\n600\n2\n0\n2\n0\n0\n200\n40000\n500\n2\n100\n50000\n300\n60000\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.b_UserMEI, kTrue);
    EXPECT_EQ(r.b_UserMCurvature, kFalse);
    EXPECT_DOUBLE_EQ(r.rd_SectionDiameter, 0.6);
    EXPECT_EQ(r.i_NumUserCurves, 2);
    EXPECT_EQ(r.UserCurveCurvature(1, 1), 0.0);  // zero EI at the origin: no division
    // Curvature is moment over EI with both as read, so 200 / 40000 = 0.005.
    EXPECT_DOUBLE_EQ(r.UserCurveCurvature(2, 1), 200.0 / 40000.0);
    EXPECT_EQ(r.UserCurveThrust(2), 500.0);      // thrust as read, not scaled
    EXPECT_DOUBLE_EQ(r.UserCurveCurvature(1, 2), 100.0 / 50000.0);
    EXPECT_DOUBLE_EQ(r.UserCurveCurvature(2, 2), 300.0 / 60000.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, UserCurveCountsBeyondStorageAreRefused)
{
    struct Case {
        const char* curve_lines;
        int stored_points;
    };
    // Each case ends at the count the reader refuses; the curve count or point count is checked
    // against storage before anything is stored.
    const Case cases[] = {
        {"101\n", 7},              // curves above 100
        {"1\n0\n151\n", 7},        // points above 150: count not stored
        {"1\n0\n-1\n", 7},         // negative point count
    };
    for (const Case& c : cases) {
        RunState.i_Error_Code = 0;
        // Preset to 7 so the test shows that a refused point count is never written.
        Section(1).UserCurvePoints(1) = 7;
        Input(std::string("1\n1\n13\n10\n0\n24\n") + c.curve_lines + "1\n");
        Read_Section_Properties();
        EXPECT_EQ(Status(), 192) << c.curve_lines;
        EXPECT_EQ(Section(1).UserCurvePoints(1), c.stored_points) << c.curve_lines;
    }
    EXPECT_NE(Report().find("**** Input Data Error No. 92 ****"), std::string::npos);
}

TEST_F(Section_Input_Test, MissingLineEndsTheRunWithAnInputError)
{
    // Input ends after the diameter line, before the wall, Fy and E lines, and the reader reports
    // status 191.
    Input("1\n1\n4\n40\n0\n24\n");
    Read_Section_Properties();
    EXPECT_EQ(Status(), 191);
}
