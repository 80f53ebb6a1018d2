// bnnetwork: the wired network block.
#define S_FUNCTION_NAME bnnetwork

#include <cmath>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <set>
#include <string>

#include "memory.h"
#include "netblock.h"
#include "network.h"
#include "publish.h"
#include "simstruc.h"
#include "value.h"

using namespace netblock;

// The network of the block whose method is running; the engine reaches the
// network only through it, so several wired blocks run side by side.
static RTnetwork *nwsys = nullptr;

namespace {

enum {
  // Positions of the block's parameters, used as indexes into the dialog's list. P_COUNT comes out
  // as 12 and is the number mdlInitializeSizes demands, so a new parameter has to be placed before
  // it.
  P_TYPE = 0,
  P_NETWORK_NBR,
  P_NODES,
  P_DATA_RATE,
  P_MIN_FRAME,
  P_LOSS,
  P_BANDWIDTHS,
  P_SLOT_SIZE,
  P_SCHEDULE,
  P_SWITCH_MEMORY,
  P_BUFFER_TYPE,
  P_OVERFLOW,
  P_COUNT
};

// A code entered from 1, stored minus 1; -1 when it cannot be read.
int readCode(const mxArray *p) { return readInt(p, 0) - 1; }

// Per-node doubles: inputs, oldInputs, rcvOutputs, nodeStatus and the
// bandwidth share.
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
  releaseZeroed(nw->rcvOutputs);
  releaseZeroed(nw->oldInputs);
  releaseZeroed(nw->slotSchedule);
  releaseZeroed(nw->bandwidths);
  destroyNodes(nw);
  delete nw;
  return global;
}

