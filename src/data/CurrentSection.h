// CurrentSection: the one work area of the pile section being analysed
// (owned by the pile section analysis). The section driver rebuilds it for
// every section from the section's input record, in section units; the
// fibre-model set-up adds the rotated shapes and the slicing; every routine of
// the moment-curvature chain reads it. Fields a kind does not set keep the
// values of an earlier section and are not read for that kind.
// Section units: US customary inches, square inches, ksi, kips (record psi
// values divided by 1000); SI meters, square meters, kPa, kN.
// The slice areas, stresses, forces, force totals and confinement parameters
// of the same section live in the companion blocks SliceAreas, SliceStresses,
// SliceForces, SectionForceTotals and ManderParams.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

constexpr int kNumSlices = 100;          // slices of the fibre model
constexpr int kMaxShapePoints = 300;     // bars, outline vertices, core centres
constexpr int kMaxMCThrusts = 100;       // thrust levels of one section

struct CurrentSection_Block {
    // Settings (set by the driver for every section; Pi also by the echo)
    int NumSlices;                    // number of slices, always 100
    double rd_NumSlices;              // the same as a real, 100.0
    int MaxCurvePoints;               // points per moment-curvature curve, 150
    double Pi;                        // 3.141592653589793
    int i_SectionUnits;               // 1 US customary (kip, in, ksi), 2 SI (kN, m, kPa)

    // Identity and material choices of the section
    int i_SectionKind;                // analysis kind 1..17 (SectionKindCodes); type 14 keeps the previous kind
    int i_SectionGroup;               // second code from the section type, read by the prestress computation
    int i_MaterialClass;              // 1 steel section, 2 reinforced or prestressed concrete (MaterialCodes)
    int i_SteelType;                  // 1 structural steel, 2 reinforcing bars, 4..10 strand grades (MaterialCodes)
    int i_ConcreteModel;              // concrete law of the section: 1 none, 2 concrete law
    int i_CoreConcreteModel;          // concrete law inside the core: 1 none, 2 concrete law
    Logical b_ElastoPlastic;          // replace the computed curves by the equivalent elasto-plastic curve
    Logical b_AdjustSoftening;        // a curve's moment may not fall below that of the previous point

    // Section labels written after values by the section reports, blank-padded
    // (the moment, small-force and small-stress words are the report's general
    // unit labels, whose moment word the driver sets to "in-kip" in US runs)
    FText<8> c_Sect_Unit_Length;      // "in" or "m"
    FText<8> c_Sect_Unit_Stress;      // "ksi" or "kPa"
    FText<8> c_Sect_Unit_Force;       // "kips" or "kN"
    FText<8> c_Sect_Unit_Curvature;   // "rad/in" or "rad/m"
    FText<8> c_Sect_Unit_Area;        // "sq. in." or "sq. m"
    FText<8> c_Sect_Unit_Inertia;     // "in^4" or "m^4"
    FText<8> c_Sect_Unit_EI;          // "kip-in^2" or "kN-m^2"
    FArray<FText<256>, 5> c_Section_Title;   // copy of the five problem title lines

    // Outer dimensions
    double rd_SectionD;               // outer dimension in the bending direction (diameter, depth, or width of square/octagonal piles) (length)
    double rd_SectionB;               // the other outer dimension (width of rectangular/square piles, flange width of H sections) (length)

