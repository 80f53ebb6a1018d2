// kernel_standin(verb, ...): a stand-in for the kernel block, for tests and
// examples. It builds kernel states the way a kernel block does, publishes
// the current one in "_rtsys", reports a kernel's state as a struct and
// destroys it with everything it owns. It schedules nothing and runs no code.
//
//   k = kernel_standin('create' [, 'uninitialised'])
//   kernel_standin('select', k)
//   kernel_standin('set', field, value)   time clockOffset clockDrift initPhase
//                                         error running sendTriggers
//                                         initialised (installs or removes
//                                         the priority function)
//                                         waitingCmp (installs or removes
//                                         the waiting-queue ordering)
//   s = kernel_standin('state')
//   kernel_standin('bind')                Network records to their networks
//   kernel_standin('destroy' [, 'all'])
//
// For the tests of commands that do not exist yet:
//   kernel_standin('bindhandler', handler, 'timer', timername [, time, period])
//   kernel_standin('bindhandler', handler, 'network', networkNbr, node
//                  [, transmitpower, predelay, postdelay])
//   kernel_standin('bindhandler', handler, 'trigger', latency)
//   kernel_standin('bindhandler', handler, 'overrun', taskname ['deadline'|'budget'])
//   kernel_standin('bindhandler', handler, 'release', taskname [, period])
//   kernel_standin('bindhandler', handler, 'binding', value)   the bare field
//   kernel_standin('handler_error', handler, prefix)
//   kernel_standin('pending', taskname, arrivaltimes)
//   kernel_standin('enqueue', name, 'readyQ'|'timeQ'|'')
//   kernel_standin('hook', taskname, hookname)   calls the task's own hook
//   kernel_standin('settask', name, field, value)   priority, prioRaised,
//                  raisedPrio, release, absDeadline, state, nbrJobs,
//                  deadline, wcet, budget
//
// The state of a bound network interface reads the network's node while that
// network lives.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "frame.h"
#include "publish.h"
#include "text.h"
#include "value.h"
#include "kernel.h"
#include "mex.h"
#include "network.h"
#include "rtsys.h"
#include "task.h"
#include "task/handler_error.h"

