// The routines of the input echo that Echo_Input_Data calls, and the small
// helpers they share. Every routine writes its section of the report (unit 6)
// and, where it says so, the run-message file (unit 8).
#pragma once
#include <string>

#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

// Report opening.
void Write_Report_Banner();
void Write_Long_Text_Lines(FText<256>& text);
void Write_Date_And_Time();

// Options and structure.
void Echo_Program_Options();
void Echo_Pile_Sections();
void Echo_Elastic_Section(int s);

// Control data held by the echo driver.
void Echo_Problem_Title();
void Echo_Kmatrix_Control();
void Echo_Pushover_Control();
void Echo_Buckling_Control();
void Echo_Slope_And_Batter();
void Echo_PY_Modifiers();
void Echo_Soil_Movements();
void Echo_Cyclic_Loading();
void Echo_Static_Loading();
void Echo_Distributed_Loads();

// Soil profile.
void Echo_Soil_Layers();
void Echo_Rock_Type(int layer);
void Check_Input_Unit_Weights();
void Write_Soil_Summary_Table();
void Write_Text10_Field(const char* text);
void Write_Soil_Heading_Line1(int code);
void Write_Soil_Heading_Line2(int code);

// Loading, tip curves and p-y output depths.
void Echo_Pile_Head_Loading();
void Echo_Tip_Shear_Curve();
void Echo_Tip_Moment_Curve();
void Echo_PY_Output_Depths();

// Closing input checks (Input Data Errors 17 to 22, in this order; an EI-only
// run makes only the first). False when one of them recorded its error.
bool Check_Closing_Input_Data();
// Input Data Error 90: a section whose bending stiffness comes only from its
// moment-curvature analysis, in a lateral analysis that gives it none. False
// when the error was recorded.
bool Check_Section_Stiffness_Source();

// A logical flag counts as set when its lowest bit is set.
inline bool Flag_Set(Logical b) { return (b & 1) != 0; }

// Unit words of the run's unit system, with their trailing blanks removed;
// the "as stored" forms keep the field's blanks ("ft"/"m ", "in "/"m  ").
std::string Depth_Word();          // ft / m
std::string Depth_Word_As_Stored();
std::string Deflection_Word();     // in / m (also cross-section dimensions)
std::string Deflection_Word_As_Stored();
std::string Force_Word();          // lbs / kN
std::string Stress_Word();         // psi / kPa
std::string Soil_Stress_Word();    // psf / kPa
std::string Line_Load_Word();      // lb/in / kN/m
std::string Unit_Weight_Word();    // pcf / kN/m3
std::string Subgrade_Word();       // pci / kN/m3
std::string Moment_Word();         // in-lb / kN-m

// One property line of the echo: the label, "= " in column 56, the value in a
// real field of width 12 and the suffix (" " + unit word, a fixed unit text,
// or nothing for a dimensionless value); the line is ended.
void Write_Property_Line(const std::string& label, double value, const std::string& suffix);

// A real count (the number of cycles) as the echo shows it in an integer
// field (I_Count): a value that is not a number is shown as 0.
inline double Shown_Count(double v) { return v == v ? v : 0.0; }

// The Hoek-Brown material constant mi of a rock-type code 1..71 (0 outside).
double fn_HB_Rock_Mi(int code);

} // namespace quirn
