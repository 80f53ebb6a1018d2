// The stand-in as a kernel block: the orderings and hooks it installs, its fields set (set), its interfaces bound (bind).
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "kernel.h"
#include "list.h"
#include "network.h"
#include "rtsys.h"
#include "standin.h"
#include "task.h"

namespace standin {

namespace {

// While prioRaised is set, raisedPrio replaces the task's own priority, which stays stored:
// priority 5 raised to 2 counts as 2.
double effectivePriority(UserTask *t) { return t->prioRaised ? t->raisedPrio : t->priority; }

// Queue nodes are the tasks and handlers themselves, not DataNodes. Only a user task can have a
// raised priority; a handler counts with its own.
double queuePriority(Node *n) {
  Task *t = static_cast<Task *>(n);
  return t->isUserTask() ? effectivePriority(static_cast<UserTask *>(t)) : t->priority;
}

// A new element goes ahead of the first element it does not follow.
int priorityCmp(Node *a, Node *b) { return queuePriority(a) <= queuePriority(b) ? 1 : -1; }

// Equal times give 1, as equal priorities do above, so a newcomer due at 2.0 goes ahead of an
// element already due at 2.0.
int wakeupCmp(Node *a, Node *b) {
  return static_cast<Task *>(a)->wakeupTime() <= static_cast<Task *>(b)->wakeupTime() ? 1 : -1;
}

// Called from the command modules: nothing may be thrown back into them.
void record(const char *hook, UserTask *t) {
  // currentKernel, unlike need, raises no error when there is no kernel; the call then goes
  // unrecorded, as it does when memory runs out below.
  Kernel *k = currentKernel();
  if (!k) return;
  try {
    k->hookCalls.emplace_back(hook, t && t->name ? t->name : "");
  } catch (const std::bad_alloc &) {
  }
}

void arrivalHook(UserTask *t) { record("arrivalHook", t); }
void releaseHook(UserTask *t) { record("releaseHook", t); }
void kernelHook2(UserTask *t) { record("kernelHook2", t); }
void suspendHook(UserTask *t) { record("suspendHook", t); }
void kernelHook4(UserTask *t) { record("kernelHook4", t); }
void finishHook(UserTask *t) { record("finishHook", t); }

// Looks a network up through its global, so number 2 is read from _nwsys_2. The result is null
// unless networkAlive accepts the address, so callers must test it.
RTnetwork *publishedNetwork(int nbr) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", nbr);
  RTnetwork *nw = static_cast<RTnetwork *>(
      publishedAddress(mexGetVariablePtr("global", name), alignof(RTnetwork)));
  return networkAlive(nw) ? nw : nullptr;
}

}  // namespace

void install(RTsys *sys, bool initialised) {
  sys->readyQ->compare = priorityCmp;
  sys->timeQ->compare = wakeupCmp;
  // Without this the kernel counts as uninitialised, and commands such as bnCreatePeriodicTimer
  // refuse to work on it.
  if (initialised) sys->priorityFcn = effectivePriority;
  sys->waitingCmp = priorityCmp;
  sys->defaultHooks.arrivalHook = arrivalHook;
  sys->defaultHooks.releaseHook = releaseHook;
  sys->defaultHooks.kernelHook2 = kernelHook2;
  sys->defaultHooks.suspendHook = suspendHook;
  sys->defaultHooks.kernelHook4 = kernelHook4;
  sys->defaultHooks.finishHook = finishHook;
}

void set(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 3) fail("set needs a field and a value");
  Kernel *k = need();
  RTsys *sys = k->sys;
  std::string field = text(prhs[1], "field");
  if (field == "running") {
    std::string name = text(prhs[2], "running");
    if (name.empty()) {
      sys->running = nullptr;
      return;
    }
    // Tasks are searched first, so a handler with the same name as a task cannot be chosen.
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
    // The old array goes only after the new one is filled, so a failed allocation leaves the
    // kernel unchanged. triggerCapacity must follow, as bind and state rely on it for the array's
    // length.
    delete[] sys->sendTriggers;
    sys->sendTriggers = values;
    k->triggerCapacity = static_cast<int>(n);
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
    // Node numbers start at 0: a network of 3 nodes takes 0 to 2.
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
    // NOT_SET means that the record asks for no value, and the node keeps what it has.
    if (net->transmitpower != NOT_SET) node->transmitpower = net->transmitpower;
    if (net->predelay != NOT_SET) node->predelay = net->predelay;
    if (net->postdelay != NOT_SET) node->postdelay = net->postdelay;
  }
  // The array needs an element per network. With capacity 8 and 10 networks, the first 8 values
  // are kept and the last 2 start at 0.
  if (sys->nbrOfNetworks > k->triggerCapacity) {
    double *grown = new double[sys->nbrOfNetworks]();
    // After set with [] the array is null and the capacity 0, so there is nothing to copy.
    if (k->triggerCapacity > 0)
      memcpy(grown, sys->sendTriggers, sizeof(double) * static_cast<size_t>(k->triggerCapacity));
    delete[] sys->sendTriggers;
    sys->sendTriggers = grown;
    k->triggerCapacity = sys->nbrOfNetworks;
  }
}

}  // namespace standin
