// Elastic pile sections (type 11) and elastic sections with a plastic moment
// capacity (type 12): the cross-section shape, modulus, plastic moments and
// the top and bottom width, depth, area and moment of inertia, the taper flag,
// and the section's two pile-property points. EI varies linearly from the top
// to the bottom of the section.
#include <string>

#include "data/PilePropertyPoints.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "input/Input_Value_Lines.h"
#include "input/Section_Input.h"
#include "report/File_Units.h"

namespace quirn {

// Input Data Error of a shape code outside 1..9.
static constexpr int kErrUnknownElasticShape = 61;

// Shapes with one set of values for the whole section (H and AISC shapes).
static bool Uniform_Shape(int shape) { return shape == 4 || shape == 5 || shape == 7 || shape == 8; }

// Reads the shape lines of the current section; with_plastic_moment for
// type 12. False when the run has ended.
static bool Read_Elastic_Shape_Lines(PileSectionRecord& r, bool with_plastic_moment)
{
    const int k = RunState.i_Current_Section;
    int shape = 0;
    if (!Read_Section_Integer(shape)) return false;
    if (shape < 1 || shape > 9) {
        // No values follow an unknown shape, so the section would have no
        // stiffness or width of its own.
        Write_Section_Input_Error(kErrUnknownElasticShape,
            "Section " + std::to_string(k) + " has the unknown elastic section shape code "
                + std::to_string(shape) + ".",
            "Use an elastic section shape code from 1 to 9.");
        return false;
    }
    r.i_ElasticShape = shape;
    if (!Read_Section_Real(r.rd_ElasticE)) return false;

    const bool uniform = Uniform_Shape(shape);
    if (with_plastic_moment) {
        if (!Read_Section_Real(r.rd_PlasticMomentTop)) return false;
        if (uniform) {
            Copy_Input_Value(r.rd_PlasticMomentBottom, r.rd_PlasticMomentTop);
        } else if (!Read_Section_Real(r.rd_PlasticMomentBottom)) {
            return false;
        }
    }

    auto widths = [&]() {
        return Read_Section_Real(r.rd_ElasticWidthTop, kMillimetre)
            && Read_Section_Real(r.rd_ElasticWidthBottom, kMillimetre);
    };
    auto depths = [&]() {
        return Read_Section_Real(r.rd_ElasticDepthTop, kMillimetre)
            && Read_Section_Real(r.rd_ElasticDepthBottom, kMillimetre);
    };
    auto areas_and_inertias = [&]() {
        return Read_Section_Real(r.rd_ElasticAreaTop, kSquareMillimetre)
            && Read_Section_Real(r.rd_ElasticAreaBottom, kSquareMillimetre)
            && Read_Section_Real(r.rd_ElasticInertiaTop, kQuarticMillimetre)
            && Read_Section_Real(r.rd_ElasticInertiaBottom, kQuarticMillimetre);
    };
    auto flange_and_web = [&]() {
        return Read_Section_Real(r.rd_FlangeThickness, kMillimetre)
            && Read_Section_Real(r.rd_WebThickness, kMillimetre);
    };
    auto top_area_and_inertia = [&]() {
        return Read_Section_Real(r.rd_ElasticAreaTop, kSquareMillimetre)
            && Read_Section_Real(r.rd_ElasticInertiaTop, kQuarticMillimetre);
    };

    bool ok = true;
    switch (shape) {
    case 1: case 3:  // rectangle (width, depth) or pipe (diameter, wall)
        ok = widths() && depths() && areas_and_inertias();
        break;
    case 2: case 9:  // circle or general section
        ok = widths() && areas_and_inertias();
        break;
    case 4: case 5:  // H pile
        ok = Read_Section_Real(r.rd_ElasticWidthTop, kMillimetre)
          && Read_Section_Real(r.rd_ElasticDepthTop, kMillimetre)
          && flange_and_web() && top_area_and_inertia();
        break;
    case 6:  // embedded pole: pole diameters, then the drilled-hole diameter
        ok = widths() && areas_and_inertias() && Read_Section_Real(r.rd_SectionDiameter, kMillimetre);
        break;
    default:  // 7, 8: AISC shape
        ok = Read_Section_Integer(r.i_AISCFamily) && Read_Section_Integer(r.i_AISCSize)
          && Read_Section_Text_Line(r.AISCSectionType) && Read_Section_Text_Line(r.AISCSectionName)
          && Read_Section_Real(r.rd_ElasticWidthTop, kMillimetre)
          && Read_Section_Real(r.rd_ElasticDepthTop, kMillimetre)
          && (r.i_AISCFamily == 12 || flange_and_web())
          && top_area_and_inertia();
        break;
    }
    if (!ok) return false;

    if (uniform) {
        Copy_Input_Value(r.rd_ElasticDepthBottom, r.rd_ElasticDepthTop);
        Copy_Input_Value(r.rd_ElasticAreaBottom, r.rd_ElasticAreaTop);
        Copy_Input_Value(r.rd_ElasticInertiaBottom, r.rd_ElasticInertiaTop);
    }
    const bool may_taper = (shape == 1 || shape == 2 || shape == 3 || shape == 6);
    r.b_Tapered = (may_taper && r.rd_ElasticInertiaTop != r.rd_ElasticInertiaBottom) ? kTrue : kFalse;
    return true;
}

// Width, fifth value, inertia, modulus and area at the section's top and
// bottom points.
static void Set_Elastic_Property_Points(const PileSectionRecord& r, bool with_plastic_moment)
{
    PilePropertyPoints_Block& p = PilePropertyPoints;
    const int k = RunState.i_Current_Section;
    const int top = 2 * k - 1, bottom = 2 * k;
    const int shape = r.i_ElasticShape;

    Copy_Input_Value(p.IPileProp(top), r.rd_ElasticInertiaTop);
    Copy_Input_Value(p.IPileProp(bottom), r.rd_ElasticInertiaBottom);
    Copy_Input_Value(p.EPileProp(top), r.rd_ElasticE);
    Copy_Input_Value(p.EPileProp(bottom), r.rd_ElasticE);

    switch (shape) {
    case 4: case 7:
        Set_Point_Width(top, r.rd_ElasticWidthTop);
        Set_Point_Width(bottom, r.rd_ElasticWidthTop);
        break;
    case 5: case 8:  // weak-axis bending: the section depth faces the soil
        Set_Point_Width(top, r.rd_ElasticDepthTop);
        Set_Point_Width(bottom, r.rd_ElasticDepthTop);
        break;
    case 6:  // the drilled hole faces the soil; the pole sizes are kept apart
        Set_Point_Width(top, r.rd_SectionDiameter);
        Set_Point_Width(bottom, r.rd_SectionDiameter);
        Copy_Input_Value(p.CPileProp(top), r.rd_ElasticWidthTop);
        Copy_Input_Value(p.CPileProp(bottom), r.rd_ElasticWidthBottom);
        break;
    default:  // 1, 2, 3, 9
        Set_Point_Width(top, r.rd_ElasticWidthTop);
        Set_Point_Width(bottom, r.rd_ElasticWidthBottom);
        break;
    }

    const bool varying_area = with_plastic_moment || shape == 1 || shape == 2 || shape == 3 || shape == 6;
    Copy_Input_Value(p.APileProp(top), r.rd_ElasticAreaTop);
    Copy_Input_Value(p.APileProp(bottom), varying_area ? r.rd_ElasticAreaBottom : r.rd_ElasticAreaTop);
}

void Read_Elastic_Section()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading elastic section properties for Section " << I(k) << Endl;
    if (!Read_Elastic_Shape_Lines(r, false)) return;
    Set_Elastic_Property_Points(r, false);
}

void Read_Elastic_Plastic_Section()
{
    const int k = RunState.i_Current_Section;
    PileSectionRecord& r = PileSectionRecords(k);
    Out(UNIT_RUNMSG) << "Reading elastic-plastic section properties for Section " << I(k) << Endl;
    if (!Read_Elastic_Shape_Lines(r, true)) return;
    Set_Elastic_Property_Points(r, true);
}

} // namespace quirn
