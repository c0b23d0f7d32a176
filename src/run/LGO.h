// The engine's entry point: one call runs one complete analysis.
#pragma once

extern "C" {
// interface: must be 10009; decimal_mode: 2 selects the decimal comma.
// Returns the run status (0 normal, 99 wrong interface, 100+N input error N,
// 200+N runtime error N, 999 internal error, -500 a load case without
// solution, -300 several warnings, -W the single warning W).
__attribute__((visibility("default"))) int LGO(int interface_number, int decimal_mode);
}
