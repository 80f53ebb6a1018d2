// bnCreateSemaphore(name, initval [, maxval]): creates a counting semaphore
// of the kernel.
#include <climits>
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"

void bnCreateSemaphore(char *name, int initval, int maxval) {
  if (name[0] == '\0') {
    errorReport("bnCreateSemaphore: Name should be a non-empty string!");
    return;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreateSemaphore: Kernel must be initialized before creation of semaphores!");
    return;
  }
  if (getNode(name, rtsys->semaphoreList)) {
    errorReport("bnCreateSemaphore: Name of semaphore not unique!");
    return;
  }

  keepImageForGood();
  Semaphore *sem = new Semaphore(name);
  DataNode *node;
  try {
    sem->waitingQ = new List("WaitingQ", nullptr);
    node = new DataNode(sem, sem->name);
  } catch (const std::bad_alloc &) {
    delete sem;
    throw;
  }
  sem->value = initval;
  sem->maxval = maxval;
  rtsys->semaphoreList->appendNode(node);
}

// Without a maximum the cap is INT_MAX, which also keeps the increment in bnGive from overflowing.
void bnCreateSemaphore(char *name, int initval) { bnCreateSemaphore(name, initval, INT_MAX); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2 && nrhs != 3) {
      errorReport(
          "bnCreateSemaphore: Wrong number of input arguments!\n"
          "Usage: bnCreateSemaphore(semaphorename, initval [, maxval])");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateSemaphore: semaphorename must be a string");
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreateSemaphore: initval must be an integer scalar");
      return;
    }
    if (nrhs == 3 && !scalarTest(prhs[2])) {
      errorReport("bnCreateSemaphore: maxval must be an integer scalar");
      return;
    }

    char name[NAME_LENGTH];
    readName(prhs[0], name);
    int initval = toInt(firstValue(prhs[1]));
    if (nrhs == 2)
      bnCreateSemaphore(name, initval);
    else
      bnCreateSemaphore(name, initval, toInt(firstValue(prhs[2])));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateSemaphore");
  }
}
