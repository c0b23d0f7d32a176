// PilePropertyPoints: pile width, moment of inertia, modulus and area at the
// top and bottom of every pile section (owned by the pile section analysis,
// filled by the SECTIONS reader). Point 2s-1 is the top and point 2s the
// bottom of section s; the pile properties at any depth are interpolated
// between the points.
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxPileProps = 40;  // two points per section, 20 sections

struct PilePropertyPoints_Block {
    FArray<double, kMaxPileProps> XPileProp;  // depth of the point below the pile head (ft or m as read; in after conversion)
    FArray<double, kMaxPileProps> BPileProp;  // pile width or diameter (in or m)
    FArray<double, kMaxPileProps> CPileProp;  // fifth shape value: pole diameter of an embedded-pole section (in or m)
    FArray<double, kMaxPileProps> IPileProp;  // moment of inertia (in4 or m4)
    FArray<double, kMaxPileProps> EPileProp;  // elastic modulus (psi or kPa)
    FArray<double, kMaxPileProps> APileProp;  // cross-section area (in2 or m2)
    int i_NumPileProps;                       // points in use, 2 x number of sections (2..40); 0 at start-up
};
inline PilePropertyPoints_Block PilePropertyPoints;

} // namespace quirn
