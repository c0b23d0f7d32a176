// Layout rules of reinforcing bars and prestressing strands, the report table
// of the bars used in the computations and their minimum clear spacing.
#pragma once
#include "data/FArray.h"
#include "data/PileSectionRecords.h"

namespace quirn {

// Position list of bars or strands of one section (300 entries).
using BarPositionList = FArray<double, kMaxSectionBars>;

// Bundles evenly spaced on a circle inside diameter D with clear cover over
// the bars; bar diameter d (replaced by 0 when above 100). Runtime Errors
// 39..44 in the report, each with the values at fault, their units, the rule
// they break and the input lines they were read from (the values are taken
// by reference for that); done is false after 39 and 40 (nothing placed).
// outer_name is what D is called in the messages.
void Position_Bars_Circle(BarPositionList& X, BarPositionList& Y, const double& D, const double& cover, double& d,
                          const int& bundles, const int& bars_per_bundle, Logical& done,
                          const char* outer_name = "pile diameter");
// Bundles on the perimeter of an nx-by-ny grid inside a B-by-H rectangle.
void Position_Bars_Rectangle(BarPositionList& X, BarPositionList& Y, const double& B, const double& H,
                             const double& cover, double& d, const int& bundles, int nx, int ny,
                             const int& bars_per_bundle, Logical& done);
// N strands on the four sides of a square of width D; the two patterns differ
// in where the strands beyond a multiple of four go.
void Position_Strands_Layout_1(BarPositionList& X, BarPositionList& Y, double D, double cover, double d,
                               int N, Logical& done);
void Position_Strands_Layout_2(BarPositionList& X, BarPositionList& Y, double D, double cover, double d,
                               int N, Logical& done);

// The table of bars of the current section with the minimum clear spacing.
void Write_Rebar_Positions();
// Smallest clear spacing (above 1e-4) between bars of the current section,
// with the two bar numbers; returns the spacing.
double fn_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b);

} // namespace quirn
