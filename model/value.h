// Copies of Octave values that the modules keep (message data, task data,
// mailbox messages, UserData, dialog values) or hand back to Octave.
//
// Values are copied with the MEX API alone, so that no user code runs inside
// a copy, and without walking them: a copy of a value of any depth costs
// what its top two levels cost, and what lies below is Octave's own.
//
// Two faults of the host shape this. Octave turns an array it hands over
// into one of its own only level by level, as the array is read; what a
// module returns, it turns back level by level and recursively, which ends
// the process beyond some 15,000 levels. So copies are made by the host's
// mxDuplicateArray, which turns over one level more per copy and leaves
// the rest to Octave. And the host's mxDuplicateArray writes past its
// buffers when it copies a sparse array that it turned over before (any
// sparse array in a level a copy turned over). So sparse arrays in the top
// levels are copied here.
//
// That holds for three generations of copies of any level of a value: a
// kept value, one copy of it (a broadcast's copies of its frame), and the
// copy handed out of either. No other copy of a copy is made.
#ifndef BRANNIC_MODEL_VALUE_H
#define BRANNIC_MODEL_VALUE_H

#include "mex.h"

// A persistent copy of a value as Octave handed it (an argument, or a
// result of a call), before anything of it was read.
mxArray *keepValue(const mxArray *a);
// A persistent copy of a value that keepValue made.
mxArray *keepCopy(const mxArray *kept);
// A copy for Octave of a kept value, an argument or a result.
mxArray *handOut(const mxArray *a);
// Destroys a kept value (NULL is ignored).
void dropValue(mxArray *kept);
// A copy for Octave of a kept value that its holder gives up: the kept
// value is destroyed, also when the copy fails (an error of the host's).
mxArray *handOver(mxArray *kept);

// A global's value may hold the last reference to a user's handle object,
// whose delete method would run inside Octave's assignment or clear of the
// global, in the middle of a module's work. holdGlobal takes a reference to
// the global's present value first, so that overwriting or clearing the
// global releases nothing; releaseHeldGlobals lets the references go, at the
// end of the module's entry point, when nothing is used after them.
void holdGlobal(const char *name);
void releaseHeldGlobals();

#endif
