// bnSetNetworkParameter([network,] parameter, value): sets the transmit
// power (in dBm), the pre-delay or the post-delay of the kernel's node on a
// network. Until the kernel block has bound the interface the value waits in
// the interface.
#include <cmath>
#include <cstring>
#include <new>

#include "frame.h"
#include "getNetwork.h"
#include "kernel.h"
#include "mex.h"
#include "network.h"
#include "rtsys.h"

// Changes one transmit setting of a node, chosen by parameter name. mexFunction checks and unpacks
// the arguments, the overloads find the interface by network number, and this function picks where
// the value is stored. That is the interface itself while it has no rtnetwork, and the network's
// own node record afterwards, so the interface fields are not updated once the binding exists. An
// unknown name changes nothing and prints a notice.
void nwSetNetworkParameter(Network *interface, char *parameter, double value) {
  double *transmitpower = &interface->transmitpower;
  double *predelay = &interface->predelay;
  double *postdelay = &interface->postdelay;
  RTnetwork *nw = interface->rtnetwork;
  if (nw) {
    // The node number was never checked against the network's size.
    if (!nw->nodes || interface->nodeNbr < 0 || interface->nodeNbr >= nw->nbrOfNodes) {
      errorReport("bnSetNetworkParameter: node number out of bounds");
      return;
    }
    // From here the three pointers lead to the live node, so the name comparison below serves both
    // cases. nodeNbr counts from 0.
    NWnode *n = nw->nodes[interface->nodeNbr];
    transmitpower = &n->transmitpower;
    predelay = &n->predelay;
    postdelay = &n->postdelay;
  }
  // The dBm value is stored in watts: 20 gives 10^2 / 1000 = 0.1, and 0 gives 0.001. The two
  // delays are stored as given.
  if (strcmp(parameter, "transmitpower") == 0)
    *transmitpower = std::pow(10.0, value / 10.0) / 1000.0;
  else if (strcmp(parameter, "predelay") == 0)
    *predelay = value;
  else if (strcmp(parameter, "postdelay") == 0)
    *postdelay = value;
  else
    noticef("Configuration of parameter %s is not implemented\n", parameter);
}

void bnSetNetworkParameter(int network, char *parameter, double value) {
  Network *interface = getNetwork(network);
  if (!interface) {
    errorReportf("bnSendMsg: Network #%d not present!", network);
    return;
  }
  nwSetNetworkParameter(interface, parameter, value);
}

// Without a network number the setting goes to network 1.
void bnSetNetworkParameter(char *parameter, double value) {
  bnSetNetworkParameter(1, parameter, value);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2 && nrhs != 3) {
      errorReport(
          "bnSetNetworkParameter: Wrong number of input arguments!\n"
          "Usage: bnSetNetworkParameter(parameter, value) or\n"
          "       bnSetNetworkParameter(network, parameter, value)");
      return;
    }
    const mxArray *param = prhs[nrhs - 2];
    if (!stringTest(param)) {
      errorReport("bnSetNetworkParameter: parameter name must be a string");
      return;
    }
    char parameter[NAME_LENGTH];
    readName(param, parameter);
    if (nrhs == 2) {
      if (!doubleTest(prhs[1])) {
        errorReport("bnSetNetworkParameter: value must be a double");
        return;
      }
      bnSetNetworkParameter(parameter, firstValue(prhs[1]));
      return;
    }
    if (!doubleTest(prhs[0]) || !doubleTest(prhs[2])) {
      errorReport(
          "bnSetNetworkParameter: network must be a double\n"
          "                       value must be a double");
      return;
    }
    bnSetNetworkParameter(toInt(firstValue(prhs[0])), parameter, firstValue(prhs[2]));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnSetNetworkParameter");
  }
}
