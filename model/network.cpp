#include "network.h"

#include <cstring>

#include "audit.h"
#include "value.h"
#include "layout.h"
#include "process.h"

// A frame starts all zero: a broadcast copies fields that nothing on the
// wired road ever sets.
NWmsg::NWmsg()
    : sender(0), receiver(0), data(nullptr), dataMATLAB(nullptr), length(0), priority(0.0),
      timestamp(0.0), remaining(0.0), collided(0.0), peakPower(0.0), bcastCopy(0),
      signalStrength(0.0), nbBackoffs(-1) {
  auditCount(AUDIT_NWMSG, 1);
}

NWmsg::~NWmsg() { auditCount(AUDIT_NWMSG, -1); }

void NWmsg::print() {
  // Ends without a line break because List::print writes several elements on one line.
  mexPrintf("msg: sender=%d, receiver=%d, length=%d ", sender, receiver, length);
}

NWnode::NWnode()
    : preprocQ(new List("preprocQ", nullptr)), inputQ(new List("inputQ", nullptr)),
      postprocQ(nullptr), outputQ(new List("outputQ", nullptr)), switchQ(nullptr), state(0),
      retries(0), backoffUntil(0.0), portState(0), portMemory(0), lastBusy(0.0),
      signalLevels(nullptr), backoff(0.0), lastBackoffUpdate(0.0), xpos(0.0), ypos(0.0),
      totalPower(8.9e-14), transmitpower(0.0), predelay(0.0), postdelay(0.0) {
  // Created in this order: preprocQ, inputQ, outputQ, postprocQ, switchQ.
  auditCount(AUDIT_NWNODE, 1);
  // Initialisers run in declaration order, where postprocQ precedes outputQ. Starting it as null
  // and creating it in the body keeps the order named above.
  postprocQ = new List("postprocQ", nullptr);
  switchQ = new List("switchQ", nullptr);
}

NWnode::~NWnode() { auditCount(AUDIT_NWNODE, -1); }

RTnetwork::RTnetwork() {
  auditCount(AUDIT_RTNETWORK, 1);
  brannic_record_made(BRANNIC_RECORD_NETWORK, this);
  // Every field starts defined; set-up fills what its protocol needs.
  type = 0;
  networkNbr = 0;
  nbrOfNodes = 0;
  dataRate = 0.0;
  minFrameSize = 0;
  lossProb = 0.0;
  bandwidths = nullptr;
  slotTime = 0.0;
  scheduleLength = 0;
  slotSchedule = nullptr;
  switchMemory = 0;
  bufferType = 0;
  overflowPolicy = 0;
  nodes = nullptr;
  time = 0.0;
  prevTime = 0.0;
  nextHit = 0.0;
  inputs = nullptr;
  oldInputs = nullptr;
  rcvOutputs = nullptr;
  nodeStatus = nullptr;
  powerOutputs = nullptr;
  sending = -1;
  pathlossExponent = 0.0;
  receiverThreshold = 0.0;
  acktimeout = 0.0;
  retrylimit = 0.0;
  errorCodingThreshold = 0.0;
  rrTime = 0.0;
  lastStart = 0.0;
  rrTurn = 0;
  slotStart = 0.0;
  slotIndex = 0;
  poolMemory = 0;
}

RTnetwork::~RTnetwork() {
  auditCount(AUDIT_RTNETWORK, -1);
  brannic_record_freed(BRANNIC_RECORD_NETWORK, this);
}

bool networkAlive(const RTnetwork *nw) { return brannic_record_id_of(BRANNIC_RECORD_NETWORK, nw) != 0; }

void networkEnds(RTnetwork *nw) { brannic_record_freed(BRANNIC_RECORD_NETWORK, nw); }

void destroyFrame(NWmsg *m) {
  dropValue(m->dataMATLAB);
  m->dataMATLAB = nullptr;
  delete m;
}

namespace {
// This module's frames waiting to be destroyed, chained through their own
// links (no room is needed); they are in no list.
NWmsg *graveyard = nullptr;
}  // namespace

void destroyFrameLater(NWmsg *m) {
  m->owner = nullptr;
  m->prev = nullptr;
  m->next = graveyard;
  graveyard = m;
}

void buryFrames() {
  // One at a time: a delete method may give more, or bury them itself.
  while (NWmsg *m = graveyard) {
    graveyard = static_cast<NWmsg *>(m->next);
    m->next = nullptr;
    destroyFrame(m);
  }
}
