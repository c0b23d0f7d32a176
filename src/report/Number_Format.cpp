// Fortran-style number fields: integer, fixed and exponent forms with the
// rounding and overflow rules of formatted output (see Number_Format.h).
//
// The digits are those of the exact binary value rounded to the field's
// decimals, ties to even, as a formatted write gives them. Most values of a
// report are found with one multiplication by an exact power of ten and one
// rounding of the product: its error is at most half a unit in the last
// place, so the rounded digits are certain unless the product lies within a
// few units of a half-way point. Those few values, and values beyond the
// range of the exact powers, take the exact conversion of the standard
// library (std::to_chars with a precision, the digits of "%.*f" and "%.*e").
#include "report/Number_Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace quirn {

namespace {

// The powers of ten that a double holds exactly.
constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr unsigned long long kPow10Int[16] = {1ULL,
                                              10ULL,
                                              100ULL,
                                              1000ULL,
                                              10000ULL,
                                              100000ULL,
                                              1000000ULL,
                                              10000000ULL,
                                              100000000ULL,
                                              1000000000ULL,
                                              10000000000ULL,
                                              100000000000ULL,
                                              1000000000000ULL,
                                              10000000000000ULL,
                                              100000000000000ULL,
                                              1000000000000000ULL};

// Longest digit text of one conversion; a longer one makes the field asterisks.
constexpr int kMaxText = 511;
// Widest field put together in a buffer on the stack before it is appended.
constexpr int kShortField = 64;

// The two-digit groups 00 to 99.
constexpr char kDigitPairs[201] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes r as exactly n decimal digits (leading zeros) at p, two digits a step.
void Put_Digits(char* p, unsigned long long r, int n)
{
    int k = n;
    while (k >= 2) {
        const unsigned q = (unsigned)(r % 100);
        r /= 100;
        k -= 2;
        p[k] = kDigitPairs[2 * q];
        p[k + 1] = kDigitPairs[2 * q + 1];
    }
    if (k == 1) p[0] = (char)('0' + r % 10);
}

// The exponent e of a > 0 finite with a in [2^(e-1), 2^e), as frexp gives
// it: read from the bits of a normal value.
int Binary_Exponent(double a)
{
    std::uint64_t b;
    std::memcpy(&b, &a, sizeof b);
    const int biased = (int)((b >> 52) & 0x7ff);
    if (biased == 0) {
        int e = 0;
        std::frexp(a, &e);  // subnormal
        return e;
    }
    return biased - 1022;
}

// Rounds a product s >= 0 (within half a unit in its last place of the exact
// value) to the nearest integer; false when s is too close to a half-way
// point for the rounding of the exact value to be certain.
bool Round_Product(double s, unsigned long long& r)
{
    // s < 2^50 (both callers): the integer part converts exactly.
    const unsigned long long ip = (unsigned long long)s;
    const double frac = s - (double)ip;  // exact: s < 2^53
    const double guard = (s < 1.0 ? 1.0 : s) * 0x1p-50;  // four units in the last place
    if (std::fabs(frac - 0.5) <= guard) return false;
    r = ip + (frac > 0.5 ? 1 : 0);
    return true;
}

// a >= 0 finite rounded to d >= 0 decimals, as "%.*f" writes it: the digits,
// a '.' before the decimals when d > 0. Returns the length, or -1 when the
// text would be longer than kMaxText.
int Fixed_Text(double a, int d, char* buf)
{
    if (d <= 15) {
        const double s = a * kPow10[d];
        unsigned long long r;
        if (s < 0x1p50 && Round_Product(s, r)) {
            const unsigned long long ip = r / kPow10Int[d], fp = r % kPow10Int[d];
            char tmp[24];
            int n = 0;
            unsigned long long q = ip;
            do {
                tmp[n++] = (char)('0' + q % 10);
                q /= 10;
            } while (q > 0);
            int len = 0;
            while (n > 0) buf[len++] = tmp[--n];
            if (d > 0) {
                buf[len++] = '.';
                Put_Digits(buf + len, fp, d);
                len += d;
            }
            return len;
        }
    }
    std::to_chars_result res = std::to_chars(buf, buf + kMaxText, a, std::chars_format::fixed, d);
    if (res.ec != std::errc()) return -1;
    return (int)(res.ptr - buf);
}

// The d >= 1 leading digits of a > 0 finite rounded as "%.*e" rounds them,
// and the exponent of the 0.ddd mantissa. Returns the number of digits (d),
// or -1 when the conversion text would be longer than kMaxText.
int Exponent_Digits(double a, int d, char* digits, int& exp10)
{
    if (d <= 15) {
        int e2 = Binary_Exponent(a);                           // a in [2^(e2-1), 2^e2)
        const double e10 = (e2 - 1) * 0.30102999566398120;
        int E = (int)e10;                                      // 10^E <= a, or one less
        if (E > e10) --E;                                      // the floor of e10
        for (int tries = 0; tries < 3; ++tries) {
            const int sh = d - 1 - E;                          // a 10^sh has d digits before the point
            if (sh > 22 || sh < -22) break;
            const double s = sh >= 0 ? a * kPow10[sh] : a / kPow10[-sh];
            if (s >= kPow10[d]) { ++E; continue; }
            if (s < kPow10[d - 1]) { --E; continue; }
            unsigned long long r;
            if (!Round_Product(s, r)) break;
            if (r == kPow10Int[d]) {                            // 9.99..5 rounds into the next decade
                r = kPow10Int[d - 1];
                ++E;
            }
            Put_Digits(digits, r, d);
            exp10 = E + 1;
            return d;
        }
    }
    char buf[kMaxText + 1];
    std::to_chars_result res = std::to_chars(buf, buf + kMaxText, a, std::chars_format::scientific, d - 1);
    if (res.ec != std::errc()) return -1;
    // "d.ddde+XX" (or "de+XX" for one digit).
    const char* e = (const char*)std::memchr(buf, 'e', (size_t)(res.ptr - buf));
    if (!e) return -1;
    int n = 0;
    digits[n++] = buf[0];
    for (const char* p = buf + 2; p < e; ++p) digits[n++] = *p;
    int x = 0;
    for (const char* p = e + 2; p < res.ptr; ++p) x = 10 * x + (*p - '0');
    exp10 = (e[1] == '-' ? -x : x) + 1;
    return n;
}

// Appends text of length n right-justified in w columns (w <= 0: as it is);
// asterisks when it does not fit.
void Put_Right(std::string& out, const char* text, int n, int w)
{
    if (w <= 0) {
        out.append(text, (size_t)n);
    } else if (n > w) {
        out.append((size_t)w, '*');
    } else if (w <= kShortField) {
        // The blanks and the text in one piece.
        char field[kShortField];
        std::memset(field, ' ', (size_t)(w - n));
        std::memcpy(field + (w - n), text, (size_t)n);
        out.append(field, (size_t)w);
    } else {
        out.append((size_t)(w - n), ' ');
        out.append(text, (size_t)n);
    }
}

void Put_Stars(std::string& out, int w) { out.append((size_t)(w > 0 ? w : 1), '*'); }

// Infinity and not-a-number are written as words, right-justified, as a
// formatted write of such a value does.
void Put_Special(std::string& out, double v, int w)
{
    const char* s;
    if (std::isnan(v)) s = "NaN";
    else if (v < 0) s = (w == 0 || w >= 9) ? "-Infinity" : "-Inf";
    else s = (w == 0 || w >= 8) ? "Infinity" : "Inf";
    Put_Right(out, s, (int)std::strlen(s), w);
}

void Append_I(std::string& out, long long value, int w, int m)
{
    unsigned long long mag = value < 0 ? 0ULL - (unsigned long long)value : (unsigned long long)value;
    char digits[24];
    int n = 0;
    do {
        digits[n++] = (char)('0' + mag % 10);
        mag /= 10;
    } while (mag > 0);
    const int zeros = m > n ? m - n : 0;  // m > 0 asks for at least m digits
    const long long len = (value < 0 ? 1LL : 0LL) + zeros + n;
    if (w > 0 && len > w) {
        out.append((size_t)w, '*');
        return;
    }
    if (w > 0) out.append((size_t)(w - len), ' ');
    if (value < 0) out.push_back('-');
    out.append((size_t)zeros, '0');
    while (n > 0) out.push_back(digits[--n]);
}

void Append_F(std::string& out, double value, int w, int d, char mark)
{
    if (!std::isfinite(value)) return Put_Special(out, value, w);
    if (d < 0) d = 0;
    char text[kMaxText + 4];
    const bool neg = std::signbit(value) && value != 0.0;
    // A negative value that rounds to zero keeps its minus sign.
    char* body = text + 1;
    int n = Fixed_Text(std::fabs(value), d, body);  // "123.456" or "0.500" or "12" (d == 0)
    if (n < 0) return Put_Stars(out, w);
    if (d == 0) body[n++] = '.';                     // Fw.0 keeps its decimal mark
    body[n - d - 1] = mark;
    const char* s = body;
    int len = n;
    if (neg) {
        text[0] = '-';
        s = text;
        ++len;
    }
    if (w == 0 || len <= w) return Put_Right(out, s, len, w);
    // The leading zero of a value below 1 is optional: drop it when short of room.
    if (n > 1 && body[0] == '0' && body[1] == mark) {
        body[0] = '-';
        const char* t = neg ? body : body + 1;
        if (len - 1 <= w) return Put_Right(out, t, len - 1, w);
    }
    Put_Stars(out, w);
}

void Append_E(std::string& out, double value, int w, int d, char mark)
{
    if (!std::isfinite(value)) return Put_Special(out, value, w);
    if (d < 1) d = 1;
    // "-0." then the digits, then the exponent.
    char text[kMaxText + 16];
    char* digits = text + 3;
    int exp10 = 0;
    int n;
    const double a = std::fabs(value);
    if (a == 0.0) {
        if (d > kMaxText) {
            // Wider than any field in use: the same text, built in a string.
            const std::string z = std::string("0") + mark + std::string((size_t)d, '0') + "E+00";
            if (w == 0 || (int)z.size() <= w) return Put_Right(out, z.data(), (int)z.size(), w);
            if ((int)z.size() - 1 <= w) return Put_Right(out, z.data() + 1, (int)z.size() - 1, w);
            return Put_Stars(out, w);
        }
        std::memset(digits, '0', (size_t)d);
        n = d;
    } else {
        n = Exponent_Digits(a, d, digits, exp10);
        if (n < 0) return Put_Stars(out, w);
    }
    char* p = digits + n;
    const int ex = exp10 < 0 ? -exp10 : exp10;
    if (ex <= 99) {
        *p++ = 'E';
        *p++ = exp10 < 0 ? '-' : '+';
        *p++ = (char)('0' + ex / 10);
        *p++ = (char)('0' + ex % 10);
    } else {
        *p++ = exp10 < 0 ? '-' : '+';
        char tmp[12];
        int k = 0;
        int q = ex;
        do {
            tmp[k++] = (char)('0' + q % 10);
            q /= 10;
        } while (q > 0);
        while (k < 3) tmp[k++] = '0';
        while (k > 0) *p++ = tmp[--k];
    }
    const bool neg = std::signbit(value) && value != 0.0;
    text[2] = mark;
    text[1] = '0';
    text[0] = '-';
    const char* s = neg ? text : text + 1;
    const int len = (int)(p - s);
    if (w == 0 || len <= w) return Put_Right(out, s, len, w);
    // Without the leading zero.
    text[1] = '-';
    const char* t = neg ? text + 1 : text + 2;
    const int tl = (int)(p - t);
    if (tl <= w) return Put_Right(out, t, tl, w);
    Put_Stars(out, w);
}

} // namespace

std::string Format_I(long long value, int w, int m)
{
    std::string s;
    Append_I(s, value, w, m);
    return s;
}

std::string Format_F(double value, int w, int d, char mark)
{
    std::string s;
    Append_F(s, value, w, d, mark);
    return s;
}

std::string Format_E(double value, int w, int d, char mark)
{
    std::string s;
    Append_E(s, value, w, d, mark);
    return s;
}

std::string Strip_Blanks(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

void Append_Field(std::string& out, const NumField& f, char mark)
{
    switch (f.kind) {
    case 'I': Append_I(out, f.iv, f.w, f.d); break;
    case 'F': Append_F(out, f.rv, f.w, f.d, mark); break;
    default: Append_E(out, f.rv, f.w, f.d, mark); break;
    }
}

std::string Render_Field(const NumField& f, char mark)
{
    std::string s;
    Append_Field(s, f, mark);
    return s;
}

} // namespace quirn
