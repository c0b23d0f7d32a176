// Reading of the SECTIONS block: the section frame and the per-type readers,
// and the small line readers they share (one value per data line, whole text
// lines for option and name lines).
#pragma once
#include <initializer_list>
#include <string>

#include "data/FArray.h"
#include "data/FText.h"
#include "data/PileSectionRecords.h"
#include "input/Free_Format.h"

namespace quirn {

// The SECTIONS block, from the line after "SECTIONS".
void Read_Section_Properties();
// The core lines of a casing-and-core shaft (section i_Current_Section).
void Read_Core_Option();
// The elasto-plastic option line of the current section.
void Read_Elastoplastic_Option();
// The shape lines of an elastic section (type 11) and of an elastic section
// with plastic moment capacity (type 12); both set b_Tapered and the
// section's pile-property points.
void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

// Option readers of the concrete and prestressed types, each reading into the
// record of section i_Current_Section: concrete strength, aggregate, tensile
// strength and stress-strain options; the adjust-softening option; the
// confinement steel and the strain hardening of the bars.
void Read_Concrete_Properties();
void Read_Softening_Option();
void Read_Confinement_Properties();
// Longitudinal reinforcing bars (types 0..3) and prestressing strands (5..10).
void Read_Rebar_Properties();
void Read_Strand_Data();
// The bar or strand positions of a layout rule are computed, not read: an
// input line noted for them before (an earlier section block) is forgotten.
void Forget_Bar_Position_Lines(PileSectionRecord& r);
// Diameter and area of strand i, and the section's fpu and strand modulus,
// from the built-in table of strand grades (0..6) and size codes.
void Assign_Strand_Properties(int i, int grade, int size_code);

// Highest input code of a section type; -13 is the moment-curvature form of 13.
constexpr int kMaxSectionType = 18;

// Line readers of the section block. Each returns false after it has ended the
// run (the read failure is reported and the status recorded).
// A real value; SI dimensions are divided by si_divisor as they are stored
// (1000 for mm, 1e6 for mm2, 1e9 for mm3, 1e12 for mm4; 1 for stored as read).
bool Read_Section_Real(double& value, double si_divisor = 1.0);
bool Read_Section_Integer(int& value);
// One statement of several values (stored as read; the caller scales).
bool Read_Section_Values(std::initializer_list<ListItem> items);
// One whole line, trailing blanks removed.
bool Read_Section_Text_Line(std::string& line);
bool Read_Section_Text_Line(FText<256>& text);
// A two-way option of the section block from the line read: flag false after
// off_line, true after on_line; any other line leaves the flag, writes
// "INPUT ERROR - Unrecognized command for <option> option" and ends the run
// with Input Error 95 (false).
bool Set_Section_Switch(const std::string& line, Logical& flag, const char* off_line, const char* on_line,
                        const char* option);

// Bars the rectangular layout places: every grid position, or only the
// perimeter of the grid when it has interior rows and columns, times the
// bars of one bundle (0 for a grid or bundle the layout cannot fill).
long long Rectangular_Layout_Bars(int nx, int ny, int bars_per_bundle);

// Divisors of SI dimensions given in mm, mm2, mm3 and mm4.
constexpr double kMillimetre = 1.0e3;
constexpr double kSquareMillimetre = 1.0e6;
constexpr double kCubicMillimetre = 1.0e9;
constexpr double kQuarticMillimetre = 1.0e12;

// Checks of section k as read, each false after it has ended the run: the
// dimensions, areas, inertias, moduli and strengths of the cross section
// (Input Data Error 52) and how its parts fit (54), once its own lines are
// read; the values of its concrete, bars, confinement and strands (52), once
// its option readers are done.
bool Check_Section_Shape(int k);
bool Check_Section_Options(int k);

// The pile width or diameter at pile-property point `point` is the section
// value `width` (its input line goes with it).
void Set_Point_Width(int point, const double& width);

// A length of a pile section as it was given in the input, with its unit:
// "0.360000E+02 in", or for SI input the stored meters back in millimetres
// ("0.914400E+03 mm").
std::string Section_Length_As_Given(double stored);

// The numbered input-error block of a section check, in the report and then
// the run-message file, followed by the error stop.
void Write_Section_Input_Error(int number, const std::string& problem, const std::string& solution);

} // namespace quirn
