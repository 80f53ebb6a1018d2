#include "getNetwork.h"

#include "frame.h"
#include "network.h"
#include "task.h"

Network *getNetwork(int networkNbr) {
  if (!rtsys->networkList) return nullptr;
  for (Node *n = rtsys->networkList->getFirst(); n; n = n->getNext()) {
    InterruptHandler *h = static_cast<InterruptHandler *>(static_cast<DataNode *>(n)->data);
    if (!h || !h->network || h->network->networkNbr != networkNbr) continue;
    Network *interface = h->network;
    // One whose network ended (its block terminated) is unbound here,
    // whatever record took that address since.
    boundNetwork(interface);
    return interface;
  }
  return nullptr;
}