namespace {

struct Kernel {
  int handle;
  RTsys *sys;
  int triggerCapacity;
  std::vector<std::pair<std::string, std::string>> hookCalls;
};

std::vector<Kernel *> kernels;
Kernel *current = nullptr;
int nextHandle = 1;

char emptyText[] = "";

// Raises an Octave error with a formatted text; the host puts the module's
// name in front of it.
[[noreturn]] void fail(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void fail(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string msg = formatTextV(fmt, ap);
  va_end(ap);
  mexErrMsgIdAndTxt("kernel_standin:usage", "%s", msg.c_str());
  throw 0;  // not reached: the host does not return from an error
}

// ---- what the kernel block installs -------------------------------------

double effectivePriority(UserTask *t) { return t->prioRaised ? t->raisedPrio : t->priority; }

double queuePriority(Node *n) {
  Task *t = static_cast<Task *>(n);
  return t->isUserTask() ? effectivePriority(static_cast<UserTask *>(t)) : t->priority;
}

// A new element goes ahead of the first element it does not follow.
int priorityCmp(Node *a, Node *b) { return queuePriority(a) <= queuePriority(b) ? 1 : -1; }

int wakeupCmp(Node *a, Node *b) {
  return static_cast<Task *>(a)->wakeupTime() <= static_cast<Task *>(b)->wakeupTime() ? 1 : -1;
}

// Called from the command modules: nothing may be thrown back into them.
void record(const char *hook, UserTask *t) {
  if (!current) return;
  try {
    current->hookCalls.emplace_back(hook, t && t->name ? t->name : "");
  } catch (const std::bad_alloc &) {
  }
}

void arrivalHook(UserTask *t) { record("arrivalHook", t); }
void releaseHook(UserTask *t) { record("releaseHook", t); }
void kernelHook2(UserTask *t) { record("kernelHook2", t); }
void suspendHook(UserTask *t) { record("suspendHook", t); }
void kernelHook4(UserTask *t) { record("kernelHook4", t); }
void finishHook(UserTask *t) { record("finishHook", t); }

// ---- publication ------------------------------------------------------------

// The kernel whose address _rtsys was last given.
RTsys *published = nullptr;

void publish(RTsys *sys) {
  mxArray *v = mxCreateDoubleMatrix(1, 1, mxREAL);
  memcpy(mxGetPr(v), &sys, sizeof sys);
  mexPutVariable("global", "_rtsys", v);
  mxDestroyArray(v);
  published = sys;
}

// Takes the published kernel's address out of _rtsys (no user code runs);
// removeGlobal ("_rtsys") follows once the kernels are gone.
void withdraw() {
  withdrawAddress("_rtsys", published);
  published = nullptr;
}

// ---- argument helpers -------------------------------------------------------

std::string text(const mxArray *a, const char *what) {
  if (!a || !mxIsChar(a)) fail("%s must be a string", what);
  size_t n = mxGetNumberOfElements(a);
  const mxChar *c = mxGetChars(a);
  return std::string(c ? c : "", c ? n : 0);
}

double number(const mxArray *a, const char *what) {
  if (!a || (!mxIsNumeric(a) && !mxIsLogical(a)) || mxGetNumberOfElements(a) != 1)
    fail("%s must be a number", what);
  return mxGetScalar(a);
}

Kernel *need() {
  if (!current) fail("no current kernel");
  return current;
}

UserTask *findTask(RTsys *sys, const std::string &name) {
  DataNode *dn = getNode(name.c_str(), sys->taskList);
  return dn ? static_cast<UserTask *>(dn->data) : nullptr;
}

InterruptHandler *findHandler(RTsys *sys, const std::string &name) {
  DataNode *dn = getNode(name.c_str(), sys->handlerList);
  return dn ? static_cast<InterruptHandler *>(dn->data) : nullptr;
}

// ---- create, select, destroy ------------------------------------------------

void create(int nrhs, const mxArray *prhs[], mxArray *plhs[]) {
  bool initialised = true;
  if (nrhs > 1) {
    if (text(prhs[1], "option") != "uninitialised") fail("unknown option of create");
    initialised = false;
  }
  Kernel *k = new Kernel();
  k->handle = nextHandle;
  k->triggerCapacity = 8;
  RTsys *sys = new RTsys();
  k->sys = sys;
  sys->readyQ = new List("readyQ", priorityCmp);
  sys->timeQ = new List("timeQ", wakeupCmp);
  sys->taskList = new List("taskList", nullptr);
  sys->handlerList = new List("handlerList", nullptr);
  sys->timerList = new List("timerList", nullptr);
  sys->monitorList = new List("monitorList", nullptr);
  sys->eventList = new List("eventList", nullptr);
  sys->triggerList = new List("triggerList", nullptr);
  sys->mailboxList = new List("mailboxList", nullptr);
  sys->semaphoreList = new List("semaphoreList", nullptr);
  sys->networkList = new List("networkList", nullptr);
  if (initialised) sys->priorityFcn = effectivePriority;
  sys->waitingCmp = priorityCmp;
  sys->defaultHooks.arrivalHook = arrivalHook;
  sys->defaultHooks.releaseHook = releaseHook;
  sys->defaultHooks.kernelHook2 = kernelHook2;
  sys->defaultHooks.suspendHook = suspendHook;
  sys->defaultHooks.kernelHook4 = kernelHook4;
  sys->defaultHooks.finishHook = finishHook;
  sys->sendTriggers = new double[k->triggerCapacity]();
  kernels.push_back(k);
  nextHandle++;
  // Our ordering functions and hooks live in this module.
  keepImageForGood();
  current = k;
  publish(sys);
  plhs[0] = mxCreateDoubleScalar(k->handle);
}

void select(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 2) fail("select needs a kernel");
  int handle = static_cast<int>(number(prhs[1], "kernel"));
  for (Kernel *k : kernels) {
    if (k->handle == handle) {
      current = k;
      publish(k->sys);
      return;
    }
  }
  fail("no such kernel");
}

void destroy(int nrhs, const mxArray *prhs[]) {
  bool all = false;
  if (nrhs > 1) {
    if (text(prhs[1], "option") != "all") fail("unknown option of destroy");
    all = true;
  }
  if (!all) need();
  // Any kernel may be the one a running command holds.
  if (const char *running = runningKernelCommand())
    fail("cannot destroy a kernel while the kernel command %s runs", running);
  // Out of the registry before anything runs user code (the values the
  // kernels hold, the clear), which may come back here: such a call finds
  // what is left.
  std::vector<Kernel *> doomed;
  if (all) {
    doomed.swap(kernels);
  } else {
    doomed.push_back(current);
    for (size_t i = 0; i < kernels.size(); i++)
      if (kernels[i] == current) kernels.erase(kernels.begin() + static_cast<long>(i));
  }
  current = nullptr;
  withdraw();
  for (Kernel *k : doomed) {
    delete k->sys;
    delete k;
  }
  removeGlobal("_rtsys");
}

// ---- set --------------------------------------------------------------------

void set(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 3) fail("set needs a field and a value");
  RTsys *sys = need()->sys;
  std::string field = text(prhs[1], "field");
  if (field == "running") {
    std::string name = text(prhs[2], "running");
    if (name.empty()) {
      sys->running = nullptr;
      return;
    }
    Task *t = findTask(sys, name);
    if (!t) t = findHandler(sys, name);
    if (!t) fail("no task or handler '%s'", name.c_str());
    sys->running = t;
    return;
  }
  if (field == "sendTriggers") {
    // The whole array, as a kernel block may leave it: [] leaves none.
    const mxArray *a = prhs[2];
    if (!mxIsDouble(a) || mxIsComplex(a) || mxIsSparse(a))
      fail("sendTriggers must be real doubles");
    size_t n = mxGetNumberOfElements(a);
    double *values = n ? new double[n] : nullptr;
    if (n) memcpy(values, mxGetPr(a), sizeof(double) * n);
    delete[] sys->sendTriggers;
    sys->sendTriggers = values;
    current->triggerCapacity = static_cast<int>(n);
    return;
  }
  double v = number(prhs[2], field.c_str());
  if (field == "time")
    sys->time = v;
  else if (field == "clockOffset")
    sys->clockOffset = v;
  else if (field == "clockDrift")
    sys->clockDrift = v;
  else if (field == "initPhase")
    sys->initPhase = v != 0.0;
  else if (field == "error")
    sys->error = v != 0.0;
  else if (field == "initialised")
    sys->priorityFcn = v != 0.0 ? effectivePriority : nullptr;
  else if (field == "waitingCmp")
    sys->waitingCmp = v != 0.0 ? priorityCmp : nullptr;
  else
    fail("cannot set '%s'", field.c_str());
}

