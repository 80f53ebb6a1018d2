// Our own stand-in for the block host's S-function structure. It holds what
// the network blocks use: dialog parameters, ports, sample time, non-sampled
// zero crossings, options, work counts, user data, error status and time.
#ifndef BRANNIC_SIMSTRUC_H
#define BRANNIC_SIMSTRUC_H

#include "mex.h"

#define BRANNIC_MAX_PORTS 8

// Option bits. The glue (sfun_glue.h) calls the terminate method of a block
// that sets SS_OPTION_CALL_TERMINATE_ON_EXIT when a method fails once its
// start method has run.
#define SS_OPTION_CALL_TERMINATE_ON_EXIT 0x00200000u

#define CONTINUOUS_SAMPLE_TIME 0.0
#define FIXED_IN_MINOR_STEP_OFFSET 1.0

typedef const double *const *InputRealPtrsType;

struct SimStruct {
  const char *blockName;
  double handle;
  int numParamsDeclared;
  int numParamsHeld;
  mxArray **params;
  int numInputPorts;
  int inputWidth[BRANNIC_MAX_PORTS];
  int inputFeedthrough[BRANNIC_MAX_PORTS];
  double *inputs[BRANNIC_MAX_PORTS];
  const double **inputPtrs[BRANNIC_MAX_PORTS];
  int numOutputPorts;
  int outputWidth[BRANNIC_MAX_PORTS];
  double *outputs[BRANNIC_MAX_PORTS];
  int numSampleTimes;
  double sampleTime;
  double offsetTime;
  int numNonsampledZCs;
  double *zcs;
  unsigned options;
  int numContStates, numDiscStates, numRWork, numIWork, numPWork, numModes;
  void *userData;
  const char *errorStatus;
  double t;
  // Methods of this instance now running (a method's callout to user code
  // may come back to the block); the glue refuses to end or re-enter it then.
  int busy;
};

inline void ssSetNumSFcnParams(SimStruct *S, int n) { S->numParamsDeclared = n; }
inline int ssGetNumSFcnParams(SimStruct *S) { return S->numParamsDeclared; }
inline int ssGetSFcnParamsCount(SimStruct *S) { return S->numParamsHeld; }
inline const mxArray *ssGetSFcnParam(SimStruct *S, int i) {
  return (i >= 0 && i < S->numParamsHeld) ? S->params[i] : nullptr;
}

inline bool ssSetNumInputPorts(SimStruct *S, int n) {
  if (n < 0 || n > BRANNIC_MAX_PORTS) return false;
  S->numInputPorts = n;
  return true;
}
inline bool ssSetNumOutputPorts(SimStruct *S, int n) {
  if (n < 0 || n > BRANNIC_MAX_PORTS) return false;
  S->numOutputPorts = n;
  return true;
}
inline int ssGetNumInputPorts(SimStruct *S) { return S->numInputPorts; }
inline int ssGetNumOutputPorts(SimStruct *S) { return S->numOutputPorts; }
inline void ssSetInputPortWidth(SimStruct *S, int port, int w) { S->inputWidth[port] = w; }
inline void ssSetOutputPortWidth(SimStruct *S, int port, int w) { S->outputWidth[port] = w; }
inline int ssGetInputPortWidth(SimStruct *S, int port) { return S->inputWidth[port]; }
inline int ssGetOutputPortWidth(SimStruct *S, int port) { return S->outputWidth[port]; }
inline void ssSetInputPortDirectFeedThrough(SimStruct *S, int port, int f) {
  S->inputFeedthrough[port] = f;
}
inline InputRealPtrsType ssGetInputPortRealSignalPtrs(SimStruct *S, int port) {
  return S->inputPtrs[port];
}
inline double *ssGetOutputPortRealSignal(SimStruct *S, int port) { return S->outputs[port]; }

inline void ssSetNumSampleTimes(SimStruct *S, int n) { S->numSampleTimes = n; }
inline void ssSetSampleTime(SimStruct *S, int, double t) { S->sampleTime = t; }
inline void ssSetOffsetTime(SimStruct *S, int, double t) { S->offsetTime = t; }
inline void ssSetNumNonsampledZCs(SimStruct *S, int n) { S->numNonsampledZCs = n; }
inline double *ssGetNonsampledZCs(SimStruct *S) { return S->zcs; }
inline void ssSetOptions(SimStruct *S, unsigned opts) { S->options = opts; }

inline void ssSetNumContStates(SimStruct *S, int n) { S->numContStates = n; }
inline void ssSetNumDiscStates(SimStruct *S, int n) { S->numDiscStates = n; }
inline void ssSetNumRWork(SimStruct *S, int n) { S->numRWork = n; }
inline void ssSetNumIWork(SimStruct *S, int n) { S->numIWork = n; }
inline void ssSetNumPWork(SimStruct *S, int n) { S->numPWork = n; }
inline void ssSetNumModes(SimStruct *S, int n) { S->numModes = n; }

inline void ssSetUserData(SimStruct *S, void *p) { S->userData = p; }
inline void *ssGetUserData(SimStruct *S) { return S->userData; }
inline void ssSetErrorStatus(SimStruct *S, const char *msg) { S->errorStatus = msg; }
inline const char *ssGetErrorStatus(SimStruct *S) { return S->errorStatus; }
inline double ssGetT(SimStruct *S) { return S->t; }

#endif
