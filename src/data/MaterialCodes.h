// MaterialCodes: the named material codes of the section analysis (owned by
// the pile section analysis; set at every start-up by
// Set_Section_Code_Constants): concrete models 1..7, material classes 1..3 and
// steel types 1..10, with which i_ConcreteModel, i_CoreConcreteModel,
// i_MaterialClass and i_SteelType of the current section are compared.
#pragma once

namespace quirn {

struct MaterialCodes_Block {
    int i_ConcreteModel_None;        // 1: no concrete (steel sections; core without concrete)
    int i_ConcreteModel_Parabola;    // 2: the parabolic concrete law with tension cracking
    int i_ConcreteModel_3;           // 3: reserved concrete model, assigned to no section
    int i_ConcreteModel_4;           // 4: reserved concrete model, assigned to no section
    int i_ConcreteModel_5;           // 5: reserved concrete model, assigned to no section
    int i_ConcreteModel_6;           // 6: reserved concrete model, assigned to no section
    int i_ConcreteModel_7;           // 7: reserved concrete model, assigned to no section
    int i_MaterialClass_Steel;       // 1: steel section (pipe, H or AISC pile)
    int i_MaterialClass_Concrete;    // 2: reinforced or prestressed concrete section
    int i_MaterialClass_3;           // 3: reserved material class, assigned to no section
    int i_SteelType_Structural;      // 1: structural steel (pipe, casing, H section)
    int i_SteelType_Rebar;           // 2: reinforcing bars
    int i_SteelType_Prestressing;    // 3: lowest prestressing code; a steel type of 3 or more means a prestressed section
    int i_SteelType_PCI250;          // 4: PCI 250 ksi seven-wire low-relaxation strand
    int i_SteelType_PCI270;          // 5: PCI 270 ksi seven-wire low-relaxation strand
    int i_SteelType_Grade300;        // 6: grade 300 strand
    int i_SteelType_Smooth145;       // 7: smooth prestressing bars, 145 ksi
    int i_SteelType_Smooth160;       // 8: smooth prestressing bars, 160 ksi
    int i_SteelType_Deformed;        // 9: deformed prestressing bars, 150 to 160 ksi
    int i_SteelType_CFCC;            // 10: carbon fiber composite cable
};
inline MaterialCodes_Block MaterialCodes;

} // namespace quirn
