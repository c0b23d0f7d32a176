// Elastic sections (type 11) and elastic sections with plastic moment
// capacity (type 12): the shape lines, taper flag, section depths and the
// pile-property points.
#include "Section_Input_Fixture.h"

using namespace quirn;
using quirn_test::Section_Input_Test;

// Type 11, circular, tapering from 24 to 18 in.
TEST_F(Section_Input_Test, TaperedCircularElasticSection)
{
    // Type 11 with shape 2 reads the modulus, then top and bottom widths, top and bottom areas,
    // and top and bottom inertias, with no shear line.
    Input("1\n1\n11\n30\n2\n3.0e6\n24\n18\n452.4\n254.5\n16286\n5153\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.i_ElasticShape, 2);
    EXPECT_EQ(r.rd_ElasticE, 3.0e6);
    // The section is tapered because its two inertias differ; the next test shows the widths play
    // no part.
    EXPECT_EQ(r.b_Tapered, kTrue);
    // The first section runs from depth 0 to its length, 30.
    EXPECT_EQ(r.rd_SectionTopDepth, 0.0);
    EXPECT_EQ(r.rd_SectionBottomDepth, 30.0);
    EXPECT_EQ(Points().BPileProp(1), 24.0);
    EXPECT_EQ(Points().BPileProp(2), 18.0);
    EXPECT_EQ(Points().IPileProp(1), 16286.0);
    EXPECT_EQ(Points().IPileProp(2), 5153.0);
    EXPECT_EQ(Points().EPileProp(2), 3.0e6);
    EXPECT_EQ(Points().APileProp(1), 452.4);
    EXPECT_EQ(Points().APileProp(2), 254.5);
    EXPECT_EQ(Next_Input_Line(), "END");
    EXPECT_NE(Messages().find("Reading elastic section properties for Section 1\n"), std::string::npos);
}

TEST_F(Section_Input_Test, EqualInertiasAreNotTaperedWhateverTheWidths)
{
    Input("1\n1\n11\n30\n2\n3.0e6\n24\n18\n452.4\n254.5\n16286\n16286\nEND\n");
    // The flag is preset true to show that the reader clears it when the inertias are equal.
    Section(1).b_Tapered = kTrue;
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).b_Tapered, kFalse);
}

