// The number fields against the formatted-output conversion they replace:
// a plain formatter (integer, fixed and exponent forms built on the C
// library's "%llu", "%.*f" and "%.*e" conversions, with the same answers for
// a value too wide for its field) is kept here as the reference, and the
// fields must match it character for character over many random values,
// widths, decimals and both decimal marks, and over the values where a fast
// conversion goes wrong first: exact half-way points, values a unit in the
// last place from them, powers of ten and their neighbours, carries into the
// next decade, subnormals and the largest doubles. No field of them holds an
// asterisk.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "report/Number_Format.h"

namespace {

namespace reference {

// A text wider than its field is written whole after one blank.
std::string Right(const std::string& s, int w)
{
    if (w <= 0) return s;
    if ((int)s.size() > w) return " " + s;
    return std::string(w - s.size(), ' ') + s;
}

std::string Special(double v, int w)
{
    std::string s;
    if (std::isnan(v)) s = "NaN";
    else if (v < 0) s = (w == 0 || w >= 9) ? "-Infinity" : "-Inf";
    else s = (w == 0 || w >= 8) ? "Infinity" : "Inf";
    return Right(s, w);
}

std::string Format_I(long long value, int w, int m)
{
    char buf[64];
    unsigned long long mag = value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    std::snprintf(buf, sizeof buf, "%llu", mag);
    std::string digits = buf;
    if (m > 0 && (int)digits.size() < m) digits = std::string(m - digits.size(), '0') + digits;
    std::string s = (value < 0 ? "-" : "") + digits;
    return Right(s, w);
}

// The C library's conversion of a with the given format and precision.
std::string Convert(const char* format, int precision, double a)
{
    char small[512];
    const int n = std::snprintf(small, sizeof small, format, precision, a);
    if (n < (int)sizeof small) return std::string(small, (size_t)n);
    std::vector<char> buf((size_t)n + 1);
    std::snprintf(buf.data(), buf.size(), format, precision, a);
    return std::string(buf.data(), (size_t)n);
}

// The exponent form of a finite v with d digits: sign, "0" when with_zero,
// the mark, the digits, "E", the exponent's sign and two or three digits;
// exp10 gets the exponent of the 0.ddd mantissa.
std::string E_Text(double v, int d, char mark, bool with_zero, int& exp10)
{
    std::string digits;
    exp10 = 0;
    const double a = std::fabs(v);
    if (a == 0.0) {
        digits.assign(d, '0');
    } else {
        const std::string t = Convert("%.*e", d - 1, a);
        const size_t e = t.find('e');
        digits.push_back(t[0]);
        for (size_t i = 2; i < e; ++i) digits.push_back(t[i]);
        exp10 = std::atoi(t.c_str() + e + 1) + 1;
    }
    char ebuf[16];
    std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    const bool neg = std::signbit(v) && v != 0.0;
    return std::string(neg ? "-" : "") + (with_zero ? "0" : "") + std::string(1, mark) + digits + ebuf;
}

// Fw.d when it holds the value in fixed form; empty when it does not.
std::string Fixed_If_It_Fits(double value, int w, int d, char mark)
{
    std::string body = Convert("%.*f", d, std::fabs(value));
    if (d == 0) body += '.';
    size_t dot = body.find('.');
    body[dot] = mark;
    bool neg = std::signbit(value) && value != 0.0;
    std::string s = (neg ? "-" : "") + body;
    if (w == 0 || (int)s.size() <= w) return Right(s, w);
    if (body.size() > 1 && body[0] == '0' && body[1] == mark) {
        std::string t = (neg ? "-" : "") + body.substr(1);
        if ((int)t.size() <= w) return Right(t, w);
    }
    return "";
}

// A value that Fw.d or Iw cannot hold: one blank and the exponent form with
// the most digits that fit in w; empty when not one digit fits.
std::string E_In_Width(double v, int w, char mark)
{
    for (int d = w - 7; d >= 1; --d) {
        int exp10 = 0;
        const std::string t = E_Text(v, d, mark, true, exp10);
        if ((int)t.size() + 1 <= w) return Right(t, w);
    }
    return "";
}

std::string Format_F(double value, int w, int d, char mark)
{
    if (w < 0) w = 0;
    if (!std::isfinite(value)) return Special(value, w);
    if (d < 0) d = 0;
    const std::string fixed = Fixed_If_It_Fits(value, w, d, mark);
    if (!fixed.empty()) return fixed;
    const std::string e = E_In_Width(value, w, mark);
    if (!e.empty()) return e;
    return " " + Fixed_If_It_Fits(value, 0, d, mark);
}

std::string Format_E(double value, int w, int d, char mark)
{
    if (w < 0) w = 0;
    if (!std::isfinite(value)) return Special(value, w);
    if (d < 1) d = 1;
    const int asked = d;
    int exp10 = 0;
    std::string s = E_Text(value, d, mark, true, exp10);
    if (w > 0 && std::abs(exp10) > 99 && d > 1) s = E_Text(value, --d, mark, true, exp10);
    if (w == 0 || (int)s.size() <= w) return Right(s, w);
    std::string t = E_Text(value, d, mark, false, exp10);
    if ((int)t.size() <= w) return Right(t, w);
    for (int k = d - 1; k >= 1; --k) {
        t = E_Text(value, k, mark, true, exp10);
        if ((int)t.size() <= w) return Right(t, w);
    }
    t = E_Text(value, 1, mark, false, exp10);
    if ((int)t.size() <= w) return Right(t, w);
    return " " + E_Text(value, asked, mark, true, exp10);
}

std::string Format_Count(double value, int w, char mark)
{
    if (w < 0) w = 0;
    if (!std::isfinite(value)) return Special(value, w);
    const double t = std::trunc(value);
    const std::string s = (t < 0.0 ? "-" : "") + Convert("%.*f", 0, std::fabs(t));
    if (w == 0 || (int)s.size() <= w) return Right(s, w);
    const std::string e = E_In_Width(t, w, mark);
    return e.empty() ? " " + s : e;
}

} // namespace reference

// Compares the fixed and exponent forms of v for every width and decimals
// given; returns the number of mismatches and reports the first few.
int Compare_Real(double v, const std::vector<std::pair<int, int>>& forms, int& reported)
{
    int bad = 0;
    for (char mark : {'.', ','}) {
        for (const auto& wd : forms) {
            const int w = wd.first, d = wd.second;
            const std::string f_new = quirn::Format_F(v, w, d, mark), f_ref = reference::Format_F(v, w, d, mark);
            const std::string e_new = quirn::Format_E(v, w, d, mark), e_ref = reference::Format_E(v, w, d, mark);
            const std::string r_new = quirn::Render_Field(quirn::E(v, w, d), mark);
            std::string a_new = "<";
            quirn::Append_Field(a_new, quirn::F(v, w, d), mark);
            // A count field has no decimals: the first width of the list serves.
            const bool count = &wd == &forms.front();
            const std::string c_new = count ? quirn::Render_Field(quirn::I_Count(v, w), mark) : "";
            const std::string c_ref = count ? reference::Format_Count(v, w, mark) : "";
            if (f_new.find('*') != std::string::npos || e_new.find('*') != std::string::npos
                || c_new.find('*') != std::string::npos) {
                ++bad;
                if (reported++ < 10) ADD_FAILURE() << "asterisks for " << v << " w " << w << " d " << d;
            }
            for (const auto& got_want : {std::make_pair(f_new, f_ref), std::make_pair(e_new, e_ref),
                                         std::make_pair(r_new, e_ref), std::make_pair(a_new, "<" + f_ref),
                                         std::make_pair(c_new, c_ref)}) {
                if (got_want.first == got_want.second) continue;
                ++bad;
                if (reported++ < 10) {
                    ADD_FAILURE() << "value " << std::hexfloat << v << std::defaultfloat << " (" << v << ") w " << w
                                  << " d " << d << " mark " << mark << ": got \"" << got_want.first << "\" want \""
                                  << got_want.second << "\"";
                }
            }
        }
    }
    return bad;
}

// The widths and decimals of the engine's fields, and more.
std::vector<std::pair<int, int>> Common_Forms()
{
    std::vector<std::pair<int, int>> f;
    for (int w : {0, 9, 10, 11, 12, 13, 14, 15, 16, 20})
        for (int d : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) f.emplace_back(w, d);
    f.emplace_back(15, 7);
    f.emplace_back(0, 15);
    f.emplace_back(0, 16);
    f.emplace_back(25, 17);
    f.emplace_back(30, 20);
    return f;
}

} // namespace

