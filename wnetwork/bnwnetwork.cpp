// bnwnetwork: the wireless network block.
#define S_FUNCTION_NAME bnwnetwork

#include <cmath>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "audit.h"
#include "callout.h"
#include "memory.h"
#include "netblock.h"
#include "network.h"
#include "publish.h"
#include "simstruc.h"
#include "value.h"

using namespace netblock;

// The network of the block whose method is running; the engine and the radio
// model reach the network only through it.
static RTnetwork *nwsys = nullptr;

// Common signature of the two path loss models, so that the choice made in set-up is a single
// pointer. P is a power in watts, followed by the number and position of the sender and then of
// the receiver.
typedef double (*PathlossFn)(double P, int sender, double xs, double ys, int receiver, double xr,
                             double yr);

// Shared by every wireless block of a model: the block set up last chooses
// the path loss for all of them, and the network data is printed once.
static PathlossFn pathloss = nullptr;
// Owned by this module rather than by a network: destroyNetwork leaves it alone, and setUp frees
// it when a new name replaces it.
static char *codeName = nullptr;
static bool printed2 = false;

namespace {

// Each value is the position of a block parameter, so the order must match the order in which the
// block passes them. P_COUNT has to stay last; it is 13 here and is the count mdlInitializeSizes
// demands.
enum {
  P_TYPE = 0,
  P_NETWORK_NBR,
  P_NODES,
  P_DATA_RATE,
  P_MIN_FRAME,
  P_POWER,
  P_THRESHOLD,
  P_EXPONENT,
  P_PATHLOSS_SWITCH,
  P_PATHLOSS_NAME,
  P_ACKTIMEOUT,
  P_RETRYLIMIT,
  P_CODING,
  P_COUNT
};

// Includes the terminator, so a name has at most 99 characters.
const int NAME_LENGTH = 100;

// Gives watts: 20 dBm is 100 mW and returns 0.1, while 0 dBm returns 0.001.
double dbmToWatt(double dbm) { return std::pow(10.0, dbm / 10.0) / 1000.0; }

// Per-node doubles: inputs, oldInputs, rcvOutputs, nodeStatus and
// powerOutputs; each node also keeps one signal level per node.
const int NODE_ARRAYS = 5;

// Returns the name of the global to remove once everything else is done
// (removeGlobal runs user code).
std::string destroyNetwork(RTnetwork *nw) {
  // Nothing reaches it any more, also from the user code that its frames'
  // values may run.
  networkEnds(nw);
  std::string global = unpublish(nw);
  releaseZeroed(nw->inputs);
  releaseZeroed(nw->nodeStatus);
  releaseZeroed(nw->powerOutputs);
  releaseZeroed(nw->rcvOutputs);
  releaseZeroed(nw->oldInputs);
  destroyNodes(nw);
  delete nw;
  return global;
}

// Declared ahead because setUp takes their addresses.
double c_pathloss(double P, int, double xs, double ys, int, double xr, double yr);
double matlab_pathloss(double P, int sender, double xs, double ys, int receiver, double xr,
                       double yr);

// Reads, checks, publishes and builds the network; returns the failed
// check's message or NULL.
const char *setUp(SimStruct *S, RTnetwork *nw, int nodes) {
  const mxArray *pt = ssGetSFcnParam(S, P_TYPE);
  nw->type = -1;
  if (isScalar(pt)) {
    // The parameter counts from 1, so 1 selects WLAN_802_11 and 2 CSMA_CA_802_15_4. A 3 is stored
    // as 2 with a message, and set-up continues; 0 gives -1 and fails the check below.
    int t = readInt(pt, -1) - 1;
    if (t == 0)
      nw->type = WLAN_802_11;
    else if (t == 1)
      nw->type = CSMA_CA_802_15_4;
    else {
      nw->type = t;
      mexPrintf("Protocol not implemented!\n");
    }
  }
  if (nw->type < 0) return "Error in type argument";

  nw->networkNbr = readInt(ssGetSFcnParam(S, P_NETWORK_NBR), 0);
  nw->nbrOfNodes = nodes;

  nw->dataRate = readDouble(ssGetSFcnParam(S, P_DATA_RATE), 0.0);
  // The fallback 0.0 lies outside the valid range, so a missing value fails here as well. Writing
  // the test as a negation also refuses NaN, which fails every comparison.
  if (!(nw->dataRate > 0)) return "The data rate must be > 0";
  nw->minFrameSize = readInt(ssGetSFcnParam(S, P_MIN_FRAME), -1);
  if (nw->minFrameSize < 0) return "The minimum frame size must be >= 0";

  const mxArray *pp = ssGetSFcnParam(S, P_POWER);
  double powerDbm = isScalar(pp) ? mxGetPr(pp)[0] : 0.0;
  // A power that is not a scalar means 0 W, no transmission at all, whereas converting the 0.0
  // fallback would give 1 mW.
  double power = isScalar(pp) ? dbmToWatt(powerDbm) : 0.0;
  double thresholdDbm = readDouble(ssGetSFcnParam(S, P_THRESHOLD), 0.0);
  nw->receiverThreshold = dbmToWatt(thresholdDbm);

  nw->pathlossExponent = readDouble(ssGetSFcnParam(S, P_EXPONENT), 0.0);
  if (!(nw->pathlossExponent > 0)) return "The path loss exponent must be larger than 0";

  if (!printed2) {
    printed2 = true;
    mexPrintf("Wireless network data:\n");
    mexPrintf("Transmit power is:\t%.2f dbm \t<==> %.2f mW\n", powerDbm, power * 1000);
    mexPrintf("Receiver threshold is:\t%.2f dbm \t<==> %.2e mW\n", thresholdDbm,
              nw->receiverThreshold * 1000);
    // Solves P / (d + 1)^exponent = threshold for d. With 20 dBm, a threshold of -40 dBm and
    // exponent 3, the ratio is 0.1 / 1e-7 = 1e6, its cube root is 100, and the reach is 99 m.
    mexPrintf("Maximum signal reach is calculated to:\t%.2f m\n",
              std::pow(power / nw->receiverThreshold, 1.0 / nw->pathlossExponent) - 1);
    mexPrintf("\n");
  }

  const mxArray *ps = ssGetSFcnParam(S, P_PATHLOSS_SWITCH);
  if (ps && mxIsChar(ps)) {
    char choice[NAME_LENGTH];
    mxGetString(ps, choice, sizeof choice);
    if (std::strcmp(choice, "on") == 0) {
      const mxArray *pn = ssGetSFcnParam(S, P_PATHLOSS_NAME);
      if (!pn || !mxIsChar(pn)) return "No pathloss function defined";
      // The new name is complete before the old one is freed, so a failed allocation leaves the
      // earlier name in place.
      char *name = new (std::nothrow) char[NAME_LENGTH];
      if (!name) return OUT_OF_MEMORY;
      mxGetString(pn, name, NAME_LENGTH);
      delete[] codeName;
      codeName = name;
      pathloss = matlab_pathloss;
    } else {
      pathloss = c_pathloss;
    }
  }

  nw->acktimeout = readDouble(ssGetSFcnParam(S, P_ACKTIMEOUT), -1.0);
  if (!(nw->acktimeout >= 0)) return "The acktimeout must be larger than or equal to 0";
  nw->retrylimit = readDouble(ssGetSFcnParam(S, P_RETRYLIMIT), -1.0);
  if (!(nw->retrylimit >= 0)) return "The retrylimit must be larger than or equal to 0";
  nw->errorCodingThreshold = readDouble(ssGetSFcnParam(S, P_CODING), -1.0);
  if (!(nw->errorCodingThreshold >= 0 && nw->errorCodingThreshold <= 1))
    return "The error coding threshold must be in the interval [0,1]";

  // Comes after the parameter checks but before the arrays exist. If an allocation below fails,
  // the caller's destroyNetwork takes the global back.
  publish(nw);

  // The node count's whole cost was found affordable before set-up began;
  // the zero arrays and the signal levels come zeroed.
  const uint64_t n = static_cast<uint64_t>(nodes);
  nw->inputs = zeroedArray<double>(n);
  nw->oldInputs = zeroedArray<double>(n);
  nw->rcvOutputs = zeroedArray<double>(n);
  nw->nodeStatus = zeroedArray<double>(n);
  nw->powerOutputs = zeroedArray<double>(n);
  if (!nw->inputs || !nw->oldInputs || !nw->rcvOutputs || !nw->nodeStatus || !nw->powerOutputs)
    return OUT_OF_MEMORY;
  // Nodes count from 1 in this output, so three nodes start as 1, 2, 3.
  for (int i = 0; i < nodes; i++) nw->nodeStatus[i] = i + 1.0;
  nw->time = 0.0;
  nw->prevTime = 0.0;

  // The entries start as null, so after a stop partway through the loop the nodes not yet made can
  // be told from the others.
  nw->nodes = zeroedArray<NWnode *>(n);
  if (!nw->nodes) return OUT_OF_MEMORY;
  try {
    for (int i = 0; i < nodes; i++) {
      nw->nodes[i] = new NWnode();
      nw->nodes[i]->transmitpower = power;
      nw->nodes[i]->signalLevels = zeroedArray<double>(n);
      if (!nw->nodes[i]->signalLevels) return OUT_OF_MEMORY;
    }
  } catch (const std::bad_alloc &) {
    // The exception is turned into a message here, so that it does not escape into the host, which
    // is C code.
    return OUT_OF_MEMORY;
  }
  // No node is on the medium yet; 0 would name the first node.
  nw->sending = -1;
  return nullptr;
}

}  // namespace

