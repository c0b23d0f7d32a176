// The echo of an elastic pile section (type 11) and of an elastic section with
// a specified moment capacity (type 12): the cross-section shape and its top
// and bottom properties, and for type 12 the plastic moments, the elastic
// bending stiffness E*I and the shear capacities.
#include <string>

#include "data/PileSectionRecords.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"

namespace quirn {

namespace {

// Each unit string is rebuilt on every call from the current unit words, so every property line
// follows the unit system in force when it is written.
std::string Area_Unit() { return " sq. " + Deflection_Word(); }
std::string Inertia_Unit() { return " " + Deflection_Word() + "^4"; }
std::string Stiffness_Unit() { return " " + Force_Word() + "-" + Deflection_Word() + "^2"; }

void Dimension(const char* label, double v) { Write_Property_Line(label, v, " " + Deflection_Word()); }
void Area(const char* label, double v) { Write_Property_Line(label, v, Area_Unit()); }
void Inertia(const char* label, double v) { Write_Property_Line(label, v, Inertia_Unit()); }
void Modulus(const char* label, double e) { Write_Property_Line(label, e, " " + Stress_Word()); }
void Moment(const char* label, double v) { Write_Property_Line(label, v, " " + Moment_Word()); }
// Only the product inertia * e is written and nothing is stored; for example, an inertia of 100
// and a modulus of 29000 print 2900000 in force-length^2.
void Stiffness(const char* label, double inertia, double e) { Write_Property_Line(label, inertia * e, Stiffness_Unit()); }
void Shear(const char* label, double v) { Write_Property_Line(label, v, " " + Force_Word()); }

const char* Shape_Text(int type, int shape)
{
    static const char* const type11[9] = {"=     rectangular", "=   Circular Pile", "=   Circular Pipe",
                                          "= Strong H-Pile", "=   Weak H-Pile", "= Embedded Pole",
                                          "= Strong AISC Section Pile", "=   Weak AISC Section Pile",
                                          "=   General Section"};
    static const char* const type12[9] = {"=     rectangular", "=        Circular", "=   Circular Pipe",
                                          "=   Strong H-Pile", "=     Weak H-Pile", "=   Embedded Pole",
                                          "= Strong AISC Section Pile", "=   Weak AISC Section Pile",
                                          "=        General Section"};
    // The shape indexes the table directly, so callers must pass 1 to 9. Any type other than 11
    // uses the type-12 texts, which differ from the type-11 texts only in wording and padding.
    return type == 11 ? type11[shape - 1] : type12[shape - 1];
}

// Flange width, section depth, flange and web thickness of an H or AISC shape.
void Flange_Dimensions(const PileSectionRecord& r)
{
    // H and AISC shapes reuse the top width and top depth fields as flange width and section
    // depth.
    Dimension("   Flange Width", r.rd_ElasticWidthTop);
    Dimension("   Section Depth", r.rd_ElasticDepthTop);
    Dimension("   Flange Thickness", r.rd_FlangeThickness);
    Dimension("   Web Thickness", r.rd_WebThickness);
}

// Properties of a section of one cross-section over its length: area, moment
// of inertia, modulus and, with a moment capacity, the plastic moment and the
// bending stiffness (a second stiffness line at the bottom when labelled).
void Uniform_Properties(const PileSectionRecord& r, bool plastic, const char* stiffness_top,
                        const char* stiffness_bottom)
{
    Area("   Section Area", r.rd_ElasticAreaTop);
    Inertia("   Moment of Inertia", r.rd_ElasticInertiaTop);
    Modulus("   Elastic Modulus", r.rd_ElasticE);
    // Without a moment capacity (type 11), only area, inertia and modulus are written.
    if (!plastic) return;
    Moment("   Plastic Moment Capacity", r.rd_PlasticMomentTop);
    Stiffness(stiffness_top, r.rd_ElasticInertiaTop, r.rd_ElasticE);
    // A null bottom label writes a single stiffness line; the AISC shapes pass null.
    if (stiffness_bottom) Stiffness(stiffness_bottom, r.rd_ElasticInertiaBottom, r.rd_ElasticE);
}

} // namespace

void Echo_Elastic_Section(int s)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    const PileSectionRecord& r = PileSectionRecords(s);
    const int type = r.i_SectionType;
    // Only type 12 counts as having a moment capacity; every other type is echoed as a plain
    // elastic pile.
    const bool plastic = type == 12;
    const int shape = r.i_ElasticShape;

    rpt << "   Section " << I(s, 0)
        << (plastic ? " is an elastic pile with a specified moment capacity" : " is an elastic pile") << Endl;

