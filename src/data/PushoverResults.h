// PushoverResults: the results of every pushover step (owned by the pushover
// analysis; read by its report). Steps 1..S, S = N or 2N for both head series;
// storage for 204 steps. The hinge marks are blank unless a step sets them.
#pragma once
#include "data/FArray.h"
#include "data/FText.h"

namespace quirn {

constexpr int kPushoverSteps = 204;

struct PushoverResults_Block {
    FArray<double, kPushoverSteps> Ytop_Pushover;    // pile-head deflection of step k (in or m)
    FArray<double, kPushoverSteps> Vtop_Pushover;    // pile-head shear, the pushover force, signed (lb or kN)
    FArray<double, kPushoverSteps> Mmax_Pushover;    // largest absolute moment along the pile (in-lb or kN-m)
    FArray<double, kPushoverSteps> Vmax_Pushover;    // largest absolute shear along the pile (lb or kN)
    FArray<double, kPushoverSteps> XMmax_Pushover;   // position along the pile of the node of Mmax_Pushover (in or m)
    FArray<double, kPushoverSteps> XVmax_Pushover;   // position along the pile of the node of Vmax_Pushover (in or m)
    FArray<FText<7>, kPushoverSteps> c_Hinge_Pushover;  // "P.Hinge" when a plastic hinge has formed, else blank
    int i_Number_of_Pinned_Steps;    // steps solved with load type 4 (pinned head)
    int i_Number_of_Fixed_Steps;     // steps solved with load type 5 (fixed head)
};
inline PushoverResults_Block PushoverResults;

} // namespace quirn
