// Input-reader routines not yet built: each refuses the run visibly.
#include "input/Input_Reader.h"
#include "run/Error_Stop.h"
#include "run/Pending.h"

namespace quirn {

} // namespace quirn
