// Special-analysis routines not yet built: each refuses the run visibly.
#include "analyses/Special_Analyses.h"
#include "run/Error_Stop.h"

namespace quirn {

void Compute_LRFD_Loads() { Refuse_Unavailable("LRFD load combinations"); }
void Write_Results_Summary() { Refuse_Unavailable("the summary tables of pile-head results"); }
void Compute_Stiffness_Matrix() { Refuse_Unavailable("the pile-head stiffness matrix"); }
void Write_Stiffness_Matrix() {}
void Compute_Ytop_vs_Pile_Length(int&) { Refuse_Unavailable("pile-head deflection versus pile length"); }
void Compute_Pushover() { Refuse_Unavailable("the pushover analysis"); }
void Compute_Pile_Buckling() { Refuse_Unavailable("the pile buckling analysis"); }

} // namespace quirn
