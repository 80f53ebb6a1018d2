// Every module's own host entry. The host calls mexFunction (model/entry/
// entry.cpp), which first makes sure that the process's shared library
// (process.h) was built from this module's sources, and then calls this.
#ifndef BRANNIC_MODEL_ENTRY_H
#define BRANNIC_MODEL_ENTRY_H

#include "mex.h"

void moduleEntry(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]);

#endif
