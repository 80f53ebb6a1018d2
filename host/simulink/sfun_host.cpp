// sfun_host: the block host stand-in's entry point, which dispatches its verbs.
//
//   h = sfun_host ('new')                    % a fresh block handle
//   varargout = sfun_host ('call', h, module, verb, args...)
//                                            % module (verb, h, args...) with gcbh = h,
//                                            % through the image whose block h is
//   h = sfun_host ('current')                % the block whose method runs; [] if none
//   sfun_host ('set', h, value), v = sfun_host ('get', h)   % a block's UserData
//   [trace, state, stats] = sfun_host ('run', blocks, stoptime, userfcn, state, options...)
//
// 'run' is the loop behind sim_blocks.m (run_loop.h) and checks its
// arguments as sim_blocks documents them (run_args.h). The loop runs the
// blocks' methods through the tables their modules export (block_tables.h),
// so a pass costs one call of the user's function and plain calls of the
// methods, whatever the length of the run.
#include <string>
#include <vector>

#include "block_handle.h"
#include "block_registry.h"
#include "block_tables.h"
#include "callout.h"
#include "mex.h"
#include "module.h"
#include "run_loop.h"

using namespace sfun_host;

namespace {

// mexErrMsgTxt raises an Octave error and does not come back.
[[noreturn]] void usage(const char *msg) {
  mexErrMsgTxt(msg);
  __builtin_unreachable();
}

// An Octave error with exactly this text: the run's texts name the
// function the user called, not this module.
[[noreturn]] void raiseExact(const std::string &text) {
  mxArray *args[2] = {mxCreateString("%s"), mxCreateString(text.c_str())};
  callOctave(0, nullptr, 2, args, "error");
  // Only an "error" of the user's that returns gets here.
  mexErrMsgTxt(text.c_str());
  __builtin_unreachable();
}

double handleArg(const mxArray *a) {
  double v = 0.0;
  if (!readBlockHandle(a, &v)) usage(BLOCK_HANDLE_EXPECTED);
  return v;
}

std::string textOf(const mxArray *a) {
  char *s = mxArrayToString(a);
  std::string out = s ? s : "";
  mxFree(s);
  return out;
}

void runVerb(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nrhs < 5) usage("run takes blocks, a stop time, a user function, a state and options");
  std::string err;
  mxArray *out[3] = {nullptr, nullptr, nullptr};
  {
    Run run;
    err = run.execute(nrhs, prhs);
    if (err.empty()) run.results(out);
  }
  if (!err.empty()) raiseExact(err);
  int wanted = nlhs > 0 ? nlhs : 1;
  for (int i = 0; i < 3; i++) {
    if (i < wanted)
      plhs[i] = out[i];
    else
      mxDestroyArray(out[i]);
  }
}

void callVerb(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  if (nrhs < 4) usage("call takes a handle, a module, a verb and its arguments");
  double h = handleArg(prhs[1]);
  if (!mxIsChar(prhs[2])) usage("a block module is named by a text");
  std::string module = textOf(prhs[2]);
  std::vector<mxArray *> args;
  args.push_back(const_cast<mxArray *>(prhs[3]));
  args.push_back(const_cast<mxArray *>(prhs[1]));
  for (int i = 4; i < nrhs; i++) args.push_back(const_cast<mxArray *>(prhs[i]));
  int nout = nlhs > 0 ? nlhs : 1;
  CurrentBlock c(h);
  // A live block is reached through the image that started it; any other
  // call (a start, a block gone) goes to the module Octave finds by name,
  // which answers for itself.
  void *ref = nullptr;
  const SfunMethods *owner = ownerTable(module, h, &ref);
  if (!owner) {
    callOctave(nout, plhs, static_cast<int>(args.size()), args.data(), module.c_str());
    return;
  }
  std::string refusal;
  try {
    const char *r = owner->call(nout, plhs, static_cast<int>(args.size()), const_cast<const mxArray **>(args.data()));
    if (r) refusal = r;
  } catch (...) {
    dropImageReference(ref);
    throw;
  }
  // The text is the module's: taken before the module may go.
  dropImageReference(ref);
  if (!refusal.empty()) raiseExact(module + ": " + refusal);
}

}  // namespace

void moduleEntry(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  // The handles, the running blocks and the UserData must outlive any clear,
  // and a running loop's code any munlock.
  keepImageForGood();
  std::string verb = nrhs >= 1 && mxIsChar(prhs[0]) ? textOf(prhs[0]) : "";
  if (verb == "run") {
    runVerb(nlhs, plhs, nrhs, prhs);
  } else if (verb == "call") {
    callVerb(nlhs, plhs, nrhs, prhs);
  } else if (verb == "new") {
    plhs[0] = mxCreateDoubleScalar(newBlockHandle());
  } else if (verb == "current") {
    plhs[0] = currentBlock();
  } else if (verb == "set") {
    if (nrhs != 3) usage("set takes a handle and a value");
    setUserData(handleArg(prhs[1]), prhs[2]);
  } else if (verb == "get") {
    if (nrhs != 2) usage("get takes a handle");
    plhs[0] = userData(handleArg(prhs[1]));
  } else {
    usage("unknown call of the block host");
  }
}
