// Host glue of a block module: included once, at the end of the block's
// source, after its methods. The module's mexFunction takes the driver's
// calls (see sfun_start.m and its siblings) and runs the block's methods on
// one SimStruct per block instance.
//
//   msg       = module('start', handle, params)
//   [msg, zc] = module('zc', handle, t, u1, ..., uk)
//   [msg, y]  = module('outputs', handle, t)
//   msg       = module('terminate', handle)
//   n         = module('count')          % live instances of this module
//
// msg is '' or the error status a method left; the instance is gone then.
#ifndef BRANNIC_SFUN_GLUE_H
#define BRANNIC_SFUN_GLUE_H

#ifndef S_FUNCTION_NAME
#error "define S_FUNCTION_NAME before including sfun_glue.h"
#endif

#include <cstdio>
#include <cstring>
#include <map>
#include <new>
#include <string>

#include "audit.h"

#define BRANNIC_STR2(x) #x
#define BRANNIC_STR(x) BRANNIC_STR2(x)

namespace sfun_glue {

static std::map<double, SimStruct *> instances;

static void release(SimStruct *S) {
  if (S->params) {
    for (int i = 0; i < S->numParamsHeld; i++)
      if (S->params[i]) mxDestroyArray(S->params[i]);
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
  release(S);
  mexUnlock();
}

// A method left an error status: terminate when the block asks for it, then
// the instance is gone. Returns the message for the driver to raise.
static std::string fail(SimStruct *S, bool started) {
  std::string msg = S->errorStatus ? S->errorStatus : "";
  if (started && (S->options & SS_OPTION_CALL_TERMINATE_ON_EXIT)) {
    S->errorStatus = nullptr;
    mdlTerminate(S);
  }
  forget(S);
  return msg;
}

static bool allocatePorts(SimStruct *S) {
  for (int p = 0; p < S->numInputPorts; p++) {
    int w = S->inputWidth[p] > 0 ? S->inputWidth[p] : 0;
    S->inputs[p] = new (std::nothrow) double[w + 1]();
    S->inputPtrs[p] = new (std::nothrow) const double *[w + 1];
    if (!S->inputs[p] || !S->inputPtrs[p]) return false;
    for (int i = 0; i < w; i++) S->inputPtrs[p][i] = &S->inputs[p][i];
  }
  for (int p = 0; p < S->numOutputPorts; p++) {
    int w = S->outputWidth[p] > 0 ? S->outputWidth[p] : 0;
    S->outputs[p] = new (std::nothrow) double[w + 1]();
    if (!S->outputs[p]) return false;
  }
  int nz = S->numNonsampledZCs > 0 ? S->numNonsampledZCs : 0;
  S->zcs = new (std::nothrow) double[nz + 1]();
  return S->zcs != nullptr;
}

static SimStruct *lookup(const mxArray *h) {
  if (!h || !mxIsDouble(h) || mxGetNumberOfElements(h) != 1)
    mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": block handle expected");
  auto it = instances.find(mxGetScalar(h));
  if (it == instances.end())
    mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": no such block (terminated or never started)");
  return it->second;
}

static std::string start(double handle, const mxArray *params) {
  if (instances.count(handle))
    mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": block handle already in use");
  SimStruct *S = new SimStruct();
  std::memset(static_cast<void *>(S), 0, sizeof(*S));
  S->blockName = BRANNIC_STR(S_FUNCTION_NAME);
  S->handle = handle;
  S->numParamsHeld = static_cast<int>(mxGetNumberOfElements(params));
  S->params = new mxArray *[S->numParamsHeld + 1]();
  for (int i = 0; i < S->numParamsHeld; i++) {
    const mxArray *c = mxGetCell(params, i);
    S->params[i] = c ? duplicateValue(c) : mxCreateDoubleMatrix(0, 0, mxREAL);
    mexMakeArrayPersistent(S->params[i]);
  }
  instances[handle] = S;
  mexLock();

  mdlInitializeSizes(S);
  if (S->errorStatus) return fail(S, false);
  if (S->numParamsDeclared != S->numParamsHeld) {
    char buf[200];
    snprintf(buf, sizeof buf, "Block '%s' expects %d dialog parameters, but %d were given",
             S->blockName, S->numParamsDeclared, S->numParamsHeld);
    forget(S);
    return buf;
  }
  if (!allocatePorts(S)) {
    S->errorStatus = "Out of memory";
    return fail(S, false);
  }
  mdlInitializeSampleTimes(S);
  if (S->errorStatus) return fail(S, false);
#ifdef MDL_START
  mdlStart(S);
  if (S->errorStatus) return fail(S, true);
#endif
#ifdef MDL_INITIALIZE_CONDITIONS
  mdlInitializeConditions(S);
  if (S->errorStatus) return fail(S, true);
#endif
  return "";
}

