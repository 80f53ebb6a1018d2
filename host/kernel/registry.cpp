// The stand-in's kernels: made, found by handle, published in _rtsys and destroyed (create, select, destroy).
#include <cstring>
#include <vector>

#include "callout.h"
#include "list.h"
#include "module.h"
#include "publish.h"
#include "rtsys.h"
#include "standin.h"

namespace standin {

namespace {

std::vector<Kernel *> kernels;
Kernel *current = nullptr;
int nextHandle = 1;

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

}  // namespace

Kernel *currentKernel() { return current; }

Kernel *need() {
  if (!current) fail("no current kernel");
  return current;
}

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
  sys->readyQ = new List("readyQ", nullptr);
  sys->timeQ = new List("timeQ", nullptr);
  sys->taskList = new List("taskList", nullptr);
  sys->handlerList = new List("handlerList", nullptr);
  sys->timerList = new List("timerList", nullptr);
  sys->monitorList = new List("monitorList", nullptr);
  sys->eventList = new List("eventList", nullptr);
  sys->triggerList = new List("triggerList", nullptr);
  sys->mailboxList = new List("mailboxList", nullptr);
  sys->semaphoreList = new List("semaphoreList", nullptr);
  sys->networkList = new List("networkList", nullptr);
  install(sys, initialised);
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

}  // namespace standin
