// Fortran-style number fields: integer, fixed and exponent forms with the
// rounding and overflow rules of formatted output (see Number_Format.h).
#include "report/Number_Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quirn {

static std::string Stars(int w) { return std::string(w > 0 ? w : 1, '*'); }

static std::string Right(const std::string& s, int w)
{
    if (w <= 0) return s;
    if ((int)s.size() > w) return Stars(w);
    return std::string(w - s.size(), ' ') + s;
}

// Infinity and not-a-number are written as words, right-justified, as a
// formatted write of such a value does.
static std::string Special(double v, int w)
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
    // Round to d decimals the way printf does (round half to even on the
    // binary value, which is what a formatted write of the double gives).
    int n = std::snprintf(buf, sizeof buf, "%.*f", d, std::fabs(value));
    if (n < 0 || n >= (int)sizeof buf) return w > 0 ? Stars(w) : std::string("*");
    std::string body = buf;          // "123.456" or "0.500" or "12" (d == 0)
    if (d == 0) body += '.';         // Fw.0 keeps its decimal mark
    size_t dot = body.find('.');
    body[dot] = mark;
    bool neg = std::signbit(value) && value != 0.0;
    // A negative value that rounds to zero keeps its minus sign.
    std::string s = (neg ? "-" : "") + body;
    if (w == 0) return s;
    if ((int)s.size() <= w) return Right(s, w);
    // The leading zero of a value below 1 is optional: drop it when short of room.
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
        int n = std::snprintf(buf, sizeof buf, "%.*e", d - 1, a);  // "d.ddde+XX"
        const char* e = std::strchr(buf, 'e');
        if (n < 0 || n >= (int)sizeof buf || !e) return w > 0 ? Stars(w) : std::string("*");
        digits.push_back(buf[0]);
        for (const char* p = buf + 2; p < e; ++p) digits.push_back(*p);
        exp10 = std::atoi(e + 1) + 1;                      // 0.dddd mantissa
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

std::string Strip_Blanks(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

std::string Render_Field(const NumField& f, char mark)
{
    switch (f.kind) {
    case 'I': return Format_I(f.iv, f.w, f.d);
    case 'F': return Format_F(f.rv, f.w, f.d, mark);
    default: return Format_E(f.rv, f.w, f.d, mark);
    }
}

} // namespace quirn
