// bnSetBudget(value [, taskname]): the execution budget of the current job;
// moves the budget-overrun timer by the change.
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

namespace {
const SetterTexts texts = {
    "bnSetBudget",
    "bnSetBudget: Wrong number of input arguments!\n"
    "Usage: bnSetBudget(value) or bnSetBudget(value, taskname)",
    "bnSetBudget: value must be a number",
    "bnSetBudget: taskname must be a string",
    "bnSetBudget: No running task!",
    "bnSetBudget: Can not be called by interrupt handler!",
};
}  // namespace

void bnSetBudget(double value, char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnSetBudget: Non-existent task '%s'!", name);
    return;
  }
  if (value < -1e-15) {
    errorReport("bnSetBudget: Negative budget!");
    return;
  }
  if (task->nbrJobs == 0) {
    errorReportf("bnSetBudget: No running job of task '%s'!", name);
    return;
  }
  // Called from the task's own budget-overrun handler: charge the time used
  // since the stamp first. Without such a handler nothing is being charged,
  // even when no task runs either.
  if (task->wcetHandler && rtsys->running == task->wcetHandler) {
    task->budget -= rtsys->time - task->budgetStamp;
    task->budgetStamp = rtsys->time;
  }
  double d = value - task->budget;
  task->budget = value;
  if (task->wcetHandler) {
    task->wcetHandler->timer->time += d;
    task->wcetHandler->moveToList(rtsys->timeQ);
  }
}

void bnSetBudget(double value) { runningTaskSetter(texts, bnSetBudget, value); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  setterEntry(texts, bnSetBudget, nrhs, prhs);
}
