// The stand-in's kernels: made, found by handle and record, published in _rtsys and destroyed (create, select, destroy).
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "callout.h"
#include "list.h"
#include "module.h"
#include "process.h"
#include "publish.h"
#include "rtsys.h"
#include "standin.h"
#include "value.h"

namespace standin {

namespace {

std::vector<Kernel *> kernels;
Kernel *current = nullptr;
int nextHandle = 1;

// The kernel's own record, not one made later at its address.
bool alive(const Kernel *k) { return k->id && brannic_record_id_of(BRANNIC_RECORD_KERNEL, k->sys) == k->id; }

void publish(RTsys *sys) {
  // The global's old value may hold the last reference to a handle object
  // of the user's, whose delete method would run inside the assignment: it
  // goes at the end of the verb.
  holdGlobal("_rtsys");
  mxArray *v = mxCreateDoubleMatrix(1, 1, mxREAL);
  memcpy(mxGetPr(v), &sys, sizeof sys);
  mexPutVariable("global", "_rtsys", v);
  mxDestroyArray(v);
}

}  // namespace

Kernel *currentKernel() { return current && alive(current) ? current : nullptr; }

Kernel *need() {
  Kernel *k = currentKernel();
  if (!k) fail("no current kernel");
  return k;
}

void create(int nrhs, const mxArray *prhs[], mxArray *plhs[]) {
  bool initialised = true;
  if (nrhs > 1) {
    if (text(prhs[1], "option") != "uninitialised") fail("unknown option of create");
    initialised = false;
  }
  std::unique_ptr<Kernel> k(new Kernel());
  k->handle = nextHandle;
  k->triggerCapacity = 8;
  std::unique_ptr<RTsys> sys(new RTsys());
  k->id = brannic_record_id_of(BRANNIC_RECORD_KERNEL, sys.get());
  // A record that the process could not enter counts as dead.
  if (!k->id) throw std::bad_alloc();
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
  install(sys.get(), initialised);
  sys->sendTriggers = new double[k->triggerCapacity]();
  kernels.reserve(kernels.size() + 1);
  k->sys = sys.release();
  kernels.push_back(k.get());
  current = k.release();
  nextHandle++;
  // Our ordering functions and hooks live in this module.
  keepImageForGood();
  double handle = current->handle;
  publish(current->sys);
  plhs[0] = mxCreateDoubleScalar(handle);
}

void select(int nrhs, const mxArray *prhs[]) {
  if (nrhs != 2) fail("select needs a kernel");
  int handle = static_cast<int>(number(prhs[1], "kernel"));
  for (Kernel *k : kernels) {
    if (k->handle == handle && alive(k)) {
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
  // No user code runs here: what goes out of the global is an address.
  for (Kernel *k : doomed)
    if (alive(k)) withdrawAddress("_rtsys", k->sys);
  for (Kernel *k : doomed) {
    if (alive(k)) delete k->sys;
    delete k;
  }
  // User code that a kernel's values ran as they went may have made another
  // kernel current, and published it: that one stays.
  if (!current) removeGlobal("_rtsys");
}

}  // namespace standin