// ---- bind -------------------------------------------------------------------

RTnetwork *publishedNetwork(int nbr) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", nbr);
  RTnetwork *nw = static_cast<RTnetwork *>(
      publishedAddress(mexGetVariablePtr("global", name), alignof(RTnetwork)));
  return networkAlive(nw) ? nw : nullptr;
}

void bind() {
  Kernel *k = need();
  RTsys *sys = k->sys;
  // Every interface is checked before any is bound.
  for (Node *n = sys->networkList->first; n; n = n->next) {
    InterruptHandler *h = static_cast<InterruptHandler *>(static_cast<DataNode *>(n)->data);
    Network *net = h ? h->network : nullptr;
    if (!net) continue;
    char nbr[16];
    snprintf(nbr, sizeof nbr, "%d", net->networkNbr);
    RTnetwork *nw = publishedNetwork(net->networkNbr);
    if (!nw) fail("_nwsys_%s not found", nbr);
    if (net->nodeNbr < 0 || net->nodeNbr >= nw->nbrOfNodes || !nw->nodes)
      fail("no such node on network %s", nbr);
  }
  for (Node *n = sys->networkList->first; n; n = n->next) {
    InterruptHandler *h = static_cast<InterruptHandler *>(static_cast<DataNode *>(n)->data);
    Network *net = h ? h->network : nullptr;
    if (!net) continue;
    RTnetwork *nw = publishedNetwork(net->networkNbr);
    bindInterface(net, nw);
    NWnode *node = nw->nodes[net->nodeNbr];
    if (net->transmitpower != NOT_SET) node->transmitpower = net->transmitpower;
    if (net->predelay != NOT_SET) node->predelay = net->predelay;
    if (net->postdelay != NOT_SET) node->postdelay = net->postdelay;
  }
  if (sys->nbrOfNetworks > k->triggerCapacity) {
    double *grown = new double[sys->nbrOfNetworks]();
    if (k->triggerCapacity > 0)
      memcpy(grown, sys->sendTriggers, sizeof(double) * static_cast<size_t>(k->triggerCapacity));
    delete[] sys->sendTriggers;
    sys->sendTriggers = grown;
    k->triggerCapacity = sys->nbrOfNetworks;
  }
}

