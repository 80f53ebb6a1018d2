// counting_block: TEST TOOL ONLY, not part of the system. A block with one
// input and one output port of one element (the output copies the input)
// that counts its output and zero-crossing methods; its terminate method
// sets its UserData to [outputs zero_crossings], so that a test can tell
// which methods ran once the block has ended.
#define S_FUNCTION_NAME counting_block

#include <new>

#include "callout.h"
#include "simstruc.h"

static void mdlInitializeSizes(SimStruct *S) {
  ssSetNumSFcnParams(S, 0);
  if (ssGetNumSFcnParams(S) != ssGetSFcnParamsCount(S)) return;
  if (!ssSetNumInputPorts(S, 1) || !ssSetNumOutputPorts(S, 1)) return;
  ssSetInputPortWidth(S, 0, 1);
  ssSetOutputPortWidth(S, 0, 1);
  ssSetNumSampleTimes(S, 1);
  ssSetNumNonsampledZCs(S, 1);
  ssSetOptions(S, SS_OPTION_CALL_TERMINATE_ON_EXIT);
}

static void mdlInitializeSampleTimes(SimStruct *S) {
  ssSetSampleTime(S, 0, CONTINUOUS_SAMPLE_TIME);
  ssSetOffsetTime(S, 0, FIXED_IN_MINOR_STEP_OFFSET);
}

#define MDL_START
static void mdlStart(SimStruct *S) {
  double *counts = new (std::nothrow) double[2]();
  if (!counts) ssSetErrorStatus(S, "Out of memory");
  ssSetUserData(S, counts);
}

#define MDL_ZERO_CROSSINGS
static void mdlZeroCrossings(SimStruct *S) {
  static_cast<double *>(ssGetUserData(S))[1] += 1;
  ssGetNonsampledZCs(S)[0] = 1e6;
}

static void mdlOutputs(SimStruct *S, int) {
  static_cast<double *>(ssGetUserData(S))[0] += 1;
  ssGetOutputPortRealSignal(S, 0)[0] = *ssGetInputPortRealSignalPtrs(S, 0)[0];
}

static void mdlTerminate(SimStruct *S) {
  double *counts = static_cast<double *>(ssGetUserData(S));
  if (!counts) return;
  mxArray *args[3] = {mxCreateDoubleScalar(S->handle), mxCreateString("UserData"), mxCreateDoubleMatrix(1, 2, mxREAL)};
  mxGetPr(args[2])[0] = counts[0];
  mxGetPr(args[2])[1] = counts[1];
  delete[] counts;
  ssSetUserData(S, nullptr);
  callOctave(0, nullptr, 3, args, "set_param");
  for (mxArray *a : args) mxDestroyArray(a);
}

#include "sfun_glue.h"
