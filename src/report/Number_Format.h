// Fortran-style edit descriptors for the report, run-message and plot files:
// Iw, I0, Iw.m, Fw.d, F0.d and Ew.d (0.dddd mantissa, signed two-digit exponent).
// The decimal mark is an argument, because the report and run-message files
// may use a comma while the plot file always uses a point; nothing here
// touches the global locale.
//
// No field is ever filled with asterisks: every finite value is written as a
// number that reads back as itself to the digits shown.
// - A value too wide for Fw.d is written in exponent form in the same w
//   columns: one blank, then the mantissa with as many digits as fit
//   (F12.3 of 1.5e10 is " 0.15000E+11", of -1.5e10 " -0.1500E+11").
// - An exponent of three digits keeps its "E" and takes the room of one digit
//   of the mantissa, so Ew.d keeps its width (E12.4 of 1e200 is
//   "  0.100E+201"); a value too wide for Ew.d gets fewer digits.
// - An integer too wide for Iw is written whole after one blank: its digits
//   are a count or a code, which a rounded form would change.
// - A field too narrow for one digit of the exponent form (fewer than eight
//   columns) takes the value whole after one blank, and the line grows.
#pragma once
#include <string>

namespace quirn {

// Iw (w > 0) or I0 (w == 0: the fewest characters); m > 0 asks for at least m digits.
std::string Format_I(long long value, int w, int m = 0);
// Fw.d (w > 0) or F0.d (w == 0).
std::string Format_F(double value, int w, int d, char mark = '.');
// Ew.d: blank or minus, "0", the mark, d digits, "E", exponent sign, two digits.
std::string Format_E(double value, int w, int d, char mark = '.');
// Whether Fw.d (w > 0) holds the finite value in fixed form.
bool Fits_F(double value, int w, int d);
// A real count (a number of cycles of loading) truncated toward zero and
// written as Iw writes an integer, of any finite magnitude; when Iw cannot
// hold it, in exponent form in the same w columns.
std::string Format_Count(double value, int w, char mark = '.');
// A number formatted into a field and stripped of its leading and trailing blanks.
std::string Strip_Blanks(const std::string& s);

// A formatted numeric item, rendered with the decimal mark of the unit it is
// written to (see File_Units.h).
struct NumField {
    char kind;      // 'I', 'F', 'E', or 'C' for a real count in Iw
    double rv;      // real value
    long long iv;   // integer value
    int w, d;       // field width and decimals (digits for I: minimum digits)
};
inline NumField I(long long v, int w = 0, int m = 0) { return NumField{'I', 0.0, v, w, m}; }
inline NumField F(double v, int w, int d) { return NumField{'F', v, 0, w, d}; }
inline NumField E(double v, int w, int d) { return NumField{'E', v, 0, w, d}; }
// A real count truncated toward zero, in Iw (see Format_Count).
inline NumField I_Count(double v, int w = 0) { return NumField{'C', v, 0, w, 0}; }
std::string Render_Field(const NumField& f, char mark);
// Appends the rendered field to out (the same text as Render_Field).
void Append_Field(std::string& out, const NumField& f, char mark);

} // namespace quirn
