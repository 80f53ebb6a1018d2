/*
 * Wraps each call into Octave in a scope object that saves rtsys first and restores it on return
 * or unwinding.
 */
#include "callout.h"

#include "module.h"
#include "process.h"
#include "rtsys.h"

namespace {

// One call out, from entry to return or unwinding.
class CallOut {
 public:
  CallOut() : saved_(rtsys), marked_(rtsys != nullptr) {
    if (marked_) {
      keepImageForGood();
      brannic_command_enter(mexFunctionName());
    }
  }
  ~CallOut() {
    // Tests the flag taken at entry, not rtsys, which the called code may have changed, so each
    // enter gets exactly one leave.
    if (marked_) brannic_command_leave();
    rtsys = saved_;
  }
  CallOut(const CallOut &) = delete;
  CallOut &operator=(const CallOut &) = delete;

 private:
  RTsys *saved_;
  bool marked_;
};

}  // namespace

int callOctave(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[], const char *name) {
  CallOut scope;
  return mexCallMATLAB(nlhs, plhs, nrhs, prhs, name);
}

mxArray *callOctaveTrapped(int nlhs, mxArray *plhs[], int nrhs, mxArray *prhs[], const char *name) {
  CallOut scope;
  return mexCallMATLABWithTrap(nlhs, plhs, nrhs, prhs, name);
}

const char *runningKernelCommand() { return brannic_command_running(); }
