// The report, plot records and stored results of one load case.
#pragma once
#include "data/FArray.h"

namespace quirn {

// Reports load case lc after `iterations` iterations; `completed` is true
// (-1) for a solved case, false (0) for a case ended by an error.
void Report_Load_Case_Results(int& lc, int& iterations, Logical& completed);

} // namespace quirn
