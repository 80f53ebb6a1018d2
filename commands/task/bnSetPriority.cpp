// bnSetPriority(prio [, taskname]): the task's own priority; an inherited
// priority is left alone.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

namespace {
// Changes a task's own priority, for a named task or, through runningTaskSetter, for the running
// one, and then has the task re-sorted if it is ready.
const SetterTexts texts = {
    "bnSetPriority",
    "bnSetPriority: Wrong number of input argumenys!\n"
    "Usage: bnSetPriority(prio) or bnSetPriority(prio, taskname)",
    "bnSetPriority: prio must be a number",
    "bnSetPriority: taskname must be a string",
    "bnSetPriority: No running task",
    "bnSetPriority: Can not be called by interrupt handler!",
};
}  // namespace

void bnSetPriority(double prio, char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnSetPriority: Non-existent task '%s'\n", name);
    return;
  }
  // NaN fails this comparison and is taken.
  if (prio < 1e-15) {
    // The limit lies just above zero: 0 and -1 are refused and leave the old priority in place,
    // while 0.5 is stored.
    errorReport("bnSetPriority: Priorities should be positive numbers!");
    return;
  }
  task->priority = prio;
  // Must follow the store, or the task would be sorted by its old priority.
  resortIfReady(task);
}

void bnSetPriority(double prio) { runningTaskSetter(texts, bnSetPriority, prio); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  setterEntry(texts, bnSetPriority, nrhs, prhs);
}
