// bnSetDeadline(value [, taskname]): the relative deadline; the absolute
// deadline follows from the current release.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

namespace {
// Stores a task's relative deadline and derives the absolute one from it, for a named task or,
// through runningTaskSetter, for the running one.
const SetterTexts texts = {
    "bnSetDeadline",
    "bnSetDeadline: Wrong number of input arguments!\n"
    "Usage: bnSetDeadline(value) or bnSetDeadline(value, taskname)",
    "bnSetDeadline: value must be a number",
    "bnSetDeadline: taskname must be a string",
    "bnSetDeadline: No running task!",
    "bnSetDeadline: Can not be called by interrupt handler!",
};
}  // namespace

void bnSetDeadline(double value, char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnSetDeadline: Non-existent task '%s'!", name);
    return;
  }
  task->deadline = value;
  // Counted from the stored release, not from the present time: release 2.0 and value 0.5 give
  // 2.5. Without a job the field is recomputed all the same.
  task->absDeadline = task->release + value;
  // Last, so that a re-sort sees the new deadlines.
  resortIfReady(task);
}

void bnSetDeadline(double value) { runningTaskSetter(texts, bnSetDeadline, value); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  setterEntry(texts, bnSetDeadline, nrhs, prhs);
}
