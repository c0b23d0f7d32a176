// SoilMovementProfiles: lateral soil-movement profiles (owned by the input
// reader). Profile 0 serves every load case ("UseSoilMovement ONE"),
// profile c serves load case c ("ALL").
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxSoilMovementPoints = 100;  // points per profile

struct SoilMovementProfiles_Block {
    FArray2<double, kMaxSoilMovementPoints, 101, 1, 0> SoilMovementDepth;  // depth of point j of profile p, ft or m as read (inches after conversion)
    FArray2<double, kMaxSoilMovementPoints, 101, 1, 0> SoilMovementValue;  // lateral soil movement, in (USCS) or m (SI, mm / 1000 as read)
    FArray<int, 101, 0> i_SoilMovementPoints;                                  // number of points of each profile
};
inline SoilMovementProfiles_Block SoilMovementProfiles;

} // namespace quirn
