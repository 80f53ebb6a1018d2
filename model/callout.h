// The one road from a module to an Octave function called by name.
//
// User code runs there and may call any command. One of this same module
// binds the module's kernel anew (rtsys), or clears it; so the kernel of the
// calling command is put back when the call returns or unwinds. While a
// kernel command (a module whose rtsys is set) calls out it is marked as
// running in the process's shared state, which tells the kernel block not to
// destroy a kernel meanwhile; and its module's code is kept for good, since
// the command may still make records afterwards.
#ifndef BRANNIC_MODEL_CALLOUT_H
#define BRANNIC_MODEL_CALLOUT_H

#include "mex.h"

// mexCallMATLAB on that road; errors raised by the function go on to the host.
int callOctave(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[], const char *name);

// The same with the function's error trapped: NULL, or the error it raised
// (an MException value, for the caller to destroy). The outputs are set only
// when it returns NULL.
mxArray *callOctaveTrapped(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[], const char *name);

// The innermost kernel command now calling out, in any module; NULL when none is.
const char *runningKernelCommand();

#endif
