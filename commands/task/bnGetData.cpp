// bnGetData(taskname): a copy of the MATLAB data that a task carries.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

static UserTask *findTask(const char *name) {
  DataNode *node = getNode(name, rtsys->taskList);
  if (!node) {
    errorReportf("bnGetData: Non-existent task '%s'!", name);
    return nullptr;
  }
  return static_cast<UserTask *>(node->data);
}

// A fresh duplicate for the caller; the task keeps its own array.
mxArray *bnGetDataAux(char *name) {
  UserTask *task = findTask(name);
  if (!task) return nullptr;
  if (!task->dataMATLAB) {
    errorReportf("bnGetData: Task '%s' doesn't have data!", name);
    return nullptr;
  }
  return handOut(task->dataMATLAB);
}

// For C code functions: the task's C data pointer.
void *bnGetData(char *name) {
  UserTask *task = findTask(name);
  if (!task) return nullptr;
  if (!task->data) {
    errorReportf("bnGetData: Task '%s' doesn't have data!", name);
    return nullptr;
  }
  return task->data;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnGetData: Wrong number of input arguments!\nUsage: bnGetData(taskname)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnGetData: taskname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    mxArray *data = bnGetDataAux(name);
    if (data) plhs[0] = data;
  } catch (const std::bad_alloc &) {
    outOfMemory("bnGetData");
  }
}
