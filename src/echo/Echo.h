// The input echo: the report's opening, the echo of every input block with its
// checks, and the derived input values later phases need.
#pragma once

namespace quirn {

void Echo_Input_Data();
// The work area of the report opening back to its process-start state.
void Clear_Echo_Work_Area();

} // namespace quirn
