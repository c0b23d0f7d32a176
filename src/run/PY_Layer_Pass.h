// The soil layers as the solution loops walk them: the layers in use, the p-y
// criterion keyword of a layer, the soil modulus a load case starts from, one
// pass of the criteria over the layers that hold nodes, and the start of a
// case whose soil gives no support at rest.
#pragma once

namespace quirn {

// Layers of the soil profile, limited to the layer table.
int Layers_In_Use();
// True when layer L has the p-y criterion of the given keyword ("Vuggy LS").
bool Layer_Criterion_Is(int L, const char* keyword);
// The secant soil modulus of every node at or below the ground surface at the
// start of a load case: 50000 psi, 344737.9 kPa in SI runs (one stiffness in
// both unit systems). The p-y criteria replace it at the nodes of their
// layers; a node of a layer without a criterion ("Frz Soil") keeps it, and
// the special analyses that solve before their first p-y pass start from it.
double fn_Initial_Soil_Modulus();
// One pass of the p-y criteria over every layer with nodes (solution mode),
// the count of rock layers above starting from zero; false when a criterion
// left a run-ending status.
bool PY_Layer_Pass();
// The start of a case under head conditions 1 to 4 whose soil gives no
// support at rest (every secant modulus 0 at zero deflection, as for
// liquefied sand, whose curve starts with zero slope): the soil moduli are
// taken at a small trial deflection of the whole pile, so that the first
// solution has support where the soil resists once the pile moves. A pile
// whose soil does not resist even then keeps its moduli of zero (and is
// refused by the solution). The deflections stay zero, and the warnings of
// the trial pass are not counted.
void Start_From_Trial_Deflection();

} // namespace quirn
