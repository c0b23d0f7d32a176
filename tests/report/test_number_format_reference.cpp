// The number fields against the formatted-output conversion they replace:
// the earlier formatter (integer, fixed and exponent forms built on the C
// library's "%llu", "%.*f" and "%.*e" conversions) is kept here as the
// reference, and the fields must match it character for character over many
// random values, widths, decimals and both decimal marks, and over the values
// where a fast conversion goes wrong first: exact half-way points, values a
// unit in the last place from them, powers of ten and their neighbours,
// carries into the next decade, subnormals and the largest doubles.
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

std::string Stars(int w) { return std::string(w > 0 ? w : 1, '*'); }

std::string Right(const std::string& s, int w)
{
    if (w <= 0) return s;
    if ((int)s.size() > w) return Stars(w);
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

std::string Format_F(double value, int w, int d, char mark)
{
    if (!std::isfinite(value)) return Special(value, w);
    if (d < 0) d = 0;
    char buf[512];
    int n = std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(value));
    if (n < 0 || n >= (int)sizeof buf) return w > 0 ? Stars(w) : std::string("*");
    std::string body = buf;
    if (d == 0) body += '.';
    size_t dot = body.find('.');
    body[dot] = mark;
    bool neg = std::signbit(value) && value != 0.0;
    std::string s = (neg ? "-" : "") + body;
    if (w == 0) return s;
    if ((int)s.size() <= w) return Right(s, w);
    if (body.size() > 1 && body[0] == '0' && body[1] == mark) {
        std::string t = (neg ? "-" : "") + body.substr(1);
        if ((int)t.size() <= w) return Right(t, w);
    }
    return Stars(w);
}

std::string Format_E(double value, int w, int d, char mark)
{
    if (!std::isfinite(value)) return Special(value, w);
    if (d < 1) d = 1;
    std::string digits;
    int exp10 = 0;
    double a = std::fabs(value);
    if (a == 0.0) {
        digits.assign(d, '0');
        exp10 = 0;
    } else {
        char buf[512];
        int n = std::snprintf(buf, sizeof buf, "%.*e", d - 1, a);
        const char* e = std::strchr(buf, 'e');
        if (n < 0 || n >= (int)sizeof buf || !e) return w > 0 ? Stars(w) : std::string("*");
        digits.push_back(buf[0]);
        for (const char* p = buf + 2; p < e; ++p) digits.push_back(*p);
        exp10 = std::atoi(e + 1) + 1;
    }
    char ebuf[16];
    if (std::abs(exp10) <= 99) std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    else std::snprintf(ebuf, sizeof ebuf, "%c%03d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    bool neg = std::signbit(value) && value != 0.0;
    std::string tail = std::string(1, mark) + digits + ebuf;
    std::string s = (neg ? "-" : "") + ("0" + tail);
    if (w == 0 || (int)s.size() <= w) return Right(s, w);
    std::string t = (neg ? "-" : "") + tail;
    if ((int)t.size() <= w) return Right(t, w);
    return Stars(w);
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
            for (const auto& got_want : {std::make_pair(f_new, f_ref), std::make_pair(e_new, e_ref),
                                         std::make_pair(r_new, e_ref), std::make_pair(a_new, "<" + f_ref)}) {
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
        if (got != want || field != want) {
            if (++bad <= 10) ADD_FAILURE() << v << " w " << w << " m " << m << ": \"" << got << "\" want \"" << want << "\"";
        }
    }
    EXPECT_EQ(bad, 0);
}