static void mdlInitializeSizes(SimStruct *S) {
  ssSetNumSFcnParams(S, P_COUNT);
  if (ssGetNumSFcnParams(S) != ssGetSFcnParamsCount(S)) return;

  const mxArray *pn = ssGetSFcnParam(S, P_NODES);
  // A node count whose network cannot be had ends set-up before anything is
  // declared or made.
  if (sizeBeyondRange(pn)) {
    ssSetErrorStatus(S, OUT_OF_MEMORY);
    return;
  }
  int nodes = readInt(pn, 0);
  if (nodes < 1) {
    ssSetErrorStatus(S, "Brannic Network: The number of nodes must be an integer > 0");
    return;
  }
  if (!affordable(static_cast<uint64_t>(nodes), nodeBytes(NODE_ARRAYS, static_cast<uint64_t>(nodes)))) {
    ssSetErrorStatus(S, OUT_OF_MEMORY);
    return;
  }

  ssSetNumContStates(S, 0);
  ssSetNumDiscStates(S, 0);
  if (!ssSetNumInputPorts(S, 3)) return;
  ssSetInputPortDirectFeedThrough(S, 0, 0);
  for (int p = 0; p < 3; p++) ssSetInputPortWidth(S, p, nodes);
  if (!ssSetNumOutputPorts(S, 3)) return;
  for (int p = 0; p < 3; p++) ssSetOutputPortWidth(S, p, nodes);
  ssSetNumSampleTimes(S, 1);
  ssSetNumRWork(S, 0);
  ssSetNumIWork(S, 0);
  ssSetNumPWork(S, 0);
  ssSetNumModes(S, 0);
  ssSetNumNonsampledZCs(S, 1);
  ssSetOptions(S, SS_OPTION_CALL_TERMINATE_ON_EXIT);

  mexPrintf("\n");

  RTnetwork *nw = new (std::nothrow) RTnetwork();
  if (!nw) {
    ssSetErrorStatus(S, OUT_OF_MEMORY);
    return;
  }
  ssSetUserData(S, nw);
  nwsys = nw;
  const char *msg = setUp(S, nw, nodes);
  if (msg) {
    // The host does not terminate a block whose size initialisation failed,
    // so nothing else would free the record.
    ssSetUserData(S, nullptr);
    nwsys = nullptr;
    std::string global = destroyNetwork(nw);
    buryFrames();
    ssSetErrorStatus(S, msg);
    if (!global.empty()) removeGlobal(global.c_str());
  }
}

static void mdlInitializeSampleTimes(SimStruct *S) {
  ssSetSampleTime(S, 0, CONTINUOUS_SAMPLE_TIME);
  // With this offset the block runs at major time steps only, and its outputs are held during the
  // solver's minor steps.
  ssSetOffsetTime(S, 0, FIXED_IN_MINOR_STEP_OFFSET);
}

#define MDL_START
// Nothing is left to do here, because mdlInitializeSizes has already built the network.
static void mdlStart(SimStruct *) {}

#define MDL_INITIALIZE_CONDITIONS
static void mdlInitializeConditions(SimStruct *) {}

#include "wengine.inc"

static void mdlTerminate(SimStruct *S) {
  RTnetwork *nw = static_cast<RTnetwork *>(ssGetUserData(S));
  if (!nw) return;
  ssSetUserData(S, nullptr);
  nwsys = nullptr;
  std::string global = destroyNetwork(nw);
  buryFrames();
  if (!global.empty()) removeGlobal(global.c_str());
}

#define SFUN_MODULE_STATE nwsys
#include "sfun_glue.h"
