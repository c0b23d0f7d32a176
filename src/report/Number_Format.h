// Fortran-style edit descriptors for the report, run-message and plot files:
// Iw, I0, Iw.m, Fw.d, F0.d and Ew.d (0.dddd mantissa, signed two-digit exponent).
// A value too wide for its field fills it with asterisks. The decimal mark is
// an argument, because the report and run-message files may use a comma while
// the plot file always uses a point; nothing here touches the global locale.
#pragma once
#include <string>

namespace quirn {

// Iw (w > 0) or I0 (w == 0: the fewest characters); m > 0 asks for at least m digits.
std::string Format_I(long long value, int w, int m = 0);
// Fw.d (w > 0) or F0.d (w == 0).
std::string Format_F(double value, int w, int d, char mark = '.');
// Ew.d: blank or minus, "0", the mark, d digits, "E", exponent sign, two digits.
std::string Format_E(double value, int w, int d, char mark = '.');
// A number formatted into a field and stripped of its leading and trailing blanks.
std::string Strip_Blanks(const std::string& s);

// A formatted numeric item, rendered with the decimal mark of the unit it is
// written to (see File_Units.h).
struct NumField {
    char kind;      // 'I', 'F' or 'E'
    double rv;      // real value
    long long iv;   // integer value
    int w, d;       // field width and decimals (digits for I: minimum digits)
};
inline NumField I(long long v, int w = 0, int m = 0) { return NumField{'I', 0.0, v, w, m}; }
inline NumField F(double v, int w, int d) { return NumField{'F', v, 0, w, d}; }
inline NumField E(double v, int w, int d) { return NumField{'E', v, 0, w, d}; }
std::string Render_Field(const NumField& f, char mark);
// Appends the rendered field to out (the same text as Render_Field).
void Append_Field(std::string& out, const NumField& f, char mark);

} // namespace quirn
