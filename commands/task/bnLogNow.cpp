// bnLogNow(logID): writes the local time into the next entry of the running
// task's user log logID (the entry index it shares with bnLogStop).
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// The log in the task's slot (1 to 10); nothing when the slot is empty or
// the log is full.
void logwrite(UserTask *task, int slot, double value) {
  Log *log = task->logs[slot - 1];
  if (!log || log->writeIdx >= log->size) return;
  log->values[log->writeIdx] = value;
  log->writeIdx++;
}

void bnLogNow(int logID) {
  if (logID > 5) {
    errorReport("bnLogNow: Log ID out of bounds!");
    return;
  }
  if (!rtsys->running) {
    errorReport("bnLogNow: No running task!");
    return;
  }
  if (!rtsys->running->isUserTask()) {
    notice("bnLogNow: Call from interrupt handler ignored!\n");
    return;
  }
  logwrite(static_cast<UserTask *>(rtsys->running), logID + 5, rtsys->localTime());
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnLogNow: Wrong number of input arguments!\nUsage: bnLogNow(logID)");
      return;
    }
    if (!scalarTest(prhs[0]) || toInt(firstValue(prhs[0])) <= 0) {
      errorReport("bnLogNow: logID must be a positive number");
      return;
    }
    bnLogNow(toInt(firstValue(prhs[0])));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnLogNow");
  }
}
