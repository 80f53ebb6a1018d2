// The view of the current kernel as an Octave struct (state).
#include <cstring>
#include <vector>

#include "kernel.h"
#include "list.h"
#include "network.h"
#include "rtsys.h"
#include "standin.h"
#include "task.h"
#include "value.h"

namespace standin {

namespace {

// mxCreateString needs a real string, so a null name is shown as empty text.
mxArray *str(const char *s) { return mxCreateString(s ? s : ""); }
mxArray *num(double v) { return mxCreateDoubleScalar(v); }
mxArray *flag(bool b) { return mxCreateLogicalScalar(b); }
// A null value and a stored empty matrix both show as []; the dataSet and mailboxMsgSet flags tell
// them apart.
mxArray *copyOrEmpty(const mxArray *a) { return a ? handOut(a) : mxCreateDoubleMatrix(0, 0, mxREAL); }

// Makes a 1-by-n struct array; n of 0 gives an empty one that still has its fields. mxSetField
// does not add a field, so each name set later must be in the list given here, and a listed name
// that is not set reads as [].
mxArray *structOf(size_t n, const std::vector<const char *> &fields) {
  return mxCreateStructMatrix(1, n, static_cast<int>(fields.size()),
                              const_cast<const char **>(fields.data()));
}

// The names of the tasks and handlers in a queue, in queue order.
mxArray *names(List *q) {
  // A null queue is shown like an empty one, as a 1-by-0 cell.
  int n = q ? q->length() : 0;
  mxArray *c = mxCreateCellMatrix(1, n);
  int i = 0;
  for (Node *cur = q ? q->first : nullptr; cur; cur = cur->next)
    mxSetCell(c, i++, str(static_cast<Task *>(cur)->name));
  return c;
}

const char *taskName(Task *t) { return t ? t->name : ""; }
// The owner is the list that a node is linked into; a node in no list gives empty text.
const char *ownerName(Node *n) { return n->owner ? n->owner->name : ""; }

// No timer gives [] rather than a struct, so a caller can use isempty. A timer from bnCreateTimer
// shows period -1 and isPeriodic false.
mxArray *timerState(Timer *t) {
  if (!t) return mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *s = structOf(1, {"name", "time", "period", "isPeriodic"});
  mxSetField(s, 0, "name", str(t->name));
  mxSetField(s, 0, "time", num(t->time));
  mxSetField(s, 0, "period", num(t->period));
  mxSetField(s, 0, "isPeriodic", flag(t->isPeriodic));
  return s;
}

// Shows a network record beside the node it is bound to. The outer transmitpower, predelay and
// postdelay are the record's own, possibly NOT_SET; those under node are the network's, which bind
// overwrites with the record's values that are set.
mxArray *networkState(Network *n) {
  if (!n) return mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *s = structOf(1, {"networkNbr", "index", "nodeNbr", "bound", "transmitpower", "predelay",
                            "postdelay", "node"});
  mxSetField(s, 0, "networkNbr", num(n->networkNbr));
  mxSetField(s, 0, "index", num(n->index));
  mxSetField(s, 0, "nodeNbr", num(n->nodeNbr));
  RTnetwork *nw = boundNetwork(n);
  mxSetField(s, 0, "bound", flag(nw != nullptr));
  mxSetField(s, 0, "transmitpower", num(n->transmitpower));
  mxSetField(s, 0, "predelay", num(n->predelay));
  mxSetField(s, 0, "postdelay", num(n->postdelay));
  // What the bound node of the network now holds.
  if (nw && nw->nodes && n->nodeNbr >= 0 && n->nodeNbr < nw->nbrOfNodes) {
    NWnode *node = nw->nodes[n->nodeNbr];
    mxArray *ns = structOf(1, {"transmitpower", "predelay", "postdelay"});
    mxSetField(ns, 0, "transmitpower", num(node->transmitpower));
    mxSetField(ns, 0, "predelay", num(node->predelay));
    mxSetField(ns, 0, "postdelay", num(node->postdelay));
    mxSetField(s, 0, "node", ns);
  } else {
    mxSetField(s, 0, "node", mxCreateDoubleMatrix(0, 0, mxREAL));
  }
  return s;
}

mxArray *triggerState(Trigger *t) {
  if (!t) return mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *s = structOf(1, {"latency"});
  mxSetField(s, 0, "latency", num(t->latency));
  return s;
}

// The values are copied in storage order and the two indexes as they stand, so nothing is
// rearranged for the reader.
mxArray *logState(Log *l) {
  if (!l) return mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *s = structOf(1, {"name", "size", "writeIdx", "startIdx", "values"});
  mxSetField(s, 0, "name", str(l->name));
  mxSetField(s, 0, "size", num(l->size));
  mxSetField(s, 0, "writeIdx", num(l->writeIdx));
  mxSetField(s, 0, "startIdx", num(l->startIdx));
  // A size of 0 or less gives a 1-by-0 matrix, and the copy below is skipped.
  mxArray *v = mxCreateDoubleMatrix(1, l->size > 0 ? l->size : 0, mxREAL);
  if (l->size > 0) memcpy(mxGetPr(v), l->values, sizeof(double) * static_cast<size_t>(l->size));
  mxSetField(s, 0, "values", v);
  return s;
}

// Unlike the queues read by names, a blockList holds DataNodes, so the Blockdata is one step
// further, behind data. A node without data still takes its cell, as empty text, which keeps the
// cells in step with the list.
mxArray *blockNames(List *l) {
  int n = l ? l->length() : 0;
  mxArray *c = mxCreateCellMatrix(1, n);
  int i = 0;
  for (Node *cur = l ? l->first : nullptr; cur; cur = cur->next) {
    Blockdata *b = static_cast<Blockdata *>(static_cast<DataNode *>(cur)->data);
    mxSetCell(c, i++, str(b ? b->blockName : ""));
  }
  return c;
}

// Fills the part of element i that tasks and handlers have in common. The field lists in
// tasksState and handlersState must both name what is set here.
void commonTaskFields(mxArray *s, int i, Task *t) {
  mxSetField(s, i, "name", str(t->name));
  mxSetField(s, i, "priority", num(t->priority));
  mxSetField(s, i, "timeLeft", num(t->timeLeft));
  mxSetField(s, i, "segment", num(t->segment));
  mxSetField(s, i, "codeFcnMATLAB", str(t->codeFcnMATLAB));
  mxSetField(s, i, "data", copyOrEmpty(t->dataMATLAB));
  mxSetField(s, i, "dataSet", flag(t->dataMATLAB != nullptr));
  mxSetField(s, i, "mailboxMsg", copyOrEmpty(t->mailboxMsg));
  mxSetField(s, i, "mailboxMsgSet", flag(t->mailboxMsg != nullptr));
  mxSetField(s, i, "blockList", blockNames(t->blockList));
  // This is the queue that the task itself is in, such as readyQ or timeQ. Its entry in taskList
  // or handlerList is a separate DataNode and does not show here.
  mxSetField(s, i, "owner", str(ownerName(t)));
}

// One element per task, in taskList order. The struct is sized by the list's length and filled by
// walking it, so nothing may change the list in between.
mxArray *tasksState(RTsys *sys) {
  mxArray *s = structOf(
      static_cast<size_t>(sys->taskList->length()),
      {"name", "id", "priority", "deadline", "wcet", "absDeadline", "release", "budget",
       "budgetStamp", "state", "preemptable", "display", "prioRaised", "raisedPrio", "nbrJobs",
       "timeLeft", "segment", "codeFcnMATLAB", "data", "dataSet", "mailboxMsg", "mailboxMsgSet",
       "pending", "owner", "releaseHandler", "dlHandler", "wcetHandler", "nbrUserLogs", "logs",
       "blockList"});
  int i = 0;
  for (Node *n = sys->taskList->first; n; n = n->next, i++) {
    UserTask *t = static_cast<UserTask *>(static_cast<DataNode *>(n)->data);
    commonTaskFields(s, i, t);
    mxSetField(s, i, "id", num(t->id));
    mxSetField(s, i, "deadline", num(t->deadline));
    mxSetField(s, i, "wcet", num(t->wcet));
    mxSetField(s, i, "absDeadline", num(t->absDeadline));
    mxSetField(s, i, "release", num(t->release));
    mxSetField(s, i, "budget", num(t->budget));
    mxSetField(s, i, "budgetStamp", num(t->budgetStamp));
    mxSetField(s, i, "state", num(t->state));
    mxSetField(s, i, "preemptable", flag(t->preemptable));
    mxSetField(s, i, "display", flag(t->display));
    mxSetField(s, i, "prioRaised", flag(t->prioRaised));
    mxSetField(s, i, "raisedPrio", num(t->raisedPrio));
    mxSetField(s, i, "nbrJobs", num(t->nbrJobs));
    int np = t->pending->length();
    // The jobs still pending, in list order; each node's data points to a double, and jobs at 0.1
    // and 0.2 give [0.1 0.2].
    mxArray *p = mxCreateDoubleMatrix(1, np, mxREAL);
    int j = 0;
    for (Node *q = t->pending->first; q; q = q->next)
      mxGetPr(p)[j++] = *static_cast<double *>(static_cast<DataNode *>(q)->data);
    mxSetField(s, i, "pending", p);
    mxSetField(s, i, "releaseHandler", str(taskName(t->releaseHandler)));
    mxSetField(s, i, "dlHandler", str(taskName(t->dlHandler)));
    mxSetField(s, i, "wcetHandler", str(taskName(t->wcetHandler)));
    mxSetField(s, i, "nbrUserLogs", num(t->nbrUserLogs));
    // All ten slots are shown by position, whatever nbrUserLogs says; an empty slot holds [].
    mxArray *logs = mxCreateCellMatrix(1, 10);
    for (int l = 0; l < 10; l++) mxSetCell(logs, l, logState(t->logs[l]));
    mxSetField(s, i, "logs", logs);
  }
  return s;
}

// Shows each handler with what it may be bound to: binding is the number of the kind, and a timer,
// network or trigger that the handler lacks shows as [].
mxArray *handlersState(RTsys *sys) {
  mxArray *s = structOf(
      static_cast<size_t>(sys->handlerList->length()),
      {"name", "number", "priority", "display", "binding", "task", "timer", "network", "trigger",
       "timeLeft", "segment", "codeFcnMATLAB", "data", "dataSet", "mailboxMsg", "mailboxMsgSet",
       "blockList", "owner"});
  int i = 0;
  for (Node *n = sys->handlerList->first; n; n = n->next, i++) {
    InterruptHandler *h = static_cast<InterruptHandler *>(static_cast<DataNode *>(n)->data);
    commonTaskFields(s, i, h);
    mxSetField(s, i, "number", num(h->number));
    mxSetField(s, i, "display", flag(h->display));
    mxSetField(s, i, "binding", num(h->binding));
    mxSetField(s, i, "task", str(taskName(h->task)));
    mxSetField(s, i, "timer", timerState(h->timer));
    mxSetField(s, i, "network", networkState(h->network));
    mxSetField(s, i, "trigger", triggerState(h->trigger));
  }
  return s;
}

// A registry whose nodes carry handlers: their names, and the node names.
mxArray *handlerRegistry(List *l) {
  // The node name belongs to the thing registered, not to the handler. After bnCreateTimer('t1',
  // 0.5, 'h1') the timers field shows name t1 and handler h1.
  mxArray *s = structOf(static_cast<size_t>(l->length()), {"name", "handler"});
  int i = 0;
  for (Node *n = l->first; n; n = n->next, i++) {
    DataNode *dn = static_cast<DataNode *>(n);
    mxSetField(s, i, "name", str(dn->name));
    mxSetField(s, i, "handler", str(taskName(static_cast<Task *>(dn->data))));
  }
  return s;
}

// heldBy is empty text while no task holds the monitor, and waitingQ names the waiting tasks in
// queue order.
mxArray *monitorsState(RTsys *sys) {
  mxArray *s = structOf(static_cast<size_t>(sys->monitorList->length()),
                        {"name", "heldBy", "waitingQ", "display"});
  int i = 0;
  for (Node *n = sys->monitorList->first; n; n = n->next, i++) {
    Monitor *m = static_cast<Monitor *>(static_cast<DataNode *>(n)->data);
    mxSetField(s, i, "name", str(m->name));
    mxSetField(s, i, "heldBy", str(taskName(m->heldBy)));
    mxSetField(s, i, "waitingQ", names(m->waitingQ));
    mxSetField(s, i, "display", flag(m->display));
  }
  return s;
}

// An event need not belong to a monitor; one without shows empty text there, the same as a monitor
// with no name.
mxArray *eventsState(RTsys *sys) {
  mxArray *s = structOf(static_cast<size_t>(sys->eventList->length()),
                        {"name", "isFree", "monitor", "waitingQ"});
  int i = 0;
  for (Node *n = sys->eventList->first; n; n = n->next, i++) {
    Event *e = static_cast<Event *>(static_cast<DataNode *>(n)->data);
    mxSetField(s, i, "name", str(e->name));
    mxSetField(s, i, "isFree", flag(e->isFree));
    mxSetField(s, i, "monitor", str(e->monitor ? e->monitor->name : ""));
    mxSetField(s, i, "waitingQ", names(e->waitingQ));
  }
  return s;
}

// count is the mailbox's own counter, while the length of buffer comes from walking the list, so a
// test can compare the two.
mxArray *mailboxesState(RTsys *sys) {
  mxArray *s = structOf(static_cast<size_t>(sys->mailboxList->length()),
                        {"name", "maxSize", "count", "buffer", "readerQ", "writerQ"});
  int i = 0;
  for (Node *n = sys->mailboxList->first; n; n = n->next, i++) {
    Mailbox *m = static_cast<Mailbox *>(static_cast<DataNode *>(n)->data);
    mxSetField(s, i, "name", str(m->name));
    mxSetField(s, i, "maxSize", num(m->maxSize));
    mxSetField(s, i, "count", num(m->count));
    int nb = m->buffer ? m->buffer->length() : 0;
    mxArray *buf = mxCreateCellMatrix(1, nb);
    int j = 0;
    for (Node *b = m->buffer ? m->buffer->first : nullptr; b; b = b->next)
      mxSetCell(buf, j++, copyOrEmpty(static_cast<mxArray *>(static_cast<DataNode *>(b)->data)));
    mxSetField(s, i, "buffer", buf);
    mxSetField(s, i, "readerQ", names(m->readerQ));
    mxSetField(s, i, "writerQ", names(m->writerQ));
  }
  return s;
}

mxArray *semaphoresState(RTsys *sys) {
  mxArray *s = structOf(static_cast<size_t>(sys->semaphoreList->length()),
                        {"name", "value", "maxval", "waitingQ"});
  int i = 0;
  for (Node *n = sys->semaphoreList->first; n; n = n->next, i++) {
    Semaphore *m = static_cast<Semaphore *>(static_cast<DataNode *>(n)->data);
    mxSetField(s, i, "name", str(m->name));
    mxSetField(s, i, "value", num(m->value));
    mxSetField(s, i, "maxval", num(m->maxval));
    mxSetField(s, i, "waitingQ", names(m->waitingQ));
  }
  return s;
}

}  // namespace

// Builds a fresh struct of the current kernel, or fails through need when there is none. Each
// array made here passes to the struct or cell it is set into, which then owns it, so none is
// destroyed here.
mxArray *state() {
  Kernel *k = need();
  RTsys *sys = k->sys;
  mxArray *s = structOf(
      1, {"blockName", "initialised", "initPhase", "error", "nbrOfTasks", "nbrOfHandlers",
          "nbrOfMonitors", "nbrOfTriggers", "nbrShownTasks", "nbrShownHandlers",
          "nbrShownMonitors", "nbrOfNetworks", "time", "clockOffset", "clockDrift",
          "energyConsumption", "cpuScaling", "running", "readyQ", "timeQ", "sendTriggers", "tasks",
          "handlers", "timers", "triggers", "networks", "monitors", "events", "mailboxes",
          "semaphores", "hookCalls"});
  mxSetField(s, 0, "blockName", str(sys->blockName));
  // Derived: a kernel counts as initialised when it has a priority function, which create and set
  // install or leave out.
  mxSetField(s, 0, "initialised", flag(sys->priorityFcn != nullptr));
  mxSetField(s, 0, "initPhase", flag(sys->initPhase));
  mxSetField(s, 0, "error", flag(sys->error));
  mxSetField(s, 0, "nbrOfTasks", num(sys->nbrOfTasks));
  mxSetField(s, 0, "nbrOfHandlers", num(sys->nbrOfHandlers));
  mxSetField(s, 0, "nbrOfMonitors", num(sys->nbrOfMonitors));
  mxSetField(s, 0, "nbrOfTriggers", num(sys->nbrOfTriggers));
  mxSetField(s, 0, "nbrShownTasks", num(sys->nbrShownTasks));
  mxSetField(s, 0, "nbrShownHandlers", num(sys->nbrShownHandlers));
  mxSetField(s, 0, "nbrShownMonitors", num(sys->nbrShownMonitors));
  mxSetField(s, 0, "nbrOfNetworks", num(sys->nbrOfNetworks));
  mxSetField(s, 0, "time", num(sys->time));
  mxSetField(s, 0, "clockOffset", num(sys->clockOffset));
  mxSetField(s, 0, "clockDrift", num(sys->clockDrift));
  mxSetField(s, 0, "energyConsumption", num(sys->energyConsumption));
  mxSetField(s, 0, "cpuScaling", num(sys->cpuScaling));
  mxSetField(s, 0, "running", str(taskName(sys->running)));
  mxSetField(s, 0, "readyQ", names(sys->readyQ));
  mxSetField(s, 0, "timeQ", names(sys->timeQ));
  // Before bind has grown the array there may be more networks than elements: 10 networks with
  // capacity 8 show 8 values, 3 networks show 3.
  int nt = sys->nbrOfNetworks < k->triggerCapacity ? sys->nbrOfNetworks : k->triggerCapacity;
  if (nt < 0) nt = 0;
  mxArray *trig = mxCreateDoubleMatrix(1, nt, mxREAL);
  if (nt > 0) memcpy(mxGetPr(trig), sys->sendTriggers, sizeof(double) * static_cast<size_t>(nt));
  mxSetField(s, 0, "sendTriggers", trig);
  mxSetField(s, 0, "tasks", tasksState(sys));
  mxSetField(s, 0, "handlers", handlersState(sys));
  // Timers, triggers and networks share one shape, as their three lists all carry handlers as
  // data.
  mxSetField(s, 0, "timers", handlerRegistry(sys->timerList));
  mxSetField(s, 0, "triggers", handlerRegistry(sys->triggerList));
  mxSetField(s, 0, "networks", handlerRegistry(sys->networkList));
  mxSetField(s, 0, "monitors", monitorsState(sys));
  mxSetField(s, 0, "events", eventsState(sys));
  mxSetField(s, 0, "mailboxes", mailboxesState(sys));
  mxSetField(s, 0, "semaphores", semaphoresState(sys));
  // One row per recorded hook call, oldest first: hook name, then task name.
  mxArray *calls = mxCreateCellMatrix(k->hookCalls.size(), 2);
  size_t nc = k->hookCalls.size();
  for (size_t i = 0; i < nc; i++) {
    // Cells are numbered down the columns, so the task's name lies nc further on: with 3 calls,
    // the second has its hook at 1 and its task at 4.
    mxSetCell(calls, i, str(k->hookCalls[i].first.c_str()));
    mxSetCell(calls, i + nc, str(k->hookCalls[i].second.c_str()));
  }
  mxSetField(s, 0, "hookCalls", calls);
  return s;
}

}  // namespace standin
