// compiled_userfcn: TEST TOOL ONLY, not part of the system. A compiled user
// function for sim_blocks that tells how many results it was asked for:
//
//   [u, s] = compiled_userfcn (t, y, s)   % u = 0; s = the number asked for
//
// It never sets a third result.
#include "mex.h"

void moduleEntry(int nlhs, mxArray *plhs[], int, const mxArray *[]) {
  plhs[0] = mxCreateDoubleScalar(0.0);
  if (nlhs >= 2) plhs[1] = mxCreateDoubleScalar(nlhs);
}
