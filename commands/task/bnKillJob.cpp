// bnKillJob(taskname): ends the current job of a task that is not running
// and releases its oldest pending job, if any.
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"
#include "task_setter.h"

void bnKillJob(char *name) {
  UserTask *task = findUserTask(name);
  if (!task) {
    errorReportf("bnKillJob: Non-existent task '%s'!", name);
    return;
  }
  if (task->nbrJobs == 0) {
    errorReportf("bnKillJob: No job to kill for task '%s'!", name);
    return;
  }
  if (rtsys->running == task) {
    errorReport("bnKillJob: Can not kill myself while running!");
    return;
  }

  task->timeLeft = 0.0;
  task->segment = 0;
  task->remove();
  task->hooks.finishHook(task);
  task->state = idle;
  task->nbrJobs--;

  // A kernel that lost track of its pending jobs gets no release from here.
  DataNode *next = static_cast<DataNode *>(task->pending->getFirst());
  if (task->nbrJobs > 0 && next) {
    double *arrival = static_cast<double *>(next->data);
    task->release = *arrival;
    task->absDeadline = *arrival + task->deadline;
    task->moveToList(rtsys->timeQ);
    task->pending->deleteNode(next);
    delete arrival;
    task->hooks.releaseHook(task);
    task->state = sleeping;
  }
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnKillJob: Wrong number of input arguments!\n"
          "Usage: bnKillJob(taskname)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnKillJob: taskname must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnKillJob(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnKillJob");
  }
}
