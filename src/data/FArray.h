// Fixed-size arrays indexed the way the engine numbers things: nodes, layers,
// sections, load cases and curve points from 1, depth profiles from 0.
// Storage is inline (no allocation); the bounds are checked when the build
// defines QUIRN_CHECK_BOUNDS (every test build does), so an off-by-one stops
// the program with the array's index range instead of corrupting a neighbour.
#pragma once
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace quirn {

[[noreturn]] inline void Array_Bounds_Fault(long idx, long lo, long hi)
{
    std::fprintf(stderr, "quirn: array index %ld outside %ld..%ld\n", idx, lo, hi);
    std::abort();
}

#ifdef QUIRN_CHECK_BOUNDS
#define QUIRN_CHECK_INDEX(i, lo, hi) \
    do { if ((long)(i) < (long)(lo) || (long)(i) > (long)(hi)) quirn::Array_Bounds_Fault((long)(i), (long)(lo), (long)(hi)); } while (0)
#else
#define QUIRN_CHECK_INDEX(i, lo, hi) ((void)0)
#endif

// One-dimensional array of N entries numbered Lo..Lo+N-1.
template <typename T, int N, int Lo = 1>
struct FArray {
    T v[N];
    static constexpr int lo = Lo;
    static constexpr int hi = Lo + N - 1;
    static constexpr int size = N;
    T& operator()(int i) { QUIRN_CHECK_INDEX(i, Lo, hi); return v[i - Lo]; }
    const T& operator()(int i) const { QUIRN_CHECK_INDEX(i, Lo, hi); return v[i - Lo]; }
    void fill(const T& x) { for (int k = 0; k < N; ++k) v[k] = x; }
    T* data() { return v; }
    const T* data() const { return v; }
};

// Two-dimensional array, (i, j) with i in Lo1..Lo1+N1-1 and j in Lo2..Lo2+N2-1.
template <typename T, int N1, int N2, int Lo1 = 1, int Lo2 = 1>
struct FArray2 {
    T v[N1][N2];
    T& operator()(int i, int j)
    {
        QUIRN_CHECK_INDEX(i, Lo1, Lo1 + N1 - 1);
        QUIRN_CHECK_INDEX(j, Lo2, Lo2 + N2 - 1);
        return v[i - Lo1][j - Lo2];
    }
    const T& operator()(int i, int j) const
    {
        QUIRN_CHECK_INDEX(i, Lo1, Lo1 + N1 - 1);
        QUIRN_CHECK_INDEX(j, Lo2, Lo2 + N2 - 1);
        return v[i - Lo1][j - Lo2];
    }
    void fill(const T& x) { for (int a = 0; a < N1; ++a) for (int b = 0; b < N2; ++b) v[a][b] = x; }
};

// Three-dimensional array, all indices from 1 unless given otherwise.
template <typename T, int N1, int N2, int N3, int Lo1 = 1, int Lo2 = 1, int Lo3 = 1>
struct FArray3 {
    T v[N1][N2][N3];
    T& operator()(int i, int j, int k)
    {
        QUIRN_CHECK_INDEX(i, Lo1, Lo1 + N1 - 1);
        QUIRN_CHECK_INDEX(j, Lo2, Lo2 + N2 - 1);
        QUIRN_CHECK_INDEX(k, Lo3, Lo3 + N3 - 1);
        return v[i - Lo1][j - Lo2][k - Lo3];
    }
    const T& operator()(int i, int j, int k) const
    {
        QUIRN_CHECK_INDEX(i, Lo1, Lo1 + N1 - 1);
        QUIRN_CHECK_INDEX(j, Lo2, Lo2 + N2 - 1);
        QUIRN_CHECK_INDEX(k, Lo3, Lo3 + N3 - 1);
        return v[i - Lo1][j - Lo2][k - Lo3];
    }
    void fill(const T& x)
    {
        for (int a = 0; a < N1; ++a) for (int b = 0; b < N2; ++b) for (int c = 0; c < N3; ++c) v[a][b][c] = x;
    }
};

// Logical values are stored as integers: -1 true, 0 false.
typedef int Logical;
constexpr Logical kTrue = -1;
constexpr Logical kFalse = 0;
inline bool Is_True(Logical b) { return b != 0; }

} // namespace quirn
