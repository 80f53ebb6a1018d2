// bnCreateExternalTrigger(handlername, latency): binds the handler to a new
// external trigger that starts it after latency.
#include <new>

#include "frame.h"
#include "handler_error.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

namespace {
// Triggers are registered under the empty text, so that no name finds them.
char noName[] = "";
}  // namespace

void bnCreateExternalTrigger(char *handlername, double latency) {
  DataNode *found = getNode(handlername, rtsys->handlerList);
  if (!found) {
    errorReportf("bnCreateExternalTrigger: Non-existent interrupt handler '%s'!", handlername);
    return;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreateExternalTrigger: Kernel must be initialized before creation of triggers!");
    return;
  }
  InterruptHandler *handler = static_cast<InterruptHandler *>(found->data);
  if (handler->binding != unbound) {
    handler_error(handler, "bnCreateExternalTrigger:");
    return;
  }

  // Both allocated before the kernel state changes; the node's name lives in
  // this module, which stays loaded.
  keepImageForGood();
  Trigger *trigger = new Trigger(latency);
  DataNode *node = new (std::nothrow) DataNode(handler, noName);
  if (!node) {
    delete trigger;
    throw std::bad_alloc();
  }
  handler->trigger = trigger;
  handler->binding = triggerHandler;
  rtsys->triggerList->appendNode(node);
  rtsys->nbrOfTriggers++;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReport(
          "bnCreateExternalTrigger: Wrong number of input arguments!\n"
          "Usage: bnCreateExternalTrigger(handlername, latency)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnCreateExternalTrigger: handlername must be a non-empty string");
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreateExternalTrigger: latency must be a double scalar");
      return;
    }
    char handlername[NAME_LENGTH];
    readName(prhs[0], handlername);
    double latency = firstValue(prhs[1]);
    if (latency < -1e-15) {
      notice("bnCreateExternalTrigger: negative latency, changed to zero\n");
      latency = 0.0;
    }
    bnCreateExternalTrigger(handlername, latency);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateExternalTrigger");
  }
}
