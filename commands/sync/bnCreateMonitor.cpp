// bnCreateMonitor(monitorname, display): creates a monitor of the kernel.
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"

void bnCreateMonitor(char *name, bool display) {
  if (name[0] == '\0') {
    errorReport("bnCreateMonitor: Name should be a non-empty string!");
    return;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreateMonitor: Kernel must be initialized before creation of monitors!");
    return;
  }
  if (getNode(name, rtsys->monitorList)) {
    errorReport("bnCreateMonitor: Name of monitor not unique!");
    return;
  }

  keepImageForGood();
  Monitor *mon = new Monitor(name);
  DataNode *node;
  try {
    // The kernel's ordering as it stands now; without one, first in first out.
    mon->waitingQ = new List("WaitingQ", rtsys->waitingCmp);
    node = new DataNode(mon, mon->name);
  } catch (const std::bad_alloc &) {
    delete mon;
    throw;
  }
  mon->display = display;
  if (display) rtsys->nbrShownMonitors++;
  rtsys->monitorList->appendNode(node);
  rtsys->nbrOfMonitors++;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReport(
          "bnCreateMonitor: Wrong number of input arguments!\n"
          "Usage: bnCreateMonitor(monitorname, display)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateMonitor: monitorname must be a string");
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreateMonitor: display must be an integer scalar");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnCreateMonitor(name, toInt(firstValue(prhs[1])) != 0);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateMonitor");
  }
}
