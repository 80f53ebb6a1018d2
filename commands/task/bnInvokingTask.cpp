// bnInvokingTask: in an overrun handler, the name of the task whose overrun
// it serves.
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// NULL when the running handler serves no task. Nothing running (the
// initialisation function) is no call from a handler either.
char *bnInvokingTask() {
  Task *running = rtsys->running;
  if (!running || running->isUserTask()) {
    errorReport("bnInvokingTask: should be called from interrupt handler!");
    return nullptr;
  }
  UserTask *task = static_cast<InterruptHandler *>(running)->task;
  return task ? task->name : nullptr;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs > 0) notice("bnInvokingTask: Input arguments ignored!\nUsage: bnInvokingTask\n");
    char *name = bnInvokingTask();
    plhs[0] = name ? mxCreateString(name) : mxCreateDoubleMatrix(0, 0, mxREAL);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnInvokingTask");
  }
}
