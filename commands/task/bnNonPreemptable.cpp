// bnNonPreemptable(taskname): makes a task non-preemptable for the rest of
// the simulation.
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// Clears the preemptable flag of a task looked up by name in the kernel's task list, once
// moduleEntry has checked the argument and copied the name into a local buffer.
void bnNonPreemptable(char *name) {
  DataNode *node = getNode(name, rtsys->taskList);
  if (!node) {
    errorReportf("bnNonPreemptable: Non-existent task '%s'!", name);
    return;
  }
  // Only the flag changes: the task stays in whatever queue holds it, and a repeated call has no
  // further effect.
  static_cast<UserTask *>(node->data)->preemptable = false;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    // Comes first because the lookup goes through rtsys.
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnNonPreemptable: Wrong number of input arguments!\nUsage: bnNonPreemptable(taskname)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnNonPreemptable: taskname must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnNonPreemptable(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnNonPreemptable");
  }
}
