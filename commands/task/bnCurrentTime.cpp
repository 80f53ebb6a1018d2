// bnCurrentTime: the kernel's current time.
// bnCurrentTime(newtime): sets it, keeping the local clock where it was, and
// returns the former time.
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"

// Reads or sets the time held in the shared rtsys, with the MATLAB entry choosing the overload by
// argument count and returning its double. This reading form gives 0.0 for a time of 1e-15 or
// less, negative ones included.
double bnCurrentTime() { return rtsys->time > 1e-15 ? rtsys->time : 0.0; }

double bnCurrentTime(double newTime) {
  double old = rtsys->time;
  // Keeps time minus clockOffset unchanged: with time 2, offset 0.5 and newTime 5, the offset
  // becomes 3.5, and the difference is 1.5 before and after.
  rtsys->clockOffset = (newTime + rtsys->clockOffset) - old;
  rtsys->time = newTime;
  return old;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs > 1) {
      errorReport(
          "bnCurrentTime: Wrong number of input arguments!\n"
          "Usage: bnCurrentTime or\n"
          "       bnCurrentTime(new time)");
      return;
    }
    double value;
    if (nrhs == 1) {
      if (!doubleTest(prhs[0])) {
        errorReport("bnCurrentTime: new time must be a double");
        return;
      }
      value = bnCurrentTime(firstValue(prhs[0]));
    } else {
      value = bnCurrentTime();
    }
    plhs[0] = mxCreateDoubleScalar(value);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCurrentTime");
  }
}
