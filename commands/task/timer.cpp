/*
 * Refuses a bad timer request before touching the kernel, then gives an unbound handler its new
 * timer and queues it in timeQ; the one-shot form takes the same path with period -1.0, which
 * leaves isPeriodic false.
 */
#include "timer.h"

#include <new>

#include "frame.h"
#include "handler_error.h"
#include "kernel.h"
#include "rtsys.h"
#include "task.h"

void bnCreatePeriodicTimer(char *name, double start, double period, char *handlername) {
  if (name[0] == '\0') {
    errorReport("bnCreate(Periodic)Timer: Name should be a non-empty string!");
    return;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreate(Periodic)Timer: Kernel must be initialized before creation of timers!\n");
    return;
  }
  // Rounding in a computed start is tolerated: at kernel time 0, -1e-16 passes and -1e-14 is
  // refused.
  if (start - rtsys->time < -1e-15) {
    errorReport("bnCreate(Periodic)Timer: Can't create timer backwards in time!");
    return;
  }
  if (getNode(name, rtsys->timerList)) {
    errorReport("bnCreate(Periodic)Timer: Name of timer not unique! Timer not created!");
    return;
  }
  DataNode *found = getNode(handlername, rtsys->handlerList);
  if (!found) {
    errorReportf("bnCreate(Periodic)Timer: Non-existent interrupt handler '%s'!", handlername);
    return;
  }
  InterruptHandler *handler = static_cast<InterruptHandler *>(found->data);
  if (handler->binding != unbound) {
    handler_error(handler, "bnCreate(Periodic)Timer:");
    return;
  }

  // Everything is allocated before the kernel state changes.
  keepImageForGood();
  Timer *timer = new Timer(name);
  DataNode *node = new (std::nothrow) DataNode(handler, timer->name);
  // The nothrow form lets the timer be freed before the failure goes on.
  if (!node) {
    delete timer;
    throw std::bad_alloc();
  }
  timer->time = start;
  timer->period = period;
  timer->isPeriodic = period > 0;

  handler->timer = timer;
  handler->binding = timerHandler;
  rtsys->timerList->appendNode(node);
  // Queued last, since timeQ places the handler by its wakeup time.
  handler->moveToList(rtsys->timeQ);
}

void bnCreateTimer(char *name, double time, char *handlername) {
  bnCreatePeriodicTimer(name, time, -1.0, handlername);
}
