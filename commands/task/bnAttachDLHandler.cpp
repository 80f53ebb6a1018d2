// bnAttachDLHandler(taskname, handlername): makes an unbound interrupt
// handler the task's deadline-overrun handler and gives it a timer of its
// own, which the kernel arms and disarms while the task's jobs run.
#include <new>

#include "frame.h"
#include "handler_error.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnAttachDLHandler(char *taskname, char *handlername) {
  DataNode *tn = getNode(taskname, rtsys->taskList);
  if (!tn) {
    errorReportf("bnAttachDLHandler: Non-existent task '%s'", taskname);
    return;
  }
  DataNode *hn = getNode(handlername, rtsys->handlerList);
  if (!hn) {
    errorReportf("bnAttachDLHandler: Non-existent handler '%s'", handlername);
    return;
  }
  UserTask *task = static_cast<UserTask *>(tn->data);
  InterruptHandler *handler = static_cast<InterruptHandler *>(hn->data);
  if (handler->binding != unbound) {
    handler_error(handler, "bnAttachDLHandler:");
    return;
  }
  // Made first, so that running out of memory changes nothing.
  Timer *timer = new Timer("");
  task->dlHandler = handler;
  handler->task = task;
  handler->timer = timer;
  handler->binding = overrunHandler;
}

extern "C" __attribute__((visibility("default"))) void mexFunction(int, mxArray *[], int nrhs,
                                                                    const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReport(
          "bnAttachDLHandler: Wrong number of input arguments!\n"
          "Usage: bnAttachDLHandler(taskname, handlername)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnAttachDLHandler: taskname must be a non-empty string");
      return;
    }
    if (!nonEmptyStringTest(prhs[1])) {
      errorReport("bnAttachDLHandler: handlername must be a non-empty string");
      return;
    }
    char taskname[NAME_LENGTH];
    readName(prhs[0], taskname);
    char handlername[NAME_LENGTH];
    readName(prhs[1], handlername);
    bnAttachDLHandler(taskname, handlername);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnAttachDLHandler");
  }
}
