// The start-up code constants of the section analysis: every analysis kind
// carries the number of its kind, the seventeen kinds are 1..17 each once, and
// the material codes have the numbers the material laws test for.
#include <gtest/gtest.h>
#include <cstring>
#include <set>

#include "data/MaterialCodes.h"
#include "data/SectionKindCodes.h"
#include "section/Section_Code_Constants.h"

using namespace quirn;

namespace {

// Start-up must set the constants whatever the blocks held before.
void Poison_Code_Blocks()
{
    // Both blocks are filled with one repeated non-zero byte, so every int field starts at a large
    // value outside every code checked here. A field that start-up leaves unset then fails its
    // check instead of passing by chance.
    std::memset(&SectionKindCodes, 0x5A, sizeof SectionKindCodes);
    std::memset(&MaterialCodes, 0x5A, sizeof MaterialCodes);
}

// Each case pairs a pointer to a member of the kind block with the number that field must hold and
// a label to print on failure, so one loop can check every named field.
struct KindCase { int SectionKindCodes_Block::*field; int kind; const char* name; };

// The rows follow the kind numbers 1..17, not the order in which the fields are stored; that
// storage order is checked on its own in KindsAreOneToSeventeenEachOnce.
const KindCase kKinds[] = {
    {&SectionKindCodes_Block::i_Kind_SquarePile, 1, "Square Pile"},
    {&SectionKindCodes_Block::i_Kind_SquarePileWithCore, 2, "Square Pile with Core"},
    {&SectionKindCodes_Block::i_Kind_DrilledShaft, 3, "Drilled Shaft or Round Pile"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithHPileInsert, 4, "Drilled Shaft with H-pile Insert"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithPipeInsert, 5, "Drilled Shaft with Pipe Insert"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithCasing, 6, "Drilled Shaft with Permanent Casing"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithCasingAndCore, 7, "Drilled Shaft with Casing and Core"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithCasingAndHPile, 8, "Drilled Shaft with Casing and H-Pile"},
    {&SectionKindCodes_Block::i_Kind_SteelPipePile, 9, "Steel Pipe Pile"},
    {&SectionKindCodes_Block::i_Kind_NoncircularPile, 10, "Noncircular_Pile Shaft"},
    {&SectionKindCodes_Block::i_Kind_CompositePile, 11, "Composite Pile"},
    {&SectionKindCodes_Block::i_Kind_RectangularPileConfined, 12, "Rectangular Pile Confined"},
    {&SectionKindCodes_Block::i_Kind_DrilledShaftConfined, 13, "Drilled Shaft Confined"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithCasingAndHStrongCore, 14, "Drilled Shaft with Casing and H Strong Core"},
    {&SectionKindCodes_Block::i_Kind_ShaftWithCasingAndHWeakCore, 15, "Drilled Shaft with Casing and H Weak Core"},
    {&SectionKindCodes_Block::i_Kind_SteelHStrongPile, 16, "Steel H Strong Pile"},
    {&SectionKindCodes_Block::i_Kind_SteelHWeakPile, 17, "Steel H Weak Pile"},
};

} // namespace

TEST(SectionCodeConstants, EachKindCarriesItsNumber)
{
    // The poison comes first so that the test can only pass if Set_Section_Code_Constants writes
    // each field itself.
    Poison_Code_Blocks();
    Set_Section_Code_Constants();
    // The `.*` operator reads the field through the member pointer, and the kind's name is
    // streamed so a failure shows which kind is wrong.
    for (const KindCase& c : kKinds) EXPECT_EQ(SectionKindCodes.*(c.field), c.kind) << c.name;
}

TEST(SectionCodeConstants, KindsAreOneToSeventeenEachOnce)
{
    Poison_Code_Blocks();
    Set_Section_Code_Constants();
    // The block holds exactly the seventeen kind codes; read them as stored.
    static_assert(sizeof(SectionKindCodes_Block) == 17 * sizeof(int), "seventeen kind codes");
    // Reading the block as an array of int depends on it holding just the seventeen ints with no
    // padding, which the static_assert on its size guards.
    const int* codes = reinterpret_cast<const int*>(&SectionKindCodes);
    // The set drops duplicates, so a size of 17 means seventeen distinct values; with the smallest
    // at 1 and the largest at 17, the values must be exactly 1..17.
    std::set<int> seen(codes, codes + 17);
    ASSERT_EQ(seen.size(), 17u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 17);
    // Stored order: 1..11, then 16, 17, 14, 15, 12, 13.
    const int order[17] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 14, 15, 12, 13};
    // The slot number in the message is 1-based, matching the kind numbering.
    for (int n = 0; n < 17; ++n) EXPECT_EQ(codes[n], order[n]) << "slot " << n + 1;
}

TEST(SectionCodeConstants, MaterialCodesMatchTheLaws)
{
    Poison_Code_Blocks();
    Set_Section_Code_Constants();
    const MaterialCodes_Block& M = MaterialCodes;
    // Concrete models 1..7: 1 no concrete, 2 the concrete law.
    const int models[7] = {M.i_ConcreteModel_None, M.i_ConcreteModel_Parabola, M.i_ConcreteModel_3,
                           M.i_ConcreteModel_4, M.i_ConcreteModel_5, M.i_ConcreteModel_6, M.i_ConcreteModel_7};
    // Index n must hold model n + 1: index 0 (None) is 1, index 1 (Parabola) is 2, and index 6 is
    // 7.
    for (int n = 0; n < 7; ++n) EXPECT_EQ(models[n], n + 1);
    EXPECT_EQ(M.i_MaterialClass_Steel, 1);
    EXPECT_EQ(M.i_MaterialClass_Concrete, 2);
    EXPECT_EQ(M.i_MaterialClass_3, 3);
    // Steel types: strand grades follow the strand-type input 0..6 as 4..10.
    EXPECT_EQ(M.i_SteelType_Structural, 1);
    EXPECT_EQ(M.i_SteelType_Rebar, 2);
    EXPECT_EQ(M.i_SteelType_Prestressing, 3);
    const int grades[7] = {M.i_SteelType_PCI250, M.i_SteelType_PCI270, M.i_SteelType_Grade300,
                           M.i_SteelType_Smooth145, M.i_SteelType_Smooth160, M.i_SteelType_Deformed,
                           M.i_SteelType_CFCC};
    // The grade codes are the strand-type input plus 4: strand type 0 gives PCI250 = 4, and strand
    // type 6 gives CFCC = 10.
    for (int strand_type = 0; strand_type <= 6; ++strand_type)
        EXPECT_EQ(grades[strand_type], strand_type + 4) << "strand type " << strand_type;
}
