// bnEnterMonitor(monitorname): the running task takes the free monitor, or
// waits for it and lends its priority to the holder when more urgent.
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnEnterMonitor(char *name) {
  DataNode *dn = getNode(name, rtsys->monitorList);
  if (!dn) {
    errorReportf("bnEnterMonitor: Non-existent monitor '%s'!", name);
    return;
  }
  // Holders and waiters of a monitor are user tasks: inheritance needs their
  // priorities and states.
  if (!rtsys->running) {
    errorReport("bnEnterMonitor: No running task!");
    return;
  }
  if (!rtsys->running->isUserTask()) {
    errorReport("bnEnterMonitor: Can not be called by interrupt handler!");
    return;
  }
  Monitor *mon = static_cast<Monitor *>(dn->data);
  UserTask *caller = static_cast<UserTask *>(rtsys->running);
  if (!mon->heldBy) {
    mon->heldBy = caller;
    return;
  }

  // Held, also by the caller itself: monitors are not re-entrant.
  caller->moveToList(mon->waitingQ);
  caller->state = waiting;
  caller->hooks.suspendHook(caller);

  // The hook may have changed the holder.
  UserTask *holder = static_cast<UserTask *>(mon->heldBy);
  if (!holder) return;
  double held = holder->prioRaised ? holder->raisedPrio : rtsys->priorityFcn(holder);
  double prio = rtsys->priorityFcn(caller);
  // NaN compares false and changes nothing.
  if (prio < held) {
    holder->raisedPrio = prio;
    holder->prioRaised = true;
    if (holder->owner == rtsys->readyQ) holder->moveToList(rtsys->readyQ);
  }
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnEnterMonitor: Wrong number of input arguments!\nUsage: bnEnterMonitor(monitorname)");
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReport("bnEnterMonitor: monitorname must be a non-empty string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnEnterMonitor(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnEnterMonitor");
  }
}
