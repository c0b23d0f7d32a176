// Section option lines read by the SECTIONS block: the core of a casing-and-
// core shaft and the elasto-plastic option.
#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

TEST_F(Section_Input_Test, PipeCoreFilledWithConcrete)
{
    // The pipe core takes diameter, wall thickness, yield stress and modulus, then a line saying
    // whether the core is filled with concrete.
    Input("Steel Pipe Section Core\n16\n0.5\n36000\n29e6\nCore filled with concrete\nEND\n");
    // Core type is preset to 3, so the expected 0 shows that the reader overwrites a type left
    // from earlier input.
    Section(1).i_CoreType = 3;
    Read_Core_Option();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_CoreType, 0);
    EXPECT_EQ(r.b_PipeShape, kTrue);
    EXPECT_EQ(r.b_FillCoreWithConcrete, kTrue);
    EXPECT_EQ(r.rd_CoreDiameter, 16.0);
    EXPECT_EQ(r.rd_CoreWallThickness, 0.5);
    EXPECT_EQ(r.rd_CoreFy, 36000.0);
    EXPECT_EQ(r.rd_CoreE, 29e6);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, MistypedCoreLineIsReadAsAPipeCore)
{
    // The misspelt "Sektion" still gives status 0 and a pipe core, so this line is not refused
    // like an unknown command.
    Input("Steel Pipe Sektion Core\n16\n0.5\n36000\n29e6\nCore not filled\nEND\n");
    // The fill flag starts true, so "Core not filled" is seen to clear it.
    Section(1).b_FillCoreWithConcrete = kTrue;
    Read_Core_Option();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).i_CoreType, 0);
    EXPECT_EQ(Section(1).b_PipeShape, kTrue);
    EXPECT_EQ(Section(1).b_FillCoreWithConcrete, kFalse);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, HCoreReadsNoFillingLine)
{
    Use_SI();
    // An H core takes width, depth, flange thickness, web thickness, Fy and E, with no filling
    // line; in SI the millimetre sizes become metres (260 to 0.26) while Fy stays unscaled at
    // 345000.
    Input("Steel H Weak Axis Section Core\n260\n250\n14\n12\n345000\n2e8\nEND\n");
    // Both flags start true, so the expectations show that an H core resets each of them to false.
    Section(1).b_FillCoreWithConcrete = kTrue;
    Section(1).b_PipeShape = kTrue;
    Read_Core_Option();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_CoreType, 2);
    EXPECT_EQ(r.b_PipeShape, kFalse);
    EXPECT_EQ(r.b_FillCoreWithConcrete, kFalse);
    EXPECT_DOUBLE_EQ(r.rd_SectionWidth, 0.26);
    EXPECT_DOUBLE_EQ(r.rd_SectionDepth, 0.25);
    EXPECT_DOUBLE_EQ(r.rd_FlangeThickness, 0.014);
    EXPECT_DOUBLE_EQ(r.rd_WebThickness, 0.012);
    EXPECT_EQ(r.rd_CoreFy, 345000.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

// An AISC core of the pipe family is a pipe core: diameter and wall, not
// flange dimensions, then area, inertia, modulus, steel and the filling line.
TEST_F(Section_Input_Test, AISCPipeFamilyCoreIsAPipe)
{
    Use_SI();
    // In SI each size scales by its power of the millimetre: 273 mm to 0.273 m, 7680 mm2 to
    // 0.00768 m2, 7.2e7 mm4 to 7.2e-5 m4, and 7.0e5 mm3 to 7.0e-4 m3.
    Input("Steel AISC Strong Axis Section Core\n12\n4\nPipe\nPIPE 10 STD\n273\n9.3\n7680\n7.2e7\n7.0e5\n"
          "240000\n2e8\nCore filled with concrete\nEND\n");
    Read_Core_Option();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_CoreType, 3);
    EXPECT_EQ(r.b_PipeShape, kTrue);
    EXPECT_EQ(r.b_FillCoreWithConcrete, kTrue);
    EXPECT_EQ(r.AISCSectionType, "Pipe");
    EXPECT_DOUBLE_EQ(r.rd_CoreDiameter, 0.273);
    EXPECT_DOUBLE_EQ(r.rd_CoreWallThickness, 0.0093);
    EXPECT_DOUBLE_EQ(r.rd_CoreArea, 0.00768);
    EXPECT_DOUBLE_EQ(r.rd_CoreInertia, 7.2e-5);
    EXPECT_DOUBLE_EQ(r.rd_CoreSectionModulus, 7.0e-4);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, AISCFlangedCoreReadsFlangeDimensions)
{
    // A W shape is flanged, so the reader takes flange dimensions and no filling line; in US units
    // the values are stored as read.
    Input("Steel AISC Weak Axis Section Core\n3\n40\nW\nW10X49\n10.0\n10.0\n0.56\n0.34\n14.4\n93.4\n28.3\n"
          "50000\n29e6\nEND\n");
    Read_Core_Option();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_CoreType, 4);
    EXPECT_EQ(r.b_PipeShape, kFalse);
    EXPECT_EQ(r.rd_FlangeThickness, 0.56);
    EXPECT_EQ(r.rd_CoreInertia, 93.4);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, ElastoPlasticOptionLines)
{
    // Each call consumes one line, and the trailing spaces on the second line are accepted.
    Input("Compute ElastoPlastic Moment Curvature\nDo not Compute ElastoPlastic Moment Curvature   \nEND\n");
    Read_Elastoplastic_Option();
    EXPECT_EQ(Section(1).b_ElastoPlastic, kTrue);
    Read_Elastoplastic_Option();
    EXPECT_EQ(Section(1).b_ElastoPlastic, kFalse);
    EXPECT_EQ(Status(), 0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, ElastoPlasticOptionInLowerCaseIsInputError95)
{
    // The command match is case-sensitive: a lower-case first letter gives status 195, which goes
    // with the INP00095 code in the report.
    Input("compute ElastoPlastic Moment Curvature\n");
    Read_Elastoplastic_Option();
    EXPECT_EQ(Status(), 195);
    const std::string rpt = Report();
    EXPECT_NE(rpt.find("\nINPUT ERROR - Unrecognized command for elastoplastic option\n"), std::string::npos);
    EXPECT_NE(rpt.find("INP00095"), std::string::npos);
}