// A strong-axis H reads six lines after the modulus; bottom values copy the
// top ones and the flange width faces the soil.
TEST_F(Section_Input_Test, StrongHShapeCopiesTopValues)
{
    // Shape 4 reads flange width, depth, flange and web thickness, area and inertia, one value
    // each; the reader copies them into the bottom fields.
    Input("1\n1\n11\n30\n4\n29e6\n10.2\n10.0\n0.5\n0.4\n15.5\n294\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.rd_ElasticWidthTop, 10.2);
    EXPECT_EQ(r.rd_ElasticDepthBottom, 10.0);
    EXPECT_EQ(r.rd_FlangeThickness, 0.5);
    EXPECT_EQ(r.rd_WebThickness, 0.4);
    EXPECT_EQ(r.rd_ElasticAreaBottom, 15.5);
    EXPECT_EQ(r.rd_ElasticInertiaBottom, 294.0);
    EXPECT_EQ(r.b_Tapered, kFalse);
    // Both points take the flange width, 10.2, as the width facing the soil.
    EXPECT_EQ(Points().BPileProp(1), 10.2);
    EXPECT_EQ(Points().BPileProp(2), 10.2);
    EXPECT_EQ(Points().IPileProp(2), 294.0);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, WeakHShapeUsesItsDepthAsWidth)
{
    Input("1\n1\n11\n30\n5\n29e6\n10.2\n10.0\n0.5\n0.4\n15.5\n101\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    // Weak-axis shape 5 uses the depth, 10.0, instead of the flange width 10.2.
    EXPECT_EQ(Points().BPileProp(1), 10.0);
    EXPECT_EQ(Points().BPileProp(2), 10.0);
}

// Type 12, AISC pipe: one plastic moment line, family, size, two name
// lines, diameter, wall, area, inertia: nine lines after the modulus.
TEST_F(Section_Input_Test, ElasticPlasticAISCPipeReadsNineLines)
{
    // Type 12 reads top shear 60000 and bottom shear 50000, shape 7, the modulus, a single plastic
    // moment 4.5e6, family 12, size 3, two name lines, then diameter, wall, area and inertia.
    Input("1\n1\n12\n40\n60000\n50000\n7\n29e6\n4.5e6\n12\n3\nPipe\nPIPE 12 XS\n12.75\n0.5\n19.2\n362\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_EQ(r.rd_ShearCapacityTop, 60000.0);
    EXPECT_EQ(r.rd_ShearCapacityBottom, 50000.0);
    EXPECT_EQ(r.rd_PlasticMomentTop, 4.5e6);
    // The single plastic moment line is copied to the bottom of the section.
    EXPECT_EQ(r.rd_PlasticMomentBottom, 4.5e6);
    EXPECT_EQ(r.i_AISCFamily, 12);
    EXPECT_EQ(r.AISCSectionName, "PIPE 12 XS");
    EXPECT_EQ(r.rd_ElasticWidthTop, 12.75);
    // For this pipe, the elastic depth field holds the wall thickness, 0.5.
    EXPECT_EQ(r.rd_ElasticDepthTop, 0.5);
    EXPECT_EQ(r.rd_ElasticAreaTop, 19.2);
    EXPECT_EQ(r.rd_ElasticInertiaBottom, 362.0);
    EXPECT_EQ(r.rd_SectionTopDepth, 0.0);
    EXPECT_EQ(r.rd_SectionBottomDepth, 40.0);
    EXPECT_EQ(Points().BPileProp(2), 12.75);
    EXPECT_EQ(Next_Input_Line(), "END");
    EXPECT_NE(Messages().find("Reading elastic-plastic section properties for Section 1\n"), std::string::npos);
}

TEST_F(Section_Input_Test, EmbeddedPoleInSIKeepsPoleAndHoleDiameters)
{
    Use_SI();
    // Shape 6 in SI: the modulus, pole diameters of 300 and 250 mm, areas in mm², inertias in mm⁴,
    // then a 900 mm hole diameter. The length and modulus are kept as read.
    Input("1\n1\n11\n8\n6\n1.1e7\n300\n250\n70686\n49087\n3.976e8\n1.917e8\n900\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_DOUBLE_EQ(r.rd_SectionDiameter, 0.9);
    EXPECT_DOUBLE_EQ(r.rd_ElasticAreaTop, 0.070686);
    EXPECT_DOUBLE_EQ(r.rd_ElasticInertiaTop, 3.976e-4);
    EXPECT_EQ(r.b_Tapered, kTrue);
    // The B points take the hole diameter, 0.9, and the C points take the top and bottom pole
    // diameters.
    EXPECT_DOUBLE_EQ(Points().BPileProp(1), 0.9);
    EXPECT_DOUBLE_EQ(Points().BPileProp(2), 0.9);
    EXPECT_DOUBLE_EQ(Points().CPileProp(1), 0.3);
    EXPECT_DOUBLE_EQ(Points().CPileProp(2), 0.25);
    EXPECT_DOUBLE_EQ(Points().APileProp(2), 0.049087);
    EXPECT_EQ(Next_Input_Line(), "END");
}

TEST_F(Section_Input_Test, RectangularElasticSectionInSI)
{
    Use_SI();
    // Shape 1 in SI reads widths, depths, areas and inertias as top and bottom pairs. The mm, mm²
    // and mm⁴ values are scaled, for example 200000 mm² to 0.2 and 9.0e9 mm⁴ to 9.0e-3, while the
    // modulus and length are not.
    Input("1\n1\n11\n10\n1\n2.5e7\n500\n400\n600\n500\n300000\n200000\n9.0e9\n4.17e9\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    const PileSectionRecord& r = Section(1);
    EXPECT_DOUBLE_EQ(r.rd_ElasticWidthBottom, 0.4);
    EXPECT_DOUBLE_EQ(r.rd_ElasticDepthTop, 0.6);
    EXPECT_DOUBLE_EQ(r.rd_ElasticAreaBottom, 0.2);
    EXPECT_DOUBLE_EQ(r.rd_ElasticInertiaTop, 9.0e-3);
    EXPECT_EQ(r.rd_ElasticE, 2.5e7);
    EXPECT_EQ(r.rd_SectionBottomDepth, 10.0);
    EXPECT_DOUBLE_EQ(Points().IPileProp(2), 4.17e-3);
}

// A general section's bottom area feeds the points only with a plastic
// moment capacity.
TEST_F(Section_Input_Test, GeneralSectionBottomAreaByType)
{
    // In type 11, shape 9 stores the bottom area 80, but both points take the top area 100; the
    // equal inertias of 500 leave it untapered.
    Input("1\n1\n11\n10\n9\n3e6\n20\n20\n100\n80\n500\n500\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Points().APileProp(1), 100.0);
    EXPECT_EQ(Points().APileProp(2), 100.0);
    EXPECT_EQ(Section(1).rd_ElasticAreaBottom, 80.0);
    EXPECT_EQ(Section(1).b_Tapered, kFalse);

    // The error code is cleared again before the second read.
    RunState.i_Error_Code = 0;
    // Type 12 with shape 9 reads two plastic moment lines, top 1e6 and bottom 2e6, and here the
    // bottom area 80 reaches point 2.
    Input("1\n1\n12\n10\n100\n100\n9\n3e6\n1e6\n2e6\n20\n20\n100\n80\n500\n500\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(1).rd_PlasticMomentBottom, 2e6);
    EXPECT_EQ(Points().APileProp(1), 100.0);
    EXPECT_EQ(Points().APileProp(2), 80.0);
}

// Elastic sections below a first section start at its bottom.
TEST_F(Section_Input_Test, ElasticSectionDepthsFollowTheSectionsAbove)
{
    // Section 1 is a steel pipe 10 long and section 2 is a shape 9 elastic section 15 long, so
    // section 2 spans depths 10 to 25.
    Input("2\n1\n4\n10\n0\n24\n0.5\n36000\n29e6\n"
          "2\n11\n15\n9\n3e6\n20\n20\n100\n80\n500\n500\nEND\n");
    Read_Section_Properties();
    ASSERT_EQ(Status(), 0);
    EXPECT_EQ(Section(2).rd_SectionTopDepth, 10.0);
    EXPECT_EQ(Section(2).rd_SectionBottomDepth, 25.0);
    EXPECT_EQ(Points().XPileProp(3), 10.0);
    EXPECT_EQ(Points().XPileProp(4), 25.0);
}

// A shape code outside 1..9 has no values to read; the run is ended rather
// than leaving the section without stiffness.
TEST_F(Section_Input_Test, UnknownElasticShapeIsRefused)
{
    // Codes 0 and 10 lie just outside 1..9, and input ends after the modulus line; status 161
    // matches input error No. 61.
    for (const char* shape : {"0", "10"}) {
        RunState.i_Error_Code = 0;
        Input(std::string("1\n1\n11\n30\n") + shape + "\n3e6\n");
        Read_Section_Properties();
        EXPECT_EQ(Status(), 161) << shape;
    }
    EXPECT_NE(Report().find("**** Input Data Error No. 61 ****"), std::string::npos);
}
