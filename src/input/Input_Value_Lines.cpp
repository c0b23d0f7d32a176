// The input line of each stored input value: a set-associative table keyed by
// the value's address. Each address falls into one set of four entries; a
// full set gives up its entry of the oldest line, so only inputs of many
// tens of thousands of values can lose the line of an early one. Entries carry the
// generation in which they were noted: starting a new generation forgets all
// of them at once, and nothing of an earlier run or input file is ever found.
#include "input/Input_Value_Lines.h"

#include <cstdint>

namespace quirn {

namespace {

constexpr int kSets = 8192;
constexpr int kWays = 4;

struct Entry {
    const void* value;
    int line;
    std::uint32_t generation;  // 0: never used
};

Entry g_entries[kSets][kWays];
std::uint32_t g_generation = 1;

Entry* Set_Of(const void* value)
{
    // Values are doubles and integers: the low bits of their addresses carry
    // no information, the bits above them spread the values over the sets.
    std::uintptr_t a = reinterpret_cast<std::uintptr_t>(value) >> 2;
    a ^= a >> 11;
    a *= 0x9E3779B97F4A7C15ull;
    return g_entries[(a >> 40) % kSets];
}

} // namespace

void Note_Value_Line(const void* value, int line)
{
    if (value == nullptr) return;
    Entry* set = Set_Of(value);
    if (line < 1) {
        // The value's line is no longer known.
        for (int w = 0; w < kWays; ++w)
            if (set[w].generation == g_generation && set[w].value == value) set[w].line = 0;
        return;
    }
    Entry* slot = nullptr;
    for (int w = 0; w < kWays; ++w) {
        Entry& e = set[w];
        if (e.generation == g_generation && e.value == value) {
            e.line = line;
            return;
        }
        if (e.generation != g_generation) {
            if (slot == nullptr || slot->generation == g_generation) slot = &e;
        } else if (slot == nullptr || (slot->generation == g_generation && e.line < slot->line)) {
            slot = &e;
        }
    }
    *slot = Entry{value, line, g_generation};
}

void Copy_Value_Line(const void* to, const void* from)
{
    Note_Value_Line(to, Value_Line(from));
}

void Swap_Value_Lines(const void* a, const void* b)
{
    const int line_a = Value_Line(a);
    Note_Value_Line(a, Value_Line(b));
    Note_Value_Line(b, line_a);
}

int Value_Line(const void* value)
{
    if (value == nullptr) return 0;
    const Entry* set = Set_Of(value);
    for (int w = 0; w < kWays; ++w)
        if (set[w].generation == g_generation && set[w].value == value) return set[w].line;
    return 0;
}

void Forget_Value_Lines()
{
    if (++g_generation == 0) {
        // After four thousand million inputs the generations start again from
        // a cleared table.
        for (auto& set : g_entries)
            for (Entry& e : set) e = Entry{nullptr, 0, 0};
        g_generation = 1;
    }
}

} // namespace quirn
