// bnRemoveTimer(timername): takes a timer away and leaves its handler free
// for another binding.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnRemoveTimer(char *name) {
  if (name[0] == '\0') {
    errorReport("bnRemoveTimer: Non-existent timer!");
    return;
  }
  DataNode *node = getNode(name, rtsys->timerList);
  if (!node) {
    errorReportf("bnRemoveTimer: Non-existent timer '%s'!", name);
    return;
  }
  InterruptHandler *handler = static_cast<InterruptHandler *>(node->data);
  // Disarmed wherever the kernel block has put it.
  handler->remove();
  if (handler->timer) {
    delete handler->timer;
    handler->timer = nullptr;
    handler->binding = unbound;
  }
  // The node borrowed the timer's name; it is not read again.
  rtsys->timerList->deleteNode(node);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (!bindKernel()) return;
  if (nrhs != 1) {
    errorReport("bnRemoveTimer: Wrong number of input arguments!\nUsage: bnRemoveTimer(timername)");
    return;
  }
  if (!stringTest(prhs[0])) {
    errorReport("bnRemoveTimer: timername must be a string");
    return;
  }
  char name[NAME_LENGTH];
  readName(prhs[0], name);
  bnRemoveTimer(name);
}
