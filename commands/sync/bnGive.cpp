// bnGive(semaphorename): increments the semaphore up to its maximum and
// wakes the task that has waited longest.
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// Counts the semaphore up by one and, if the result is still zero or below, moves the first waiter
// to the ready queue.
void bnGive(char *name) {
  DataNode *dn = getNode(name, rtsys->semaphoreList);
  if (!dn) {
    errorReportf("bnGive: Non-existent semaphore '%s'!", name);
    return;
  }
  Semaphore *sem = static_cast<Semaphore *>(dn->data);
  // A give at the maximum is lost.
  if (sem->value >= sem->maxval) return;
  sem->value++;
  // A blocked bnTake has already counted down: one waiter on a semaphore that was 0 leaves -1, and
  // this give brings it to 0 and wakes that task. A result above 0 means nobody was waiting.
  if (sem->value > 0) return;

  Node *first = sem->waitingQ->getFirst();
  // A semaphore created with a negative value can get here with no waiter.
  if (!first) return;
  UserTask *task = static_cast<UserTask *>(first);
  task->moveToList(rtsys->readyQ);
  task->state = ready;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnGive: Wrong number of input arguments!\nUsage: bnGive(sempahorename)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnGive: sempahorename must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnGive(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnGive");
  }
}
