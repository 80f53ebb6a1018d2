// bnLogStart(logID): stores the local time in the next start entry of the
// running task's user log logID; the matching bnLogStop turns it into the
// time elapsed since.
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// The log in the task's slot (1 to 10); nothing when the slot is empty or
// the log is full.
void logstart(UserTask *task, int slot) {
  Log *log = task->logs[slot - 1];
  if (!log || log->startIdx >= log->size) return;
  log->values[log->startIdx] = rtsys->localTime();
  log->startIdx++;
}

void bnLogStart(int logID) {
  if (logID > 5) {
    errorReport("bnLogStart: Log ID out of bounds!");
    return;
  }
  if (!rtsys->running) {
    errorReport("bnLogStart: No running task!");
    return;
  }
  if (!rtsys->running->isUserTask()) {
    notice("bnLogStart: Call from interrupt handler ignored!\n");
    return;
  }
  logstart(static_cast<UserTask *>(rtsys->running), logID + 5);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnLogStart: Wrong number of input arguments!\nUsage: bnLogStart(logID)");
      return;
    }
    if (!scalarTest(prhs[0]) || toInt(firstValue(prhs[0])) <= 0) {
      errorReport("bnLogStart: logID must be a positive number");
      return;
    }
    bnLogStart(toInt(firstValue(prhs[0])));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnLogStart");
  }
}