// Builds, checks and publishes the network; returns the failed check's
// message or NULL.
const char *setUp(SimStruct *S, RTnetwork *nw) {
  // An unreadable value falls back to 0 and becomes -1, so it fails the same check as an entered
  // 0.
  nw->type = readCode(ssGetSFcnParam(S, P_TYPE));
  if (nw->type < 0) return "Error in type argument";

  nw->networkNbr = readInt(ssGetSFcnParam(S, P_NETWORK_NBR), 0);
  nw->nbrOfNodes = readInt(ssGetSFcnParam(S, P_NODES), 0);

  nw->dataRate = readDouble(ssGetSFcnParam(S, P_DATA_RATE), 0.0);
  // Written as a negated comparison so that NaN fails too; a plain test for <= 0 would let it
  // through.
  if (!(nw->dataRate > 0)) return "The data rate must be > 0";
  nw->minFrameSize = readInt(ssGetSFcnParam(S, P_MIN_FRAME), -1);
  if (nw->minFrameSize < 0) return "The minimum frame size must be >= 0";
  // The fallback lies outside the accepted range, so a value that is not a scalar is reported by
  // the check below. The small margins accept rounding errors around 0 and 1.
  nw->lossProb = readDouble(ssGetSFcnParam(S, P_LOSS), -1.0);
  if (!(nw->lossProb >= -1e-7 && nw->lossProb <= 1.0000001))
    return "The loss probability must be between 0 and 1";

  const int nodes = nw->nbrOfNodes;
  if (nw->type == BANDWIDTH_SHARE) {
    const mxArray *p = ssGetSFcnParam(S, P_BANDWIDTHS);
    if (!isDoubleArray(p)) return "The bandwidth allocations must be a vector of doubles";
    // The copy loop below reads one value per node, so a shorter vector must be refused before it.
    if (mxGetNumberOfElements(p) != static_cast<size_t>(nodes))
      return "The number of bandwidth allocations must equal the number of nodes";
    nw->bandwidths = zeroedArray<double>(static_cast<uint64_t>(nodes));
    if (!nw->bandwidths) return OUT_OF_MEMORY;
    const double *v = mxGetPr(p);
    for (int i = 0; i < nodes; i++) nw->bandwidths[i] = v[i];
  }

  if (nw->type == SLOT_SCHEDULE) {
    // Dividing the slot size by the data rate turns it into a duration: size 80 at rate 8000 gives
    // 0.01. A size that is missing, zero, negative or NaN fails the next check.
    nw->slotTime = readDouble(ssGetSFcnParam(S, P_SLOT_SIZE), 0.0) / nw->dataRate;
    if (!(nw->slotTime > 0)) return "The slot size must be > 0";
    const mxArray *p = ssGetSFcnParam(S, P_SCHEDULE);
    // Anything but a double array counts as 0 entries and ends in the message that a schedule must
    // be entered.
    size_t count = isDoubleArray(p) ? mxGetNumberOfElements(p) : 0;
    // More entries than the schedule length counts cannot be had.
    if (count > static_cast<size_t>(INT_MAX)) return OUT_OF_MEMORY;
    nw->scheduleLength = static_cast<int>(count);
    if (nw->scheduleLength < 1) return "A schedule must be entered";
    nw->slotSchedule = zeroedArray<int>(count);
    if (!nw->slotSchedule) return OUT_OF_MEMORY;
    const double *v = mxGetPr(p);
    for (int k = 0; k < nw->scheduleLength; k++) {
      int entry;
      // Entries become zero-based. With 2 nodes, the schedule [1 0 2] is stored as [0 -1 1], where
      // -1 belongs to no node; an entry of 3 becomes 2 and is refused, and an unreadable one
      // becomes -2 and is refused as well.
      nw->slotSchedule[k] = truncInt(v[k], &entry) ? entry - 1 : -2;
      if (nw->slotSchedule[k] < -1 || nw->slotSchedule[k] > nodes - 1)
        return "Illegal node (< 0 or > nbrOfNodes) in schedule";
    }
  }

  if (nw->type == SWITCHED) {
    const mxArray *pm = ssGetSFcnParam(S, P_SWITCH_MEMORY);
    // A memory beyond what the switch's counters hold cannot be had.
    if (sizeBeyondRange(pm)) return OUT_OF_MEMORY;
    nw->switchMemory = readInt(pm, 0);
    if (nw->switchMemory < 1) return "The switch memory size must be > 0";
    // Must be set before the nodes are made, since each port's share is computed from it.
    nw->poolMemory = nw->switchMemory;
    nw->bufferType = readCode(ssGetSFcnParam(S, P_BUFFER_TYPE));
    if (nw->bufferType < 0) return "Error in buffer type argument";
    nw->overflowPolicy = readCode(ssGetSFcnParam(S, P_OVERFLOW));
    if (nw->overflowPolicy < 0) return "Error in buffer type argument";
  }

  // Comes after the parameter checks, so a rejected dialog value leaves no global behind. The
  // arrays and nodes do not exist yet at this point; if making them fails, destroyNetwork
  // withdraws the global again.
  publish(nw);

  // The node count's whole cost was found affordable by mdlInitializeSizes;
  // the three zero arrays come zeroed.
  const uint64_t n = static_cast<uint64_t>(nodes);
  nw->inputs = zeroedArray<double>(n);
  nw->oldInputs = zeroedArray<double>(n);
  nw->rcvOutputs = zeroedArray<double>(n);
  nw->nodeStatus = zeroedArray<double>(n);
  if (!nw->inputs || !nw->oldInputs || !nw->rcvOutputs || !nw->nodeStatus) return OUT_OF_MEMORY;
  // Starts each node at its own one-based number: 1, 2, 3 for three nodes.
  for (int i = 0; i < nodes; i++) nw->nodeStatus[i] = i + 1.0;
  nw->time = 0.0;
  nw->prevTime = 0.0;

  // The pointers start as null, which lets destroyNodes tell the nodes that were made from those
  // that were not if the loop below stops early.
  nw->nodes = zeroedArray<NWnode *>(n);
  if (!nw->nodes) return OUT_OF_MEMORY;
  try {
    for (int i = 0; i < nodes; i++) {
      nw->nodes[i] = new NWnode();
      // Integer division leaves the remainder out of the ports' shares. The divisor cannot be 0
      // because mdlInitializeSizes has refused node counts below 1.
      nw->nodes[i]->portMemory = nw->poolMemory / nodes;
    }
  } catch (const std::bad_alloc &) {
    return OUT_OF_MEMORY;
  }

  nw->rrTime = 0.0;
  // Node indexes start at 0, so -1 means that no node is sending.
  nw->sending = -1;
  nw->rrTurn = nodes - 1;
  nw->lastStart = -1.0;
  if (nw->type == SLOT_SCHEDULE) {
    // Starts in the last schedule entry, as if it had begun one slot before time 0. With a
    // slotTime of 0.01 it began at -0.01 and is used up exactly at 0, where the first entry is
    // due.
    nw->slotIndex = nw->scheduleLength - 1;
    nw->slotStart = -nw->slotTime;
  }
  return nullptr;
}

}  // namespace

