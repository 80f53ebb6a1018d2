// wired_probe: TEST TOOL ONLY, not part of the system. A white-box view into
// a running wired network for the engine and protocol tests; it finds the
// network through its published global _nwsys_<n>. Nodes count from 0 here,
// as inside frames; receiver -1 is a broadcast.
//
//   wired_probe('send', n, sender, receiver, length, priority, timestamp[, data])
//                                        appends a frame to sender's preprocQ
//   f = wired_probe('queue', n, node, qname)   frames of one queue
//   f = wired_probe('pop', n, node[, qname])   takes and destroys the head of
//                                        postprocQ (or qname); [] when empty
//   s = wired_probe('node', n, node)           protocol fields of a node
//   s = wired_probe('net', n)                  set-up and protocol fields of the network
//   wired_probe('set', n, node, field, value)  predelay, postdelay, retries,
//                                              portMemory
//   wired_probe('srand', seed)   seeds the platform generator the block draws from
//   v = wired_probe('rand')      its next value; wired_probe('randmax'): RAND_MAX
#include <cstdlib>
#include <cstring>
#include <string>

#include "audit.h"
#include "value.h"
#include "mex.h"
#include "network.h"

namespace {

int intArg(const mxArray *a, const char *what) {
  if (!a || !mxIsDouble(a) || mxIsComplex(a) || mxGetNumberOfElements(a) != 1) {
    std::string msg = std::string("wired_probe: ") + what + " must be a number";
    mexErrMsgTxt(msg.c_str());
  }
  return static_cast<int>(mxGetPr(a)[0]);
}

// Makes the same check as intArg but keeps the fraction, which priorities, timestamps and delays
// may carry.
double doubleArg(const mxArray *a, const char *what) {
  if (!a || !mxIsDouble(a) || mxIsComplex(a) || mxGetNumberOfElements(a) != 1) {
    std::string msg = std::string("wired_probe: ") + what + " must be a number";
    mexErrMsgTxt(msg.c_str());
  }
  return mxGetPr(a)[0];
}

// The global holds the bytes of a pointer in a double's storage, not a number, so they are copied
// out bit for bit; converting the value would give a wrong address. The result points to the live
// network, which the probe only borrows and must not free.
RTnetwork *network(const mxArray *a) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", intArg(a, "network"));
  const mxArray *g = mexGetVariablePtr("global", name);
  // Apart from the type, the element must be at least as wide as a pointer, so that the memcpy
  // below stays inside the array's data.
  if (!g || !mxIsDouble(g) || mxIsComplex(g) || mxGetNumberOfElements(g) < 1 ||
      mxGetElementSize(g) < sizeof(RTnetwork *))
    mexErrMsgTxt("wired_probe: no such network");
  RTnetwork *nw;
  std::memcpy(&nw, mxGetData(g), sizeof nw);
  return nw;
}

// Returns an index that can be used directly on nw->nodes. With three nodes 0, 1 and 2 pass, while
// -1 and 3 end the call.
int nodeIndex(RTnetwork *nw, const mxArray *a) {
  int i = intArg(a, "node");
  if (i < 0 || i >= nw->nbrOfNodes) mexErrMsgTxt("wired_probe: no such node");
  return i;
}

// Finds a queue by the name the list itself carries, so the accepted words are the names the lists
// were made with, not the member names used here. The buffer takes 15 characters and a terminator;
// mxGetString reports a longer text as a failure, so it is refused rather than cut and compared.
List *queue(NWnode *n, const mxArray *a) {
  char q[16] = "";
  if (!a || !mxIsChar(a) || mxGetString(a, q, sizeof q) != 0) mexErrMsgTxt("wired_probe: no such queue");
  List *qs[5] = {n->preprocQ, n->inputQ, n->postprocQ, n->outputQ, n->switchQ};
  for (List *l : qs)
    if (std::strcmp(l->name, q) == 0) return l;
  mexErrMsgTxt("wired_probe: no such queue");
  // Only keeps the compiler content, since mexErrMsgTxt has already left the call.
  return nullptr;
}

// Shared by frames and the pop verb. Both pass the count 8 by hand and setFrame fills the fields
// by name, so a new entry needs a change in all three places.
const char *frameFields[] = {"sender",    "receiver",  "length",    "priority",
                             "timestamp", "remaining", "bcastCopy", "data"};

void setFrame(mxArray *s, int k, NWmsg *m) {
  mxSetField(s, k, "sender", mxCreateDoubleScalar(m->sender));
  mxSetField(s, k, "receiver", mxCreateDoubleScalar(m->receiver));
  mxSetField(s, k, "length", mxCreateDoubleScalar(m->length));
  mxSetField(s, k, "priority", mxCreateDoubleScalar(m->priority));
  mxSetField(s, k, "timestamp", mxCreateDoubleScalar(m->timestamp));
  mxSetField(s, k, "remaining", mxCreateDoubleScalar(m->remaining));
  mxSetField(s, k, "bcastCopy", mxCreateDoubleScalar(m->bcastCopy));
  mxSetField(s, k, "data",
             m->dataMATLAB ? handOut(m->dataMATLAB) : mxCreateDoubleMatrix(0, 0, mxREAL));
}

