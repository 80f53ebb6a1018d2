// bnGetDeadline or bnGetDeadline(taskname): the relative deadline, of the
// running task or of the named one.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

// Reads a task's relative deadline; getterEntry is handed both overloads, one for a named task and
// one for the running task, and each copies out a single field.
static const GetterTexts texts = {
    "bnGetDeadline",
    "bnGetDeadline: Wrong number of input arguments!\nUsage: bnGetDeadline or bnGetDeadline(taskname)",
    "bnGetDeadline: taskname must be a string",
    "bnGetDeadline: Non-existent task '%s'!",
    "bnGetDeadline: Can not be called by interrupt handler!",
};

double bnGetDeadline(char *name) {
  UserTask *task = namedTask(texts, name);
  if (!task) return 0.0;
  // No nbrJobs check, unlike bnGetAbsDeadline: the relative deadline is kept with the task, so it
  // can be read between jobs.
  return task->deadline;
}

double bnGetDeadline() {
  UserTask *task = runningTask(texts);
  return task ? task->deadline : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetDeadline, bnGetDeadline, plhs, nrhs, prhs);
}
