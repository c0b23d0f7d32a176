// The p-y criteria: the pass over all layers in solution mode, the dispatch of
// a layer to its criterion by soil keyword, the printed curves at the output
// depths and the table writers every criterion shares.
#pragma once

namespace quirn {

// One pass of the criteria over all layers with nodes (solution mode).
void Update_Soil_Moduli(int& iteration);
// Calls the criterion of layer L by its keyword; false when the keyword has
// none ("Frz Soil", "Undefined"). Rock-type bookkeeping is the caller's.
bool Dispatch_PY_Criterion(int& L);
// Calls the criterion of layer L (node range i_Top_Node..i_Bottom_Node set by
// the caller) in a solution pass and keeps the count of rock-type layers and
// the below-rock flags. Returns false when the run status is not to be tested
// after the call (user-defined curves).
bool Evaluate_Layer_In_Pass(int& L);
// Curves at the p-y output depths: mode 0 prints now, 1 only places and checks
// the depths, 2 prints curves stretched to the largest computed deflections.
void Report_PY_Curves_At_Output_Depths(int& mode);
void Write_PY_Table_Heading(int& unit_code);
void Write_PY_Point(double& y, double& p);

// The criteria, one per soil keyword; the argument is the layer number.
void Compute_PY_SoftClay(int& L);
void Compute_PY_SoftClyJ(int& L);
void Compute_PY_StfClyBW(int& L);
void Compute_PY_StfClyAW(int& L);
void Compute_PY_StfClyAK(int& L);
void Compute_PY_Sand(int& L);
void Compute_PY_APISand(int& L);
void Compute_PY_LiqSand(int& L);
void Compute_PY_HyLiqSnd(int& L);
void Compute_PY_CemSilt(int& L);
void Compute_PY_UserPY(int& L);
void Compute_PY_WeakRock(int& L);
void Compute_PY_VuggyLS(int& L);
void Compute_PY_MassRock(int& L);
void Compute_PY_KSLoess(int& L);
void Compute_PY_Piedmont(int& L);
void Compute_PY_ElastSG(int& L);

// Resistance of user curve row r at deflection y.
double fn_P_at_Y_User_Curve(double& y, int& r);
// Linear interpolation by depth; inside is false (v = 0) outside d1..d2 by
// more than the depth tolerance.
void Interpolate_Between_Depths(double& d, double& d1, double& d2, double& va, double& vb, double& v, bool& inside);

} // namespace quirn
