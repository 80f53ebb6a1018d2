// Finding a kernel's network interface by network number.
#ifndef BRANNIC_COMMANDS_NETWORK_GETNETWORK_H
#define BRANNIC_COMMANDS_NETWORK_GETNETWORK_H

#include "kernel.h"

// The interface of the current kernel (rtsys) for that network number: the
// one created first when there are several; NULL when there is none. An
// interface whose network has ended since the kernel block bound it is
// unbound here, so that its address is never used.
Network *getNetwork(int networkNbr);

#endif