// ---- bindings and jobs for tests ---------------------------------------------

void bindHandler(int nrhs, const mxArray *prhs[]) {
  if (nrhs < 4) fail("bindhandler needs a handler, a kind and its values");
  RTsys *sys = need()->sys;
  std::string hname = text(prhs[1], "handler");
  InterruptHandler *h = findHandler(sys, hname);
  if (!h) fail("no handler '%s'", hname.c_str());
  std::string kind = text(prhs[2], "kind");
  if (kind == "binding") {
    h->binding = static_cast<int>(number(prhs[3], "binding"));
    return;
  }
  if (h->binding != unbound) fail("handler '%s' is bound", hname.c_str());
  if (kind == "timer") {
    std::string tname = text(prhs[3], "timer");
    h->timer = new Timer(tname.c_str());
    if (nrhs > 4) h->timer->time = number(prhs[4], "time");
    if (nrhs > 5) {
      h->timer->period = number(prhs[5], "period");
      h->timer->isPeriodic = h->timer->period > 0.0;
    }
    h->binding = timerHandler;
    sys->timerList->appendNode(new DataNode(h, h->timer->name));
  } else if (kind == "network") {
    if (nrhs < 5) fail("a network binding needs a network and a node");
    Network *net = new Network();
    net->networkNbr = static_cast<int>(number(prhs[3], "network"));
    net->nodeNbr = static_cast<int>(number(prhs[4], "node")) - 1;
    net->index = sys->nbrOfNetworks + 1;
    if (nrhs > 5) net->transmitpower = number(prhs[5], "transmitpower");
    if (nrhs > 6) net->predelay = number(prhs[6], "predelay");
    if (nrhs > 7) net->postdelay = number(prhs[7], "postdelay");
    h->network = net;
    h->binding = networkHandler;
    sys->networkList->appendNode(new DataNode(h, emptyText));
    sys->nbrOfNetworks++;
  } else if (kind == "trigger") {
    h->trigger = new Trigger(number(prhs[3], "latency"));
    h->binding = triggerHandler;
    sys->triggerList->appendNode(new DataNode(h, emptyText));
    sys->nbrOfTriggers++;
  } else if (kind == "release") {
    // The task's release handler; with a period it also gets its timer.
    std::string tname = text(prhs[3], "task");
    UserTask *t = findTask(sys, tname);
    if (!t) fail("no task '%s'", tname.c_str());
    if (nrhs > 4) {
      h->timer = new Timer("");
      h->timer->time = 0.0;
      h->timer->period = number(prhs[4], "period");
      h->timer->isPeriodic = h->timer->period > 0.0;
      h->binding = timerHandler;
    }
    t->releaseHandler = h;
  } else if (kind == "overrun") {
    std::string tname = text(prhs[3], "task");
    UserTask *t = findTask(sys, tname);
    if (!t) fail("no task '%s'", tname.c_str());
    bool budget = nrhs > 4 && text(prhs[4], "slot") == "budget";
    h->task = t;
    h->timer = new Timer("");
    h->binding = overrunHandler;
    if (budget)
      t->wcetHandler = h;
    else
      t->dlHandler = h;
  } else {
    fail("unknown binding kind '%s'", kind.c_str());
  }
}

