// Host glue of a block module: its driver calls, instances and method table.
//
// Included once, at the end of the block's source, after its methods. The
// module's host entry takes the driver's calls (see sfun_start.m and its
// siblings) and runs the block's methods on one SimStruct per block
// instance; the module also exports the same methods and calls to the
// driver as its table brannic_block_methods (sfun_methods.h), and registers
// each instance's handle with that table in the process library, so that
// the driver reaches every block through the image that started it.
//
//   msg       = module ('start', handle, params)
//   [msg, zc] = module ('zc', handle, t, u1, ..., uk)
//   [msg, y]  = module ('outputs', handle, t)
//   msg       = module ('terminate', handle)
//   n         = module ('count')            % live instances of this module
//
// msg is '' or the error status a method left; the instance is gone then.
// A handle is a finite, integer-valued real scalar (block_handle.h) that
// no other instance in the process holds. While a method of an instance
// runs (a block's callout to user code may come back here), that instance
// is neither terminated nor entered again: the call is refused with an
// error and the instance goes on.
//
// The module's code stays while it has live instances: the glue then keeps
// a reference to its own image (model/module.h), taken as soon as a start
// registers an instance and given back at the end of an entry point that
// leaves none. Each entry point runs under a reference of another (Octave's,
// while it runs the module; the driver's, while a run calls the table), so
// giving the last one back there leaves the running code in place.
//
// A block that keeps the network of the running method in a module-level
// variable names it in SFUN_MODULE_STATE before including this file; the
// glue puts it back after every method, so that a method of another
// instance run from inside a callout leaves the outer method's network in
// place.
#ifndef BRANNIC_SFUN_GLUE_H
#define BRANNIC_SFUN_GLUE_H

#ifndef S_FUNCTION_NAME
#error "define S_FUNCTION_NAME before including sfun_glue.h"
#endif

#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <string>

#include "audit.h"
#include "block_handle.h"
#include "memory.h"
#include "entry.h"
#include "module.h"
#include "process.h"
#include "sfun_methods.h"
#include "text.h"
#include "value.h"

#define BRANNIC_STR2(x) #x
#define BRANNIC_STR(x) BRANNIC_STR2(x)

extern "C" __attribute__((visibility("default"))) const SfunMethods brannic_block_methods;

namespace sfun_glue {

static std::map<double, SimStruct *> instances;

// A call refused: its text, without the module's name.
struct Refusal {
  std::string text;
};

[[noreturn]] static void refuse(const std::string &text) { throw Refusal{text}; }

static void *imageRef = nullptr;  // ours while instances live

static void followInstances() {
  if (!instances.empty()) {
    if (!imageRef) imageRef = referenceOwnImage();
  } else if (imageRef) {
    void *ref = imageRef;
    imageRef = nullptr;
    dropImageReference(ref);
  }
}

// One entry point, from its start to its return or unwinding.
class Entry {
 public:
  Entry() = default;
  ~Entry() {
    // What a method set aside may run user code as it goes: nothing of the
    // entry is used after it.
    releaseHeldGlobals();
    followInstances();
  }
  Entry(const Entry &) = delete;
  Entry &operator=(const Entry &) = delete;
};

// One method of S running.
class MethodScope {
 public:
  explicit MethodScope(SimStruct *S) : S_(S) {
    S_->busy++;
#ifdef SFUN_MODULE_STATE
    saved_ = SFUN_MODULE_STATE;
#endif
  }
  ~MethodScope() {
    S_->busy--;
#ifdef SFUN_MODULE_STATE
    SFUN_MODULE_STATE = saved_;
#endif
  }
  MethodScope(const MethodScope &) = delete;
  MethodScope &operator=(const MethodScope &) = delete;

