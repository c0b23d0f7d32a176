// UnitLabels: the unit words written after report values, filled once per run
// for the run's unit system by Set_Unit_Labels (owned by run control).
#pragma once
#include "data/FText.h"

namespace quirn {

struct UnitLabels_Block {
    FText<2> c_Unit_Depth;             // depths and pile lengths as input: "ft" / "m"
    FText<2> c_Unit_Dimension;         // cross-section dimensions as input: "in" / "mm"
    FText<3> c_Unit_Length;            // lengths and deflections in internal units: "in" / "m"
    FText<3> c_Unit_Force;             // forces: "lbs" / "kN"
    FText<4> c_Unit_Stress;            // material strengths and moduli: "psi" / "kPa"
    FText<4> c_Unit_Soil_Stress;       // soil shear strengths as input: "psf" / "kPa"
    FText<5> c_Unit_Line_Load;         // loads per unit length and soil reaction: "lb/in" / "kN/m"
    FText<5> c_Unit_Unit_Weight;       // unit weights as input: "pcf" / "kN/m3"
    FText<5> c_Unit_Subgrade_Modulus;  // subgrade moduli: "pci" / "kN/m3"
    FText<5> c_Unit_Moment;            // moments: "in-lb" / "kN-m"
    FText<8> c_Unit_Moment_Wide;       // moments, in an 8-column cell: "in-lb" / "kN-m"
    FText<1> c_Unit_Slash;             // "/" joins labels into compound units
    FText<1> c_Unit_Dash;              // "-" joins labels into compound units
};
inline UnitLabels_Block UnitLabels;

} // namespace quirn
