// Start-up constants of the pile section analysis.
#pragma once

namespace quirn {

// Sets the named analysis-kind codes and material codes of the section
// analysis; the run driver calls it at every start-up.
void Set_Section_Code_Constants();

} // namespace quirn
