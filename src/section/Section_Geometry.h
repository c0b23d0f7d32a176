// Slice areas of every material of the current section and the plane-geometry
// helpers of the slicing (rotation, polygon clipping, circular segments).
#pragma once
#include "data/CurrentSection.h"
#include "data/FArray.h"

namespace quirn {

// A point list or polygon: parallel x and y arrays with a separate vertex
// count; polygons are counter-clockwise and closed implicitly.
using PointList = FArray<double, kMaxShapePoints>;

// Areas of every material in every slice of the current kind.
void Compute_Slice_Areas();
// ConcreteArea of a full circle of diameter rd_Depth.
void Compute_Circle_Slice_Areas();
// BarArea of every slice, taken out of ConcreteArea.
void Compute_Rebar_Slice_Areas();
// CasingArea of the casing or steel-pipe ring, taken out of ConcreteArea
// unless the section is a steel section.
void Compute_Casing_Slice_Areas();
// CoreArea, CoreConcreteArea and the slice range of core k; the outer circle
// is taken out of ConcreteArea.
void Compute_Core_Slice_Areas(const int& k);
// HPSliceArea and the slice range of the H section, taken out of ConcreteArea.
void Compute_HP_Slice_Areas();

// target := source rotated by DirectionMatrix, for n points (targets cleared first).
void Transform_Polygon(const PointList& source_x, const PointList& source_y,
                       PointList& target_x, PointList& target_y, const int& n);
// Smallest and largest y of the n vertices (both the first y when n < 2).
void Find_Polygon_Y_Range(const PointList& x, const PointList& y, const int& n, double& ymin, double& ymax);
// Signed area of the closed polygon by the shoelace rule; 0 for fewer than 3
// vertices or more than the point-list capacity.
double fn_Polygon_Area(const PointList& x, const PointList& y, const int& n);
// Area of the part of the polygon at or below the level (half-plane clip).
double fn_Polygon_Area_Below_Level(const PointList& x, const PointList& y, const int& n, const double& level);
// Area of the polygon between two levels.
double fn_Polygon_Area_Between_Levels(const PointList& x, const PointList& y, const int& n,
                                      const double& lower, const double& upper);
// One edge step P -> Q of the clip below a level: appends to the output
// polygon (out_x, out_y, m) the points the edge contributes.
void Clip_Polygon_Edge(const double& xp, const double& yp, const bool& p_inside,
                       const double& xq, const double& yq, const bool& q_inside,
                       const double& level, PointList& out_x, PointList& out_y, int& m);
// Area of the part of a circle of diameter D within a height h below its top.
double fn_Circular_Segment_Area(const double& D, const double& h);
// Arc cosine of b as the circular-segment rule takes it; b is clamped to
// -1..1 in the caller's variable.
double fn_Arccos(double& b);
// The slice that holds level y (NumSlices when no slice brackets it).
int fn_FindSliceY(const double& y);

} // namespace quirn