 private:
  SimStruct *S_;
#ifdef SFUN_MODULE_STATE
  decltype(SFUN_MODULE_STATE) saved_;
#endif
};

static void freeInstance(SimStruct *S) {
  if (S->params) {
    for (int i = 0; i < S->numParamsHeld; i++) dropValue(S->params[i]);
    delete[] S->params;
  }
  for (int p = 0; p < BRANNIC_MAX_PORTS; p++) {
    delete[] S->inputs[p];
    delete[] S->inputPtrs[p];
    delete[] S->outputs[p];
  }
  delete[] S->zcs;
  delete S;
}

static void forget(SimStruct *S) {
  instances.erase(S->handle);
  brannic_block_unregister(S->handle, &brannic_block_methods);
  freeInstance(S);
}

// Returns the error status the method left. The instance is gone
// afterwards, also when user code that the method calls raises an error,
// which then goes on.
static std::string terminate(SimStruct *S) {
  std::string msg;
  try {
    MethodScope m(S);
    mdlTerminate(S);
    msg = S->errorStatus ? S->errorStatus : "";
  } catch (...) {
    forget(S);
    throw;
  }
  forget(S);
  return msg;
}

// A method left an error status: terminate when the block asks for it, then
// the instance is gone. Returns the message for the driver to raise.
static std::string fail(SimStruct *S, bool started) {
  std::string msg = S->errorStatus ? S->errorStatus : "";
  if (started && (S->options & SS_OPTION_CALL_TERMINATE_ON_EXIT)) {
    S->errorStatus = nullptr;
    terminate(S);
  } else {
    forget(S);
  }
  return msg;
}

// A set-up method was cut short by an error of user code that it called (a
// host function that failed, Octave's recursion limit): the block could not
// undo what it had made, so it is terminated when it asks for that, and the
// instance is gone either way. The error goes on.
static void abandon(SimStruct *S) {
  if (!(S->options & SS_OPTION_CALL_TERMINATE_ON_EXIT)) {
    forget(S);
    return;
  }
  S->errorStatus = nullptr;
  try {
    terminate(S);
  } catch (...) {
    // The first error is the one to report.
  }
}

static uint64_t portSlots(int width) { return static_cast<uint64_t>(width > 0 ? width : 0) + 1; }

static bool allocatePorts(SimStruct *S) {
  // Every slot is written, so the whole must fit before any of it is asked for.
  uint64_t bytes = 0;
  for (int p = 0; p < S->numInputPorts; p++)
    bytes += portSlots(S->inputWidth[p]) * (sizeof(double) + sizeof(const double *));
  for (int p = 0; p < S->numOutputPorts; p++) bytes += portSlots(S->outputWidth[p]) * sizeof(double);
  bytes += portSlots(S->numNonsampledZCs) * sizeof(double);
  if (!affordable(bytes, 1)) return false;

  for (int p = 0; p < S->numInputPorts; p++) {
    uint64_t n = portSlots(S->inputWidth[p]);
    S->inputs[p] = new (std::nothrow) double[n]();
    S->inputPtrs[p] = new (std::nothrow) const double *[n];
    if (!S->inputs[p] || !S->inputPtrs[p]) return false;
    for (uint64_t i = 0; i + 1 < n; i++) S->inputPtrs[p][i] = &S->inputs[p][i];
  }
  for (int p = 0; p < S->numOutputPorts; p++) {
    S->outputs[p] = new (std::nothrow) double[portSlots(S->outputWidth[p])]();
    if (!S->outputs[p]) return false;
  }
  S->zcs = new (std::nothrow) double[portSlots(S->numNonsampledZCs)]();
  return S->zcs != nullptr;
}

static double handleArg(const mxArray *h) {
  double v = 0.0;
  if (!readBlockHandle(h, &v)) refuse(BLOCK_HANDLE_EXPECTED);
  return v;
}

static SimStruct *findInstance(double handle) {
  if (!isBlockHandleValue(handle)) return nullptr;
  auto it = instances.find(handle);
  return it == instances.end() ? nullptr : it->second;
}

static SimStruct *lookup(const mxArray *h) {
  SimStruct *S = findInstance(handleArg(h));
  if (!S) refuse("no such block (terminated or never started)");
  return S;
}

static std::string busyText(SimStruct *S) {
  return formatText("block %.17g is running a method; it cannot be terminated or entered again now", S->handle);
}

static std::string setUp(SimStruct *S) {
  {
    MethodScope m(S);
    mdlInitializeSizes(S);
  }
  if (S->errorStatus) return fail(S, false);
  if (S->numParamsDeclared != S->numParamsHeld) {
    std::string msg = formatText("Block '%s' expects %d dialog parameters, but %d were given", S->blockName,
                                 S->numParamsDeclared, S->numParamsHeld);
    forget(S);
    return msg;
  }
  if (!allocatePorts(S)) {
    S->errorStatus = "Out of memory";
    return fail(S, false);
  }
  {
    MethodScope m(S);
    mdlInitializeSampleTimes(S);
  }
  if (S->errorStatus) return fail(S, false);
#ifdef MDL_START
  {
    MethodScope m(S);
    mdlStart(S);
  }
  if (S->errorStatus) return fail(S, true);
#endif
#ifdef MDL_INITIALIZE_CONDITIONS
  {
    MethodScope m(S);
    mdlInitializeConditions(S);
  }
  if (S->errorStatus) return fail(S, true);
#endif
  return "";
}

static std::string start(double handle, const mxArray *params) {
  // Handles are the process's: another copy's block may hold this one.
  if (brannic_block_owner(handle)) refuse("block handle already in use");
  SimStruct *S = new SimStruct();
  std::memset(static_cast<void *>(S), 0, sizeof(*S));
  S->blockName = BRANNIC_STR(S_FUNCTION_NAME);
  S->handle = handle;
  // Registered before anything that could run user code, so that a start
  // re-entered under this handle from there is refused.
  try {
    instances[handle] = S;
  } catch (...) {
    freeInstance(S);
    throw;
  }
  if (!brannic_block_register(handle, &brannic_block_methods)) {
    instances.erase(handle);
    freeInstance(S);
    throw std::bad_alloc();
  }
  followInstances();
  try {
    int n = static_cast<int>(mxGetNumberOfElements(params));
    S->params = new mxArray *[n + 1]();
    for (int i = 0; i < n; i++) {
      const mxArray *c = mxGetCell(params, i);
      mxArray *none = c ? nullptr : mxCreateDoubleMatrix(0, 0, mxREAL);
      S->params[i] = keepValue(c ? c : none);
      if (none) mxDestroyArray(none);
      S->numParamsHeld = i + 1;
    }
  } catch (...) {
    forget(S);
    throw;
  }
  try {
    return setUp(S);
  } catch (...) {
    // Only an instance that no failure path has let go of yet.
    if (findInstance(handle) == S) abandon(S);
    throw;
  }
}

// The methods on inputs and a time already in place.
static std::string runZeroCrossings(SimStruct *S, double t) {
  S->t = t;
#ifdef MDL_ZERO_CROSSINGS
  {
    MethodScope m(S);
    mdlZeroCrossings(S);
  }
  if (S->errorStatus) return fail(S, true);
#endif
  return "";
}

static std::string runOutputs(SimStruct *S, double t) {
  S->t = t;
  {
    MethodScope m(S);
    mdlOutputs(S, 0);
  }
  if (S->errorStatus) return fail(S, true);
  return "";
}

static mxArray *rowVector(const double *v, int n) {
  mxArray *a = mxCreateDoubleMatrix(1, n > 0 ? n : 0, mxREAL);
  if (n > 0) std::memcpy(mxGetPr(a), v, sizeof(double) * n);
  return a;
}

static std::string zeroCrossings(SimStruct *S, int nrhs, const mxArray *prhs[], mxArray **result) {
  int k = nrhs - 3;
  if (k != S->numInputPorts)
    refuse(formatText("%d input port signal(s) expected, %d given", S->numInputPorts, k));
  for (int p = 0; p < k; p++) {
    const mxArray *u = prhs[3 + p];
    uint64_t width = S->inputWidth[p] > 0 ? S->inputWidth[p] : 0;
    if (!mxIsDouble(u) || mxIsComplex(u) || mxIsSparse(u) || mxGetNumberOfElements(u) != width)
      refuse(formatText("input port %d takes a real double vector of %d element(s)", p + 1, S->inputWidth[p]));
  }
  for (int p = 0; p < k; p++)
    if (S->inputWidth[p] > 0)
      std::memcpy(S->inputs[p], mxGetPr(prhs[3 + p]), sizeof(double) * S->inputWidth[p]);
  std::string msg = runZeroCrossings(S, mxGetScalar(prhs[2]));
  if (msg.empty()) *result = rowVector(S->zcs, S->numNonsampledZCs);
  return msg;
}

static std::string outputs(SimStruct *S, double t, mxArray **result) {
  std::string msg = runOutputs(S, t);
  if (!msg.empty()) return msg;
  mxArray *c = mxCreateCellMatrix(1, S->numOutputPorts);
  for (int p = 0; p < S->numOutputPorts; p++)
    mxSetCell(c, p, rowVector(S->outputs[p], S->outputWidth[p]));
  *result = c;
  return "";
}

// The driver's direct calls (sfun_methods.h).
namespace direct {

static std::string text;

static const char *answer(const std::string &msg) {
  if (msg.empty()) return nullptr;
  text = msg;
  return text.c_str();
}

template <typename F>
static const char *guarded(SimStruct *S, F f) {
  Entry entry;
  // The driver raises this itself: it names the module as the host would.
  if (S->busy) return answer(BRANNIC_STR(S_FUNCTION_NAME) ": " + busyText(S));
  try {
    return answer(f());
  } catch (const std::bad_alloc &) {
    return answer("Out of memory");
  }
}

static const char *zc(SimStruct *S, double t) {
  return guarded(S, [&] { return runZeroCrossings(S, t); });
}
static const char *out(SimStruct *S, double t) {
  return guarded(S, [&] { return runOutputs(S, t); });
}
static const char *finish(SimStruct *S) {
  return guarded(S, [&] { return terminate(S); });
}

}  // namespace direct

static bool isVerb(const char *verb, const char *name) { return std::strcmp(verb, name) == 0; }

// The module's calls, as its host entry and its table's call take them;
// a refusal is thrown as Refusal.
static void dispatch(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  char verb[16] = "";
  if (nrhs < 1 || !mxIsChar(prhs[0]) || mxGetString(prhs[0], verb, sizeof verb) != 0)
    refuse("this block runs under the block driver (sfun_start)");
  if (isVerb(verb, "count")) {
    plhs[0] = mxCreateDoubleScalar(static_cast<double>(instances.size()));
    return;
  }
  if (nrhs < 2) refuse(BLOCK_HANDLE_EXPECTED);
  std::string msg;
  mxArray *result = nullptr;
  bool known = true;
  try {
    if (isVerb(verb, "start")) {
      if (nrhs != 3 || !mxIsCell(prhs[2])) refuse("start takes a handle and a cell array of parameters");
      msg = start(handleArg(prhs[1]), prhs[2]);
    } else if (isVerb(verb, "zc")) {
      SimStruct *S = lookup(prhs[1]);
      if (nrhs < 3 || !mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1)
        refuse("zc takes a handle, a time and the inputs");
      if (S->busy) refuse(busyText(S));
      msg = zeroCrossings(S, nrhs, prhs, &result);
    } else if (isVerb(verb, "outputs")) {
      SimStruct *S = lookup(prhs[1]);
      if (nrhs != 3 || !mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1)
        refuse("outputs takes a handle and a time");
      if (S->busy) refuse(busyText(S));
      msg = outputs(S, mxGetScalar(prhs[2]), &result);
    } else if (isVerb(verb, "terminate")) {
      if (nrhs != 2) refuse("terminate takes a handle");
      SimStruct *S = findInstance(handleArg(prhs[1]));
      if (S && S->busy) refuse(busyText(S));
      if (S) msg = terminate(S);  // a second call does nothing
    } else {
      known = false;
    }
  } catch (const std::bad_alloc &) {
    msg = "Out of memory";
  }
  if (!known) refuse("unknown block driver call");
  plhs[0] = mxCreateString(msg.c_str());
  if (nlhs > 1)
    plhs[1] = result ? result : mxCreateDoubleMatrix(0, 0, mxREAL);
  else if (result)
    mxDestroyArray(result);
}

namespace direct {

static const char *call(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  Entry entry;
  try {
    dispatch(nlhs, plhs, nrhs, prhs);
  } catch (const Refusal &r) {
    return answer(r.text);
  } catch (const std::bad_alloc &) {
    return answer("Out of memory");
  }
  return nullptr;
}

}  // namespace direct

}  // namespace sfun_glue

extern "C" __attribute__((visibility("default"))) const SfunMethods brannic_block_methods = {
    SFUN_METHODS_TAG,           SFUN_METHODS_VERSION,     sizeof(SfunMethods),      sizeof(SimStruct),
    BRANNIC_MAX_PORTS,          BRANNIC_SOURCES_ID,       sfun_glue::findInstance,  sfun_glue::direct::zc,
    sfun_glue::direct::out,     sfun_glue::direct::finish, sfun_glue::direct::call};

void moduleEntry(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  std::string refusal;
  {
    sfun_glue::Entry entry;
    try {
      sfun_glue::dispatch(nlhs, plhs, nrhs, prhs);
    } catch (const sfun_glue::Refusal &r) {
      refusal = r.text;
    }
  }
  if (!refusal.empty()) mexErrMsgTxt(refusal.c_str());
}

#endif
