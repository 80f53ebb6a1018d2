// bench_empty(...): a command module built like every command that does no
// work beyond answering with a 1-by-1 double when asked for a result; the
// baseline cost of one MEX call.
#include "mex.h"

void moduleEntry(int nlhs, mxArray *plhs[], int, const mxArray *[]) {
  if (nlhs > 0) plhs[0] = mxCreateDoubleScalar(0.0);
}
