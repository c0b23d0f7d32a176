// Fortran-style number fields: integer, fixed and exponent forms with the
// rounding rules of formatted output (see Number_Format.h), and the answer
// for a value too wide for its field, which is never a row of asterisks.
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
#include <limits>
#include <vector>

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

// Longest digit text of one conversion kept on the stack; a longer one (a
// field of hundreds of decimals) is put together on the heap.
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
// a '.' before the decimals when d > 0, at buf, which holds cap characters
// (at least 40). Returns the length, or -1 when the text would be longer.
inline __attribute__((always_inline)) int Fixed_Text(double a, int d, char* buf, int cap)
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
    std::to_chars_result res = std::to_chars(buf, buf + cap, a, std::chars_format::fixed, d);
    if (res.ec != std::errc()) return -1;
    return (int)(res.ptr - buf);
}

// The d >= 1 leading digits of a > 0 finite rounded as "%.*e" rounds them,
// and the exponent of the 0.ddd mantissa, at digits (room for d of them).
// Returns the number of digits (d), or -1 when the conversion fails.
int Exponent_Digits_By_Conversion(double a, int d, char* digits, int& exp10);

inline __attribute__((always_inline)) int Exponent_Digits(double a, int d, char* digits, int& exp10)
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
    return Exponent_Digits_By_Conversion(a, d, digits, exp10);
}

