#include "sleep.h"

#include "frame.h"
#include "rtsys.h"
#include "task.h"

void bnSleepUntil(double time) {
  Task *running = rtsys->running;
  if (!running) {
    errorReport("bnSleep(Until): No running task!");
    return;
  }
  if (!running->isUserTask()) {
    notice("bnSleep(Until): Call from interrupt handler ignored!\n");
    return;
  }
  UserTask *task = static_cast<UserTask *>(running);
  // The time queue is ordered by release: set it before the insertion.
  task->release = time;
  task->moveToList(rtsys->timeQ);
  task->state = sleeping;
  task->hooks.suspendHook(task);
}

void bnSleep(double duration) { bnSleepUntil(duration + rtsys->time); }