TEST(NumberFormatReference, RandomValuesWidthsAndDecimalsMatchTheReference)
{
    std::mt19937_64 gen(20240611);
    std::uniform_real_distribution<double> decade(-12.0, 12.0);
    std::uniform_int_distribution<int> width(0, 26), decimals(-1, 19);
    std::uniform_int_distribution<unsigned long long> bits;
    int bad = 0, reported = 0;
    for (int k = 0; k < 60000; ++k) {
        double v;
        switch (k % 4) {
        case 0: v = std::pow(10.0, decade(gen)); break;                // the magnitudes of a report
        case 1: v = std::pow(10.0, decade(gen) * 27.0); break;         // down to subnormals, up to overflow
        case 2: {                                                       // any finite bit pattern
            const unsigned long long b = bits(gen);
            std::memcpy(&v, &b, sizeof v);
            if (!std::isfinite(v)) v = 1.5;
            break;
        }
        default: v = std::round(std::pow(10.0, decade(gen)) * 1.0e4) / 1.0e4; break;  // few decimals
        }
        if (gen() & 1) v = -v;
        std::vector<std::pair<int, int>> forms;
        for (int j = 0; j < 4; ++j) forms.emplace_back(width(gen), decimals(gen));
        bad += Compare_Real(v, forms, reported);
    }
    EXPECT_EQ(bad, 0);
}

