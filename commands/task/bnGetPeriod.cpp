// bnGetPeriod or bnGetPeriod(taskname): the period of a periodic task, the
// running one or the named one, as its release handler's timer holds it.
#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_getter.h"

static const GetterTexts texts = {
    "bnGetPeriod",
    "bnGetPeriod: Wrong number of input arguments!\nUsage: bnGetPeriod or bnGetPeriod(taskname)",
    "bnGetPeriod: taskname must be a string",
    "bnGetPeriod: Non-existent task '%s'!",
    "bnGetPeriod: Can not be called by interrupt handler!",
};

// A release handler without a timer gives no period to read: the task
// counts as not periodic.
static double period(UserTask *task, const char *name) {
  InterruptHandler *release = task->releaseHandler;
  if (!release || !release->timer) {
    errorReportf("bnGetPeriod: Task '%s' is not periodic!", name);
    return 0.0;
  }
  return release->timer->period;
}

double bnGetPeriod(char *name) {
  UserTask *task = namedTask(texts, name);
  return task ? period(task, name) : 0.0;
}

double bnGetPeriod() {
  UserTask *task = runningTask(texts);
  return task ? period(task, task->name) : 0.0;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  getterEntry(texts, bnGetPeriod, bnGetPeriod, plhs, nrhs, prhs);
}