void handlerError(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 3) fail("handler_error needs a handler and a prefix");
  RTsys *sys = need()->sys;
  std::string hname = text(prhs[1], "handler");
  InterruptHandler *h = findHandler(sys, hname);
  if (!h) fail("no handler '%s'", hname.c_str());
  std::string prefix = text(prhs[2], "prefix");
  // The check reports through the command frame's kernel, which this
  // module sets only for the call.
  struct Bound {
    explicit Bound(RTsys *sys) { rtsys = sys; }
    ~Bound() { rtsys = nullptr; }
  } bound(sys);
  handler_error(h, prefix.c_str());
}

void pending(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 3) fail("pending needs a task and arrival times");
  RTsys *sys = need()->sys;
  std::string tname = text(prhs[1], "task");
  UserTask *t = findTask(sys, tname);
  if (!t) fail("no task '%s'", tname.c_str());
  if (!mxIsDouble(prhs[2]) || mxIsComplex(prhs[2]) || mxIsSparse(prhs[2]))
    fail("arrival times must be real doubles");
  size_t n = mxGetNumberOfElements(prhs[2]);
  const double *times = mxGetPr(prhs[2]);
  for (size_t i = 0; i < n; i++) t->pending->appendNode(new DataNode(new double(times[i]), nullptr));
}

void enqueue(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 3) fail("enqueue needs a task and a queue");
  RTsys *sys = need()->sys;
  std::string name = text(prhs[1], "task");
  Task *t = findTask(sys, name);
  if (!t) t = findHandler(sys, name);
  if (!t) fail("no task or handler '%s'", name.c_str());
  std::string queue = text(prhs[2], "queue");
  if (queue == "readyQ")
    t->moveToList(sys->readyQ);
  else if (queue == "timeQ")
    t->moveToList(sys->timeQ);
  else if (queue.empty())
    t->remove();
  else
    fail("unknown queue '%s'", queue.c_str());
}

void callHook(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 3) fail("hook needs a task and a hook");
  RTsys *sys = need()->sys;
  std::string tname = text(prhs[1], "task");
  UserTask *t = findTask(sys, tname);
  if (!t) fail("no task '%s'", tname.c_str());
  std::string hook = text(prhs[2], "hook");
  TaskHook h = nullptr;
  if (hook == "arrivalHook")
    h = t->hooks.arrivalHook;
  else if (hook == "releaseHook")
    h = t->hooks.releaseHook;
  else if (hook == "kernelHook2")
    h = t->hooks.kernelHook2;
  else if (hook == "suspendHook")
    h = t->hooks.suspendHook;
  else if (hook == "kernelHook4")
    h = t->hooks.kernelHook4;
  else if (hook == "finishHook")
    h = t->hooks.finishHook;
  else
    fail("unknown hook '%s'", hook.c_str());
  if (!h) fail("task '%s' has no such hook", tname.c_str());
  h(t);
}

