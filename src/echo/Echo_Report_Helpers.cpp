// Small writers shared by the echo sections: the unit words of the run's unit
// system and the property line "label = value unit".
#include "data/UnitLabels.h"
#include "echo/Echo_Sections.h"
#include "report/File_Units.h"
#include "report/Report_Writers.h"

namespace quirn {

// The plain words drop the trailing blanks of the stored label; the As_Stored variants return the
// full padded field for callers that need the fixed width.
std::string Depth_Word() { return UnitLabels.c_Unit_Depth.trimmed(); }
std::string Depth_Word_As_Stored() { return UnitLabels.c_Unit_Depth.str(); }
std::string Deflection_Word() { return UnitLabels.c_Unit_Length.trimmed(); }
std::string Deflection_Word_As_Stored() { return UnitLabels.c_Unit_Length.str(); }
std::string Force_Word() { return UnitLabels.c_Unit_Force.trimmed(); }
std::string Stress_Word() { return UnitLabels.c_Unit_Stress.trimmed(); }
std::string Soil_Stress_Word() { return UnitLabels.c_Unit_Soil_Stress.trimmed(); }
std::string Line_Load_Word() { return UnitLabels.c_Unit_Line_Load.trimmed(); }
std::string Unit_Weight_Word() { return UnitLabels.c_Unit_Unit_Weight.trimmed(); }
std::string Subgrade_Word() { return UnitLabels.c_Unit_Subgrade_Modulus.trimmed(); }
std::string Moment_Word() { return UnitLabels.c_Unit_Moment.trimmed(); }

// The value goes through Write_Real_Field in a 12-wide field right after "= " at column 56, and
// the suffix follows with no space added, so a suffix needs its own leading blank.
void Write_Property_Line(const std::string& label, double value, const std::string& suffix)
{
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << label << Tab(56) << "= ";
    Write_Real_Field(value, 12);
    rpt << suffix << Endl;
}

} // namespace quirn
