// bnSendMsg2(network, sender, receiver, data, length, priority, trigger):
// queues a MATLAB value at a node of a running network block without a
// kernel, and returns the next send-trigger value for that node's input.
#include <new>

#include "audit.h"
#include "value.h"
#include "mex.h"
#include "network.h"
#include "frame.h"
#include "nwsys.h"

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) try {
  if (nrhs != 7) {
    notice("bnSendMsg2(network, sender, receiver, data, length, priority, trigger)\n");
    return;
  }
  if (!scalarTest(prhs[6])) {
    notice("bnSendMsg: trigger must be a number.\n");
    return;
  }
  // A zero trigger means the caller has nothing to send this step.
  if (toInt(mxGetPr(prhs[6])[0]) == 0) {
    plhs[0] = mxCreateDoubleScalar(0.0);
    return;
  }
  if (!scalarTest(prhs[0])) {
    notice("bnSendMsg: network must be a number.\n");
    return;
  }
  int network = toInt(mxGetPr(prhs[0])[0]);
  RTnetwork *nw = findPublishedNetwork(network);
  if (!nw) {
    noticef("_nwsys_%d not found!\n", network);
    return;
  }
  if (!scalarTest(prhs[1])) {
    notice("bnSendMsg: sender must be a number.\n");
    return;
  }
  int sender = toInt(mxGetPr(prhs[1])[0]);
  if (sender < 1 || sender > nw->nbrOfNodes) {
    notice("sender number out of bounds.\n");
    return;
  }
  if (!scalarTest(prhs[2])) {
    notice("bnSendMsg: receiver must be a number.\n");
    return;
  }
  int receiver = toInt(mxGetPr(prhs[2])[0]);
  if (receiver < 0 || receiver > nw->nbrOfNodes) {
    notice("receiver number out of bounds.\n");
    return;
  }
  mxArray *data = keepValue(prhs[3]);
  if (!scalarTest(prhs[4])) {
    dropValue(data);
    notice("bnSendMsg: length must be a number.\n");
    return;
  }
  int length = toInt(mxGetPr(prhs[4])[0]);
  if (length < 1) {
    dropValue(data);
    notice("length must be a positive number.\n");
    return;
  }
  if (!scalarTest(prhs[5])) {
    dropValue(data);
    notice("bnSendMsg: priority must be a number.\n");
    return;
  }
  double priority = mxGetPr(prhs[5])[0];

  keepImageForGood();
  NWmsg *m = new (std::nothrow) NWmsg();
  if (!m) {
    dropValue(data);
    throw std::bad_alloc();
  }
  NWnode *node = nw->nodes[sender - 1];
  m->sender = sender - 1;
  m->receiver = receiver - 1;
  m->data = nullptr;
  m->dataMATLAB = data;
  m->length = length;
  m->priority = priority;
  m->timestamp = nw->time + node->predelay;
  m->collided = 0.0;
  node->preprocQ->appendNode(m);

  plhs[0] = mxCreateDoubleScalar(nw->inputs[sender - 1] == 0.0 ? 1.0 : 0.0);
} catch (const std::bad_alloc &) {
  notice("bnSendMsg2: Out of memory!\n");
}
