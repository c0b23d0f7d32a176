// The report's field writers, its section heading and the unit labels.
// Every writer works on the report unit (Out(UNIT_REPORT)) and its current
// line: the field writers (Write_Real_Field, Write_Integer_Field,
// Write_Blank_Columns, Write_Heading_Cell) append to the line and leave it
// open; Write_Text_Line, Write_Blank_Line and Write_Section_Heading end it.
#pragma once
#include <string>
#include <string_view>

#include "data/FText.h"

namespace quirn {

// A real value in exactly w columns, fixed or exponent form by its magnitude;
// below 1e-12 in magnitude it is written as zero, a not-a-number value as
// "Not-a-Number". A value that its fixed form cannot hold (-1000 with w-6
// decimals) takes the exponent form. An infinite value belongs to the
// exponent band and is written as "Infinity" or "-Infinity" right-justified;
// magnitudes of 1e100 and more get a three-digit exponent and one digit less
// (0.100E+201). Used with widths 10 to 16 and 20.
void Write_Real_Field(double v, int w);
// An integer right-justified in w columns; a width outside 1..16 is first
// replaced by 10 in the caller's own variable.
void Write_Integer_Field(int v, int& w);
// n blank columns (nothing for n below 1).
void Write_Blank_Columns(int n);
// The first ten characters of a text (blank-padded) centred in w columns, the
// odd blank on the left; nothing at all for a w outside 10..20.
void Write_Heading_Cell(std::string_view text, int w);
template <int N>
inline void Write_Heading_Cell(const FText<N>& text, int w) { Write_Heading_Cell(std::string_view(text.c, N), w); }
// Every character of the text, trailing blanks included, then ends the line.
void Write_Text_Line(const std::string& text);
// Ends the line: an empty line, or the end of a line left open.
void Write_Blank_Line();
// End of any open line, a rule of 80 "-", the title centred (from column
// 41 - n/2 for a title of n characters), a rule, an empty line.
void Write_Section_Heading(const std::string& title);

// Fills the unit labels of the report (UnitLabels block) for unit code 1
// (US customary) or 2 (SI); "/" and "-" are set for every code, the other
// labels keep their values for any other code.
void Set_Unit_Labels(int unit_code);

} // namespace quirn
