// Reading of the SECTIONS block: the section frame and the per-type readers,
// and the small line readers they share (one value per data line, whole text
// lines for option and name lines).
#pragma once
#include <string>

#include "data/FText.h"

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

// Highest input code of a section type; -13 is the moment-curvature form of 13.
constexpr int kMaxSectionType = 18;

// Line readers of the section block. Each returns false after it has ended the
// run (the read failure is reported and the status recorded).
// A real value; SI dimensions are divided by si_divisor as they are stored
// (1000 for mm, 1e6 for mm2, 1e9 for mm3, 1e12 for mm4; 1 for stored as read).
bool Read_Section_Real(double& value, double si_divisor = 1.0);
bool Read_Section_Integer(int& value);
// One whole line, trailing blanks removed.
bool Read_Section_Text_Line(std::string& line);
bool Read_Section_Text_Line(FText<256>& text);

// Divisors of SI dimensions given in mm, mm2, mm3 and mm4.
constexpr double kMillimetre = 1.0e3;
constexpr double kSquareMillimetre = 1.0e6;
constexpr double kCubicMillimetre = 1.0e9;
constexpr double kQuarticMillimetre = 1.0e12;

// The numbered input-error block of a section check, in the report and then
// the run-message file, followed by the error stop.
void Write_Section_Input_Error(int number, const std::string& problem, const std::string& solution);

} // namespace quirn
