// bnCreateJob(taskname): a job of the task arrives at the kernel's time; it
// is released at once when the task has no job, else it waits in "Pending".
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

void bnCreateJob(char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnCreateJob: Non-existent task '%s'", name);
    return;
  }
  // The pending entry is made before any hook runs, so that running out of
  // memory leaves the task as it was.
  DataNode *entry = nullptr;
  if (task->nbrJobs != 0) {
    keepImageForGood();
    double *arrival = new double(rtsys->time);
    entry = new (std::nothrow) DataNode(arrival, nullptr);
    if (!entry) {
      delete arrival;
      throw std::bad_alloc();
    }
  }
  task->hooks.arrivalHook(task);
  if (!entry) {
    task->release = rtsys->time;
    task->absDeadline = rtsys->time + task->deadline;
    task->budget = task->wcet;
    task->moveToList(rtsys->timeQ);
    task->hooks.releaseHook(task);
  } else {
    task->pending->appendNode(entry);
  }
  task->nbrJobs++;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnCreateJob: Wrong number of input arguments! \n"
          "Usage: bnCreateJob(taskname)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnCreateJob: taskname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnCreateJob(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateJob");
  }
}
