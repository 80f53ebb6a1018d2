// bnGetPriority or bnGetPriority(taskname): the own priority of the running
// task or of the named one; a priority inherited through a monitor is not
// consulted.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

static const GetterTexts texts = {
    "bnGetPriority",
    "bnGetPriority: Wrong number of input arguments!\nUsage: bnGetPriority or bnGetPriority(taskname)",
    "bnGetPriority: taskname must be a string",
    "bnGetPriority: Non-existent task '%s'!",
    "bnGetPriority: Can not be called by interrupt handler!",
};

double bnGetPriority(char *name) {
  UserTask *task = namedTask(texts, name);
  if (!task) return 0.0;
  return task->priority;
}

double bnGetPriority() {
  UserTask *task = runningTask(texts);
  return task ? task->priority : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetPriority, bnGetPriority, plhs, nrhs, prhs);
}
