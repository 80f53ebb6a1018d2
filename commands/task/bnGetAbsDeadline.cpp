// bnGetAbsDeadline or bnGetAbsDeadline(taskname): the absolute deadline of the
// current job, of the running task or of the named one.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

static const GetterTexts texts = {
    "bnGetAbsDeadline",
    "bnGetAbsDeadline: Wrong number of input arguments!\nUsage: bnGetAbsDeadline or bnGetAbsDeadline(taskname)",
    "bnGetAbsDeadline: taskname must be a string",
    "bnGetAbsDeadline: Non-existent task '%s'!",
    "bnGetAbsDeadline: Can not be called by interrupt handler!",
};

double bnGetAbsDeadline(char *name) {
  UserTask *task = namedTask(texts, name);
  if (!task) return 0.0;
  if (task->nbrJobs == 0) {
    errorReportf("bnGetAbsDeadline: No running job of task '%s'!", name);
    return 0.0;
  }
  return task->absDeadline;
}

// A running task's stored value is returned whether or not it has a job.
double bnGetAbsDeadline() {
  UserTask *task = runningTask(texts);
  return task ? task->absDeadline : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetAbsDeadline, bnGetAbsDeadline, plhs, nrhs, prhs);
}
