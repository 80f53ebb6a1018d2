// bnExitMonitor(monitorname): the holder releases the monitor.
#include <new>

#include "exit_monitor.h"
#include "frame.h"
#include "mex.h"

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnExitMonitor: Wrong number of input arguments!\nUsage: bnExitMonitor(monitorname)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnExitMonitor: monitorname must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnExitMonitor(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnExitMonitor");
  }
}
