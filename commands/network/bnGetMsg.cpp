// [data, signalStrength] = bnGetMsg([network]): takes the oldest frame
// delivered to the kernel's node of a network.
#include <cstdio>
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "getNetwork.h"
#include "kernel.h"
#include "mex.h"
#include "network.h"
#include "rtsys.h"
#include "task.h"

// Unlinks and returns the oldest frame delivered to the interface's node, or
// NULL.
NWmsg *nwGetMsg(Network *nw) {
  List *q = nw->rtnetwork->nodes[nw->nodeNbr]->postprocQ;
  Node *m = q->getFirst();
  if (m) q->removeNode(m);
  return static_cast<NWmsg *>(m);
}

namespace {

// The interface frames are taken from, or NULL after an error report: it
// must be bound to its network by the kernel block and name one of its nodes.
Network *receiveInterface(int network) {
  Network *nw = getNetwork(network);
  if (!nw || !nw->rtnetwork) {
    errorReportf("bnGetMsg: Network #%d not present!", network);
    return nullptr;
  }
  if (nw->nodeNbr < 0 || nw->nodeNbr >= nw->rtnetwork->nbrOfNodes) {
    errorReport("bnGetMsg: node number out of bounds");
    return nullptr;
  }
  return nw;
}

// Takes one frame; NULL when there is none or a check failed.
NWmsg *take(int network, double *signalStrength) {
  *signalStrength = 0.0;
  Network *nw = receiveInterface(network);
  if (!nw) return nullptr;
  NWmsg *m = nwGetMsg(nw);
  if (m) *signalStrength = m->signalStrength;
  return m;
}

}  // namespace

// The worker: a fresh copy of the value of the oldest delivered frame, or
// NULL when no frame is taken or it carries no MATLAB value.
mxArray *bnGetMsgMATLAB(int network, double *signalStrength) {
  NWmsg *m = take(network, signalStrength);
  if (!m) return nullptr;
  mxArray *result = nullptr;
  try {
    if (m->dataMATLAB) result = handOut(m->dataMATLAB);
  } catch (...) {
    // A value the host cannot copy (or no room): the frame goes all the same.
    destroyFrame(m);
    throw;
  }
  destroyFrame(m);
  return result;
}

// C-level forms: the data pointer the sender gave, or NULL.
void *bnGetMsg(int network, double *signalStrength) {
  NWmsg *m = take(network, signalStrength);
  if (!m) return nullptr;
  void *data = m->data;
  destroyFrame(m);
  return data;
}

void *bnGetMsg(int network) {
  double signalStrength;
  return bnGetMsg(network, &signalStrength);
}

void *bnGetMsg() { return bnGetMsg(1); }

void moduleEntry(int nlhs, mxArray *plhs[], int nrhs, const mxArray *prhs[]) try {
  if (!bindKernel()) return;
  if (nrhs > 1) {
    errorReport("bnGetMsg: Wrong number of input arguments!\nUsage: bnGetMsg or\n       bnGetMsg(network)");
    return;
  }
  int network = 1;
  if (nrhs == 1) {
    if (!scalarTest(prhs[0])) {
      errorReport("bnGetMsg: network must be an integer scalar");
      return;
    }
    network = toInt(mxGetPr(prhs[0])[0]);
  }
  double signalStrength = 0.0;
  mxArray *value = bnGetMsgMATLAB(network, &signalStrength);
  plhs[0] = value ? value : mxCreateDoubleMatrix(0, 0, mxREAL);
  if (nlhs > 1) plhs[1] = mxCreateDoubleScalar(signalStrength);
} catch (const std::bad_alloc &) {
  outOfMemory("bnGetMsg");
}
