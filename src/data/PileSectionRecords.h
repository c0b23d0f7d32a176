// PileSectionRecords: one input record per pile section, stacked from the pile
// head down (owned by the pile section analysis; filled by the SECTIONS reader,
// completed by the echo, capacities written back by the section analysis).
//
// Units are internal units: US customary lengths in inches (section length and
// section depths are read in feet and converted after the echo), areas in in2,
// stresses and moduli in psi, forces in lb, moments in in-lb, EI in lb-in2;
// SI lengths in m, areas in m2, stresses in kPa, forces in kN, moments in kN-m,
// EI in kN-m2. "length" below means in or m, "stress" psi or kPa.
// A record keeps whatever a section type does not write, also across calls.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

constexpr int kMaxSections = 20;          // pile sections
constexpr int kMaxSectionBars = 300;      // bars or strands of one section
constexpr int kMaxSectionStrands = 150;   // strand size codes of one section
constexpr int kMaxConcreteCurvePoints = 100;  // points of a user concrete stress-strain curve
constexpr int kMaxUserCurves = 100;       // user moment-EI curves of a type-13 section
constexpr int kMaxUserCurvePoints = 150;  // points of one user moment-EI curve

struct PileSectionRecord {
    double rd_SectionLength;          // length of the section along the pile (ft or m as read; in after conversion)
    double rd_SectionWidth;           // width of a rectangular section; flange width bf of H/AISC shape or core (length)
    double rd_SectionDepth;           // depth of a rectangular section; section depth d of H/AISC shape or core (length)
    double rd_SectionDiameter;        // diameter or pile width; casing/pipe outside diameter; type 0: copy of width (length)
    double rd_CornerChamfer;          // corner chamfer of a square prestressed pile, 0 = square corners (length)
    double rd_SectionTopDepth;        // depth of the section top below the pile head (ft or m as read; in after conversion)
    double rd_SectionBottomDepth;     // depth of the section bottom below the pile head (ft or m as read; in after conversion)
    double rd_SteelFy;                // yield stress of casing, pipe or steel shape (stress)
    double rd_SteelE;                 // elastic modulus of casing, pipe or steel shape (stress)
    double rd_WallThickness;          // wall thickness of casing or steel pipe (length)
    double rd_CoreDiameter;           // outside diameter of a pipe core (length)
    double rd_CoreWallThickness;      // wall thickness of a pipe core (length)
    double rd_VoidDiameter;           // diameter of the inside void of a hollow prestressed pile (length)
    double rd_CoreFy;                 // yield stress of the core or insert (stress)
    double rd_CoreE;                  // elastic modulus of the core or insert (stress)
    double rd_RebarFy;                // yield stress of the longitudinal bars (stress)
    double rd_RebarE;                 // elastic modulus of the bars, also of the strands (stress)
    double rd_BarDiameter;            // diameter of one bar of a circle or rectangular layout (length)
    double rd_BarArea;                // area of one bar of a circle or rectangular layout (area)
    double rd_RebarCover;             // concrete cover to the edge of the longitudinal bars (length)
    double rd_TransverseBarArea;      // area of one transverse bar (area)
    double rd_TransverseBarDiameter;  // diameter of one transverse bar (length)
    double rd_TransverseBarFy;        // yield stress of the transverse bars (stress)
    FArray<double, 3> rd_StrainHardening;  // the three strain-hardening values of the bars, in input order (-)
    double rd_TransverseBarSpacing;   // spacing of the transverse bars along the pile (length)
    double rd_StrandFpu;              // strength fpu of the strand grade (stress)
    double rd_StrandDiameter;         // diameter of strand 1 of an automatic layout (length)
    double rd_StrandArea;             // area of strand 1 of an automatic layout (area)
    double rd_StrandCover;            // concrete cover over the strands (length)
    FArray<double, kMaxSectionBars> BarDiameter;   // diameter of bar or strand i (length)
    FArray<double, kMaxSectionBars> BarCrossArea;  // area of bar or strand i (area)
    FArray<double, kMaxSectionBars> BarX;          // x of bar or strand i from the pile centre (length)
    FArray<double, kMaxSectionBars> BarY;          // y of bar or strand i from the pile centre, cage offset included (length)
    double rd_CageOffset;             // offset of the bar-cage centre from the pile centre along y (length)
    double rd_ConcreteFc;             // compressive strength f'c of the concrete (stress)
    double rd_ConcreteFt;             // given tensile strength of the concrete when overridden (stress)
    double rd_MaxAggregateSize;       // maximum size of the concrete aggregate (length)
    FArray<double, kMaxConcreteCurvePoints> ConcreteCurveStrain;  // strain of point k of a user concrete curve (-)
    FArray<double, kMaxConcreteCurvePoints> ConcreteCurveStress;  // stress of point k of a user concrete curve (stress)
    double rd_PrestressForce;         // initial prestressing force (force)
    double rd_PrestressLossFraction;  // fraction of loss of prestress (-)
    double rd_ElasticDepthTop;        // elastic section: depth or wall thickness at the top (length)
    double rd_ElasticDepthBottom;     // elastic section: depth or wall thickness at the bottom (length)
    double rd_FlangeThickness;        // flange thickness tf of an H or AISC shape or core (length)
    double rd_WebThickness;           // web thickness tw of an H or AISC shape or core (length)
    double rd_ElasticE;               // elastic section: elastic modulus (stress)
    double rd_ElasticWidthTop;        // elastic section: width or diameter at the top (length)
    double rd_ElasticWidthBottom;     // elastic section: width or diameter at the bottom (length)
    double rd_ElasticAreaTop;         // elastic section: area at the top; also the AISC shape area (area)
    double rd_ElasticAreaBottom;      // elastic section: area at the bottom (area)
    double rd_ElasticInertiaTop;      // elastic section: moment of inertia at the top; also the AISC inertia (length^4)
    double rd_ElasticInertiaBottom;   // elastic section: moment of inertia at the bottom (length^4)
    double rd_CoreInertia;            // moment of inertia of an AISC core (length^4)
    double rd_CoreArea;               // area of an AISC core (area)
    double rd_CoreSectionModulus;     // plastic (section) modulus of an AISC core (length^3)
    double rd_AISCPlasticModulus;     // plastic modulus Z of an AISC shape (length^3)
    double rd_PlasticMomentTop;       // elastic-plastic section: plastic moment capacity at the top (moment)
    double rd_PlasticMomentBottom;    // elastic-plastic section: plastic moment capacity at the bottom (moment)
    double rd_ShearCapacityTop;       // nominal shear capacity, at the top for type 12 (force)
    double rd_ShearCapacityBottom;    // nominal shear capacity at the bottom, type 12 (force)
    FArray2<double, kMaxUserCurvePoints, kMaxUserCurves> UserCurveEI;         // EI of point j of user curve k
    FArray2<double, kMaxUserCurvePoints, kMaxUserCurves> UserCurveMoment;     // moment of point j of user curve k
    FArray<double, kMaxUserCurves> UserCurveThrust;                           // axial thrust of user curve k (force)
    FArray2<double, kMaxUserCurvePoints, kMaxUserCurves> UserCurveCurvature;  // curvature of point j of user curve k (rad/length)
    double rd_AxialCompCapacity;      // nominal axial compressive structural capacity, computed (force)
    double rd_AxialTensCapacity;      // nominal axial tensile capacity, computed (force)
    int i_SectionType;                // section type code 0..18 (input -13 stored as 13)
    int i_ElasticShape;               // elastic section shape 1..9
    int i_CoreType;                   // type-3 core: 0 pipe, 1 H strong, 2 H weak, 3 AISC strong, 4 AISC weak
    int i_NumBars;                    // number of longitudinal bars, 0..300
    int i_BarSizeCode;                // bar size code of a circle or rectangular layout, as read
    int i_BarsPerBundle;              // bars per bundle, 1..3
    int i_BarsAlongWidth;             // bar count of a rectangular layout along the width
    int i_BarsAlongDepth;             // bar count of a rectangular layout along the depth
    int i_NumBundles;                 // bar positions (bundles) of a circle or rectangular layout
    FArray<int, kMaxSectionBars> BarSizeCode;  // size code of bar i of a manual layout
    int i_AISCFamily;                 // AISC shape family code; 12 = pipe family
    int i_AISCSize;                   // AISC size index within the family
    int i_TransverseType;             // transverse steel: 1 hoops, any other value a spiral
    int i_TransverseBarSize;          // size code of the transverse bar, as read
    int i_NumTransverseBars;          // transverse bars per spacing
    int i_TransverseLegsX;            // transverse legs across the width (rectangular bar layout)
    int i_TransverseLegsY;            // transverse legs across the depth (rectangular bar layout)
    int i_NumStrands;                 // number of strands, up to 150
    int i_StrandType;                 // strand grade 0..6
    int i_StrandSize;                 // size code of autopositioned strands
    int i_StrandLayout;               // pattern of autopositioned strands: 0 circle, 1 and 2 square perimeter
    FArray<int, kMaxSectionStrands> StrandSize;  // size code of strand i
    int i_ConcreteCurvePoints;        // points of the user concrete stress-strain curve
    int i_NumUserCurves;              // user moment-EI curves of a type-13 section, up to 100
    FArray<int, kMaxUserCurves> UserCurvePoints;  // points of user curve k, up to 150
    Logical b_AutoStrands;            // strands are autopositioned
    Logical b_FillCoreWithConcrete;   // the pipe core is filled with concrete
    Logical b_UserConcreteCurve;      // a user stress-strain curve of the concrete is given
    Logical b_ShearCapacityGiven;     // the given nominal shear capacity is above 0
    Logical b_UserMCurvature;         // user curves given as moment and curvature (input code -13)
    Logical b_UserCurves;             // the section is given by user curves (input code 13 or -13)
    Logical b_UserMEI;                // user curves given as moment and EI (input code 13)
    Logical b_RebarSameAsAbove;       // bar arrangement same as the section above
    Logical b_Confined;               // confined section
    Logical b_StrainHardening;        // strain hardening of the longitudinal bars is modelled
    Logical b_RebarRectangular;       // bars in a rectangular layout
    Logical b_PipeShape;              // type 3: the core is a pipe; types 17, 18: AISC pipe family
    Logical b_RebarCircle;            // bars on a circle
    Logical b_Tapered;                // elastic section values vary from top to bottom
    Logical b_DefaultConcreteFt;      // use the default tensile strength of the concrete
    Logical b_ElastoPlastic;          // use the equivalent elasto-plastic moment-curvature curve
    Logical b_AdjustSoftening;        // the moment of a curve may not fall below the previous point's
    FText<256> AISCSectionName;       // section name line of an AISC shape or core, as read
    FText<256> AISCSectionType;       // shape type name line of an AISC shape or core, as read

    // The area and moment of inertia of an AISC shape (types 17, 18) share
    // their storage with the top values of an elastic section.
    double& rd_AISCArea() { return rd_ElasticAreaTop; }
    double rd_AISCArea() const { return rd_ElasticAreaTop; }
    double& rd_AISCInertia() { return rd_ElasticInertiaTop; }
    double rd_AISCInertia() const { return rd_ElasticInertiaTop; }
};

// Section records, entry s = section s counted from the pile head.
inline FArray<PileSectionRecord, kMaxSections> PileSectionRecords;
// Number of pile sections in use (1..20; the section driver raises 0 to 1).
inline int i_NumSections;

} // namespace quirn
