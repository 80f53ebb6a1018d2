// bnGetRelease or bnGetRelease(taskname): the release time of the current job,
// of the running task or of the named one.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

static const GetterTexts texts = {
    "bnGetRelease",
    "bnGetRelease: Wrong number of input arguments!\nUsage: bnGetRelease or bnGetRelease(taskname)",
    "bnGetRelease: taskname must be a string",
    "bnGetRelease: Non-existent task '%s'!",
    "bnGetRelease: Can not be called by interrupt handler!",
};

double bnGetRelease(char *name) {
  UserTask *task = namedTask(texts, name);
  if (!task) return 0.0;
  if (task->nbrJobs == 0) {
    errorReportf("bnGetRelease: No jobs for task '%s'!", name);
    return 0.0;
  }
  return task->release;
}

// A running task's stored value is returned whether or not it has a job.
double bnGetRelease() {
  UserTask *task = runningTask(texts);
  return task ? task->release : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetRelease, bnGetRelease, plhs, nrhs, prhs);
}
