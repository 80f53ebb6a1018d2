// bnInitNetwork([network,] node, nwhandler): makes an interrupt handler the
// kernel's network handler for its node of a network.
#include <new>

#include "frame.h"
#include "getNetwork.h"
#include "task/handler_error.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnInitNetwork(int network, int node, char *nwhandler) {
  DataNode *dn = getNode(nwhandler, rtsys->handlerList);
  if (!dn) {
    errorReportf("bnInitNetwork: Non-existent interrupt handler '%s'! Can't init network!",
                 nwhandler);
    return;
  }
  if (network <= 0) {
    errorReport("bnInitNetwork: Network number must be positive!");
    return;
  }
  if (node <= 0) {
    errorReport("bnInitNetwork: Node number must be positive!");
    return;
  }
  InterruptHandler *h = static_cast<InterruptHandler *>(dn->data);
  if (h->binding != unbound) {
    handler_error(h, "bnInitNetwork:");
    return;
  }
  keepImageForGood();
  Network *nw = new Network();
  DataNode *entry = new (std::nothrow) DataNode(h, const_cast<char *>(""));
  if (!entry) {
    delete nw;
    throw std::bad_alloc();
  }
  nw->networkNbr = network;
  nw->index = rtsys->nbrOfNetworks + 1;
  nw->nodeNbr = node - 1;
  h->network = nw;
  h->binding = networkHandler;
  rtsys->networkList->appendNode(entry);
  rtsys->nbrOfNetworks++;
}

void bnInitNetwork(int node, char *nwhandler) { bnInitNetwork(1, node, nwhandler); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (!bindKernel()) return;
  // Argument errors are raised as MATLAB errors, outside the handler below.
  // The host puts "bnInitNetwork: " in front of each text, so the texts here
  // leave it out and the user sees it once.
  if (nrhs != 2 && nrhs != 3)
    mexErrMsgTxt(
        "Wrong number of input arguments!\n"
        "Usage: bnInitNetwork(network, node, nwhandler) or\n"
        "       bnInitNetwork(node, nwhandler)");
  const mxArray *const *arg = prhs;
  if (nrhs == 3) {
    if (!scalarTest(arg[0])) mexErrMsgTxt("network must be an integer");
    arg++;
  }
  if (!scalarTest(arg[0])) mexErrMsgTxt("node must be an integer");
  if (!nonEmptyStringTest(arg[1])) mexErrMsgTxt("nwhandler must be a string");
  int network = nrhs == 3 ? toInt(mxGetPr(prhs[0])[0]) : 1;
  int node = toInt(mxGetPr(arg[0])[0]);
  char nwhandler[NAME_LENGTH];
  readName(arg[1], nwhandler);
  try {
    if (nrhs == 3)
      bnInitNetwork(network, node, nwhandler);
    else
      bnInitNetwork(node, nwhandler);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnInitNetwork");
  }
}
