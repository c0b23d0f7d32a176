// The report's field writers and section heading: a real value whose form
// (fixed with a number of decimals, or exponent) follows its magnitude so
// that a column of width w keeps about the same number of significant
// digits, an integer field, blank columns, a centred heading cell, and the
// writers that end a line.
#include "report/Report_Writers.h"

#include <cmath>

#include "report/File_Units.h"
#include "report/Number_Format.h"

namespace quirn {

// 10^k for an integer k, built from exact powers so the band limits are the
// doubles nearest to the decimal limits (1.0e-3 is the same double as 0.001).
static constexpr double Power_Of_Ten(int k)
{
    double p = 1.0;
    for (int i = 0; i < (k < 0 ? -k : k); ++i) p *= 10.0;
    return k < 0 ? 1.0 / p : p;
}

namespace {

// The band limits of a field of width w (see Write_Real_Field).
struct Band_Limits {
    double L1;   // largest value with no decimals
    double L2;   // upper end of the small-value band
    double L3;   // below this, exponent form
};

constexpr Band_Limits Limits_For_Width(int w)
{
    return {Power_Of_Ten(w - 3) - 1.0, Power_Of_Ten(9 - w), Power_Of_Ten(7 - w)};
}

// The limits of the widths in use, worked out once by the same products as
// for any other width (every value of a report table is written through them).
constexpr int kTabledWidths = 32;
struct Band_Table {
    Band_Limits w[kTabledWidths];
};
constexpr Band_Table Make_Band_Table()
{
    Band_Table t{};
    for (int k = 0; k < kTabledWidths; ++k) t.w[k] = Limits_For_Width(k);
    return t;
}
constexpr Band_Table kBands = Make_Band_Table();

Band_Limits Band_For_Width(int w)
{
    return (w >= 0 && w < kTabledWidths) ? kBands.w[w] : Limits_For_Width(w);
}

} // namespace

void Write_Real_Field(double v, int w)
{
    OutUnit& rpt = Out(UNIT_REPORT);

    if (std::isnan(v)) {
        // No leading blank: the right end of "  Not-a-Number" when the field
        // is wide enough, else its first w characters.
        static const std::string nan_text = "  Not-a-Number";
        const int n = (int)nan_text.size();
        if (w >= n) rpt << std::string(w - n, ' ') << nan_text;
        else if (w > 0) rpt << nan_text.substr(0, w);
        return;
    }

    // Round-off below 1e-12 is written as an exact zero (also -0.0).
    if (std::fabs(v) < 1.0e-12) v = 0.0;

    const Band_Limits band = Band_For_Width(w);
    const double L1 = band.L1;                    // largest value with no decimals
    const double L2 = band.L2;                    // upper end of the small-value band
    const double L3 = band.L3;                    // below this, exponent form
    const double a = std::fabs(v);                // an infinite value lands in a > L1
    const int fw = w - 1;                         // one blank opens the field

    NumField item;
    if (v == 0.0) {
        item = F(0.0, fw, w - 8);
    } else if (a > L1) {
        // Exponent form; an infinite value is written as "Infinity" or
        // "-Infinity" right-justified (as a formatted write of it does).
        item = E(v, fw, w - 8);
    } else if (a > 1000.0) {
        item = F(v, fw, 0);
    } else if (a > L2) {
        item = F(v, fw, w - 6);
    } else if (a >= L3) {
        item = F(v, fw, w - 5);
    } else {
        item = E(v, fw, w - 8);
    }
    // A value that its fixed form cannot hold (a negative value that rounds
    // to -1000 needs one column more than w-6 decimals leave) takes the
    // exponent form of its field, as the values beyond L1 do. In a field of
    // 9 columns or more the bands hold every positive value: only a minus
    // sign can take the column that a value lacks.
    if (item.kind == 'F' && (v < 0.0 || w < 9) && !Fits_F(v, fw, item.d)) item = E(v, fw, w - 8);
    rpt << " " << item;
}

void Write_Integer_Field(int v, int& w)
{
    if (w < 1 || w > 16) w = 10;
    Out(UNIT_REPORT) << I(v, w);
}

void Write_Blank_Columns(int n)
{
    if (n > 0) Out(UNIT_REPORT) << Blanks{n};
}

void Write_Heading_Cell(std::string_view text, int w)
{
    if (w < 10 || w > 20) return;
    // The odd blank of an odd width goes to the left.
    const int left = (w - 9) / 2;
    const int right = w - 10 - left;
    Out(UNIT_REPORT) << std::string(left, ' ') << FText<10>(text).str() << std::string(right, ' ');
}

void Write_Text_Line(const std::string& text)
{
    Out(UNIT_REPORT) << text << Endl;
}

void Write_Blank_Line()
{
    Out(UNIT_REPORT) << Endl;
}

void Write_Section_Heading(const std::string& title)
{
    const std::string rule(80, '-');
    int col = 41 - (int)title.size() / 2;
    if (col < 1) col = 1;  // a title longer than the rule starts at column 1
    OutUnit& rpt = Out(UNIT_REPORT);
    rpt << Endl << rule << Endl;
    rpt << Tab{col} << title << Endl;
    rpt << rule << Endl << Endl;
}

} // namespace quirn
