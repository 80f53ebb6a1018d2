// bnSetPeriod(value [, taskname]): the period of a periodic task; its next
// release moves by the change.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

namespace {
// Changes how often a task with a timed release handler is released. setterEntry checks the
// arguments and calls the worker with the given name, or with the running task's name through
// runningTaskSetter. The period lives in the handler's timer, not in the task.
const SetterTexts texts = {
    "bnSetPeriod",
    "bnSetPeriod: Wrong number of input arguments!\n"
    "Usage: bnSetPeriod(value) or bnSetPeriod(value, taskname)",
    "bnSetPeriod: value must be a number",
    "bnSetPeriod: taskname must be a string",
    "bnSetPeriod: No running task!",
    "bnSetPeriod: Can not be called by interrupt handler!",
};
}  // namespace

void bnSetPeriod(double value, char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnSetPeriod: Non-existent task '%s'!", name);
    return;
  }
  // A release handler without a timer releases nothing periodically.
  InterruptHandler *handler = task->releaseHandler;
  if (!handler || !handler->timer) {
    errorReportf("bnSetPeriod: Task '%s' not periodic!", name);
    return;
  }
  Timer *timer = handler->timer;
  // Going back one old period and adding the new one keeps the previous release as the base: next
  // release 10, period 4 and value 6 give 12.
  timer->time = timer->time - timer->period + value;
  timer->period = value;
  // The due time has changed, so the handler needs a new place in the time queue.
  handler->moveToList(rtsys->timeQ);
  resortIfReady(task);
}

void bnSetPeriod(double value) { runningTaskSetter(texts, bnSetPeriod, value); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  setterEntry(texts, bnSetPeriod, nrhs, prhs);
}
