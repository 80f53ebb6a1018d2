// Finding a running network, for the commands that reach a network block
// without a kernel: through the global "_nwsys_<n>" its block publishes.
#ifndef BRANNIC_COMMANDS_NETWORK_NWSYS_H
#define BRANNIC_COMMANDS_NETWORK_NWSYS_H

#include <cstdio>

#include "mex.h"
#include "network.h"
#include "rtsys.h"

// The network published as "_nwsys_<network>", or NULL. A variable of that
// name that holds no plausible record address (an empty global, an ordinary
// number) or the address of a network that has ended is no network.
inline RTnetwork *findPublishedNetwork(int network) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", network);
  RTnetwork *nw = static_cast<RTnetwork *>(
      publishedAddress(mexGetVariablePtr("global", name), alignof(RTnetwork)));
  return networkAlive(nw) ? nw : nullptr;
}

#endif
