// bnLogStop(logID): turns the next entry of the running task's user log
// logID into the local time elapsed since the matching bnLogStart (a stop
// without a start stores the local time itself).
#include <new>

#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// The log in the task's slot (1 to 10); nothing when the slot is empty or
// the log is full.
void logstop(UserTask *task, int slot) {
  Log *log = task->logs[slot - 1];
  if (!log || log->writeIdx >= log->size) return;
  log->values[log->writeIdx] = rtsys->localTime() - log->values[log->writeIdx];
  log->writeIdx++;
}

void bnLogStop(int logID) {
  if (logID > 5) {
    errorReport("bnLogStop: Log ID out of bounds!");
    return;
  }
  if (!rtsys->running) {
    errorReport("bnLogStop: No running task!");
    return;
  }
  if (!rtsys->running->isUserTask()) {
    notice("bnLogStop: Call from interrupt handler ignored!\n");
    return;
  }
  logstop(static_cast<UserTask *>(rtsys->running), logID + 5);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnLogStop: Wrong number of input arguments!\nUsage: bnLogStop(logID)");
      return;
    }
    if (!scalarTest(prhs[0]) || toInt(firstValue(prhs[0])) <= 0) {
      errorReport("bnLogStop: logID must be a positive number");
      return;
    }
    bnLogStop(toInt(firstValue(prhs[0])));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnLogStop");
  }
}
