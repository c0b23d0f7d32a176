// Stress-strain laws of the steel parts of the fibre model: bars, strands,
// confined bars, casing or pipe, steel core and H section. Each law gives
// stress only to the slices that hold area of its part (0 elsewhere), and
// only those slices can raise the yield flag.
#pragma once

namespace quirn {

// BarStress of the bars or strands of unconfined concrete kinds.
void Calc_Steel_Stress();
// BarStress of the bars of the confined kinds, with optional strain hardening.
void Calc_Confined_Rebar_Stress();
// CasingStress of the casing or steel pipe.
void Calc_Casing_Stress();
// InsertStress of a steel pipe core over its slices.
void Calc_Core_Steel_Stress();
// InsertStress of an H section over its slices.
void Calc_HPile_Stress();

} // namespace quirn
