// bnNoSchedule(name): in the initialisation function, takes the task and the
// interrupt handler of that name out of the kernel's schedule output.
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// An object already hidden is not counted down again, so the shown counters
// stay the number of objects still shown.
void bnNoSchedule(char *name) {
  if (!rtsys->initPhase) {
    errorReport("bnNoSchedule: Can only be called from the init-function!");
    return;
  }
  DataNode *taskNode = getNode(name, rtsys->taskList);
  DataNode *handlerNode = getNode(name, rtsys->handlerList);
  if (taskNode) {
    UserTask *task = static_cast<UserTask *>(taskNode->data);
    if (task->display) {
      task->display = false;
      rtsys->nbrShownTasks--;
    }
  }
  if (handlerNode) {
    InterruptHandler *handler = static_cast<InterruptHandler *>(handlerNode->data);
    if (handler->display) {
      handler->display = false;
      rtsys->nbrShownHandlers--;
    }
  }
  if (!taskNode && !handlerNode)
    errorReportf("bnNoSchedule: Non-existent task or handler '%s'\n", name);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnNoSchedule: Wrong number of input arguments!\nUsage: bnNoSchedule(name)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnNoSchedule: name must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnNoSchedule(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnNoSchedule");
  }
}