TEST(NumberFormatReference, HalfWayPointsAndTheirNeighboursMatchTheReference)
{
    // Exact half-way points (short binary fractions times powers of ten)
    // round to even; a unit in the last place either side rounds away.
    const auto forms = Common_Forms();
    int bad = 0, reported = 0;
    for (int e = -12; e <= 16; ++e) {
        for (int m = 1; m <= 4000; m += 37) {
            for (int frac : {1, 2, 4, 8, 16, 32, 64, 128, 1024}) {
                const double base = (m + 0.5) / frac * std::pow(10.0, e);
                for (double v : {base, std::nextafter(base, 0.0), std::nextafter(base, 1.0e300)}) {
                    bad += Compare_Real(v, {{12, 4}, {15, 7}, {0, 3}, {11, 0}, {14, 6}, {0, 1}, {10, 2}}, reported);
                }
            }
        }
        const double h = 0.5 * std::pow(10.0, e);
        bad += Compare_Real(h, forms, reported);
    }
    for (double v : {0.125, 0.375, 2.5, 3.5, 1234.5, 0.0625, 9.9995, 9.99995, 99.99996, 0.099996, 1.0e-5, 2.675,
                     1.005, 1.015, 0.045, 1.5e15, 4.5e15, 9007199254740993.0, 1125899906842624.5})
        bad += Compare_Real(v, forms, reported);
    EXPECT_EQ(bad, 0);
}

TEST(NumberFormatReference, PowersOfTenCarriesAndExtremesMatchTheReference)
{
    const auto forms = Common_Forms();
    int bad = 0, reported = 0;
    for (int e = -325; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1.0e308), 0.99999995 * p, 0.999999949 * p,
                         0.9999999999999999 * p, 9.5 * p, 9.9999999 * p}) {
            bad += Compare_Real(v, {{12, 4}, {15, 7}, {0, 5}, {13, 5}, {16, 8}, {0, 15}, {20, 14}}, reported);
        }
    }
    for (double v : {0.0, -0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                     std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                     std::numeric_limits<double>::epsilon(), 1.0, -1.0, 0.5, 999999999.0, 1.0e9, 1.0e-7,
                     1.0e15, 1.0e16, 1.0e22, 1.0e23, 0x1p50, 0x1p53, 0x1p63, 0x1p64,
                     std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        bad += Compare_Real(v, forms, reported);
        bad += Compare_Real(v, {{12, 600}, {0, 600}, {0, 510}, {700, 600}, {-3, 2}, {5, -4}}, reported);
    }
    EXPECT_EQ(bad, 0);
}

TEST(NumberFormatReference, IntegersMatchTheReference)
{
    std::mt19937_64 gen(7);
    std::uniform_int_distribution<int> width(-2, 22), digits(-1, 22), shift(0, 63);
    int bad = 0;
    for (int k = 0; k < 100000; ++k) {
        long long v = (long long)(gen() >> shift(gen));
        if (gen() & 1) v = -v;
        if (k == 0) v = std::numeric_limits<long long>::min();
        if (k == 1) v = 0;
        const int w = width(gen), m = digits(gen);
        const std::string got = quirn::Format_I(v, w, m), want = reference::Format_I(v, w, m);
        const std::string field = quirn::Render_Field(quirn::I(v, w, m), ',');
        if (got != want || field != want || got.find('*') != std::string::npos) {
            if (++bad <= 10) ADD_FAILURE() << v << " w " << w << " m " << m << ": \"" << got << "\" want \"" << want << "\"";
        }
    }
    EXPECT_EQ(bad, 0);
}
