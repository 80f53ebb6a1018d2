// bnSendMsg([network receiver] | receiver, data, length[, priority]): sends a
// MATLAB value from the kernel's node over a network block.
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

// Stamps a filled frame with the kernel's local time plus the sender's
// pre-delay and queues it at the sender.
void nwSendMsg(NWmsg *msg, RTnetwork *network) {
  NWnode *n = network->nodes[msg->sender];
  msg->timestamp = (rtsys->time - rtsys->clockOffset) / rtsys->clockDrift + n->predelay;
  msg->collided = 0.0;
  n->preprocQ->appendNode(msg);
}

namespace {

// The interface a send goes out on, or NULL after an error report. The
// kernel block binds the network and sizes the send triggers; until it has,
// nothing can be queued.
Network *sendInterface(const char *prefix, int network) {
  Network *nw = getNetwork(network);
  if (!nw || !nw->rtnetwork) {
    errorReportf("%s Network #%d not present!", prefix, network);
    return nullptr;
  }
  return nw;
}

// The checks after the receiver test: the kernel's node must be one of the
// network's, and there must be a send-trigger value to flip.
bool canQueue(const char *prefix, Network *nw) {
  if (nw->nodeNbr < 0 || nw->nodeNbr >= nw->rtnetwork->nbrOfNodes) {
    errorReportf("%s node number out of bounds", prefix);
    return false;
  }
  if (!rtsys->sendTriggers) {
    errorReportf("%s Network #%d not present!", prefix, nw->networkNbr);
    return false;
  }
  return true;
}

void flipSendTrigger(Network *nw) {
  double &t = rtsys->sendTriggers[nw->index - 1];
  t = t == 0.0 ? 1.0 : 0.0;
}

// Queues a frame for receiver (from 1, 0 for all) unless a check fails;
// receiverMsg is NULL for a frame that skips the receiver test.
bool queueFrame(const char *prefix, int network, int receiver, const char *receiverMsg,
                void *data, mxArray *dataMATLAB, int length, bool defaultPriority, double priority) {
  Network *nw = sendInterface(prefix, network);
  if (!nw) return false;
  if (receiverMsg && (receiver < 0 || receiver > nw->rtnetwork->nbrOfNodes)) {
    errorReport(receiverMsg);
    return false;
  }
  if (!canQueue(prefix, nw)) return false;
  keepImageForGood();
  NWmsg *m = new (std::nothrow) NWmsg();
  if (!m) {
    errorReportf("%s Out of memory!", prefix);
    return false;
  }
  m->sender = nw->nodeNbr;
  m->receiver = receiver - 1;
  m->data = data;
  m->dataMATLAB = dataMATLAB;
  m->length = length;
  m->priority = defaultPriority ? static_cast<double>(nw->nodeNbr) : priority;
  nwSendMsg(m, nw->rtnetwork);
  flipSendTrigger(nw);
  return true;
}

}  // namespace

// The worker. It owns data: the value either goes out inside the frame or is
// destroyed here.
void bnSendMsgMATLAB(int network, int receiver, int length, mxArray *data, double priority) {
  if (!queueFrame("bnSendMsg:", network, receiver, "bnSendMsg: receiver number out of bounds",
                  nullptr, data, length, false, priority))
    dropValue(data);
}

void bnSendMsgMATLAB(int network, int receiver, int length, mxArray *data) {
  if (!queueFrame("bnSendMsg:", network, receiver, "bnSendMsg: receiver number out of bounds",
                  nullptr, data, length, true, 0.0))
    dropValue(data);
}

// C-level forms for C code built into this module: the caller's data
// pointer travels as it is and is handed back to the receiver.
static const char *const C_RECEIVER_MSG = "bnSendMsg: receiver number out of bounds!";

void bnSendMsg(int network, int receiver, void *data, int length, int priority) {
  queueFrame("bnSendMsg:", network, receiver, C_RECEIVER_MSG, data, nullptr, length, false,
             static_cast<double>(priority));
}

void bnSendMsg(int receiver, void *data, int length, int priority) {
  bnSendMsg(1, receiver, data, length, priority);
}

void bnSendMsg(int network, int receiver, void *data, int length) {
  queueFrame("bnSendMsg:", network, receiver, C_RECEIVER_MSG, data, nullptr, length, true, 0.0);
}

void bnSendMsg(int receiver, void *data, int length) { bnSendMsg(1, receiver, data, length); }

// A broadcast without data or length.
void bnUltrasoundPing(int network) {
  queueFrame("bnUltrasoundPing:", network, 0, nullptr, nullptr, nullptr, 0, false, 0.0);
}

void bnUltrasoundPing() { bnUltrasoundPing(1); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) try {
  if (!bindKernel()) return;
  if (nrhs != 3 && nrhs != 4) {
    errorReport(
        "bnSendMsg: Wrong number of input arguments!\n"
        "Usage: bnSendMsg(receiver, data, length) or\n"
        "       bnSendMsg(receiver, data, length, priority) or\n"
        "       bnSendMsg([network receiver], data, length) or\n"
        "       bnSendMsg([network receiver], data, length, priority)");
    return;
  }
  int network, receiver;
  if (scalarTest(prhs[0])) {
    network = 1;
    receiver = toInt(mxGetPr(prhs[0])[0]);
  } else if (mxIsDouble(prhs[0]) && !mxIsComplex(prhs[0]) && !mxIsSparse(prhs[0]) &&
             mxGetM(prhs[0]) == 1 && mxGetN(prhs[0]) == 2) {
    network = toInt(mxGetPr(prhs[0])[0]);
    receiver = toInt(mxGetPr(prhs[0])[1]);
  } else {
    errorReport("bnSendMsg: receiver must be a number or a vector [network receiver]");
    return;
  }
  mxArray *data = keepValue(prhs[1]);
  if (!scalarTest(prhs[2])) {
    dropValue(data);
    errorReport("bnSendMsg: length must be a number");
    return;
  }
  int length = toInt(mxGetPr(prhs[2])[0]);
  if (nrhs == 3) {
    bnSendMsgMATLAB(network, receiver, length, data);
    return;
  }
  if (!scalarTest(prhs[3])) {
    dropValue(data);
    errorReport("bnSendMsg: priority must be a number");
    return;
  }
  double priority = mxGetPr(prhs[3])[0];
  if (priority == NOT_SET)
    bnSendMsgMATLAB(network, receiver, length, data);
  else
    bnSendMsgMATLAB(network, receiver, length, data, priority);
} catch (const std::bad_alloc &) {
  outOfMemory("bnSendMsg");
}
