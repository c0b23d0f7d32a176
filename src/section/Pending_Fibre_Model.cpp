// Fibre-model routines not yet built: each refuses the run visibly or returns 0.
#include "run/Error_Stop.h"
#include "run/Pending.h"
#include "section/Bar_Layouts.h"
#include "section/Concrete_Laws.h"
#include "section/Prestress.h"
#include "section/Section_Geometry.h"
#include "section/Section_Resultants.h"
#include "section/Section_Slices.h"
#include "section/Steel_Laws.h"

namespace quirn {

namespace {
// Every stub that refuses goes through this one helper, so all of them report the same unavailable
// feature, the fibre model of pile sections, whichever routine was reached first.
void Refuse_Fibre_Model() { Refuse_Unavailable("the fibre model of pile sections"); }
} // namespace

QUIRN_PENDING void Initialize_EI_Vars(const double&, const int&, const int&) { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Slice_Depths() { Refuse_Fibre_Model(); }

// The slice-area builders all refuse, and none of them writes to any slice table before refusing.
QUIRN_PENDING void Compute_Slice_Areas() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Circle_Slice_Areas() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Rebar_Slice_Areas() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Casing_Slice_Areas() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Core_Slice_Areas(const int&) { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_HP_Slice_Areas() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Transform_Polygon(const PointList&, const PointList&, PointList&, PointList&, const int&) { Refuse_Fibre_Model(); }
// Both range outputs are set to zero before the refusal, so the caller's variables hold defined
// values whatever the refusal then does.
QUIRN_PENDING void Find_Polygon_Y_Range(const PointList&, const PointList&, const int&, double& ymin, double& ymax) { ymin = 0.0; ymax = 0.0; Refuse_Fibre_Model(); }
// These polygon-area queries return 0.0 for any polygon and level and do not refuse, so a caller
// that sums or compares areas simply gets zero.
QUIRN_PENDING double fn_Polygon_Area(const PointList&, const PointList&, const int&) { return 0.0; }
QUIRN_PENDING double fn_Polygon_Area_Below_Level(const PointList&, const PointList&, const int&, const double&) { return 0.0; }
QUIRN_PENDING double fn_Polygon_Area_Between_Levels(const PointList&, const PointList&, const int&, const double&, const double&) { return 0.0; }
QUIRN_PENDING void Clip_Polygon_Edge(const double&, const double&, const bool&, const double&, const double&, const bool&,
                                     const double&, PointList&, PointList&, int&) { Refuse_Fibre_Model(); }
// Returns 0.0 for any pair of arguments, without refusing.
QUIRN_PENDING double fn_Circular_Segment_Area(const double&, const double&) { return 0.0; }
// Returns 0.0 for any argument and leaves the argument unchanged, even though it is passed by
// non-const reference.
QUIRN_PENDING double fn_Arccos(double&) { return 0.0; }
// Returns slice index 0 for any level; real slice indices in this program start at 1.
QUIRN_PENDING int fn_FindSliceY(const double&) { return 0; }

QUIRN_PENDING void Calc_Bending_Strains_Due_To_Prestressing() { Refuse_Fibre_Model(); }

// Each bar and strand placer sets done to kFalse before refusing, so a caller that tests the flag
// sees that the placement did not succeed.
QUIRN_PENDING void Position_Bars_Circle(BarPositionList&, BarPositionList&, double, double, double&, int, int, Logical& done) { done = kFalse; Refuse_Fibre_Model(); }
QUIRN_PENDING void Position_Bars_Rectangle(BarPositionList&, BarPositionList&, double, double, double, double&, int, int, int, int, Logical& done) { done = kFalse; Refuse_Fibre_Model(); }
QUIRN_PENDING void Position_Strands_Layout_1(BarPositionList&, BarPositionList&, double, double, double, int, Logical& done) { done = kFalse; Refuse_Fibre_Model(); }
QUIRN_PENDING void Position_Strands_Layout_2(BarPositionList&, BarPositionList&, double, double, double, int, Logical& done) { done = kFalse; Refuse_Fibre_Model(); }
QUIRN_PENDING void Write_Rebar_Positions() { Refuse_Fibre_Model(); }
// Zeroes the spacing and both bar numbers and returns 0.0 without refusing.
QUIRN_PENDING double fn_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b) { spacing = 0.0; bar_a = 0; bar_b = 0; return 0.0; }

// The confined-concrete parameters and the concrete stress laws all refuse.
QUIRN_PENDING void Calc_Confined_Concrete_Params(const int&) { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Concrete_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Cover_Concrete_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Confined_Concrete_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Core_Concrete_Stress() { Refuse_Fibre_Model(); }

// The steel stress laws all refuse, including the ones for bars, casing, core steel and H-piles.
QUIRN_PENDING void Calc_Steel_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Confined_Rebar_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Casing_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Core_Steel_Stress() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_HPile_Stress() { Refuse_Fibre_Model(); }

QUIRN_PENDING void Calc_Slice_Strains(const double&, const double&) { Refuse_Fibre_Model(); }
// Find_Neutral_Axis evaluates its force residual through this routine three times per iteration
// and also at mid-depth on its error path, so any neutral-axis search reaches this refusal on its
// first evaluation.
QUIRN_PENDING void Compute_Axial_Thrust_Force(const double&) { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Rebar_Force() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Casing_Force() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Concrete_Force() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Core_Force() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Compute_Concrete_Force_Inside_Core() { Refuse_Fibre_Model(); }
// Compute_Section_Moment calls these by section kind. For example, kind 9 calls only
// Calc_Steel_Pipe_Moment, and kinds 12 and 13 call the two-zone concrete moment and then the rebar
// moment.
QUIRN_PENDING void Calc_Concrete_Moment() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Concrete_Moment_Two_Zones() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Concrete_Core_Moment() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Rebar_Moment() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Core_Moment() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Casing_Moment() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_HPile_Moment() { Refuse_Fibre_Model(); }
QUIRN_PENDING void Calc_Steel_Pipe_Moment() { Refuse_Fibre_Model(); }

} // namespace quirn
