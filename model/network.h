// Records of a simulated network: frames, nodes and the network itself.
#ifndef BRANNIC_MODEL_NETWORK_H
#define BRANNIC_MODEL_NETWORK_H

#include "list.h"
#include "mex.h"

// Medium-access protocols (network type codes).
enum {
  // The wired block stores the dialog's value minus 1, so entering 1 gives CSMA_CD and entering 6
  // gives SWITCHED.
  CSMA_CD = 0,
  CSMA_PRIO = 1,
  ROUND_ROBIN = 2,
  BANDWIDTH_SHARE = 3,
  SLOT_SCHEDULE = 4,
  SWITCHED = 5,
  WLAN_802_11 = 6,
  CSMA_CA_802_15_4 = 7
};

class NWmsg : public Node {
public:
  int sender;
  int receiver;
  void *data;
  mxArray *dataMATLAB;
  int length;
  double priority;
  double timestamp;
  double remaining;
  double collided;
  double peakPower;
  int bcastCopy;
  double signalStrength;
  int nbBackoffs;

  NWmsg();
  void print() override;
  ~NWmsg() override;
};

class NWnode {
public:
  List *preprocQ;
  List *inputQ;
  List *postprocQ;
  List *outputQ;
  List *switchQ;
  int state;
  int retries;
  double backoffUntil;
  int portState;
  // The wired block starts this as poolMemory divided by the node count in integer arithmetic:
  // 10000 shared by 3 nodes gives 3333 each.
  int portMemory;
  double lastBusy;
  double *signalLevels;
  double backoff;
  double lastBackoffUpdate;
  double xpos;
  double ypos;
  double totalPower;
  double transmitpower;
  double predelay;
  double postdelay;

  NWnode();
  ~NWnode();
};

class RTnetwork {
public:
  int type;
  int networkNbr;
  int nbrOfNodes;
  double dataRate;
  int minFrameSize;
  double lossProb;
  // The wired block allocates this for BANDWIDTH_SHARE alone, one entry per node.
  double *bandwidths;
  double slotTime;
  int scheduleLength;
  // Holds scheduleLength zero-based node indexes; a dialog entry of 0 is stored as -1, which names
  // no node.
  int *slotSchedule;
  int switchMemory;
  int bufferType;
  int overflowPolicy;
  // Holds nbrOfNodes pointers. Entries are NULL where set-up ran out of memory partway, and
  // destroyNodes skips those.
  NWnode **nodes;
  double time;
  double prevTime;
  double nextHit;
  double *inputs;
  double *oldInputs;
  double *rcvOutputs;
  double *nodeStatus;
  double *powerOutputs;
  int sending;
  double pathlossExponent;
  double receiverThreshold;
  double acktimeout;
  double retrylimit;
  double errorCodingThreshold;
  double rrTime;
  double lastStart;
  int rrTurn;
  double slotStart;
  int slotIndex;
  int poolMemory;

  RTnetwork();
  ~RTnetwork();
};

// Destroys a frame together with the persistent MATLAB value it carries.
void destroyFrame(NWmsg *m);

// A frame's value may hold the last reference to a user's handle object,
// whose delete method is user code: it may call any command, which changes
// the queues. So a block's engine, while it runs, gives the frames it has
// done with (out of every queue) to destroyFrameLater, and buryFrames
// destroys them, and any given meanwhile, once nothing uses a frame.
void destroyFrameLater(NWmsg *m);
void buryFrames();

// Whether a network record lives at that address (model/process.h): a
// block's network ends with the block, whoever still holds its address.
bool networkAlive(const RTnetwork *nw);
// From here on the network is not alive, though its record is still being
// taken apart (whose frames' values may run user code).
void networkEnds(RTnetwork *nw);

#endif
