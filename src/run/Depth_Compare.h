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

namespace quirn {

// The tolerance of every position-to-boundary comparison: 1e-6 h, h being the
// node spacing, pile length / NumberPileIncrements (in or m; ft or m while
// the input is echoed); one millionth of a length unit when the pile has no
// length or no increments yet.
double fn_Depth_Tolerance();
// z lies on the boundary: |z - boundary| <= tolerance.
bool Depth_Is_On(double z, double boundary);
// z lies above the boundary (shallower, and not on it).
bool Depth_Is_Above(double z, double boundary);
// z lies below the boundary (deeper, and not on it).
bool Depth_Is_Below(double z, double boundary);

} // namespace quirn
