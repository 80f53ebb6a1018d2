// bnNotify(eventname): wakes the first task waiting on the event.
#include <new>

#include "frame.h"
#include "mex.h"
#include "notify.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnNotify: Wrong number of input arguments!\nUsage: bnNotify(eventname)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnNotify: eventname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnNotify(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnNotify");
  }
}
