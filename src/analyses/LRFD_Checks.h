// The LRFD performance check of every pile section under every load
// combination, and the report of the critical combinations it found.
#pragma once

namespace quirn {

// Developed against factored moment and shear capacity for every combination
// and section; stores the results in LRFDPerformance and prints the table with
// the columns of LRFDTableLayout. Every FAIL printed records warning 400.
void Check_LRFD_Performance();
// The combination and section with the largest moment fraction and, when
// section 1 has a nominal shear capacity, the largest shear fraction.
void Write_LRFD_Critical_Cases();

} // namespace quirn