    // A shape outside 1 to 9 skips the whole shape block. For type 12 the shear lines at the end
    // are still written.
    if (shape >= 1 && shape <= 9) {
        // The lower-case "shape" label is used only for a type-11 rectangular section.
        const char* label = (type == 11 && shape == 1) ? "   Cross-sectional shape" : "   Cross-sectional Shape";
        rpt << label << Tab(56) << Shape_Text(type, shape) << Endl;
        Write_Property_Line("   Length of section", r.rd_SectionLength, " " + Depth_Word());

        switch (shape) {
        case 1:
        case 2:
        case 3:
        case 9:
            Dimension("   Width of top of section", r.rd_ElasticWidthTop);
            Dimension("   Width of bottom of section", r.rd_ElasticWidthBottom);
            // Shape 1 stores section depths and shape 3 stores wall thicknesses in the depth
            // fields; shapes 2 and 9 show widths only.
            if (shape == 1) {
                Dimension("   Top Section Depth", r.rd_ElasticDepthTop);
                Dimension("   Bottom Section Depth", r.rd_ElasticDepthBottom);
            } else if (shape == 3) {
                Dimension("   Wall Thickness at Top", r.rd_ElasticDepthTop);
                Dimension("   Wall Thickness at Bottom", r.rd_ElasticDepthBottom);
            }
            Area("   Top Area", r.rd_ElasticAreaTop);
            Area("   Bottom Area", r.rd_ElasticAreaBottom);
            Inertia("   Moment of Inertia at Top", r.rd_ElasticInertiaTop);
            Inertia("   Moment of Inertia at Bottom", r.rd_ElasticInertiaBottom);
            Modulus("   Elastic Modulus", r.rd_ElasticE);
            if (plastic) {
                Moment("   Plastic Moment Capacity at Top", r.rd_PlasticMomentTop);
                Moment("   Plastic Moment Capacity at Bottom", r.rd_PlasticMomentBottom);
                Stiffness("   Top Elastic Bending Stiffness", r.rd_ElasticInertiaTop, r.rd_ElasticE);
                Stiffness("   Bot Elastic Bending Stiffness", r.rd_ElasticInertiaBottom, r.rd_ElasticE);
            }
            break;
        case 4:
        case 5:
            Flange_Dimensions(r);
            // The H shapes print only top area and top inertia, but with a capacity they get a
            // bottom stiffness line built from the bottom inertia.
            Uniform_Properties(r, plastic, "   Top Elastic Bending Stiffness", "   Bot Elastic Bending Stiffness");
            break;
        case 6:
            Dimension("   Diameter of drilled hole", r.rd_SectionDiameter);
            Dimension("   Diameter of pole at top of section", r.rd_ElasticWidthTop);
            Dimension("   Diameter of pole at bottom of section", r.rd_ElasticWidthBottom);
            Area("   Area of pole at top of section", r.rd_ElasticAreaTop);
            Area("   Area of pole area at bottom of section", r.rd_ElasticAreaBottom);
            Inertia("   Moment of inertia of pole at top of section", r.rd_ElasticInertiaTop);
            Inertia("   Moment of inertia of pole at bottom of section", r.rd_ElasticInertiaBottom);
            // The same modulus is labelled as a stress for type 12 and as force per length squared
            // for type 11.
            if (plastic) {
                Modulus("   Elastic modulus of pole", r.rd_ElasticE);
            } else {
                Write_Property_Line("   Elastic modulus of pole", r.rd_ElasticE,
                                    " " + Force_Word() + "/" + Deflection_Word() + "^2");
            }
            // For the embedded pole, EI is written for both types. For the other shapes it is
            // written only for type 12.
            Stiffness("   Computed EI at top of section", r.rd_ElasticInertiaTop, r.rd_ElasticE);
            Stiffness("   Computed EI at bottom of section", r.rd_ElasticInertiaBottom, r.rd_ElasticE);
            if (plastic) {
                Moment("   Plastic moment capacity at top of section", r.rd_PlasticMomentTop);
                Moment("   Plastic moment capacity at bottom of section", r.rd_PlasticMomentBottom);
            }
            break;
        case 7:
        case 8:
            rpt << "   AISC Section Type" << Tab(56) << "= " << r.AISCSectionType.str() << Endl;
            rpt << "   AISC Section Name" << Tab(56) << "= " << r.AISCSectionName.str() << Endl;
            // Family 12, which Echo_Pile_Sections echoes as a pipe, takes its width and wall
            // thickness from the top width and top depth fields.
            if (r.i_AISCFamily == 12) {
                Dimension("   Width of section", r.rd_ElasticWidthTop);
                Dimension("   Wall Thickness", r.rd_ElasticDepthTop);
            } else {
                Flange_Dimensions(r);
            }
            Uniform_Properties(r, plastic, "   Elastic Bending Stiffness", nullptr);
            break;
        default:
            break;
        }
    }

    if (plastic) {
        // Only the top capacity decides whether capacities were given. For example, a top of 0 and
        // a bottom of 50 print 0 on both lines.
        const bool given = r.rd_ShearCapacityTop > 0.0;
        Shear("   Shear Capacity at top of section", given ? r.rd_ShearCapacityTop : 0.0);
        Shear("   Shear Capacity at bottom of section", given ? r.rd_ShearCapacityBottom : 0.0);
    }
}

} // namespace quirn
