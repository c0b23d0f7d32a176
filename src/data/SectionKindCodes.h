// SectionKindCodes: the named analysis-kind codes with which the section
// routines compare i_SectionKind (owned by the pile section analysis; set at
// every start-up by Set_Section_Code_Constants). The section driver maps every
// section type to one of these kinds; the fibre-model routines branch on the
// kind only. The codes are stored in the order 1..11, 16, 17, 14, 15, 12, 13.
#pragma once

namespace quirn {

struct SectionKindCodes_Block {
    int i_Kind_SquarePile;                      // 1: square or rectangular pile (also solid square prestressed)
    int i_Kind_SquarePileWithCore;              // 2: square pile with core or void
    int i_Kind_DrilledShaft;                    // 3: drilled shaft or round pile
    int i_Kind_ShaftWithHPileInsert;            // 4: drilled shaft with H-pile insert (assigned to no section type)
    int i_Kind_ShaftWithPipeInsert;             // 5: drilled shaft (round pile) with pipe insert or void
    int i_Kind_ShaftWithCasing;                 // 6: drilled shaft with permanent casing
    int i_Kind_ShaftWithCasingAndCore;          // 7: drilled shaft with casing and pipe core
    int i_Kind_ShaftWithCasingAndHPile;         // 8: drilled shaft with casing and H-pile (assigned to no section type)
    int i_Kind_SteelPipePile;                   // 9: steel pipe pile
    int i_Kind_NoncircularPile;                 // 10: noncircular (octagonal or chamfered) pile
    int i_Kind_CompositePile;                   // 11: hollow noncircular (composite) pile
    int i_Kind_SteelHStrongPile;                // 16: steel H pile, strong-axis bending
    int i_Kind_SteelHWeakPile;                  // 17: steel H pile, weak-axis bending
    int i_Kind_ShaftWithCasingAndHStrongCore;   // 14: drilled shaft with casing and H core, strong axis
    int i_Kind_ShaftWithCasingAndHWeakCore;     // 15: drilled shaft with casing and H core, weak axis
    int i_Kind_RectangularPileConfined;         // 12: rectangular pile with confined concrete
    int i_Kind_DrilledShaftConfined;            // 13: drilled shaft with confined concrete
};
inline SectionKindCodes_Block SectionKindCodes;

} // namespace quirn
