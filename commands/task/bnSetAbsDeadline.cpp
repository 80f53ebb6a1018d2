// bnSetAbsDeadline(time [, taskname]): the absolute deadline of the current
// job; moves an armed deadline-overrun timer with it. Also holds the
// operations that arm and disarm the timers of a task's overrun handlers.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

namespace {
const SetterTexts texts = {
    "bnSetAbsDeadline",
    "bnSetAbsDeadline: Wrong number of input arguments!\n"
    "Usage: bnSetAbsDeadline(time) or bnSetAbsDeadline(time, taskname)",
    "bnSetAbsDeadline: time must be a number",
    "bnSetAbsDeadline: taskname must be a string",
    "bnSetAbsDeadline: No running task!",
    "bnSetAbsDeadline: Can not be called by interrupt handler!",
};

// An armed overrun timer is its handler queued in timeQ by the timer's time.
void armOverrunTimer(InterruptHandler *handler, double time) {
  handler->timer->time = time;
  handler->timer->period = -1.0;
  handler->timer->isPeriodic = false;
  handler->moveToList(rtsys->timeQ);
}
}  // namespace

void setDLTimer(UserTask *task, double time) { armOverrunTimer(task->dlHandler, time); }

void setWCETTimer(UserTask *task, double time) { armOverrunTimer(task->wcetHandler, time); }

void removeWCETTimer(UserTask *task) {
  if (task->wcetHandler) task->wcetHandler->remove();
}

void removeORTimers(UserTask *task) {
  if (task->dlHandler) task->dlHandler->remove();
  if (task->wcetHandler) task->wcetHandler->remove();
}

void bnSetAbsDeadline(double time, char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnSetAbsDeadline: Non-existent task '%s'!", name);
    return;
  }
  if (task->nbrJobs == 0) {
    errorReportf("bnSetAbsDeadline: No running job for '%s'!", name);
    return;
  }
  task->absDeadline = time;
  // The overrun handler itself may move the deadline without re-arming.
  if (task->dlHandler && task->dlHandler != rtsys->running) setDLTimer(task, time);
  resortIfReady(task);
}

void bnSetAbsDeadline(double time) { runningTaskSetter(texts, bnSetAbsDeadline, time); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  setterEntry(texts, bnSetAbsDeadline, nrhs, prhs);
}
