// Rock properties at a depth read from the soil layer table: the weak-rock
// lookups (RQD, strain factor k_rm, initial modulus Eir) and the massive-rock
// lookups (uniaxial strength with the Hoek-Brown interface rules, Poisson's
// ratio, rock mass and intact rock moduli). Depths are vertical depths below
// the pile head in internal units. A lookup that records an error returns 0;
// its caller tests RunState.i_Error_Code.
#pragma once

namespace quirn {

// Rock quality designation (percent) at a depth.
double fn_RQD_at_Depth_X(double& depth);
// Weak-rock strain factor k_rm at a depth inside layer L.
double fn_krm_at_Depth_X(double& depth, int& L);
// Initial modulus of weak rock Eir at a depth inside layer L.
double fn_Eir_at_Depth_X(int& L, double& depth);

// Uniaxial compressive strength of massive rock at a depth; sets b_AtNode.
double fn_HB_qu_at_Depth_X(double& depth);
// Poisson's ratio of massive-rock layer L at a depth (Input Errors 83 to 86).
double fn_Nu_at_Depth_X(double& depth, int& L);
// Rock mass modulus of massive-rock layer L at a depth (Input Errors 87 to 89).
double fn_Erm_at_Depth_X(int& L, double& depth);
// Intact rock modulus of massive-rock layer L at a depth.
double fn_Ei_at_Depth_X(int& L, double& depth);

} // namespace quirn
