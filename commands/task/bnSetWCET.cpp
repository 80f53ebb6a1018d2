// bnSetWCET(value [, taskname]): the worst-case execution time, the budget
// of the jobs released from now on.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

namespace {
// Stores a task's worst-case execution time, for a named task or, through runningTaskSetter, for
// the running one.
const SetterTexts texts = {
    "bnSetWCET",
    "bnSetWCET: Wrong number of input arguments!\n"
    "Usage: bnSetWCET(value) or bnSetWCET(value, taskname)",
    "bnSetWCET: value must be a number",
    "bnSetWCET: taskname must be a string",
    "bnSetWCET: No running task!",
    "bnSetWCET: Can not be called by interrupt handler!",
};
}  // namespace

void bnSetWCET(double value, char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnSetWCET: Non-existent task '%s'!", name);
    return;
  }
  // The budget field and the wcetHandler timer are left alone, so a job already released goes on
  // with what it has; bnSetBudget changes those. No re-sort follows, unlike in bnSetPriority.
  task->wcet = value;
}

void bnSetWCET(double value) { runningTaskSetter(texts, bnSetWCET, value); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  setterEntry(texts, bnSetWCET, nrhs, prhs);
}