static void mdlInitializeSizes(SimStruct *S) {
  ssSetNumSFcnParams(S, P_COUNT);
  if (ssGetNumSFcnParams(S) != ssGetSFcnParamsCount(S)) return;

  const mxArray *pn = ssGetSFcnParam(S, P_NODES);
  // A node count whose network cannot be had ends set-up before the ports
  // are sized for it.
  if (sizeBeyondRange(pn)) {
    ssSetErrorStatus(S, OUT_OF_MEMORY);
    return;
  }
  int nodes = readInt(pn, 0);
  if (nodes <= 0) {
    ssSetErrorStatus(S, "Brannic Network: The number of nodes must be an integer > 0");
    return;
  }
  if (!affordable(static_cast<uint64_t>(nodes), nodeBytes(NODE_ARRAYS, 0))) {
    ssSetErrorStatus(S, OUT_OF_MEMORY);
    return;
  }

  ssSetNumContStates(S, 0);
  ssSetNumDiscStates(S, 0);
  if (!ssSetNumInputPorts(S, 1)) return;
  ssSetInputPortDirectFeedThrough(S, 0, 0);
  ssSetInputPortWidth(S, 0, nodes);
  if (!ssSetNumOutputPorts(S, 2)) return;
  ssSetOutputPortWidth(S, 0, nodes);
  ssSetOutputPortWidth(S, 1, nodes);
  ssSetNumSampleTimes(S, 1);
  ssSetNumRWork(S, 0);
  ssSetNumIWork(S, 0);
  ssSetNumPWork(S, 0);
  ssSetNumModes(S, 0);
  ssSetNumNonsampledZCs(S, 1);
  ssSetOptions(S, SS_OPTION_CALL_TERMINATE_ON_EXIT);
}

static void mdlInitializeSampleTimes(SimStruct *S) {
  // Continuous, but fixed in minor steps: the block runs at major time steps and its outputs hold
  // still while the solver takes minor ones.
  ssSetSampleTime(S, 0, CONTINUOUS_SAMPLE_TIME);
  ssSetOffsetTime(S, 0, FIXED_IN_MINOR_STEP_OFFSET);
}

#define MDL_START
static void mdlStart(SimStruct *S) {
  RTnetwork *nw = new (std::nothrow) RTnetwork();
  if (!nw) {
    ssSetErrorStatus(S, OUT_OF_MEMORY);
    return;
  }
  // Stored before setUp runs, so that mdlTerminate finds and frees a network whose set-up failed
  // halfway.
  ssSetUserData(S, nw);
  nwsys = nw;
  const char *msg = setUp(S, nw);
  if (msg) ssSetErrorStatus(S, msg);
}

#define MDL_INITIALIZE_CONDITIONS
// The starting state is made once, in mdlStart; initialising the conditions again leaves the
// network as it is.
static void mdlInitializeConditions(SimStruct *) {}

#include "engine.inc"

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
