// libquirn.so: the engine linked whole into a shared library whose only
// exported symbol is the entry point LGO (declared in run/LGO.h).
#include "run/LGO.h"
