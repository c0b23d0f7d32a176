// Soil properties at a depth read from the soil layer table, the group-action
// multipliers, and the coefficient fits of the sand and stiff-clay criteria.
// Depths z are vertical depths below the pile head in internal units. A lookup
// that records an error returns 0; its caller tests RunState.i_Error_Code.
#pragma once
#include "data/FArray.h"
#include "data/SoilLayerTable.h"

namespace quirn {

// Undrained shear strength c (qu in rock layers) at z; at a layer interface
// the value follows the soil classes of the two layers. Sets b_AtNode.
double fn_c(double z);
// Average undrained shear strength from the ground surface to z.
double fn_Avg_Cu_to_Depth_X(double z);
// Average effective unit weight from the ground surface to z.
double fn_Avg_Gamma_to_Depth_X(double z);
// Friction angle (degrees) at z.
double fn_Phi_at_Depth_X(double z);
// Strain at 50 % of strength at z.
double fn_E50_at_Depth_X(double z);
// Soft-clay J factor at z (0 below the last row).
double fn_J_at_Depth_X(double z);

// Rates of growth with depth just below z (per unit depth), for the limits
// of the criteria where a strength and the average unit weight both start
// from zero (the top of a layer without cohesion under layers that add no
// overburden): the slope of the undrained shear strength along the profile
// line that starts at z or runs through it, and the slope of the average
// effective unit weight from the ground surface (0 at the ground surface).
double fn_c_Rate_Below(double z);
double fn_Avg_Gamma_Rate_Below(double z);
// The depth z itself, or the depth of the ground surface, soil-property row
// or layer boundary that z lies on within the depth tolerance: a node on a
// boundary is evaluated exactly there (its depth below the ground surface is
// then exactly 0 at the ground, and the interface rules apply).
double fn_Depth_On_Soil_Boundary(double z);
// Cone tip resistance at z within layer L; also left in PYCurveState as the
// test value with the layer's two row numbers. The unit code plays no part.
double fn_qc_at_Depth_X(int L, int unit_code, double z);

// The next input error is about a property of layer L at a depth: its
// Location names the layer's top and bottom property lines (rows 2L-1 and
// 2L of the column), between which the property is interpolated.
void Point_Error_At_Layer_Rows(const FArray<double, kMaxSoilRows>& column, int L);
// The next input error is about the depth the soil profile reaches: its
// Location names the line of the lowest layer, whose bottom ends the profile.
void Point_Error_At_Profile_Bottom();

// A coefficient read from a 10-point curve at the ratio depth / width;
// values[0..9] and ratios[0..9] are points 1..10, ratios increasing.
double fn_Coef_at_Depth_Ratio(double depth, double width, const double values[10], const double ratios[10]);

// Group-action p- and y-multipliers at z (1.0 when not in use).
double fn_PMult_at_Depth_X(double z);
double fn_YMult_at_Depth_X(double z);

// Reese sand coefficients A and B at depth / width (static or cyclic).
void Calc_Sand_A_B_Coefs(double depth, double width, Logical cyclic, double& A, double& B);
// Stiff-clay coefficients As and Ac at x = depth / width.
double fn_As_Stiff_Clay(double x);
double fn_Ac_Stiff_Clay(double x);

} // namespace quirn