void setTask(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 4) fail("settask needs a task, a field and a value");
  RTsys *sys = need()->sys;
  std::string name = text(prhs[1], "task");
  UserTask *ut = findTask(sys, name);
  Task *t = ut;
  if (!t) t = findHandler(sys, name);
  if (!t) fail("no task or handler '%s'", name.c_str());
  std::string field = text(prhs[2], "field");
  double v = number(prhs[3], field.c_str());
  if (field == "priority") {
    t->priority = v;
    return;
  }
  if (!ut) fail("'%s' is not a task", name.c_str());
  if (field == "prioRaised")
    ut->prioRaised = v != 0.0;
  else if (field == "raisedPrio")
    ut->raisedPrio = v;
  else if (field == "release")
    ut->release = v;
  else if (field == "absDeadline")
    ut->absDeadline = v;
  else if (field == "state")
    ut->state = static_cast<int>(v);
  else if (field == "nbrJobs")
    ut->nbrJobs = static_cast<int>(v);
  else if (field == "deadline")
    ut->deadline = v;
  else if (field == "wcet")
    ut->wcet = v;
  else if (field == "budget")
    ut->budget = v;
  else
    fail("cannot set task field '%s'", field.c_str());
}

// ---- state ------------------------------------------------------------------

mxArray *str(const char *s) { return mxCreateString(s ? s : ""); }
mxArray *num(double v) { return mxCreateDoubleScalar(v); }
mxArray *flag(bool b) { return mxCreateLogicalScalar(b); }
mxArray *copyOrEmpty(const mxArray *a) { return a ? handOut(a) : mxCreateDoubleMatrix(0, 0, mxREAL); }

mxArray *structOf(size_t n, const std::vector<const char *> &fields) {
  return mxCreateStructMatrix(1, n, static_cast<int>(fields.size()),
                              const_cast<const char **>(fields.data()));
}

// The names of the tasks and handlers in a queue, in queue order.
mxArray *names(List *q) {
  int n = q ? q->length() : 0;
  mxArray *c = mxCreateCellMatrix(1, n);
  int i = 0;
  for (Node *cur = q ? q->first : nullptr; cur; cur = cur->next)
    mxSetCell(c, i++, str(static_cast<Task *>(cur)->name));
  return c;
}

const char *taskName(Task *t) { return t ? t->name : ""; }
const char *ownerName(Node *n) { return n->owner ? n->owner->name : ""; }

mxArray *timerState(Timer *t) {
  if (!t) return mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *s = structOf(1, {"name", "time", "period", "isPeriodic"});
  mxSetField(s, 0, "name", str(t->name));
  mxSetField(s, 0, "time", num(t->time));
  mxSetField(s, 0, "period", num(t->period));
  mxSetField(s, 0, "isPeriodic", flag(t->isPeriodic));
  return s;
}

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