// Sizes the array from length() and then walks the links, so the two must agree for k to stay in
// range. The queue is left unchanged, and an empty one gives a 1-by-0 struct that still has its
// fields. The cast relies on the queue holding nothing but NWmsg objects.
mxArray *frames(List *q) {
  mxArray *s = mxCreateStructMatrix(1, q->length(), 8, frameFields);
  int k = 0;
  for (Node *c = q->getFirst(); c; c = c->getNext()) setFrame(s, k++, static_cast<NWmsg *>(c));
  return s;
}

mxArray *nodeFields(NWnode *n) {
  static const char *f[] = {"state", "retries", "backoffUntil", "portState",
                            "portMemory", "predelay", "postdelay"};
  // The 7 must equal the number of names in f; a name listed but not set below would read as [].
  mxArray *s = mxCreateStructMatrix(1, 1, 7, f);
  mxSetField(s, 0, "state", mxCreateDoubleScalar(n->state));
  mxSetField(s, 0, "retries", mxCreateDoubleScalar(n->retries));
  mxSetField(s, 0, "backoffUntil", mxCreateDoubleScalar(n->backoffUntil));
  mxSetField(s, 0, "portState", mxCreateDoubleScalar(n->portState));
  mxSetField(s, 0, "portMemory", mxCreateDoubleScalar(n->portMemory));
  mxSetField(s, 0, "predelay", mxCreateDoubleScalar(n->predelay));
  mxSetField(s, 0, "postdelay", mxCreateDoubleScalar(n->postdelay));
  return s;
}

// A null v leaves the zeros that mxCreateDoubleMatrix puts in, so an absent array looks like n
// zeros. Where absence must show, the caller tests for it first, as netFields does for bandwidths.
// Otherwise v must hold at least n doubles.
mxArray *row(const double *v, int n) {
  mxArray *a = mxCreateDoubleMatrix(1, n, mxREAL);
  if (v) std::memcpy(mxGetPr(a), v, sizeof(double) * n);
  return a;
}

// Takes a snapshot of the network by copying, so later simulation steps do not alter the returned
// struct.
mxArray *netFields(RTnetwork *nw) {
  static const char *f[] = {"time",      "prevTime",  "nextHit",   "sending",  "lastStart",
                            "rrTurn",    "rrTime",    "slotIndex", "slotStart", "poolMemory",
                            "inputs",    "oldInputs", "rcvOutputs", "nodeStatus",
                            "type",      "networkNbr", "nbrOfNodes", "dataRate", "minFrameSize",
                            "lossProb",  "bandwidths", "slotTime",  "scheduleLength",
                            "slotSchedule", "switchMemory", "bufferType", "overflowPolicy"};
  // The 27 must match the names in f. Fields are set by name, so the order of the calls below is
  // free and f alone decides the order shown.
  mxArray *s = mxCreateStructMatrix(1, 1, 27, f);
  mxSetField(s, 0, "type", mxCreateDoubleScalar(nw->type));
  mxSetField(s, 0, "networkNbr", mxCreateDoubleScalar(nw->networkNbr));
  mxSetField(s, 0, "nbrOfNodes", mxCreateDoubleScalar(nw->nbrOfNodes));
  mxSetField(s, 0, "dataRate", mxCreateDoubleScalar(nw->dataRate));
  mxSetField(s, 0, "minFrameSize", mxCreateDoubleScalar(nw->minFrameSize));
  mxSetField(s, 0, "lossProb", mxCreateDoubleScalar(nw->lossProb));
  mxSetField(s, 0, "bandwidths", nw->bandwidths ? row(nw->bandwidths, nw->nbrOfNodes)
                                                : mxCreateDoubleMatrix(0, 0, mxREAL));
  mxSetField(s, 0, "slotTime", mxCreateDoubleScalar(nw->slotTime));
  mxSetField(s, 0, "scheduleLength", mxCreateDoubleScalar(nw->scheduleLength));
  // No schedule gives a 0-by-0 matrix; a schedule of four slots gives 1-by-4.
  mxArray *sched = mxCreateDoubleMatrix(nw->slotSchedule ? 1 : 0, nw->slotSchedule ? nw->scheduleLength : 0, mxREAL);
  // Entries are assigned one at a time so that each is converted to double. The pointer is tested
  // in the condition, so a null schedule is not read even if scheduleLength is above zero.
  for (int k = 0; nw->slotSchedule && k < nw->scheduleLength; k++) mxGetPr(sched)[k] = nw->slotSchedule[k];
  mxSetField(s, 0, "slotSchedule", sched);
  mxSetField(s, 0, "switchMemory", mxCreateDoubleScalar(nw->switchMemory));
  mxSetField(s, 0, "bufferType", mxCreateDoubleScalar(nw->bufferType));
  mxSetField(s, 0, "overflowPolicy", mxCreateDoubleScalar(nw->overflowPolicy));
  mxSetField(s, 0, "time", mxCreateDoubleScalar(nw->time));
  mxSetField(s, 0, "prevTime", mxCreateDoubleScalar(nw->prevTime));
  mxSetField(s, 0, "nextHit", mxCreateDoubleScalar(nw->nextHit));
  mxSetField(s, 0, "sending", mxCreateDoubleScalar(nw->sending));
  mxSetField(s, 0, "lastStart", mxCreateDoubleScalar(nw->lastStart));
  mxSetField(s, 0, "rrTurn", mxCreateDoubleScalar(nw->rrTurn));
  mxSetField(s, 0, "rrTime", mxCreateDoubleScalar(nw->rrTime));
  mxSetField(s, 0, "slotIndex", mxCreateDoubleScalar(nw->slotIndex));
  mxSetField(s, 0, "slotStart", mxCreateDoubleScalar(nw->slotStart));
  mxSetField(s, 0, "poolMemory", mxCreateDoubleScalar(nw->poolMemory));
  mxSetField(s, 0, "inputs", row(nw->inputs, nw->nbrOfNodes));
  mxSetField(s, 0, "oldInputs", row(nw->oldInputs, nw->nbrOfNodes));
  mxSetField(s, 0, "rcvOutputs", row(nw->rcvOutputs, nw->nbrOfNodes));
  mxSetField(s, 0, "nodeStatus", row(nw->nodeStatus, nw->nbrOfNodes));
  return s;
}

