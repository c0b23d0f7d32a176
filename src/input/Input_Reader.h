// The input reader: the keyword input file read block by block into the input
// data blocks, and the conversion of US customary input to internal units.
#pragma once
#include <string>

namespace quirn {

// Reads the first line of the input file, past a UTF-8 byte-order mark, and
// compares its first word with the tag RIREVA10. True when it matches; false
// after Input Data Error 93 (the file does not begin with the tag).
bool Read_Input_Tag();
// Reads the input file from its second line to "END" and builds the
// axial-thrust table; a fatal input error leaves RunState.i_Error_Code set.
void Read_Input_Data();
// Converts US customary input once to inches, pounds, psi and pci.
void Convert_Input_Units_USCS();
// SI input is already in internal units; marks it as converted.
void Convert_Input_Units_SI();

// Block readers, each reading the lines after its keyword line; each returns
// at once after recording a fatal input error.
void Read_Problem_Title();
void Read_Analysis_Options();
void Read_Section_Properties();
void Read_Axial_Thrust_Loads();
void Read_Axial_Thrust_Loading();
void Read_Soil_Layers();
void Read_Tip_Shear_Curve();
void Read_Tip_Moment_Curve();
void Read_Batter_And_Slope();
void Read_PY_Modifiers();
void Read_LRFD_Loads();
void Read_LRFD_Factors();
void Read_Pile_Head_Loads();
void Read_Soil_Movements();
void Read_PY_Output_Depths();
void Read_Kmatrix_Control();
void Read_Pushover_Control();
void Read_Buckling_Control();

// Warning 3121: the group-action p-y multipliers are asked for
// (UsePYModifiers) but their table has fewer than the two rows it needs to
// apply, so the analysis takes 1.0 for both multipliers at every depth.
constexpr int kWarnPYModifiersNotApplied = 3121;
bool PY_Modifier_Table_Not_Applied();

// The axial-thrust table built after "END".
void Assign_Axial_Thrust_Table();
void Compute_Axial_Thrust_Table();
void Assign_LRFD_Axial_Thrusts();

// Which controls the OPTIONS blocks of the current input gave: every run
// needs the unit system, a lateral analysis also the three range-checked
// controls (checked after "END").
struct OptionLinesGiven {
    bool units = false;             // Units USCS or Units SI
    bool increments = false;        // NumberPileIncrements
    bool iterations = false;        // IterationsLimit
    bool deflection_limit = false;  // MaxDeflectionLimit
};
extern OptionLinesGiven Options_Given;

// Largest magnitude of a pile-head load, deflection, slope or stiffness, of a
// distributed load, soil movement, tip resistance or axial thrust: beyond it
// the finite-difference equations of the pile overflow.
constexpr double kLargestLoadValue = 1.0e15;
// Largest magnitude of an LRFD load or resistance factor.
constexpr double kLargestLoadFactor = 100.0;

// What a load value measures, for the unit its messages give it in.
enum class Load_Unit {
    Force,                 // lbs or kN
    Moment,                // in-lb or kN-m
    Deflection,            // in or m
    Rotation,              // radians
    Rotational_Stiffness,  // in-lb/radian or kN-m/radian
    Line_Load,             // lb/in or kN/m
    Soil_Movement,         // in or mm, as given
    Thrust_Level           // an axial thrust of an EI-only run: lbs, kips or kN
};

// Input Data Error 39 for a value beyond kLargestLoadValue: "The <what> in
// the <block> data is <value> <unit>.", the limit, and the line of the
// value; false after the run has been ended.
bool Check_Load_Value(const char* block, const std::string& what, const double& value, Load_Unit unit);

// The line is a block keyword line or "END" (trailing blanks do not count).
bool Is_Block_Keyword_Line(const std::string& line);

// Input Error 99 showing the line: unrecognised at block level, out of order,
// or an unknown interaction code.
void Report_Unrecognized_Line(const std::string& line);

} // namespace quirn
