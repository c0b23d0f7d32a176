// SoilLayerTable: the soil profile below the pile head (owned by the soil
// profile subsystem). Each layer L owns two property rows, 2L-1 at its top and
// 2L at its bottom; a property varies linearly between them, and the two rows
// that meet at an interface share one depth. Depths are vertical depths below
// the pile head (ft or m as read, in or m after the conversion to internal
// units). Layer slots number 80 although at most 40 layers are used, because
// making the layers contiguous writes the top of slot n+1.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxSoilLayers = 40;    // layers the profile may hold
constexpr int kSoilLayerSlots = 80;   // storage of the per-layer columns
constexpr int kMaxSoilRows = 80;      // property rows (two per layer)

struct SoilLayerTable_Block {
    // Per layer L = 1..80
    FArray<double, kSoilLayerSlots> XLayerTop;          // depth of the layer top below the pile head (ft/m, then in/m)
    FArray<double, kSoilLayerSlots> XLayerBottom;       // depth of the layer bottom below the pile head (ft/m, then in/m)
    FArray<int, kSoilLayerSlots> i_SoilLayer_py_Type;   // soil-type code 1..20, index of the layer's keyword in SoilTypeName
    FArray<double, kSoilLayerSlots> KLayerTop;          // subgrade modulus k at the layer top (pci or kN/m3; initial rock modulus for WeakRock)
    FArray<double, kSoilLayerSlots> KLayerBottom;       // subgrade modulus k at the layer bottom (pci or kN/m3)
    FArray<double, kSoilLayerSlots> XLayerTopEq;        // equivalent depth of the layer top below the ground surface (in or m)
    FArray<double, kSoilLayerSlots> F0Layer;            // integral of pu over the layers above the layer (lb or kN)
    FArray<double, kSoilLayerSlots> F1Layer;            // integral of pu of the layer over its own thickness (lb or kN)
    FArray<int, kSoilLayerSlots> i_TopNodeInLayer;      // first node (curve mode: output depth) in the layer, 0 when none
    FArray<int, kSoilLayerSlots> i_BottomNodeInLayer;   // last node (curve mode: output depth) in the layer, 0 when none

    // Per property row J = 1..80 (row 2L-1 top, row 2L bottom of layer L)
    FArray<double, kMaxSoilRows> XSoilPoint;       // depth of the row below the pile head (ft/m, then in/m)
    FArray<double, kMaxSoilRows> XGammaPoint;      // depth of the unit-weight row (same values as XSoilPoint)
    FArray<double, kMaxSoilRows> SoilGamma;        // effective unit weight (pcf or kN/m3, then pci or kN/m3)
    FArray<double, kMaxSoilRows> SoilCu;           // undrained shear strength c (psf or kPa, then psi); qu of WeakRock and Vuggy LS (psi or kPa)
    FArray<double, kMaxSoilRows> SoilPhi;          // friction angle (degrees)
    FArray<double, kMaxSoilRows> SoilE50;          // strain at 50 % of strength, Epsilon-50 (-)
    FArray<double, kMaxSoilRows> SoilJ;            // soft-clay J factor (-)
    FArray<double, kMaxSoilRows> SoilRQD;          // rock quality designation (percent)
    FArray<double, kMaxSoilRows> SoilKrm;          // weak-rock strain factor k_rm (-)
    FArray<double, kMaxSoilRows> SoilN60;          // SPT blow count N60 or (N1)60 (blows/ft)
    FArray<double, kMaxSoilRows> SoilResidualSu;   // residual strength of liquefied sand (psf or kPa, then psi)
    FArray<double, kMaxSoilRows> SoilQc;           // cone tip resistance (psi or kPa)
    FArray<double, kMaxSoilRows> SoilEdmt;         // dilatometer modulus (psi or kPa)
    FArray<double, kMaxSoilRows> SoilEpmt;         // pressuremeter modulus (psi or kPa)
    FArray<double, kMaxSoilRows> SoilKsg;          // elastic subgrade modulus (pci or kN/m3)
    FArray<double, kMaxSoilRows> SoilQu;           // uniaxial compressive strength of massive rock (psi or kPa)
    FArray<double, kMaxSoilRows> SoilMi;           // Hoek-Brown constant mi of MassRock rows, set by the input echo (-)
    FArray<double, kMaxSoilRows> SoilGSI;          // geological strength index (-)
    FArray<double, kMaxSoilRows> SoilNu;           // Poisson's ratio of massive rock (-)
    FArray<double, kMaxSoilRows> SoilErm;          // rock mass modulus (psi or kPa)
    FArray<double, kMaxSoilRows> SoilEi;           // intact rock modulus (psi or kPa)
    FArray<int, kMaxSoilRows> i_HBRockType;        // Hoek-Brown rock type
    FArray<int, kMaxSoilRows> i_FieldTestType;     // Piedmont field test: 1 SPT, 2 CPT, 3 DMT, 4 PMT

    // Counts
    int i_Number_of_Layers;   // layers in use (at most 40)
    int i_Num_Soil_Points;    // property rows in use (2 x layers)
    int i_Num_Gamma_Points;   // unit-weight rows in use (2 x layers)
};
inline SoilLayerTable_Block SoilLayerTable;

// True after the latest fn_c call when its depth lay within 1e-6 of a layer
// interface (an interior property row); the clay and weak-rock criteria read it.
inline Logical b_AtNode;

} // namespace quirn