// The same by the library's conversion: more than 15 digits, or a value
// whose scaled product the fast way cannot round exactly. Kept apart, so that
// the fast way of the common fields carries none of its work area.
__attribute__((noinline)) int Exponent_Digits_By_Conversion(double a, int d, char* digits, int& exp10)
{
    // "d.ddde+XXX": the digits, the point, and at most six more.
    char stack[kMaxText + 1];
    std::vector<char> heap;
    char* buf = stack;
    int cap = kMaxText;
    if (d + 8 > cap) {
        heap.resize((size_t)d + 16);
        buf = heap.data();
        cap = d + 16;
    }
    std::to_chars_result res = std::to_chars(buf, buf + cap, a, std::chars_format::scientific, d - 1);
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

// Appends text of length n right-justified in w columns (w <= 0: as it is).
// A text wider than its field is written whole after one blank: the field
// grows, and what it holds stays a number apart from what stands before it.
void Put_Right(std::string& out, const char* text, int n, int w)
{
    if (w <= 0) {
        out.append(text, (size_t)n);
    } else if (n > w) {
        out.push_back(' ');
        out.append(text, (size_t)n);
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

// Room for an exponent-form text of d digits: sign, "0", mark, the digits,
// "E", the exponent's sign and three digits.
int E_Text_Room(int d) { return d + 8; }

// Writes at p the exponent form of the finite value v with d >= 1 digits: a
// minus sign when negative, "0" when with_zero, the mark, the digits, "E",
// the exponent's sign and two exponent digits, three from 100 on. p holds
// E_Text_Room(d) characters. Returns the length (-1 when the conversion
// fails) and leaves the exponent of the 0.ddd mantissa in exp10.
inline __attribute__((always_inline)) int E_Text(char* p, double v, int d, char mark, bool with_zero, int& exp10)
{
    char* const start = p;
    const double a = std::fabs(v);
    if (std::signbit(v) && v != 0.0) *p++ = '-';
    if (with_zero) *p++ = '0';
    *p++ = mark;
    exp10 = 0;
    if (a == 0.0) {
        std::memset(p, '0', (size_t)d);
    } else if (Exponent_Digits(a, d, p, exp10) < 0) {
        return -1;
    }
    p += d;
    *p++ = 'E';
    *p++ = exp10 < 0 ? '-' : '+';
    const int ex = exp10 < 0 ? -exp10 : exp10;
    if (ex > 99) *p++ = (char)('0' + ex / 100);
    *p++ = (char)('0' + ex / 10 % 10);
    *p++ = (char)('0' + ex % 10);
    return (int)(p - start);
}

// A work area for the text of one field: on the stack, or on the heap for a
// field of hundreds of digits.
struct Text_Area {
    char stack[kMaxText + 16];
    std::vector<char> heap;
    char* at(int room)
    {
        if (room <= (int)sizeof stack) return stack;
        heap.resize((size_t)room);
        return heap.data();
    }
};

// The exponent form of a value that a fixed or integer field of w columns
// cannot hold, in the same w columns: one blank, then the mantissa with as
// many digits as fit. False (nothing appended) when not one digit fits.
bool Put_E_In_Width(std::string& out, double v, int w, char mark)
{
    Text_Area area;
    char* text = area.at(E_Text_Room(w));
    // "0.", the digits and "E+dd" take d + 6 columns, one more for a minus
    // sign or a third exponent digit.
    for (int d = w - 7; d >= 1; --d) {
        int exp10 = 0;
        const int n = E_Text(text, v, d, mark, true, exp10);
        if (n < 0) return false;
        if (n + 1 <= w) {
            Put_Right(out, text, n, w);
            return true;
        }
    }
    return false;
}

// Fw.d of a finite value when it fits in w columns (w == 0: the fewest
// columns); false, with nothing appended, when it does not.
inline __attribute__((always_inline)) bool Put_F(std::string& out, double value, int w, int d, char mark)
{
    Text_Area area;
    // Up to 309 digits before the point, the point, the decimals, a sign.
    const int room = d + 330;
    char* text = area.at(room);
    const bool neg = std::signbit(value) && value != 0.0;
    // A negative value that rounds to zero keeps its minus sign.
    char* body = text + 1;
    int n = Fixed_Text(std::fabs(value), d, body, room - 3);  // "123.456" or "0.500" or "12" (d == 0)
    if (n < 0) return false;
    if (d == 0) body[n++] = '.';                               // Fw.0 keeps its decimal mark
    body[n - d - 1] = mark;
    const char* s = body;
    int len = n;
    if (neg) {
        text[0] = '-';
        s = text;
        ++len;
    }
    if (w == 0 || len <= w) {
        Put_Right(out, s, len, w);
        return true;
    }
    // The leading zero of a value below 1 is optional: drop it when short of room.
    if (n > 1 && body[0] == '0' && body[1] == mark) {
        body[0] = '-';
        const char* t = neg ? body : body + 1;
        if (len - 1 <= w) {
            Put_Right(out, t, len - 1, w);
            return true;
        }
    }
    return false;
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
        // Too wide for its field: the integer whole, after one blank (its
        // digits are a count or a code, which a rounded form would change).
        out.push_back(' ');
    } else if (w > 0) {
        out.append((size_t)(w - len), ' ');
    }
    if (value < 0) out.push_back('-');
    out.append((size_t)zeros, '0');
    while (n > 0) out.push_back(digits[--n]);
}

void Append_F(std::string& out, double value, int w, int d, char mark)
{
    if (w < 0) w = 0;
    if (!std::isfinite(value)) return Put_Special(out, value, w);
    if (d < 0) d = 0;
    if (Put_F(out, value, w, d, mark)) return;
    // Too wide for Fw.d: the exponent form in the same w columns, or, in a
    // field too narrow for one digit of it, the fixed form whole.
    if (Put_E_In_Width(out, value, w, mark)) return;
    out.push_back(' ');
    Put_F(out, value, 0, d, mark);
}

void Append_E(std::string& out, double value, int w, int d, char mark)
{
    if (w < 0) w = 0;
    if (!std::isfinite(value)) return Put_Special(out, value, w);
    if (d < 1) d = 1;
    // The common field (the plot file's E15.7, the report's exponent
    // columns): at most 15 digits, room for a sign, "0.", the digits and a
    // two-digit exponent, put together on the stack.
    if (d <= 15 && (w == 0 || d + 7 <= w)) {
        char text[32];
        int e = 0;
        const int n = E_Text(text, value, d, mark, true, e);
        if (n > 0 && e <= 99 && e >= -99) return Put_Right(out, text, n, w);
    }
    const int asked = d;
    Text_Area area;
    int exp10 = 0;
    // ".", the digits and "E+dd" take at least d + 5 columns: a text of d
    // digits that cannot fit is not put together.
    const bool may_fit = w == 0 || d + 5 <= w;
    if (may_fit) {
        char* text = area.at(E_Text_Room(d));
        int n = E_Text(text, value, d, mark, true, exp10);
        if (n < 0) return Put_Special(out, std::numeric_limits<double>::quiet_NaN(), w);
        // An exponent of three digits keeps its "E" and takes the room of
        // one digit of the mantissa, so that the form keeps its width.
        if (w > 0 && (exp10 > 99 || exp10 < -99) && d > 1) {
            --d;
            n = E_Text(text, value, d, mark, true, exp10);
        }
        if (w == 0 || n <= w) return Put_Right(out, text, n, w);
        // Without the leading zero, as a formatted write drops it.
        n = E_Text(text, value, d, mark, false, exp10);
        if (n <= w) return Put_Right(out, text, n, w);
    }
    // Fewer digits, as many as fit: ".", the digits and "E+dd" take k + 5
    // columns.
    char* text = area.at(E_Text_Room(w));
    for (int k = (d - 1 < w - 5 ? d - 1 : w - 5); k >= 1; --k) {
        const int n = E_Text(text, value, k, mark, true, exp10);
        if (n <= w) return Put_Right(out, text, n, w);
    }
    const int n1 = E_Text(text, value, 1, mark, false, exp10);
    if (n1 <= w) return Put_Right(out, text, n1, w);
    // Not one digit fits: the form whole, after one blank.
    text = area.at(E_Text_Room(asked));
    const int n = E_Text(text, value, asked, mark, true, exp10);
    Put_Right(out, text, n, w);
}

// A real count (a number of cycles) truncated toward zero in Iw; when Iw
// cannot hold it, the exponent form of the same width.
void Append_Count(std::string& out, double value, int w, char mark)
{
    if (w < 0) w = 0;
    if (!std::isfinite(value)) return Put_Special(out, value, w);
    const double t = std::trunc(value);
    Text_Area area;
    char* text = area.at(340);
    char* body = text + 1;
    int n = Fixed_Text(std::fabs(t), 0, body, 336);
    if (n < 0) return Put_Special(out, std::numeric_limits<double>::quiet_NaN(), w);
    const char* s = body;
    if (t < 0.0) {
        text[0] = '-';
        s = text;
        ++n;
    }
    if (w == 0 || n <= w) return Put_Right(out, s, n, w);
    if (Put_E_In_Width(out, t, w, mark)) return;
    Put_Right(out, s, n, w);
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

bool Fits_F(double value, int w, int d)
{
    if (!std::isfinite(value)) return false;
    std::string scratch;
    return Put_F(scratch, value, w, d < 0 ? 0 : d, '.');
}

std::string Format_Count(double value, int w, char mark)
{
    std::string s;
    Append_Count(s, value, w, mark);
    return s;
}

void Append_Field(std::string& out, const NumField& f, char mark)
{
    switch (f.kind) {
    case 'I': Append_I(out, f.iv, f.w, f.d); break;
    case 'F': Append_F(out, f.rv, f.w, f.d, mark); break;
    case 'C': Append_Count(out, f.rv, f.w, mark); break;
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
