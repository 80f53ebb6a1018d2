// ifaceprobe: sets the protocol state of a running network that a discard
// looks at, for the tests of the interface commands. It finds the network
// through its published global.
//
//   old = ifaceprobe('type', n, value)          the protocol code
//   old = ifaceprobe('sending', n, value)       node on the medium (from 0, -1 none)
//   old = ifaceprobe('state', n, node, value)   a node's state (node from 1)
#include <cstdio>
#include <cstring>
#include <string>

#include "mex.h"
#include "network.h"

namespace {

RTnetwork *network(const mxArray *a) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", static_cast<int>(mxGetScalar(a)));
  const mxArray *g = mexGetVariablePtr("global", name);
  if (!g || !mxIsDouble(g) || mxGetNumberOfElements(g) != 1) mexErrMsgTxt("ifaceprobe: no such network");
  RTnetwork *nw;
  std::memcpy(&nw, mxGetData(g), sizeof nw);
  return nw;
}

}  // namespace

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  char verb[16] = "";
  if (nrhs < 3 || !mxIsChar(prhs[0])) mexErrMsgTxt("ifaceprobe: verb, network and value expected");
  mxGetString(prhs[0], verb, sizeof verb);
  RTnetwork *nw = network(prhs[1]);
  std::string v = verb;
  int *field = nullptr;
  if (v == "type" && nrhs == 3) {
    field = &nw->type;
  } else if (v == "sending" && nrhs == 3) {
    field = &nw->sending;
  } else if (v == "state" && nrhs == 4) {
    int i = static_cast<int>(mxGetScalar(prhs[2]));
    if (i < 1 || i > nw->nbrOfNodes) mexErrMsgTxt("ifaceprobe: no such node");
    field = &nw->nodes[i - 1]->state;
  } else {
    mexErrMsgTxt("ifaceprobe: unknown call");
  }
  plhs[0] = mxCreateDoubleScalar(*field);
  *field = static_cast<int>(mxGetScalar(prhs[nrhs - 1]));
}
