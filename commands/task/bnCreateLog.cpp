// bnCreateLog(taskname, logtype, variable, size): gives a task a log of
// size entries while the kernel's initialisation function runs. Types 1 to 5
// are filled by the kernel, type 6 is a user log, filled by the task's own
// code through bnLogStart, bnLogStop and bnLogNow.
#include <new>

#include "frame.h"
#include "memory.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

const int USER_LOG = 6;
const int MAX_USER_LOGS = 5;

void bnCreateLog(char *taskname, int type, char *variable, int size) {
  if (!rtsys->initPhase) {
    errorReport("bnCreateLog: Can only be called from the init-function!");
    return;
  }
  if (type < 1 || type > USER_LOG) {
    errorReportf("bnCreateLog: unknown log type %d", type);
    return;
  }
  DataNode *node = getNode(taskname, rtsys->taskList);
  if (!node) {
    errorReportf("bnCreateLog: Non-existent task '%s'", taskname);
    return;
  }
  UserTask *task = static_cast<UserTask *>(node->data);
  if (type == USER_LOG) {
    if (task->nbrUserLogs >= MAX_USER_LOGS) {
      errorReportf(
          "bnCreateLog: Maximum number of user logs exceeded! Can not create log variable %s for task %s",
          variable, taskname);
      return;
    }
    // Slots 6 to 10 are table entries 5 to 9.
    task->logs[USER_LOG - 1 + task->nbrUserLogs] = new Log(variable, size);
    task->nbrUserLogs++;
    return;
  }
  if (task->logs[type - 1]) {
    errorReport("bnCreateLog: log already assigned");
    return;
  }
  task->logs[type - 1] = new Log(variable, size);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 4) {
      errorReport(
          "bnCreateLog: Wrong number of input arguments!\n"
          "Usage: bnCreateLog(taskname, logtype, variable, size)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnCreateLog: taskname must be a non-empty string");
      return;
    }
    char taskname[NAME_LENGTH];
    readName(prhs[0], taskname);
    if (!scalarTest(prhs[1]) || toInt(firstValue(prhs[1])) <= 0) {
      errorReport("bnCreateLog: type must be a positive number");
      return;
    }
    int type = toInt(firstValue(prhs[1]));
    if (!nonEmptyStringTest(prhs[2])) {
      errorReport("bnCreateLog: variable must be a non-empty string");
      return;
    }
    char variable[NAME_LENGTH];
    readName(prhs[2], variable);
    if (!scalarTest(prhs[3]) || toInt(firstValue(prhs[3])) <= 0) {
      errorReport("bnCreateLog: size must be a positive number");
      return;
    }
    // A log of more entries than its size field counts cannot be had.
    if (beyondIntRange(firstValue(prhs[3]))) {
      outOfMemory("bnCreateLog");
      return;
    }
    int size = toInt(firstValue(prhs[3]));
    // The log's room is asked for as it is made: failing, it throws before
    // the task has changed.
    bnCreateLog(taskname, type, variable, size);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateLog");
  }
}
