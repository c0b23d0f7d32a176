// Comparison of a position on the pile (a node, a p-y output depth) with a
// boundary of the model: the ground surface, a layer top or bottom, a soil
// property row, a pile-property point (section end, taper point), a point of
// a load or soil-movement profile, or the pile tip.
//
// Node positions are computed as (i - 1) h and carry a round-off of a few
// units in the last place: a node that lies on a boundary can come out a hair
// above it in one unit system and a hair below it in the other, and then gets
// (or misses) a soil spring, a layer or a section by chance. A position
// within a millionth of the node spacing of a boundary is therefore taken to
// lie on it. The tolerance scales with the spacing, so US customary and SI
// input of the same pile decide alike.
#pragma once

#include <cmath>

namespace quirn {

// The tolerance of every position-to-boundary comparison: 1e-6 h, h being the
// node spacing, pile length / NumberPileIncrements (in or m; ft or m while
// the input is echoed); one millionth of a length unit when the pile has no
// length or no increments yet.
double fn_Depth_Tolerance();

// The comparisons with a tolerance tol the caller took from
// fn_Depth_Tolerance once, for a lookup that compares one position with
// many boundaries (every node, every solution pass).
// z lies on the boundary: |z - boundary| <= tol.
inline bool Depth_Is_On(double z, double boundary, double tol) { return std::fabs(z - boundary) <= tol; }
// z lies above the boundary (shallower, and not on it).
inline bool Depth_Is_Above(double z, double boundary, double tol) { return z < boundary - tol; }
// z lies below the boundary (deeper, and not on it).
inline bool Depth_Is_Below(double z, double boundary, double tol) { return z > boundary + tol; }

// The same with the tolerance of the moment.
inline bool Depth_Is_On(double z, double boundary) { return Depth_Is_On(z, boundary, fn_Depth_Tolerance()); }
inline bool Depth_Is_Above(double z, double boundary) { return Depth_Is_Above(z, boundary, fn_Depth_Tolerance()); }
inline bool Depth_Is_Below(double z, double boundary) { return Depth_Is_Below(z, boundary, fn_Depth_Tolerance()); }

} // namespace quirn
