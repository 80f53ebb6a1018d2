// nwprobe: a white-box view into a running network for the tests of the
// network commands. It finds the network through its published global.
//
//   f = nwprobe('queue', n, node, qname)      frames of a queue (node from 1)
//   nwprobe('set', n, node, field, value)     predelay or postdelay of a node
//   nwprobe('inject', n, node, qname, sender, receiver[, data[, strength]])
//                                             appends a frame (nodes from 0
//                                             as in frames; no data: NULL)
//   v = nwprobe('time', n)                    the network's time
//   nwprobe('nodes', n, count)                what the network claims as its
//                                             size (restore it before the
//                                             block terminates)
#include <cstdio>
#include <cstring>
#include <string>

#include "audit.h"
#include "value.h"
#include "mex.h"
#include "network.h"

namespace {

RTnetwork *network(const mxArray *a) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", static_cast<int>(mxGetScalar(a)));
  const mxArray *g = mexGetVariablePtr("global", name);
  if (!g || !mxIsDouble(g) || mxGetNumberOfElements(g) != 1) mexErrMsgTxt("nwprobe: no such network");
  RTnetwork *nw;
  std::memcpy(&nw, mxGetData(g), sizeof nw);
  return nw;
}

NWnode *node(RTnetwork *nw, const mxArray *a) {
  int i = static_cast<int>(mxGetScalar(a));
  if (i < 1 || i > nw->nbrOfNodes) mexErrMsgTxt("nwprobe: no such node");
  return nw->nodes[i - 1];
}

List *queue(NWnode *n, const mxArray *a) {
  char q[16] = "";
  mxGetString(a, q, sizeof q);
  List *qs[5] = {n->preprocQ, n->inputQ, n->postprocQ, n->outputQ, n->switchQ};
  for (List *l : qs)
    if (std::strcmp(l->name, q) == 0) return l;
  mexErrMsgTxt("nwprobe: no such queue");
  return nullptr;
}

mxArray *frames(List *q) {
  static const char *fields[] = {"sender", "receiver", "length", "priority", "timestamp",
                                 "collided", "signalStrength", "hasData", "data"};
  int count = q->length();
  mxArray *s = mxCreateStructMatrix(1, count, 9, fields);
  int k = 0;
  for (Node *c = q->getFirst(); c; c = c->getNext(), k++) {
    NWmsg *m = static_cast<NWmsg *>(c);
    mxSetField(s, k, "sender", mxCreateDoubleScalar(m->sender));
    mxSetField(s, k, "receiver", mxCreateDoubleScalar(m->receiver));
    mxSetField(s, k, "length", mxCreateDoubleScalar(m->length));
    mxSetField(s, k, "priority", mxCreateDoubleScalar(m->priority));
    mxSetField(s, k, "timestamp", mxCreateDoubleScalar(m->timestamp));
    mxSetField(s, k, "collided", mxCreateDoubleScalar(m->collided));
    mxSetField(s, k, "signalStrength", mxCreateDoubleScalar(m->signalStrength));
    mxSetField(s, k, "hasData", mxCreateDoubleScalar(m->dataMATLAB != nullptr));
    mxSetField(s, k, "data",
               m->dataMATLAB ? handOut(m->dataMATLAB) : mxCreateDoubleMatrix(0, 0, mxREAL));
  }
  return s;
}

}  // namespace

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  char verb[16] = "";
  if (nrhs < 2 || !mxIsChar(prhs[0])) mexErrMsgTxt("nwprobe: verb and network expected");
  mxGetString(prhs[0], verb, sizeof verb);
  RTnetwork *nw = network(prhs[1]);
  std::string v = verb;
  if (v == "queue" && nrhs == 4) {
    plhs[0] = frames(queue(node(nw, prhs[2]), prhs[3]));
  } else if (v == "set" && nrhs == 5) {
    NWnode *n = node(nw, prhs[2]);
    char f[16] = "";
    mxGetString(prhs[3], f, sizeof f);
    double value = mxGetScalar(prhs[4]);
    if (std::strcmp(f, "predelay") == 0)
      n->predelay = value;
    else if (std::strcmp(f, "postdelay") == 0)
      n->postdelay = value;
    else
      mexErrMsgTxt("nwprobe: no such field");
  } else if (v == "inject" && nrhs >= 6 && nrhs <= 8) {
    List *q = queue(node(nw, prhs[2]), prhs[3]);
    NWmsg *m = new NWmsg();
    m->sender = static_cast<int>(mxGetScalar(prhs[4]));
    m->receiver = static_cast<int>(mxGetScalar(prhs[5]));
    m->length = 1;
    m->timestamp = nw->time;
    m->dataMATLAB = nrhs >= 7 ? keepValue(prhs[6]) : nullptr;
    m->signalStrength = nrhs >= 8 ? mxGetScalar(prhs[7]) : 0.0;
    q->appendNode(m);
  } else if (v == "nodes" && nrhs == 3) {
    nw->nbrOfNodes = static_cast<int>(mxGetScalar(prhs[2]));
  } else if (v == "time" && nrhs == 2) {
    plhs[0] = mxCreateDoubleScalar(nw->time);
  } else {
    mexErrMsgTxt("nwprobe: unknown call");
  }
}
