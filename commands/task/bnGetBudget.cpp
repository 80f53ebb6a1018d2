// bnGetBudget or bnGetBudget(taskname): the budget left for the current job,
// of the running task or of the named one.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

static const GetterTexts texts = {
    "bnGetBudget",
    "bnGetBudget: Wrong number of input arguments!\nUsage: bnGetBudget or bnGetbudget(taskname)",
    "bnGetBudget: taskname must be a string",
    "bnGetBudget: Non-existent task '%s'!",
    "bnGetBudget: Can not be called by interrupt handler!",
};

double bnGetBudget(char *name) {
  UserTask *task = namedTask(texts, name);
  if (!task) return 0.0;
  if (task->nbrJobs == 0) {
    errorReportf("bnGetBudget: No running job of task '%s'!", name);
    return 0.0;
  }
  return task->budget;
}

// A running task's stored value is returned whether or not it has a job.
double bnGetBudget() {
  UserTask *task = runningTask(texts);
  return task ? task->budget : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetBudget, bnGetBudget, plhs, nrhs, prhs);
}
