// The unit words of the report for the chosen unit system: US customary
// (unit code 1) or SI (unit code 2).
#include "data/UnitLabels.h"
#include "report/Report_Writers.h"

namespace quirn {

void Set_Unit_Labels(int unit_code)
{
    UnitLabels.c_Unit_Slash = "/";
    UnitLabels.c_Unit_Dash = "-";
    if (unit_code != 1 && unit_code != 2) return;  // other codes keep the labels they had

    const bool us = (unit_code == 1);
    UnitLabels.c_Unit_Depth = us ? "ft" : "m";
    UnitLabels.c_Unit_Dimension = us ? "in" : "mm";
    UnitLabels.c_Unit_Length = us ? "in" : "m";
    UnitLabels.c_Unit_Force = us ? "lbs" : "kN";
    UnitLabels.c_Unit_Stress = us ? "psi" : "kPa";
    UnitLabels.c_Unit_Soil_Stress = us ? "psf" : "kPa";
    UnitLabels.c_Unit_Line_Load = us ? "lb/in" : "kN/m";
    UnitLabels.c_Unit_Unit_Weight = us ? "pcf" : "kN/m3";
    UnitLabels.c_Unit_Subgrade_Modulus = us ? "pci" : "kN/m3";
    UnitLabels.c_Unit_Moment = us ? "in-lb" : "kN-m";
    UnitLabels.c_Unit_Moment_Wide = us ? "in-lb" : "kN-m";
}

} // namespace quirn
