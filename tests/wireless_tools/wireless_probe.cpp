// wireless_probe: TEST TOOL ONLY, not part of the system. A white-box view
// into a running wireless network, found through its global _nwsys_<n>.
// Nodes count from 0 here, as inside frames; receiver -1 is a broadcast.
//
//   wireless_probe('send', n, sender, receiver, length, timestamp[, data])
//                                        appends a frame to sender's preprocQ
//   f = wireless_probe('queue', n, node, qname)   frames of one queue
//   s = wireless_probe('node', n, node)           fields of a node
//   s = wireless_probe('net', n)                  fields of the network
//   wireless_probe('set', n, node, field, value)  postdelay, transmitpower
//   wireless_probe('srand', seed)   seeds the platform generator the block draws from
//   v = wireless_probe('rand')      its next value; wireless_probe('randmax'): RAND_MAX
#include <cstdlib>
#include <cstring>
#include <string>

#include "audit.h"
#include "value.h"
#include "mex.h"
#include "network.h"

namespace {

// Lets through a single real double only; mexErrMsgTxt ends the call for anything else. Callers
// that need an int cast the result, which cuts the fraction: 1.8 becomes 1.
double num(const mxArray *a, const char *what) {
  if (!a || !mxIsDouble(a) || mxIsComplex(a) || mxGetNumberOfElements(a) != 1) {
    std::string msg = std::string("wireless_probe: ") + what + " must be a number";
    mexErrMsgTxt(msg.c_str());
  }
  return mxGetPr(a)[0];
}

// Rebuilds the global's name from the network number, so 3 looks up _nwsys_3, and reads a pointer
// out of its data. The network stays owned by its block.
RTnetwork *network(const mxArray *a) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", static_cast<int>(num(a, "network")));
  const mxArray *g = mexGetVariablePtr("global", name);
  if (!g || !mxIsDouble(g) || mxGetNumberOfElements(g) < 1) mexErrMsgTxt("wireless_probe: no such network");
  RTnetwork *nw;
  // The double's storage carries the raw pointer, so its bytes are copied without a numeric
  // conversion.
  std::memcpy(&nw, mxGetData(g), sizeof nw);
  return nw;
}

// Returns the node itself rather than its index. The nodes pointer is tested too, because the
// block publishes its network before it makes the node array.
NWnode *node(RTnetwork *nw, const mxArray *a) {
  int i = static_cast<int>(num(a, "node"));
  if (i < 0 || i >= nw->nbrOfNodes || !nw->nodes) mexErrMsgTxt("wireless_probe: no such node");
  return nw->nodes[i];
}

// Compares the word with the name stored in each of the node's five lists. A text over 15
// characters does not fit the buffer and is refused.
List *queue(NWnode *n, const mxArray *a) {
  char q[16] = "";
  if (!a || !mxIsChar(a) || mxGetString(a, q, sizeof q) != 0) mexErrMsgTxt("wireless_probe: no such queue");
  List *qs[5] = {n->preprocQ, n->inputQ, n->postprocQ, n->outputQ, n->switchQ};
  for (List *l : qs)
    if (std::strcmp(l->name, q) == 0) return l;
  mexErrMsgTxt("wireless_probe: no such queue");
  return nullptr;
}

// A null array gives a 1-by-0 row, so a missing array can be told from one full of zeros.
mxArray *row(const double *v, int n) {
  mxArray *a = mxCreateDoubleMatrix(1, v ? n : 0, mxREAL);
  if (v) std::memcpy(mxGetPr(a), v, sizeof(double) * n);
  return a;
}

// Adds the field and then sets it, so a struct can start with no fields and needs no name list or
// count kept in step. Fields appear in the order of the calls, and the struct takes over v. Only
// element 0 is filled, so s must be 1-by-1.
void put(mxArray *s, const char *f, mxArray *v) {
  mxAddField(s, f);
  mxSetField(s, 0, f, v);
}

