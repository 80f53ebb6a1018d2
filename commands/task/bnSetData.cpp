// bnSetData(taskname, data): replaces the MATLAB data that a task's code
// function works on.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnSetDataAux(char *name, const mxArray *data) {
  DataNode *node = getNode(name, rtsys->taskList);
  if (!node) {
    errorReportf("bnSetData: Non-existent task '%s'!", name);
    return;
  }
  UserTask *task = static_cast<UserTask *>(node->data);
  if (!task->dataMATLAB) {
    errorReportf("bnSetData: Task '%s' doesn't have data!", name);
    return;
  }
  // The copy is made before the old array goes, so that a copy that cannot
  // be had leaves the task with its old data rather than a freed array.
  mxArray *kept = keepValue(data);
  mxArray *old = task->dataMATLAB;
  task->dataMATLAB = kept;
  // Last: the old value may hold the last reference to a handle object,
  // whose delete method is user code.
  dropValue(old);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReport("bnSetData: Wrong number of input arguments!\nUsage: bnSetData(taskname,data)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnSetData: taskname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnSetDataAux(name, prhs[1]);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnSetData");
  }
}
