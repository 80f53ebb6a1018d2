// load_image: TEST TOOL ONLY, not part of the system. Loads a module's file
// into the process without calling it, as Octave would have loaded it, and
// keeps it for the process's life:
//
//   load_image (file)
#include <dlfcn.h>

#include "mex.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (nrhs != 1 || !mxIsChar(prhs[0])) mexErrMsgTxt("load_image takes a file");
  char *file = mxArrayToString(prhs[0]);
  void *image = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  mxFree(file);
  if (!image) mexErrMsgTxt(dlerror());
}
