// DistributedLoadProfiles: lateral distributed-load profiles along the pile
// (owned by the input reader). Profile 0 serves every load case
// ("UseDistributedLoading ONE"), profile c serves load case c ("ALL").
#pragma once
#include "data/FArray.h"

namespace quirn {

constexpr int kMaxDistLoadPoints = 50;   // points per profile

struct DistributedLoadProfiles_Block {
    FArray2<double, kMaxDistLoadPoints, 101, 1, 0> DistLoadDepth;  // depth of point j of profile p below the pile head, in (USCS, ft x 12 as read) or m
    FArray2<double, kMaxDistLoadPoints, 101, 1, 0> DistLoadValue;  // lateral load per unit length at the point, lb/in or kN/m
    FArray<int, 101, 0> i_DistLoadPoints;                              // number of points of each profile
};
inline DistributedLoadProfiles_Block DistributedLoadProfiles;

} // namespace quirn