mxArray *logState(Log *l) {
  if (!l) return mxCreateDoubleMatrix(0, 0, mxREAL);
  mxArray *s = structOf(1, {"name", "size", "writeIdx", "startIdx", "values"});
  mxSetField(s, 0, "name", str(l->name));
  mxSetField(s, 0, "size", num(l->size));
  mxSetField(s, 0, "writeIdx", num(l->writeIdx));
  mxSetField(s, 0, "startIdx", num(l->startIdx));
  mxArray *v = mxCreateDoubleMatrix(1, l->size > 0 ? l->size : 0, mxREAL);
  if (l->size > 0) memcpy(mxGetPr(v), l->values, sizeof(double) * static_cast<size_t>(l->size));
  mxSetField(s, 0, "values", v);
  return s;
}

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
  mxSetField(s, i, "owner", str(ownerName(t)));
}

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
    mxArray *p = mxCreateDoubleMatrix(1, np, mxREAL);
    int j = 0;
    for (Node *q = t->pending->first; q; q = q->next)
      mxGetPr(p)[j++] = *static_cast<double *>(static_cast<DataNode *>(q)->data);
    mxSetField(s, i, "pending", p);
    mxSetField(s, i, "releaseHandler", str(taskName(t->releaseHandler)));
    mxSetField(s, i, "dlHandler", str(taskName(t->dlHandler)));
    mxSetField(s, i, "wcetHandler", str(taskName(t->wcetHandler)));
    mxSetField(s, i, "nbrUserLogs", num(t->nbrUserLogs));
    mxArray *logs = mxCreateCellMatrix(1, 10);
    for (int l = 0; l < 10; l++) mxSetCell(logs, l, logState(t->logs[l]));
    mxSetField(s, i, "logs", logs);
  }
  return s;
}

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
  mxArray *s = structOf(static_cast<size_t>(l->length()), {"name", "handler"});
  int i = 0;
  for (Node *n = l->first; n; n = n->next, i++) {
    DataNode *dn = static_cast<DataNode *>(n);
    mxSetField(s, i, "name", str(dn->name));
    mxSetField(s, i, "handler", str(taskName(static_cast<Task *>(dn->data))));
  }
  return s;
}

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
  int nt = sys->nbrOfNetworks < k->triggerCapacity ? sys->nbrOfNetworks : k->triggerCapacity;
  if (nt < 0) nt = 0;
  mxArray *trig = mxCreateDoubleMatrix(1, nt, mxREAL);
  if (nt > 0) memcpy(mxGetPr(trig), sys->sendTriggers, sizeof(double) * static_cast<size_t>(nt));
  mxSetField(s, 0, "sendTriggers", trig);
  mxSetField(s, 0, "tasks", tasksState(sys));
  mxSetField(s, 0, "handlers", handlersState(sys));
  mxSetField(s, 0, "timers", handlerRegistry(sys->timerList));
  mxSetField(s, 0, "triggers", handlerRegistry(sys->triggerList));
  mxSetField(s, 0, "networks", handlerRegistry(sys->networkList));
  mxSetField(s, 0, "monitors", monitorsState(sys));
  mxSetField(s, 0, "events", eventsState(sys));
  mxSetField(s, 0, "mailboxes", mailboxesState(sys));
  mxSetField(s, 0, "semaphores", semaphoresState(sys));
  mxArray *calls = mxCreateCellMatrix(k->hookCalls.size(), 2);
  size_t nc = k->hookCalls.size();
  for (size_t i = 0; i < nc; i++) {
    mxSetCell(calls, i, str(k->hookCalls[i].first.c_str()));
    mxSetCell(calls, i + nc, str(k->hookCalls[i].second.c_str()));
  }
  mxSetField(s, 0, "hookCalls", calls);
  return s;
}

}  // namespace

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  bool outOfMemory = false;
  try {
    if (nrhs < 1) fail("a verb is needed");
    std::string verb = text(prhs[0], "verb");
    if (verb == "create")
      create(nrhs, prhs, plhs);
    else if (verb == "select")
      select(nrhs, prhs);
    else if (verb == "set")
      set(nrhs, prhs);
    else if (verb == "state")
      plhs[0] = state();
    else if (verb == "bind")
      bind();
    else if (verb == "destroy")
      destroy(nrhs, prhs);
    else if (verb == "bindhandler")
      bindHandler(nrhs, prhs);
    else if (verb == "handler_error")
      handlerError(nrhs, prhs);
    else if (verb == "pending")
      pending(nrhs, prhs);
    else if (verb == "enqueue")
      enqueue(nrhs, prhs);
    else if (verb == "hook")
      callHook(nrhs, prhs);
    else if (verb == "settask")
      setTask(nrhs, prhs);
    else
      fail("unknown verb '%s'", verb.c_str());
  } catch (const std::bad_alloc &) {
    outOfMemory = true;
  }
  if (outOfMemory) mexErrMsgTxt("out of memory");
}
