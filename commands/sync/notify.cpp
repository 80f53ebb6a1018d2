#include "notify.h"

#include "frame.h"
#include "kernel.h"
#include "rtsys.h"
#include "task.h"

namespace {

// Moves the first waiter, or all of them, to where the event sends them. A
// notify with nobody waiting is lost.
void notifyWaiters(char *name, bool all, const char *command) {
  DataNode *dn = getNode(name, rtsys->eventList);
  if (!dn) {
    errorReportf("%s: Non-existent event '%s'!", command, name);
    return;
  }
  Event *ev = static_cast<Event *>(dn->data);
  List *target = rtsys->readyQ;
  int state = ready;
  // On a bound event the task must get the monitor before it runs again.
  if (!ev->isFree) {
    target = ev->monitor->waitingQ;
    state = waiting;
  }
  Node *cur = ev->waitingQ->getFirst();
  while (cur) {
    Node *next = cur->getNext();
    UserTask *task = static_cast<UserTask *>(cur);
    task->moveToList(target);
    task->state = state;
    if (!all) break;
    cur = next;
  }
}

}  // namespace

void bnNotify(char *name) { notifyWaiters(name, false, "bnNotify"); }

void bnNotifyAll(char *name) { notifyWaiters(name, true, "bnNotifyAll"); }
