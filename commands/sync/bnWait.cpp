// bnWait(eventname): the running task waits for the event; on an event bound
// to a monitor it also releases the monitor.
#include <new>

#include "exit_monitor.h"
#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnWait(char *name) {
  DataNode *dn = getNode(name, rtsys->eventList);
  if (!dn) {
    errorReportf("bnWait: Non-existent event '%s'!", name);
    return;
  }
  // Only a user task can wait.
  if (!rtsys->running) {
    errorReport("bnWait: No running task!");
    return;
  }
  if (!rtsys->running->isUserTask()) {
    errorReport("bnWait: Can not be called by interrupt handler!");
    return;
  }
  Event *ev = static_cast<Event *>(dn->data);
  UserTask *task = static_cast<UserTask *>(rtsys->running);
  task->moveToList(ev->waitingQ);
  task->state = waiting;
  task->hooks.suspendHook(task);

  // A caller that does not hold the monitor gets the exit's report and
  // still waits on the event.
  if (!ev->isFree) bnExitMonitor(ev->monitor->name);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport("bnWait: Wrong number of input arguments!\nUsage: bnWait(eventname)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnWait: eventname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnWait(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnWait");
  }
}