// Int members also end up here through conversion to double.
void put(mxArray *s, const char *f, double v) { put(s, f, mxCreateDoubleScalar(v)); }

}  // namespace

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  char verb[16] = "";
  if (nrhs < 1 || !mxIsChar(prhs[0]) || mxGetString(prhs[0], verb, sizeof verb) != 0)
    mexErrMsgTxt("wireless_probe: verb expected");
  std::string v = verb;
  if (v == "srand" && nrhs == 2) {
    srand(static_cast<unsigned>(num(prhs[1], "seed")));
    return;
  }
  if (v == "rand" && nrhs == 1) {
    plhs[0] = mxCreateDoubleScalar(rand());
    return;
  }
  if (v == "randmax" && nrhs == 1) {
    plhs[0] = mxCreateDoubleScalar(RAND_MAX);
    return;
  }
  if (nrhs < 2) mexErrMsgTxt("wireless_probe: network expected");
  RTnetwork *nw = network(prhs[1]);
  if (v == "net") {
    mxArray *s = mxCreateStructMatrix(1, 1, 0, nullptr);
    put(s, "type", nw->type);
    put(s, "networkNbr", nw->networkNbr);
    put(s, "nbrOfNodes", nw->nbrOfNodes);
    put(s, "dataRate", nw->dataRate);
    put(s, "minFrameSize", nw->minFrameSize);
    put(s, "receiverThreshold", nw->receiverThreshold);
    put(s, "pathlossExponent", nw->pathlossExponent);
    put(s, "acktimeout", nw->acktimeout);
    put(s, "retrylimit", nw->retrylimit);
    put(s, "errorCodingThreshold", nw->errorCodingThreshold);
    put(s, "time", nw->time);
    put(s, "prevTime", nw->prevTime);
    put(s, "nextHit", nw->nextHit);
    put(s, "sending", nw->sending);
    int n = nw->nbrOfNodes;
    put(s, "inputs", row(nw->inputs, n));
    put(s, "oldInputs", row(nw->oldInputs, n));
    put(s, "rcvOutputs", row(nw->rcvOutputs, n));
    put(s, "nodeStatus", row(nw->nodeStatus, n));
    put(s, "powerOutputs", row(nw->powerOutputs, n));
    plhs[0] = s;
    return;
  }
  if (nrhs < 3) mexErrMsgTxt("wireless_probe: node expected");
  NWnode *nd = node(nw, prhs[2]);
  if (v == "node" && nrhs == 3) {
    mxArray *s = mxCreateStructMatrix(1, 1, 0, nullptr);
    put(s, "state", nd->state);
    put(s, "retries", nd->retries);
    put(s, "lastBusy", nd->lastBusy);
    put(s, "backoff", nd->backoff);
    put(s, "lastBackoffUpdate", nd->lastBackoffUpdate);
    put(s, "xpos", nd->xpos);
    put(s, "ypos", nd->ypos);
    put(s, "totalPower", nd->totalPower);
    put(s, "transmitpower", nd->transmitpower);
    put(s, "postdelay", nd->postdelay);
    put(s, "signalLevels", row(nd->signalLevels, nw->nbrOfNodes));
    plhs[0] = s;
    return;
  }
  if (v == "queue" && nrhs == 4) {
    List *q = queue(nd, prhs[3]);
    const char *fields[] = {"sender",  "receiver",  "length",         "timestamp",  "remaining",
                            "collided", "peakPower", "signalStrength", "nbBackoffs", "bcastCopy"};
    int count = q->length();
    mxArray *s = mxCreateStructMatrix(1, count, 10, fields);
    int k = 0;
    for (Node *c = q->getFirst(); c; c = c->getNext(), k++) {
      NWmsg *m = static_cast<NWmsg *>(c);
      double vals[10] = {double(m->sender),   double(m->receiver), double(m->length),
                         m->timestamp,        m->remaining,        m->collided,
                         m->peakPower,        m->signalStrength,   double(m->nbBackoffs),
                         double(m->bcastCopy)};
      for (int f = 0; f < 10; f++) mxSetField(s, k, fields[f], mxCreateDoubleScalar(vals[f]));
    }
    plhs[0] = s;
    return;
  }
  if (v == "send" && (nrhs == 6 || nrhs == 7)) {
    NWmsg *m = new NWmsg();
    m->sender = static_cast<int>(num(prhs[2], "sender"));
    m->receiver = static_cast<int>(num(prhs[3], "receiver"));
    m->length = static_cast<int>(num(prhs[4], "length"));
    m->priority = m->sender;
    m->timestamp = num(prhs[5], "timestamp");
    m->dataMATLAB = nrhs == 7 ? keepValue(prhs[6]) : nullptr;
    nd->preprocQ->appendNode(m);
    return;
  }
  if (v == "set" && nrhs == 5) {
    char f[32] = "";
    if (!mxIsChar(prhs[3]) || mxGetString(prhs[3], f, sizeof f) != 0) mexErrMsgTxt("wireless_probe: field expected");
    double val = num(prhs[4], "value");
    if (std::strcmp(f, "postdelay") == 0)
      nd->postdelay = val;
    else if (std::strcmp(f, "transmitpower") == 0)
      nd->transmitpower = val;
    else
      mexErrMsgTxt("wireless_probe: no such field");
    return;
  }
  mexErrMsgTxt("wireless_probe: unknown call");
}
