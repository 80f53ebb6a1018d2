// bnCreatePeriodicTimer(timername, start, period, handlername): a periodic
// timer that runs the handler first at start, then every period.
#include <new>

#include "frame.h"
#include "mex.h"
#include "timer.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 4) {
      errorReport(
          "bnCreatePeriodicTimer: Wrong number of input arguments!\n"
          "Usage: bnCreatePeriodicTimer(timername, start, period, handlername)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreatePeriodicTimer: timername must be a string");
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreatePeriodicTimer: time must be a double scalar");
      return;
    }
    if (!scalarTest(prhs[2])) {
      errorReport("bnCreatePeriodicTimer: period must be a double scalar");
      return;
    }
    if (!stringTest(prhs[3])) {
      errorReport("bnCreatePeriodicTimer: handlername must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    char handlername[NAME_LENGTH];
    readName(prhs[3], handlername);
    bnCreatePeriodicTimer(name, firstValue(prhs[1]), firstValue(prhs[2]), handlername);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreatePeriodicTimer");
  }
}