void send(RTnetwork *nw, int nrhs, const mxArray *prhs[]) {
  int sender = nodeIndex(nw, prhs[2]);
  int receiver = intArg(prhs[3], "receiver");
  if (receiver < -1 || receiver >= nw->nbrOfNodes) mexErrMsgTxt("wired_probe: no such receiver");
  int length = intArg(prhs[4], "length");
  double priority = doubleArg(prhs[5], "priority");
  double timestamp = doubleArg(prhs[6], "timestamp");
  NWmsg *m = new NWmsg();
  m->sender = sender;
  m->receiver = receiver;
  m->length = length;
  m->priority = priority;
  m->timestamp = timestamp;
  m->dataMATLAB = nrhs == 8 ? keepValue(prhs[7]) : nullptr;
  nw->nodes[sender]->preprocQ->appendNode(m);
}

}  // namespace

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  char verb[16] = "";
  if (nrhs < 1 || !mxIsChar(prhs[0]) || mxGetString(prhs[0], verb, sizeof verb) != 0)
    mexErrMsgTxt("wired_probe: verb expected");
  std::string v = verb;
  if (v == "srand" && nrhs == 2) {
    srand(static_cast<unsigned>(intArg(prhs[1], "seed")));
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
  if (nrhs < 2) mexErrMsgTxt("wired_probe: network expected");
  RTnetwork *nw = network(prhs[1]);
  if (v == "send" && (nrhs == 7 || nrhs == 8)) {
    send(nw, nrhs, prhs);
  } else if (v == "queue" && nrhs == 4) {
    plhs[0] = frames(queue(nw->nodes[nodeIndex(nw, prhs[2])], prhs[3]));
  } else if (v == "pop" && (nrhs == 3 || nrhs == 4)) {
    NWnode *n = nw->nodes[nodeIndex(nw, prhs[2])];
    List *q = nrhs == 4 ? queue(n, prhs[3]) : n->postprocQ;
    NWmsg *m = static_cast<NWmsg *>(q->getFirst());
    if (!m) {
      plhs[0] = mxCreateDoubleMatrix(0, 0, mxREAL);
      return;
    }
    mxArray *s = mxCreateStructMatrix(1, 1, 8, frameFields);
    setFrame(s, 0, m);
    q->removeNode(m);
    destroyFrame(m);
    plhs[0] = s;
  } else if (v == "node" && nrhs == 3) {
    plhs[0] = nodeFields(nw->nodes[nodeIndex(nw, prhs[2])]);
  } else if (v == "net" && nrhs == 2) {
    plhs[0] = netFields(nw);
  } else if (v == "set" && nrhs == 5) {
    NWnode *n = nw->nodes[nodeIndex(nw, prhs[2])];
    char f[16] = "";
    if (!mxIsChar(prhs[3]) || mxGetString(prhs[3], f, sizeof f) != 0) mexErrMsgTxt("wired_probe: no such field");
    double value = doubleArg(prhs[4], "value");
    if (std::strcmp(f, "predelay") == 0)
      n->predelay = value;
    else if (std::strcmp(f, "postdelay") == 0)
      n->postdelay = value;
    else if (std::strcmp(f, "retries") == 0)
      n->retries = static_cast<int>(value);
    else if (std::strcmp(f, "portMemory") == 0)
      n->portMemory = static_cast<int>(value);
    else
      mexErrMsgTxt("wired_probe: no such field");
  } else {
    mexErrMsgTxt("wired_probe: unknown call");
  }
}
