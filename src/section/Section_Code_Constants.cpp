// Sets the named code constants of the section analysis: the seventeen
// analysis kinds and the concrete-model, material-class and steel-type codes.
#include "section/Section_Code_Constants.h"
#include "data/MaterialCodes.h"
#include "data/SectionKindCodes.h"

namespace quirn {

// Writes fixed literals into the shared SectionKindCodes and MaterialCodes blocks, so it must run
// before any code compares against these codes; repeated calls store the same values.
void Set_Section_Code_Constants()
{
    SectionKindCodes_Block& K = SectionKindCodes;
    K.i_Kind_SquarePile = 1;
    K.i_Kind_SquarePileWithCore = 2;
    K.i_Kind_DrilledShaft = 3;
    K.i_Kind_ShaftWithHPileInsert = 4;
    K.i_Kind_ShaftWithPipeInsert = 5;
    K.i_Kind_ShaftWithCasing = 6;
    K.i_Kind_ShaftWithCasingAndCore = 7;
    K.i_Kind_ShaftWithCasingAndHPile = 8;
    K.i_Kind_SteelPipePile = 9;
    K.i_Kind_NoncircularPile = 10;
    K.i_Kind_CompositePile = 11;
    // The kinds are not assigned in numeric order. Each name gets its own literal, so the order of
    // these lines has no effect.
    K.i_Kind_SteelHStrongPile = 16;
    K.i_Kind_SteelHWeakPile = 17;
    K.i_Kind_ShaftWithCasingAndHStrongCore = 14;
    K.i_Kind_ShaftWithCasingAndHWeakCore = 15;
    K.i_Kind_RectangularPileConfined = 12;
    K.i_Kind_DrilledShaftConfined = 13;

    MaterialCodes_Block& M = MaterialCodes;
    M.i_ConcreteModel_None = 1;
    M.i_ConcreteModel_Parabola = 2;
    M.i_ConcreteModel_3 = 3;
    M.i_ConcreteModel_4 = 4;
    M.i_ConcreteModel_5 = 5;
    M.i_ConcreteModel_6 = 6;
    M.i_ConcreteModel_7 = 7;
    M.i_MaterialClass_Steel = 1;
    M.i_MaterialClass_Concrete = 2;
    M.i_MaterialClass_3 = 3;
    M.i_SteelType_Structural = 1;
    M.i_SteelType_Rebar = 2;
    M.i_SteelType_Prestressing = 3;
    // Steel types 4..10 are the targets of strand types 0..6 in Write_Strand_Details, which adds 4
    // to the record's strand type.
    M.i_SteelType_PCI250 = 4;
    M.i_SteelType_PCI270 = 5;
    M.i_SteelType_Grade300 = 6;
    M.i_SteelType_Smooth145 = 7;
    M.i_SteelType_Smooth160 = 8;
    M.i_SteelType_Deformed = 9;
    M.i_SteelType_CFCC = 10;
}

} // namespace quirn
