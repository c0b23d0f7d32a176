// Marks a placeholder of a routine that is not built yet: the placeholder
// refuses a run that needs the routine, and the routine's real definition,
// once built, takes its place at link time.
#pragma once
#define QUIRN_PENDING __attribute__((weak))
