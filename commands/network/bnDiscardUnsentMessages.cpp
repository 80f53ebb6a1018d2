// n = bnDiscardUnsentMessages([network]): removes and frees the frames of
// the kernel's node that have not gone onto the medium; their number, or -1
// when the network has no interface.
#include <new>

#include "frame.h"
#include "getNetwork.h"
#include "kernel.h"
#include "mex.h"
#include "network.h"
#include "rtsys.h"

// Takes first and every frame after it out of their list, to be freed once
// nothing is used any more: a value may run user code (buryFrames).
int takeMessages(NWmsg *first) {
  int count = 0;
  NWmsg *m = first;
  while (m) {
    NWmsg *next = static_cast<NWmsg *>(m->getNext());
    m->remove();
    destroyFrameLater(m);
    count++;
    m = next;
  }
  return count;
}

int discard(int network) {
  Network *interface = getNetwork(network);
  // An interface the kernel block has not bound has nothing queued.
  if (!interface || !interface->rtnetwork) {
    errorReportf("bnSendMsg: Network #%d not present!", network);
    return -1;
  }
  RTnetwork *nw = interface->rtnetwork;
  if (!nw->nodes || interface->nodeNbr < 0 || interface->nodeNbr >= nw->nbrOfNodes) {
    errorReport("bnDiscardUnsentMessages: node number out of bounds");
    return -1;
  }
  NWnode *n = nw->nodes[interface->nodeNbr];
  int count = takeMessages(static_cast<NWmsg *>(n->preprocQ->getFirst()));
  if (nw->type < CSMA_CD || nw->type > SWITCHED) return count;

  // The frame on the medium stays. On BANDWIDTH_SHARE and SWITCHED every
  // node has a link of its own and no shared medium names the sender.
  Node *h = n->inputQ->getFirst();
  if (h) {
    bool ownLink = nw->type == BANDWIDTH_SHARE || nw->type == SWITCHED;
    bool transmitting = ownLink ? n->state == 1 : nw->sending == interface->nodeNbr;
    if (transmitting) h = h->getNext();
  }
  return count + takeMessages(static_cast<NWmsg *>(h));
}

// Removes and frees the frames; their number, or -1.
int bnDiscardUnsentMessages(int network) {
  int count = discard(network);
  buryFrames();
  return count;
}

int bnDiscardUnsentMessages() {
  if (!getNetwork(1)) {
    errorReport("bnDiscardUnsentMessages: Network not present!");
    return -1;
  }
  return bnDiscardUnsentMessages(1);
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs > 1) {
      errorReport(
          "bnDiscardUnsentMessages: Wrong number of input arguments!\n"
          "Usage: bnDiscardUnsentMessages() or\n"
          "       bnDiscardUnsentMessages(network)");
      return;
    }
    int count;
    if (nrhs == 1) {
      if (!scalarTest(prhs[0])) {
        errorReport("bnSendMsg: network must be a number");
        return;
      }
      count = bnDiscardUnsentMessages(toInt(mxGetPr(prhs[0])[0]));
    } else {
      count = bnDiscardUnsentMessages();
    }
    plhs[0] = mxCreateDoubleScalar(count);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnDiscardUnsentMessages");
  }
}