    // Bars or strands
    int NumBars;                                  // number of bars or strands, at most 300
    FArray<double, kMaxShapePoints> Xbar;         // x of bar i from the pile centre (length)
    FArray<double, kMaxShapePoints> Ybar;         // y of bar i from the pile centre, cage offset included (length)
    FArray<double, kMaxShapePoints> Dbar;         // diameter of bar i (length)
    FArray<double, kMaxShapePoints> Abar;         // area of bar i (area)
    int i_BundleSize;                             // bars per bundle of a layout, 1..3
    int i_NumBundleGroups;                        // number of bundles of a layout
    double rd_BarAreaSingle;                      // area of one bar of a layout (area)
    Logical b_CircleLayout;                       // bars placed on a circle
    Logical b_RectangularLayout;                  // bars placed on a rectangular perimeter grid
    Logical b_CageOffset;                         // the bar cage centre is offset from the pile centre (|offset| > 1e-6)
    double rd_BarCover;                           // concrete cover to the bars, or to the strands (length)
    double rd_BarFy;                              // yield stress of the bars; strand strength fpu of prestressed sections (stress)
    double rd_BarE;                               // elastic modulus of the bars or strands (stress)
    double rd_BarSpacing;                         // edge-to-edge spacing of the circular bar layout, for the report (length)

    // Casing or steel pipe (also the modulus and yield stress of an H pile)
    double rd_CasingE;                // elastic modulus of the casing, pipe or H section (stress)
    double rd_CasingFy;               // yield stress of the casing, pipe or H section (stress)
    double rd_CasingWall;             // wall thickness of the casing or pipe (length)

    // Core or insert
    Logical b_FillCoreWithConcrete;                       // the pipe core is filled with concrete
    double rd_CoreFc;                                     // strength of the concrete inside the core, 0 when not filled (stress)
    double rd_InsertE;                                    // elastic modulus of the core, insert or H section (stress)
    double rd_InsertFy;                                   // yield stress of the core, insert or H section (stress)
    double rd_InsertArea;                                 // steel area of the core, or of a steel pipe or H pile (area)
    FArray<double, kMaxShapePoints> CoreOuterDiameter;    // outside diameter of core c: steel pipe core or void (length)
    double rd_CoreSteelWall;                              // wall thickness of the pipe core, 0 for a void (length)
    double rd_CoreHDepth;                                 // depth d of an H core (length)
    double rd_CoreHWidth;                                 // flange width of an H core (length)

    // H sections and H cores
    double rd_HFlangeThickness;       // flange thickness tf (length)
    double rd_HWebThickness;          // web thickness tw (length)

    // Steel sections, for the first curvature step (record units: psi or kPa)
    double rd_SteelSectionArea;       // steel area of the pipe or H section (area)
    double rd_ExtremeFibre;           // distance of the extreme fibre from the centre (length)
    double rd_SteelSectionE;          // elastic modulus (psi or kPa)
    double rd_SteelSectionFy;         // yield stress (psi or kPa)

    // Concrete and prestress
    double rd_Fc;                     // concrete compressive strength f'c (stress)
    double rd_MaxAggregate;           // maximum aggregate size (length)
    double rd_PrestressForce;         // initial prestressing force Pi (lb in US customary runs, kN in SI)
    double rd_PrestressLossFraction;  // fraction of loss of prestress (-)
    double rd_Ec;                     // elastic modulus of the concrete; 0 for no concrete (stress)
    double rd_Ft;                     // tensile strength of the concrete, negative (stress)
    double rd_Eps0;                   // strain at the peak of the concrete parabola (-)
    double rd_EpsCrack;               // tensile cracking strain of the concrete, negative (-)
    double rd_PrestressSteelArea;     // strand area As of the section (area)
    double PrestressingStrainInConcrete;  // compressive strain of the concrete after prestress losses, 0 without strands (-)
    double PrestressingStrainInSteel;     // strain added to the strand strains: after losses, or from cracking axial tension (negative, -)
    Logical b_PrestressReportDone;    // the prestress report block of this section has been written
    FText<35> c_Moment_Formula;       // name of the section's nominal-moment estimate formula

    // Capacity work values
    double rd_SumBarArea;             // sum of the bar areas Abar(1..NumBars) (area)
    double rd_CasingArea;             // casing ring area pi/4 (D^2 - (D-2t)^2) (area)
    double rd_NetConcreteArea;        // net concrete area of the capacity computation (area)

