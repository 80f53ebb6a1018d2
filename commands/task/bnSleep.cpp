// bnSleep(duration): the running task sleeps for duration from the kernel's
// current time.
#include "frame.h"
#include "mex.h"
#include "sleep.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (!bindKernel()) return;
  if (nrhs != 1) {
    errorReport("bnSleep: Wrong number of input arguments!\nUsage: bnSleep(duration)");
    return;
  }
  if (!scalarTest(prhs[0])) {
    errorReport("bnSleep: duration must be a number");
    return;
  }
  bnSleep(firstValue(prhs[0]));
}
