// [data, signalStrength] = bnGetMsg2(network, receiver, trigger): takes the
// oldest frame delivered to a node of a running network block, without a
// kernel.
#include <cstdint>
#include <new>

#include "audit.h"
#include "value.h"
#include "mex.h"
#include "network.h"
#include "frame.h"
#include "nwsys.h"

// Unlinks and returns the oldest delivered frame of a node (from 0), or NULL.
NWmsg *nwGetMsg(RTnetwork *network, int node) {
  List *q = network->nodes[node]->postprocQ;
  Node *m = q->getFirst();
  if (m) q->removeNode(m);
  return static_cast<NWmsg *>(m);
}

// The value of the oldest frame delivered to receiver (from 1) of a network,
// or NULL when no frame is taken. The frame and its own copy are freed.
mxArray *bnGetMsgMATLAB(int network, int receiver, double *signalStrength) {
  *signalStrength = 0.0;
  RTnetwork *nw = findPublishedNetwork(network);
  if (!nw) {
    noticef("_nwsys_%d not found!\n", network);
    return nullptr;
  }
  if (receiver < 1 || receiver > nw->nbrOfNodes) {
    notice("receiver number out of bounds.\n");
    return nullptr;
  }
  NWmsg *m = nwGetMsg(nw, receiver - 1);
  if (!m) {
#if UINTPTR_MAX == 0xffffffffu
    noticef("Error in %s, line:%d\n", "bnGetMsgMATLAB", 91);
#endif
    return nullptr;
  }
  mxArray *result = nullptr;
  try {
    // A frame without a MATLAB value (sent from C code) still yields a value.
    result = m->dataMATLAB ? handOut(m->dataMATLAB) : mxCreateDoubleMatrix(0, 0, mxREAL);
  } catch (...) {
    // A value the host cannot copy (or no room): the frame goes all the same.
    destroyFrame(m);
    throw;
  }
  *signalStrength = m->signalStrength;
  destroyFrame(m);
  return result;
}

void moduleEntry(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) try {
  if (nrhs != 3) {
    notice("bnGetMsg: Wrong number of input arguments!\nUsage: bnGetMsg(network, receiver, trigger)");
    return;
  }
  if (!scalarTest(prhs[2])) {
    notice("bnGetMsg: trigger must be an integer scalar");
    return;
  }
  if (toInt(mxGetPr(prhs[2])[0]) == 0) {
    plhs[0] = mxCreateDoubleScalar(0.0);
    return;
  }
  if (!scalarTest(prhs[0])) {
    notice("bnGetMsg: network must be an integer scalar");
    return;
  }
  if (!scalarTest(prhs[1])) {
    notice("bnGetMsg: receiver must be an integer scalar");
    return;
  }
  double signalStrength = 0.0;
  mxArray *value = bnGetMsgMATLAB(toInt(mxGetPr(prhs[0])[0]), toInt(mxGetPr(prhs[1])[0]),
                                  &signalStrength);
  if (value) plhs[0] = value;
  if (nlhs > 1) plhs[1] = mxCreateDoubleScalar(signalStrength);
} catch (const std::bad_alloc &) {
  notice("bnGetMsg2: Out of memory!\n");
}
