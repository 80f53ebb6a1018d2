// kernel_standin(verb, ...): the module's entry, which reads a verb and its arguments and runs it.
//
// A stand-in for the kernel block, for tests and examples. It builds kernel
// states the way a kernel block does, publishes the current one in
// "_rtsys", reports a kernel's state as a struct and destroys it with
// everything it owns. It schedules nothing and runs no code.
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
// For the commands' tests, which set a kernel up directly: a handler bound
// without its command, the binding check called as a command calls it, and
// what a kernel block's run does (pending jobs, queue moves, hooks, task
// fields):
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
// Files: registry.cpp (the kernels and _rtsys), block.cpp (what a kernel
// block installs and does: set, bind), test_verbs.cpp, state.cpp.
#include <cstdarg>
#include <exception>
#include <new>
#include <string>

#include "entry.h"
#include "list.h"
#include "mex.h"
#include "standin.h"
#include "text.h"
#include "value.h"

namespace standin {

void fail(const char *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string msg = formatTextV(fmt, ap);
  va_end(ap);
  mexErrMsgIdAndTxt("kernel_standin:usage", "%s", msg.c_str());
  throw 0;  // not reached: the host does not return from an error
}

std::string text(const mxArray *a, const char *what) {
  // An empty string is accepted and gives an empty text, which set uses for "nothing runs" and
  // enqueue for "in no queue".
  if (!a || !mxIsChar(a)) fail("%s must be a string", what);
  size_t n = mxGetNumberOfElements(a);
  const mxChar *c = mxGetChars(a);
  // The null check covers an array without character data, since a std::string must not be built
  // from null.
  return std::string(c ? c : "", c ? n : 0);
}

double number(const mxArray *a, const char *what) {
  // Logical values count as numbers, so true works as 1. Empty arrays and arrays of several
  // elements are refused.
  if (!a || (!mxIsNumeric(a) && !mxIsLogical(a)) || mxGetNumberOfElements(a) != 1)
    fail("%s must be a number", what);
  return mxGetScalar(a);
}

// An unknown name gives null rather than an error, so that callers can try the handlers next or
// word their own message.
UserTask *findTask(RTsys *sys, const std::string &name) {
  DataNode *dn = getNode(name.c_str(), sys->taskList);
  return dn ? static_cast<UserTask *>(dn->data) : nullptr;
}

InterruptHandler *findHandler(RTsys *sys, const std::string &name) {
  DataNode *dn = getNode(name.c_str(), sys->handlerList);
  return dn ? static_cast<InterruptHandler *>(dn->data) : nullptr;
}

namespace {

// One verb, from its start to its return or unwinding. The globals' old
// values that it set aside go last: their delete methods are user code,
// which may call any verb.
class VerbScope {
 public:
  VerbScope() : unwinding_(std::uncaught_exceptions()) {}
  ~VerbScope() noexcept(false) {
    if (std::uncaught_exceptions() == unwinding_) {
      releaseHeldGlobals();
      return;
    }
    // An error already goes on to the host.
    try {
      releaseHeldGlobals();
    } catch (...) {
    }
  }
  VerbScope(const VerbScope &) = delete;
  VerbScope &operator=(const VerbScope &) = delete;

 private:
  int unwinding_;
};

}  // namespace

}  // namespace standin

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  using namespace standin;
  VerbScope scope;
  bool outOfMemory = false;
  try {
    if (nrhs < 1) fail("a verb is needed");
    std::string verb = text(prhs[0], "verb");
    if (verb == "create")
      create(nrhs, prhs, plhs);
    else if (verb == "select")
      standin::select(nrhs, prhs);
    else if (verb == "set")
      set(nrhs, prhs);
    else if (verb == "state")
      plhs[0] = state();
    else if (verb == "bind")
      standin::bind();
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
