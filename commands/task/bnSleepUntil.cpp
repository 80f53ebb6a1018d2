// bnSleepUntil(time): the running task sleeps until the kernel's time
// reaches time.
#include "frame.h"
#include "mex.h"
#include "sleep.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (!bindKernel()) return;
  if (nrhs != 1) {
    errorReport("bnSleepUntil: Wrong number of input arguments!\nUsage: bnSleepUntil(time)");
    return;
  }
  if (!scalarTest(prhs[0])) {
    errorReport("bnSleepUntil: time must be a number");
    return;
  }
  bnSleepUntil(firstValue(prhs[0]));
}
