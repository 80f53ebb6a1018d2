// bnTake(semaphorename): decrements the semaphore; below zero the running
// task blocks in its waiting queue.
#include <climits>
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnTake(char *name) {
  DataNode *dn = getNode(name, rtsys->semaphoreList);
  if (!dn) {
    errorReportf("bnTake: Non-existent semaphore '%s'!", name);
    return;
  }
  Semaphore *sem = static_cast<Semaphore *>(dn->data);
  bool blocks = sem->value <= 0;
  // Only a user task can wait; the semaphore is left as it was.
  if (blocks && !rtsys->running) {
    errorReport("bnTake: No running task!");
    return;
  }
  if (blocks && !rtsys->running->isUserTask()) {
    errorReport("bnTake: Can not be called by interrupt handler!");
    return;
  }

  // A counter that started far below zero stays at the smallest int.
  if (sem->value > INT_MIN) sem->value--;
  if (!blocks) return;

  UserTask *task = static_cast<UserTask *>(rtsys->running);
  task->moveToList(sem->waitingQ);
  task->state = waiting;
  task->hooks.suspendHook(task);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnTake: Wrong number of input arguments!\nUsage: bnTake(semaphorename)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnTake: semaphorename must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnTake(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnTake");
  }
}
