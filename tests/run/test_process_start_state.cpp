// The process-start state of the data blocks: a block written anywhere, in
// any byte, comes back to the value of a value-initialised block (numbers
// zero, texts blank), whichever way it is put back: a block of numbers only
// cleared where it is not zero, a table of records with texts compared record
// by record, any other block compared whole. A block already at its start
// value keeps it. Memory that the process never touched is not looked at.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>

#include "data/LoadCaseResults.h"
#include "data/MomentCurvatureResults.h"
#include "data/PileSectionRecords.h"
#include "data/SectionMEITables.h"
#include "run/Process_Start_State.h"

using namespace quirn;

namespace {

// The bytes of a value-initialised instance of Block.
template <typename Block>
std::vector<unsigned char> Start_Bytes()
{
    std::unique_ptr<Block> fresh(new Block{});
    std::vector<unsigned char> bytes(sizeof(Block));
    std::memcpy(bytes.data(), static_cast<const void*>(fresh.get()), sizeof(Block));
    return bytes;
}

// Offset of the first byte of block that differs from start, or -1.
template <typename Block>
long First_Difference(const Block& block, const std::vector<unsigned char>& start)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&block);
    for (std::size_t k = 0; k < sizeof(Block); ++k)
        if (p[k] != start[k]) return (long)k;
    return -1;
}

// Writes a few bytes at random places of the block (and its first and last
// byte), as a run would leave it.
template <typename Block>
void Scribble(Block& block, std::mt19937_64& gen, int writes)
{
    unsigned char* p = reinterpret_cast<unsigned char*>(&block);
    p[0] ^= 0x5a;
    p[sizeof(Block) - 1] ^= 0xa5;
    for (int k = 0; k < writes; ++k) p[gen() % sizeof(Block)] ^= (unsigned char)(1 + gen() % 255);
}

template <typename Block>
void Check_Restore(Block& block, std::mt19937_64& gen)
{
    const std::vector<unsigned char> start = Start_Bytes<Block>();
    for (int round = 0; round < 5; ++round) {
        Scribble(block, gen, round * 7);
        Restore_Start_Value(block);
        ASSERT_EQ(First_Difference(block, start), -1) << "round " << round;
        // Put back again: nothing to change.
        Restore_Start_Value(block);
        ASSERT_EQ(First_Difference(block, start), -1) << "round " << round;
    }
}

long Minor_Page_Faults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

} // namespace

TEST(ProcessStartState, PagesNeverTouchedAreNotBroughtIntoMemory)
{
    if (!std::ifstream("/proc/self/pagemap")) GTEST_SKIP() << "the page table of the process cannot be read here";
    // 64 MB of fresh memory (zeros), of which a run wrote three bytes on
    // three pages; putting it back must not read the other 16381 pages,
    // which would fault each of them in.
    constexpr std::size_t kSize = std::size_t(64) << 20;
    void* region = mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(region, MAP_FAILED);
    unsigned char* bytes = static_cast<unsigned char*>(region);
    const std::size_t written[] = {5, kSize / 2 + 17, kSize - 1};
    for (std::size_t at : written) bytes[at] = 0x7f;
    const long before = Minor_Page_Faults();
    Restore_Start_Bytes(bytes, kSize, nullptr, 0);
    const long faults = Minor_Page_Faults() - before;
    for (std::size_t at : written) EXPECT_EQ(bytes[at], 0) << at;
    EXPECT_LT(faults, 64) << "of " << kSize / 4096 << " pages";
    munmap(region, kSize);
}

TEST(ProcessStartState, EveryKindOfBlockComesBackToItsStartValue)
{
    std::mt19937_64 gen(7);
    // Numbers only, megabytes: cleared page by page where not zero.
    Check_Restore(SectionMEITables, gen);
    Check_Restore(LoadCaseResults, gen);
    // A table of records with texts (blank at the start): record by record.
    Check_Restore(PileSectionRecords, gen);
    // Numbers and texts in one block: compared whole.
    Check_Restore(MomentCurvatureResults, gen);
    // The texts of a record start blank, not zero.
    EXPECT_EQ(PileSectionRecords(3).AISCSectionName.str().find_first_not_of(' '), std::string::npos);
}

TEST(ProcessStartState, NonzeroBytesAreClearedAtEveryLengthAndPlace)
{
    // Lengths around the page of the clearing and the word of the test, and
    // a single byte set at every place of them in turn.
    for (std::size_t n : {1u, 7u, 8u, 9u, 4095u, 4096u, 4097u, 8191u, 12289u}) {
        std::vector<unsigned char> buf(n + 2, 0xee);   // guard bytes either side
        for (std::size_t at = 0; at < n; at += (n > 64 ? 61 : 1)) {
            std::memset(buf.data() + 1, 0, n);
            buf[1 + at] = 0x01;
            Clear_Nonzero_Bytes(buf.data() + 1, n);
            for (std::size_t k = 1; k <= n; ++k) ASSERT_EQ(buf[k], 0) << "n " << n << " at " << at << " byte " << k;
            ASSERT_EQ(buf[0], 0xee);
            ASSERT_EQ(buf[n + 1], 0xee);
        }
    }
}
