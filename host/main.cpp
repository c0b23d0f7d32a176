// quirn: command-line host of the engine (placeholder until the host is built).
#include "run/LGO.h"
int main() { return LGO(10009, 1) > 0 ? 1 : 0; }
