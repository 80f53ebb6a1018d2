// bnGetWCET or bnGetWCET(taskname): the worst-case execution time, of the
// running task or of the named one.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

// Reads the wcet field of a named or running task. Both overloads and the MATLAB entry draw their
// messages from this one table.
static const GetterTexts texts = {
    "bnGetWCET",
    "bnGetWCET: Wrong number of input arguments!\nUsage: bnGetWCET or bnGetWCET(taskname)",
    "bnGetWCET: taskname must be a string",
    "bnGetWCET: Non-existent task '%s'!",
    "bnGetWCET: Can not be called by interrupt handler!",
};

double bnGetWCET(char *name) {
  UserTask *task = namedTask(texts, name);
  if (!task) return 0.0;
  // The value is returned even when the task has no job, as nbrJobs is not consulted.
  return task->wcet;
}

double bnGetWCET() {
  UserTask *task = runningTask(texts);
  return task ? task->wcet : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetWCET, bnGetWCET, plhs, nrhs, prhs);
}
