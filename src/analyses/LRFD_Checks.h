// The LRFD performance check of every pile section under every load
// combination, the report of the critical combinations it found, and the
// verification, before the load cases, that the check has its capacities.
#pragma once

namespace quirn {

// Developed against factored moment and shear capacity for every combination
// and section; stores the results in LRFDPerformance and prints the table with
// the columns of LRFDTableLayout. Every FAIL printed records warning 400.
void Check_LRFD_Performance();
// The combination and section with the largest moment fraction and, when
// section 1 has a nominal shear capacity, the largest shear fraction.
void Write_LRFD_Critical_Cases();
// After the section analysis of an LRFD run: every section that is not
// elastic must have the factored capacities the check will use, a positive
// moment capacity and, when section 1 has a nominal shear capacity (so that
// shear is checked), a positive shear capacity. The first section without
// one ends the run with Input Data Error 47; returns false then.
bool Check_LRFD_Section_Capacities();

} // namespace quirn
