// The depth-only terms of a p-y curve kept per node through the iterations of
// one load case (data block PYNodeTerms): a criterion evaluating node i in a
// solution pass first asks for the terms of an earlier pass of the case; on a
// miss it computes them, taking the pile width through the recording lookup,
// and keeps them. Reuse restores every value the evaluation left in the data
// blocks, so a pass ends in the same state whether the terms were kept or not.
#pragma once
#include "data/PYNodeTerms.h"

namespace quirn {

// Criteria that keep terms.
enum { kTermsAPISand = 1, kTermsReeseSand = 2 };

// Starts a new case: terms of earlier cases are never used again.
void Start_PY_Node_Terms();
// The kept terms of node i for the criterion of layer L, or null when they
// must be computed.
const PYNodeTermEntry* Kept_PY_Node_Terms(int criterion, int L, int i, double x, double z, double zg);
// The entry of node i prepared for new terms (what they are computed from is
// recorded now; they serve only after Keep_PY_Node_Terms).
PYNodeTermEntry& New_PY_Node_Terms(int criterion, int L, int i, double x, double z, double zg);
// The pile width at x (PY_Point_Width), recording in e the pile properties the
// lookup wrote.
double PY_Point_Width_Recorded(double x, PYNodeTermEntry& e);
// Records the working values of the curve in e and lets the terms serve.
void Keep_PY_Node_Terms(PYNodeTermEntry& e);
// Writes back the pile properties and the working values of the curve that
// the evaluation of e left.
void Restore_PY_Node_Terms(const PYNodeTermEntry& e);

} // namespace quirn