static mxArray *rowVector(const double *v, int n) {
  mxArray *a = mxCreateDoubleMatrix(1, n > 0 ? n : 0, mxREAL);
  if (n > 0) std::memcpy(mxGetPr(a), v, sizeof(double) * n);
  return a;
}

static std::string zeroCrossings(SimStruct *S, int nrhs, const mxArray *prhs[], mxArray **result) {
  int k = nrhs - 3;
  if (k != S->numInputPorts) {
    char buf[200];
    snprintf(buf, sizeof buf, "%s: %d input port signal(s) expected, %d given", S->blockName,
             S->numInputPorts, k);
    mexErrMsgTxt(buf);
  }
  for (int p = 0; p < k; p++) {
    const mxArray *u = prhs[3 + p];
    if (!mxIsDouble(u) || mxIsComplex(u) || mxIsSparse(u) ||
        static_cast<int>(mxGetNumberOfElements(u)) != S->inputWidth[p]) {
      char buf[200];
      snprintf(buf, sizeof buf, "%s: input port %d takes a real double vector of %d element(s)",
               S->blockName, p + 1, S->inputWidth[p]);
      mexErrMsgTxt(buf);
    }
  }
  S->t = mxGetScalar(prhs[2]);
  for (int p = 0; p < k; p++)
    if (S->inputWidth[p] > 0)
      std::memcpy(S->inputs[p], mxGetPr(prhs[3 + p]), sizeof(double) * S->inputWidth[p]);
#ifdef MDL_ZERO_CROSSINGS
  mdlZeroCrossings(S);
  if (S->errorStatus) return fail(S, true);
#endif
  *result = rowVector(S->zcs, S->numNonsampledZCs);
  return "";
}

static std::string outputs(SimStruct *S, double t, mxArray **result) {
  S->t = t;
  mdlOutputs(S, 0);
  if (S->errorStatus) return fail(S, true);
  mxArray *c = mxCreateCellMatrix(1, S->numOutputPorts);
  for (int p = 0; p < S->numOutputPorts; p++)
    mxSetCell(c, p, rowVector(S->outputs[p], S->outputWidth[p]));
  *result = c;
  return "";
}

static std::string terminate(SimStruct *S) {
  mdlTerminate(S);
  std::string msg = S->errorStatus ? S->errorStatus : "";
  forget(S);
  return msg;
}

}  // namespace sfun_glue

extern "C" __attribute__((visibility("default"))) void mexFunction(int nlhs, mxArray *plhs[],
                                                                    int nrhs, const mxArray *prhs[]) {
  using namespace sfun_glue;
  char verb[16] = "";
  if (nrhs < 1 || !mxIsChar(prhs[0]) || mxGetString(prhs[0], verb, sizeof verb) != 0)
    mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": this block runs under the block driver (sfun_start)");
  if (std::strcmp(verb, "count") == 0) {
    plhs[0] = mxCreateDoubleScalar(static_cast<double>(instances.size()));
    return;
  }
  if (nrhs < 2) mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": block handle expected");
  std::string msg;
  mxArray *result = nullptr;
  bool known = true;
  try {
    if (std::strcmp(verb, "start") == 0) {
      if (nrhs != 3 || !mxIsCell(prhs[2]) || !mxIsDouble(prhs[1]) ||
          mxGetNumberOfElements(prhs[1]) != 1)
        mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": start takes a handle and a cell array of parameters");
      msg = start(mxGetScalar(prhs[1]), prhs[2]);
    } else if (std::strcmp(verb, "zc") == 0) {
      SimStruct *S = lookup(prhs[1]);
      if (nrhs < 3 || !mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1)
        mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": zc takes a handle, a time and the inputs");
      msg = zeroCrossings(S, nrhs, prhs, &result);
    } else if (std::strcmp(verb, "outputs") == 0) {
      SimStruct *S = lookup(prhs[1]);
      if (nrhs != 3 || !mxIsDouble(prhs[2]) || mxGetNumberOfElements(prhs[2]) != 1)
        mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": outputs takes a handle and a time");
      msg = outputs(S, mxGetScalar(prhs[2]), &result);
    } else if (std::strcmp(verb, "terminate") == 0) {
      auto it = nrhs == 2 && mxIsDouble(prhs[1]) && mxGetNumberOfElements(prhs[1]) == 1
                    ? instances.find(mxGetScalar(prhs[1]))
                    : instances.end();
      if (it != instances.end()) msg = terminate(it->second);  // a second call does nothing
    } else {
      known = false;
    }
  } catch (const std::bad_alloc &) {
    msg = "Out of memory";
  }
  if (!known) mexErrMsgTxt(BRANNIC_STR(S_FUNCTION_NAME) ": unknown block driver call");
  plhs[0] = mxCreateString(msg.c_str());
  if (nlhs > 1) plhs[1] = result ? result : mxCreateDoubleMatrix(0, 0, mxREAL);
  else if (result) mxDestroyArray(result);
}

#endif
