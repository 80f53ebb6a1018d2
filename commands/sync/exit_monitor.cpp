#include "exit_monitor.h"

#include "frame.h"
#include "kernel.h"
#include "rtsys.h"
#include "task.h"

void bnExitMonitor(char *name) {
  DataNode *dn = getNode(name, rtsys->monitorList);
  if (!dn) {
    errorReportf("bnExitMonitor: Non-existent monitor '%s'!", name);
    return;
  }
  Task *running = rtsys->running;
  if (!running) {
    errorReport("bnExitMonitor: No running task!");
    return;
  }
  if (!running->isUserTask()) {
    errorReport("bnExitMonitor: Can not be called by interrupt handler!");
    return;
  }
  Monitor *mon = static_cast<Monitor *>(dn->data);
  if (running != mon->heldBy) {
    errorReportf("bnExitMonitor: Task '%s' not holding monitor '%s'!", running->name, name);
    return;
  }

  // No nesting: leaving any monitor drops the whole raise.
  UserTask *task = static_cast<UserTask *>(running);
  task->raisedPrio = 0.0;
  task->prioRaised = false;
  if (task->owner == rtsys->readyQ) task->moveToList(rtsys->readyQ);

  mon->heldBy = nullptr;
  Node *first = mon->waitingQ->getFirst();
  if (!first) return;
  // Handed over at once: the monitor is never free while tasks wait for it.
  UserTask *next = static_cast<UserTask *>(first);
  next->moveToList(rtsys->readyQ);
  next->state = ready;
  mon->heldBy = next;
}
