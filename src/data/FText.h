// Fixed-length text fields (soil keywords, file names, titles, unit labels).
// A value is always exactly N characters, padded on the right with blanks and
// cut at N on assignment, so comparisons against keywords behave like the
// blank-padded character variables of the input and report formats.
#pragma once
#include <cstring>
#include <string>
#include <string_view>

namespace quirn {

template <int N>
struct FText {
    char c[N];

    FText() { std::memset(c, ' ', N); }
    FText(std::string_view s) { assign(s); }
    FText& operator=(std::string_view s) { assign(s); return *this; }
    void assign(std::string_view s)
    {
        size_t n = s.size() < (size_t)N ? s.size() : (size_t)N;
        std::memcpy(c, s.data(), n);
        std::memset(c + n, ' ', N - n);
    }
    static constexpr int length = N;
    // The whole field, trailing blanks included.
    std::string str() const { return std::string(c, N); }
    // The field without its trailing blanks.
    std::string trimmed() const
    {
        int n = N;
        while (n > 0 && c[n - 1] == ' ') --n;
        return std::string(c, n);
    }
    bool is_blank() const
    {
        for (int k = 0; k < N; ++k) if (c[k] != ' ') return false;
        return true;
    }
    // Equal as blank-padded texts: the shorter one is padded with blanks,
    // so "Sand" equals "Sand      ".
    bool operator==(std::string_view s) const
    {
        size_t n = s.size() > (size_t)N ? s.size() : (size_t)N;
        for (size_t k = 0; k < n; ++k) {
            char a = k < (size_t)N ? c[k] : ' ';
            char b = k < s.size() ? s[k] : ' ';
            if (a != b) return false;
        }
        return true;
    }
    bool operator!=(std::string_view s) const { return !(*this == s); }
};

} // namespace quirn
