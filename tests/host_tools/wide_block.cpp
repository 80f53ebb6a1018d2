// wide_block: TEST TOOL ONLY, not part of the system. A block whose one
// input and one output port are as wide as its only dialog value, with no
// check of its own, so that the host glue alone decides whether the ports
// can be had. Its outputs copy its inputs.
#define S_FUNCTION_NAME wide_block

#include <cmath>
#include <cstring>

#include "audit.h"
#include "simstruc.h"

static void mdlInitializeSizes(SimStruct *S) {
  ssSetNumSFcnParams(S, 1);
  if (ssGetNumSFcnParams(S) != ssGetSFcnParamsCount(S)) return;
  const mxArray *p = ssGetSFcnParam(S, 0);
  double w = p && mxIsDouble(p) && mxGetNumberOfElements(p) == 1 ? mxGetPr(p)[0] : 0.0;
  if (!ssSetNumInputPorts(S, 1) || !ssSetNumOutputPorts(S, 1)) return;
  ssSetInputPortWidth(S, 0, static_cast<int>(w));
  ssSetOutputPortWidth(S, 0, static_cast<int>(w));
  ssSetNumSampleTimes(S, 1);
  ssSetNumNonsampledZCs(S, 1);
}

static void mdlInitializeSampleTimes(SimStruct *S) {
  ssSetSampleTime(S, 0, CONTINUOUS_SAMPLE_TIME);
  ssSetOffsetTime(S, 0, FIXED_IN_MINOR_STEP_OFFSET);
}

#define MDL_ZERO_CROSSINGS
static void mdlZeroCrossings(SimStruct *S) { ssGetNonsampledZCs(S)[0] = 1e6; }

static void mdlOutputs(SimStruct *S, int) {
  int w = ssGetOutputPortWidth(S, 0);
  InputRealPtrsType u = ssGetInputPortRealSignalPtrs(S, 0);
  double *y = ssGetOutputPortRealSignal(S, 0);
  for (int i = 0; i < w; i++) y[i] = *u[i];
}

static void mdlTerminate(SimStruct *) {}

#include "sfun_glue.h"
