// Input-reader routines not yet built: each refuses the run visibly.
#include "input/Input_Reader.h"
#include "run/Error_Stop.h"

namespace quirn {

void Read_Input_Data() { Refuse_Unavailable("the reading of input data files"); }
void Convert_Input_Units_USCS() { Refuse_Unavailable("the conversion of US customary input"); }
void Convert_Input_Units_SI() {}

} // namespace quirn
