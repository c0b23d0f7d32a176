// Input-reader routines not yet built: each refuses the run visibly.
#include "input/Input_Reader.h"
#include "run/Error_Stop.h"
#include "run/Pending.h"

namespace quirn {

QUIRN_PENDING void Read_Soil_Layers() { Refuse_Unavailable("the SOIL LAYERS input block"); }

} // namespace quirn
