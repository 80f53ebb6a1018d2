// bnCreateTimer(timername, time, handlername): a one-shot timer that runs
// the handler at time.
#include <new>

#include "frame.h"
#include "mex.h"
#include "timer.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 3) {
      errorReport(
          "bnCreateTimer: Wrong number of input arguments!\n"
          "Usage: bnCreateTimer(timername, time, handlername)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateTimer: timername must be a string");
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreateTimer: time must be a double scalar");
      return;
    }
    if (!stringTest(prhs[2])) {
      errorReport("bnCreateTimer: handlername must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    char handlername[NAME_LENGTH];
    readName(prhs[2], handlername);
    bnCreateTimer(name, firstValue(prhs[1]), handlername);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateTimer");
  }
}
