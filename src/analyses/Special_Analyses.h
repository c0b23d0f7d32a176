// Special analyses, LRFD load preparation and the end-of-run summaries.
#pragma once

namespace quirn {

void Compute_LRFD_Loads();
void Write_Results_Summary();
void Compute_Stiffness_Matrix();
void Write_Stiffness_Matrix();
void Compute_Ytop_vs_Pile_Length(int& load_case);
void Compute_Pushover();
void Compute_Pile_Buckling();

} // namespace quirn