    // Outline of octagonal and chamfered piles, cores and voids
    FArray<double, kMaxShapePoints> SectionOutlineX;   // x of outline vertex i, counter-clockwise (length)
    FArray<double, kMaxShapePoints> SectionOutlineY;   // y of outline vertex i (length)
    int i_NumOutlinePoints;                            // vertices of the outline (8; 4 for the rectangle of the set-up)
    FArray<double, kMaxShapePoints> CorePointX;        // x of the centre of core or void c (length)
    FArray<double, kMaxShapePoints> CorePointY;        // y of the centre of core or void c (length)
    int i_NumCores;                                    // cores or voids, 0 or 1

    // Thrust levels and moment-curvature call values
    FArray<double, kMaxMCThrusts> MCThrust;   // axial thrust level k of the section, compression positive (kips or kN)
    int i_Number_of_MCThrusts;                // thrust levels in use
    int i_MCMode;                             // mode of the moment-curvature computation, always 1
    FArray<double, 1> MCLoadingAngle;         // loading angle, always 0 (degrees)
    double rd_MCStation;                      // station along the pile passed to the set-up, always 0 (length)

    // Geometry of the fibre model (Initialize_EI_Vars)
    FArray2<double, 2, 2> DirectionMatrix;              // rotation (cos a, sin a; -sin a, cos a) of the loading angle a
    FArray<double, kMaxShapePoints> RotOutlineX;        // rotated outline, x (length)
    FArray<double, kMaxShapePoints> RotOutlineY;        // rotated outline, y (length)
    FArray<double, kMaxShapePoints> InnerOutlineX;      // inner outline: H shape (12 vertices) or confined core (4), x (length)
    FArray<double, kMaxShapePoints> InnerOutlineY;      // inner outline, y (length)
    int i_NumInnerOutlinePoints;                        // vertices of the inner outline
    FArray<double, kMaxShapePoints> RotInnerOutlineX;   // rotated inner outline, x (length)
    FArray<double, kMaxShapePoints> RotInnerOutlineY;   // rotated inner outline, y (length)
    FArray<double, kMaxShapePoints> RotCorePointX;      // rotated core centre, x (length)
    FArray<double, kMaxShapePoints> RotCorePointY;      // rotated core centre, y (length)
    FArray<double, kMaxShapePoints> XbarRot;            // rotated bar position, x (length)
    FArray<double, kMaxShapePoints> YbarRot;            // rotated bar position, y (length)
    double rd_Ymin;                                     // lowest y of the rotated outline (length)
    double rd_Ymax;                                     // highest y of the rotated outline (length)
    double rd_Depth;                                    // depth of the section in the bending direction (length)
    double rd_Width;                                    // width of the section (length)
    double rd_SliceThickness;                           // slice thickness h = depth / NumSlices (length)
    FArray<double, kNumSlices + 1, 0> SliceY;           // level of slice boundary i = 0..100, decreasing; slice 1 at the compression face (length)
    FArray<double, kNumSlices> SliceDepth;              // mid-depth of slice i below the compression face (length)
    FArray<double, kNumSlices> SliceStrain;             // strain at mid-depth of slice i, compression positive (-)

    // Working state of the moment-curvature computation
    int i_ThrustLevel;                // thrust level k being computed
    int i_CurvePoint;                 // curvature point j being computed
    Logical b_StopCurve;              // end the current curve after this point
    Logical b_ConcreteCracked;        // the concrete has cracked in tension at the current point
    Logical b_SteelYielded;           // some steel part has reached its yield stress at the current point
    Logical b_TensionCracked;         // the axial tension of the level alone cracks the section
    double rd_dPhi;                   // curvature increment of the current thrust level (rad/in or rad/m)
    double rd_dPhi0;                  // curvature increment of the first point (rad/in or rad/m)
};
inline CurrentSection_Block CurrentSection;

} // namespace quirn
