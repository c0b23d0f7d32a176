// Report block of the dimensions and properties of the current section
// (section types 0..10 and 15..18): the dimensions and materials the analysis
// uses, with the areas, moments of inertia, steel ratios and plastic moment
// that follow from them.
#include <cmath>
#include <string>

#include "data/CurrentSection.h"
#include "data/PileSectionRecords.h"
#include "data/RunState.h"
#include "data/UnitLabels.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"
#include "report/Unit_Factors.h"
#include "section/Section_Analysis.h"

namespace quirn {

namespace {

constexpr double kPiValue = 3.141592653589793;

// Prints a blank line, the text, a rule of the given number of dashes and another blank line.
// Callers pass either the heading length or a fixed count.
void Heading(const std::string& text, int dashes)
{
    Out(UNIT_REPORT) << Endl << text << Endl << std::string(dashes, '-') << Endl << Endl;
}

// Starts a value line: the label, padding to column 56 and "= ". The caller writes the value and
// ends the line.
void Label(const char* label) { Out(UNIT_REPORT) << label << Tab(56) << "= "; }

// Value by the real field writer of width w, then a blank and the unit.
void Real_Line(const char* label, double v, const std::string& unit, int w = 12)
{
    Label(label);
    Write_Real_Field(v, w);
    // Write_Trimmed_Text_Line puts one blank before the trimmed unit and ends the line.
    Write_Trimmed_Text_Line(unit);
}

// A percentage in F12.2.
void Percent_Line(const char* label, double v)
{
    Label(label);
    Out(UNIT_REPORT) << F(v, 12, 2) << " percent" << Endl;
}

// F10.3 with the report's general length word.
void Fixed_Length_Line(const char* label, double v)
{
    Label(label);
    Out(UNIT_REPORT) << F(v, 10, 3) << " " << UnitLabels.c_Unit_Length.trimmed() << Endl;
}

// Writes "bar" for exactly one bar and "bars" for any other count, zero included.
void Bar_Count_Line(int n)
{
    Label("Number of Reinforcing Bars");
    int w = 12;
    Write_Integer_Field(n, w);
    Write_Text_Line(n == 1 ? " bar    " : " bars   ");
}

// Section length in feet (US customary) or meters.
void Length_Line(double length, int w = 12)
{
    const bool us = CurrentSection.i_SectionUnits == 1;
    // With units code 1 the length is divided by 12 and printed as feet, so 480 prints 40 ft.
    // Other units print it unchanged as meters.
    Real_Line("Length of Section", us ? length / 12.0 : length, us ? "ft" : "m", w);
}

struct Units {
    std::string L, A, MI, S, s, EI, moment;
    double concrete_stress_scale;  // section stress to printed concrete stress
};

// Collects the trimmed unit words once per report. u.s labels stresses multiplied by
// concrete_stress_scale: with units code 1 it is the general report stress word, otherwise the
// section stress word, since the scale is 1.
Units Section_Units()
{
    const CurrentSection_Block& cs = CurrentSection;
    const bool us = cs.i_SectionUnits == 1;
    Units u;
    u.L = cs.c_Sect_Unit_Length.trimmed();
    u.A = cs.c_Sect_Unit_Area.trimmed();
    u.MI = cs.c_Sect_Unit_Inertia.trimmed();
    u.S = cs.c_Sect_Unit_Stress.trimmed();
    u.s = us ? UnitLabels.c_Unit_Stress.trimmed() : u.S;
    u.EI = cs.c_Sect_Unit_EI.trimmed();
    u.moment = UnitLabels.c_Unit_Moment_Wide.trimmed();
    u.concrete_stress_scale = us ? 1000.0 : 1.0;
    return u;
}

// Circle-layout lines of the bar spacing, aggregate size and their ratio.
void Spacing_Lines(const PileSectionRecord& r, const Units& u)
{
    const CurrentSection_Block& cs = CurrentSection;
    if (!Is_True(cs.b_CircleLayout)) return;
    Real_Line("Edge-to-Edge Bar Spacing", cs.rd_BarSpacing, u.L);
    Real_Line("Maximum Concrete Aggregate Size", r.rd_MaxAggregateSize, u.L);
    // The ratio line is left out when the aggregate size is zero or negative, which would divide
    // by zero.
    if (r.rd_MaxAggregateSize > 0.0) {
        Label("Ratio of Bar Spacing to Aggregate Size");
        Out(UNIT_REPORT) << F(cs.rd_BarSpacing / r.rd_MaxAggregateSize, 12, 2) << Endl;
    }
}

void Confinement_Lines(const PileSectionRecord& r, const Units& u)
{
    // Only confined records print this block.
    if (!Is_True(r.b_Confined)) return;
    Out(UNIT_REPORT) << "Confined Section" << Endl << (fn_Transverse_Steel_Is_Hoops(r) ? "Type: Hoop" : "Type: Spiral") << Endl;
    Label("Number of Transverse Bars (per spacing)");
    int w = 12;
    Write_Integer_Field(r.i_NumTransverseBars, w);
    Write_Blank_Line();
    Real_Line("Spacing of Transverse Bars", r.rd_TransverseBarSpacing, u.L);
    Real_Line("Yield Stress of Transverse Bars", r.rd_TransverseBarFy, u.s);
    // The total confinement area is the transverse bar count times the single bar area.
    Real_Line("Total Area of Confinement Steel", r.i_NumTransverseBars * r.rd_TransverseBarArea, u.A);
}

// Dimensions of a steel shape: a pipe by diameter and wall, else an H or AISC
// shape by flange width, depth, flange and web thickness.
struct Shape_Dimensions {
    bool pipe;          // the shape is a pipe
    double D, t;        // pipe outside diameter and wall thickness (length)
    double bf, d;       // flange width and section depth (length)
    double tf, tw;      // flange and web thickness (length)
};

// Report labels of the shape dimensions, in the order of Shape_Dimensions.
struct Shape_Labels {
    const char* diameter;
    const char* wall;
    const char* flange_width;
    const char* depth;
    const char* flange_thickness;
    const char* web_thickness;
};

const Shape_Labels kPileShapeLabels = {"Outer Diameter of Pipe", "Pipe Wall Thickness", "Flange Width",
                                       "Section Depth", "Flange Thickness", "Web Thickness"};
const Shape_Labels kCoreShapeLabels = {"Outside Diameter of Core", "Core Wall Thickness",
                                       "Width Flange of Core/Insert", "Depth of Core/Insert",
                                       "Flange Thickness of Core/Insert", "Web Thickness of Core/Insert"};

void Shape_Dimension_Lines(const Shape_Dimensions& s, const Shape_Labels& label, const Units& u)
{
    if (s.pipe) {
        Real_Line(label.diameter, s.D, u.L);
        Real_Line(label.wall, s.t, u.L);
    } else {
        Real_Line(label.flange_width, s.bf, u.L);
        Real_Line(label.depth, s.d, u.L);
        Real_Line(label.flange_thickness, s.tf, u.L);
        Real_Line(label.web_thickness, s.tw, u.L);
    }
}

// Outside diameter, cover inside the casing (circle layouts), wall thickness
// and moment of inertia of the steel casing of a shaft.
void Casing_Lines(const char* diameter_label, double D, double t, const PileSectionRecord& r, const Units& u)
{
    Real_Line(diameter_label, D, u.L);
    if (Is_True(CurrentSection.b_CircleLayout)) Real_Line("Concrete Cover Thickness Inside Casing", r.rd_RebarCover, u.L);
    Real_Line("Casing Wall Thickness", t, u.L);
    // Moment of inertia of the casing annulus, π/64·(D⁴ − (D − 2t)⁴).
    Real_Line("Moment of Inertia of Steel Casing", kPiValue / 64.0 * (std::pow(D, 4) - std::pow(D - 2 * t, 4)), u.MI);
}

// Spacing lines of a circle layout and the offset of the rebar cage.
void Cage_Lines(const PileSectionRecord& r, const Units& u)
{
    Spacing_Lines(r, u);
    Real_Line("Offset of Center of Rebar Cage from Center of Pile", r.rd_CageOffset, u.L);
}

// Yield stress and modulus of the reinforcing bars.
void Bar_Steel_Lines(const Units& u)
{
    const CurrentSection_Block& cs = CurrentSection;
    Real_Line("Yield Stress of Reinforcing Bars", cs.rd_BarFy * u.concrete_stress_scale, u.s);
    Real_Line("Modulus of Elasticity of Reinforcing Bars", cs.rd_BarE * u.concrete_stress_scale, u.s);
}

// The loop stops at NumBars or kMaxShapePoints, whichever comes first, so a non-positive count
// gives 0.
double Bar_Area_Sum()
{
    const CurrentSection_Block& cs = CurrentSection;
    double As = 0.0;
    for (int i = 1; i <= cs.NumBars && i <= kMaxShapePoints; ++i) As += cs.Abar(i);
    return As;
}

void Steel_Section_Lines(double A, double I, double Z, double E, double Fy, const Units& u)
{
    Real_Line("Yield Stress of Pipe", Fy, u.S);
    Real_Line("Elastic Modulus", E, u.S);
    Real_Line("Cross-sectional Area", A, u.A);
    Real_Line("Moment of Inertia", I, u.MI);
    Real_Line("Elastic Bending Stiffness", E * I, u.EI);
    Label("Plastic Modulus, Z");
    Write_Real_Field(Z, 12);
    Write_Text_Line(" " + u.L + "^3");
    Label("Plastic Moment Capacity = Fy Z");
    Write_Real_Field(Fy * Z, 12);
    Write_Text_Line(" " + u.moment);
}

} // namespace

void Write_Section_Dimensions()
{
    const CurrentSection_Block& cs = CurrentSection;
    const int sec = RunState.i_Current_Section;
    // Does nothing when the current section index is outside 1..kMaxSections.
    if (sec < 1 || sec > kMaxSections) return;
    const PileSectionRecord& r = PileSectionRecords(sec);
    const Units u = Section_Units();
    const bool us = cs.i_SectionUnits == 1;
    const double cs_scale = u.concrete_stress_scale;
    const double D = r.rd_SectionDiameter, t = r.rd_WallThickness;
    const double As = Bar_Area_Sum();
    const int type = r.i_SectionType;

    // Switches on the record's section type, not on CurrentSection.i_SectionKind; types not listed
    // print nothing.
    switch (type) {
    case 0: {
        const std::string h = "Dimensions and Properties of Rectangular Concrete Pile:";
        Heading(h, (int)h.size());
        Length_Line(r.rd_SectionLength);
        Real_Line("Depth of Section", r.rd_SectionDepth, u.L);
        Real_Line("Width of Section", r.rd_SectionWidth, u.L);
        if (Is_True(cs.b_CircleLayout) || Is_True(cs.b_RectangularLayout))
            Real_Line("Concrete Cover Thickness (to edge of long. rebar)", r.rd_RebarCover, u.L);
        Bar_Count_Line(cs.NumBars);
        Bar_Steel_Lines(u);
        Real_Line("Compressive Strength of Concrete", cs.rd_Fc * cs_scale, u.s);
        // Modulus of rupture −7.5√f'c in psi, negative as tension, printed in the scaled stress
        // unit; f'c = 5 with units code 1 prints −530.3.
        const double fr = us ? -7.5 * std::sqrt(std::fmax(0.0, cs.rd_Fc * 1000.0))
                             : -7.5 * kKPaPerPsi * std::sqrt(std::fmax(0.0, cs.rd_Fc / kKPaPerPsi));
        Real_Line("Modulus of Rupture of Concrete", fr, u.s);
        const double Ag = r.rd_SectionDepth * r.rd_SectionWidth;
        Real_Line("Gross Area of Pile", Ag, u.A);
        Real_Line("Total Area of Reinforcing Steel", As, u.A);
        // Printed through Real_Line with "percent" as the unit; As/(0.01·Ag) equals 100·As/Ag.
        Real_Line("Area Ratio of Steel Reinforcement", Ag != 0.0 ? As / (0.01 * Ag) : 0.0, "percent");
        Confinement_Lines(r, u);
        break;
    }
    case 1: {
        const std::string h = "Dimensions and Properties of Drilled Shaft (Bored Pile):";
        Heading(h, (int)h.size());
        Length_Line(r.rd_SectionLength);
        Real_Line("Shaft Diameter", D, u.L);
        if (Is_True(cs.b_CircleLayout))
            Real_Line("Concrete Cover Thickness (to edge of long. rebar)", r.rd_RebarCover, u.L);
        Bar_Count_Line(cs.NumBars);
        Bar_Steel_Lines(u);
        const double Ag = kPiValue / 4.0 * D * D;
        Real_Line("Gross Area of Shaft", Ag, u.A);
        Real_Line("Total Area of Reinforcing Steel", As, u.A);
        Percent_Line("Area Ratio of Steel Reinforcement", Ag != 0.0 ? 100.0 * As / Ag : 0.0);
        Cage_Lines(r, u);
        Confinement_Lines(r, u);
        break;
    }
    case 2: {
        const std::string h = "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:";
        Heading(h, (int)h.size());
        // Casing annulus area π/4·(D² − (D − 2t)²). The concrete area subtracts it and the bars
        // from the gross circle.
        const double Acs = kPiValue / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
        Length_Line(r.rd_SectionLength);
        Casing_Lines("Outer Diameter of Casing", D, t, r, u);
        Real_Line("Yield Stress of Casing", cs.rd_CasingFy * cs_scale, u.s);
        Real_Line("Elastic Modulus of Casing", cs.rd_CasingE * cs_scale, u.s);
        Bar_Count_Line(cs.NumBars);
        Real_Line("Area of Single Reinforcing Bar", r.rd_BarArea, u.A);
        Cage_Lines(r, u);
        Bar_Steel_Lines(u);
        const double Ag = kPiValue / 4.0 * D * D;
        Real_Line("Gross Area of Pile", Ag, u.A);
        Real_Line("Area of Concrete", Ag - Acs - As, u.A);
        Real_Line("Cross-sectional Area of Steel Casing", Acs, u.A);
        Real_Line("Area of All Steel (Casing and Bars)", Acs + As, u.A);
        Percent_Line("Area Ratio of All Steel to Gross Area of Pile", Ag != 0.0 ? 100.0 * (Acs + As) / Ag : 0.0);
        break;
    }
    case 3: {
        static const char* const kHeads[5] = {
            "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
            "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:",
            "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Weak Axis Core/Insert:",
            "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Strong Axis Core/Insert:",
            "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and AISC Weak Axis Core/Insert:"};
        // Core types outside 0..4 fall back to the first heading. The rule is a fixed 84 dashes
        // whatever the heading length.
        const int ct = (r.i_CoreType >= 0 && r.i_CoreType <= 4) ? r.i_CoreType : 0;
        Heading(kHeads[ct], 84);
        const bool pipe = Is_True(r.b_PipeShape);
        const double bf = r.rd_SectionWidth, d = r.rd_SectionDepth, tf = r.rd_FlangeThickness, tw = r.rd_WebThickness;
        const double Dc = r.rd_CoreDiameter, tc = r.rd_CoreWallThickness;
        const double Acs = kPiValue / 4.0 * (D * D - (D - 2 * t) * (D - 2 * t));
        // Steel area of the core: the pipe annulus, or an H of two flanges bf·tf and a web tw·(d −
        // 2tf).
        const double Acr = pipe ? kPiValue / 4.0 * (Dc * Dc - (Dc - 2 * tc) * (Dc - 2 * tc)) : 2 * bf * tf + tw * (d - 2 * tf);
        // Concrete displaced by the core: the whole pipe circle when the pipe is void, otherwise
        // just its steel.
        const double Aco = (pipe && !Is_True(r.b_FillCoreWithConcrete)) ? kPiValue / 4.0 * Dc * Dc : Acr;
        double core_I = 0.0;
        if (pipe) {
            core_I = (r.i_CoreType == 4) ? r.rd_CoreInertia
                                         : kPiValue / 64.0 * (std::pow(Dc, 4) - std::pow(Dc - 2 * tc, 4));
        } else if (r.i_CoreType == 1) {
            core_I = bf * d * d * d / 12.0 - (bf - tw) * std::pow(d - 2 * tf, 3) / 12.0;
        } else if (r.i_CoreType == 3) {
            core_I = r.rd_CoreInertia;
        } else {
            core_I = bf * bf * bf * (2 * tf) / 12.0 + tw * tw * tw * (d - 2 * tf) / 12.0;
        }
        Length_Line(r.rd_SectionLength);
        Casing_Lines("Outside Diameter of Casing", D, t, r, u);
        Shape_Dimension_Lines({pipe, Dc, tc, bf, d, tf, tw}, kCoreShapeLabels, u);
        Real_Line("Moment of Inertia of Steel Core/Insert", core_I, u.MI);
        Real_Line("Yield Stress of Casing", cs.rd_CasingFy * cs_scale, u.s);
        Real_Line("Elastic Modulus of Casing", cs.rd_CasingE * cs_scale, u.s);
        Real_Line("Yield Stress of Core/Insert", cs.rd_InsertFy * cs_scale, u.s);
        Real_Line("Elastic Modulus of Core/Insert", cs.rd_InsertE * cs_scale, u.s);
        Bar_Count_Line(cs.NumBars);
        if (cs.NumBars > 0) {
            Real_Line("Area of Single Reinforcing Bar", r.rd_BarArea, u.A);
            Real_Line("Area of All Reinforcing Bars", As, u.A);
            Cage_Lines(r, u);
            Bar_Steel_Lines(u);
        }
        const double Ag = kPiValue / 4.0 * D * D;
        Real_Line("Gross Area of Pile", Ag, u.A);
        Real_Line("Area of Concrete", Ag - As - Acs - Aco, u.A);
        Real_Line("Cross-sectional Area of Steel Casing", Acs, u.A);
        // This line prints the stored insert area, while the total-steel lines use Acr computed
        // above.
        Real_Line("Cross-sectional Area of Steel Core/Insert", cs.rd_InsertArea, u.A);
        Real_Line("Area of All Steel (Casing, Core/Insert, and Bars)", As + Acs + Acr, u.A);
        Percent_Line("Area Ratio of All Steel to Gross Area", Ag != 0.0 ? 100.0 * (As + Acs + Acr) / Ag : 0.0);
        Out(UNIT_REPORT) << Endl
                         << (Is_True(cs.b_FillCoreWithConcrete) ? "Note that the core is assumed to be filled with concrete."
                                                                : "Note that the core is assumed to be void of concrete.")
                         << Endl;
        break;
    }
    case 4: {
        const std::string h = "Dimensions and Properties of Steel Pipe Pile:";
        Heading(h, (int)h.size());
        const double di = D - 2 * t;
        Length_Line(r.rd_SectionLength);
        Shape_Dimension_Lines({true, D, t, 0.0, 0.0, 0.0, 0.0}, kPileShapeLabels, u);
        // di = D − 2t, A = π/4(D² − di²), I = π/64(D⁴ − di⁴), Z = (D³ − di³)/6. Example: D = 12, t
        // = 0.5 gives di = 11, A = 18.06 and Z = 397/6 = 66.2.
        Steel_Section_Lines(kPiValue / 4.0 * (D * D - di * di), kPiValue / 64.0 * (std::pow(D, 4) - std::pow(di, 4)),
                            (D * D * D - di * di * di) / 6.0, cs.rd_CasingE, cs.rd_CasingFy, u);
        break;
    }
    case 15: case 16: case 17: case 18: {
        // Types 17 and 18 take the record's AISC properties, and 15 and 16 compute H properties;
        // types 15 and 17 bend about the strong axis. An AISC shape counts as a pipe only when
        // i_AISCFamily is 12, and then prints as a diameter and a wall.
        const bool aisc = type >= 17, strong = (type == 15 || type == 17);
        const bool pipe = aisc && r.i_AISCFamily == 12;
        std::string h;
        if (pipe) h = "Dimensions and Properties of Steel AISC Pipe:";
        else if (aisc) h = strong ? "Dimensions and Properties of Steel AISC Strong Axis:" : "Dimensions and Properties of Steel AISC Weak Axis:";
        else h = strong ? "Dimensions and Properties of Steel H Strong Axis:" : "Dimensions and Properties of Steel H Weak Axis:";
        // All four headings get a fixed 45-dash rule.
        Heading(h, 45);
        const double bf = r.rd_SectionWidth, d = r.rd_SectionDepth, tf = r.rd_FlangeThickness, tw = r.rd_WebThickness;
        const double hw = d - 2 * tf;
        Length_Line(r.rd_SectionLength);
        Shape_Dimension_Lines({pipe, D, t, bf, d, tf, tw}, kPileShapeLabels, u);
        // The H area 2·bf·tf + tw·hw stands unless the AISC values replace it.
        double A = 2 * bf * tf + tw * hw, I = 0.0, Z = 0.0;
        if (aisc) {
            A = r.rd_AISCArea();
            I = r.rd_AISCInertia();
            Z = r.rd_AISCPlasticModulus;
        } else if (strong) {
            // Strong axis: I = bf·d³/12 − (bf − tw)·hw³/12 and Z = bf·tf·(d − tf) + tw·hw²/4.
            // Example: bf = d = 14, tf = tw = 0.5 gives hw = 13, I = 3201.3 − 2471.6 = 729.7 and Z
            // = 94.5 + 21.1 = 115.6.
            I = bf * d * d * d / 12.0 - (bf - tw) * hw * hw * hw / 12.0;
            Z = bf * tf * (d - tf) + tw * hw * hw / 4.0;
        } else {
            // Weak axis: flanges and web bend about their own centrelines, I = 2tf·bf³/12 +
            // hw·tw³/12 and Z = bf²·tf/2 + tw²·hw/4.
            I = (2 * tf) * bf * bf * bf / 12.0 + hw * tw * tw * tw / 12.0;
            Z = bf * bf * tf / 2.0 + tw * tw * hw / 4.0;
        }
        // Pipe and H piles take their steel E and Fy from the casing fields of CurrentSection.
        Steel_Section_Lines(A, I, Z, cs.rd_CasingE, cs.rd_CasingFy, u);
        break;
    }
    case 5: {
        const std::string h = "Dimensions and Properties of Circular Prestressed Pile:";
        Heading(h, (int)h.size());
        Length_Line(r.rd_SectionLength);
        Label("Diameter");
        Write_Real_Field(D, 12);
        // Uses the general report length word, not the section length unit.
        Write_Text_Line(" " + UnitLabels.c_Unit_Length.trimmed());
        break;
    }
    case 6: {
        const std::string h = "Dimensions and Properties of Hollow Core Circular Prestressed Pile:";
        Heading(h, (int)h.size());
        Length_Line(r.rd_SectionLength);
        Fixed_Length_Line("Outside Diameter", D);
        Fixed_Length_Line("Inside Diameter", r.rd_VoidDiameter);
        Out(UNIT_REPORT) << Endl;
        break;
    }
    case 7: case 8: {
        const std::string h = (type == 7) ? "Dimensions of Square Prestressed Pile Section:"
                                          : "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:";
        // Type 7 gets 46 dashes, the length of its heading.
        Heading(h, (type == 7) ? 46 : (int)h.size());
        // The prestressed blocks print the length in width 10, against 12 elsewhere.
        Length_Line(r.rd_SectionLength, 10);
        Fixed_Length_Line("Pile Width", D);
        Fixed_Length_Line("Corner Chamfer", r.rd_CornerChamfer);
        Out(UNIT_REPORT) << Endl;
        // For type 8 the void diameter follows the blank line.
        if (type == 8) Fixed_Length_Line("Inside Void Diameter", r.rd_VoidDiameter);
        break;
    }
    case 9: case 10: {
        const std::string h = (type == 9) ? "Dimensions and Properties of Octagonal Prestressed Pile:"
                                          : "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:";
        Heading(h, (int)h.size());
        Length_Line(r.rd_SectionLength, 10);
        Fixed_Length_Line("Pile Width", D);
        if (type == 10) Fixed_Length_Line("Inside Void Diameter", r.rd_VoidDiameter);
        break;
    }
    default:
        break;
    }
}

} // namespace quirn
