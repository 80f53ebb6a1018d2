// The verbs with which the commands' tests set a kernel up directly: bindhandler, handler_error, pending, enqueue, hook, settask.
#include <string>

#include "kernel.h"
#include "list.h"
#include "rtsys.h"
#include "standin.h"
#include "task.h"
#include "task/handler_error.h"

namespace standin {

namespace {

char emptyText[] = "";

}  // namespace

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

}  // namespace standin
