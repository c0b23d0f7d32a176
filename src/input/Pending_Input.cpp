// Input-reader routines not yet built: each refuses the run visibly.
#include "input/Input_Reader.h"
#include "run/Error_Stop.h"

namespace quirn {

void Read_Input_Data() { Refuse_Unavailable("the reading of input data files"); }
void Convert_Input_Units_USCS() { Refuse_Unavailable("the conversion of US customary input"); }
void Convert_Input_Units_SI() {}
void Read_Soil_Layers() { Refuse_Unavailable("the SOIL LAYERS input block"); }
void Read_Section_Properties() { Refuse_Unavailable("the SECTIONS input block"); }

} // namespace quirn
