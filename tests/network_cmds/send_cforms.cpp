// The C-level send forms of the bnSendMsg module: C data pointers travel as
// they are, and the ultrasound ping is a broadcast without data.
#include <gtest/gtest.h>

#include "../cpp/octave_host.h"
#include "frame.h"
#include "kernel.h"
#include "network.h"
#include "rtsys.h"
#include "task.h"

// Two overloads take four arguments and are told apart by where the pointer stands: second when
// the network is left out, third when it is given.
void bnSendMsg(int network, int receiver, void *data, int length, int priority);
void bnSendMsg(int receiver, void *data, int length, int priority);
void bnSendMsg(int network, int receiver, void *data, int length);
void bnSendMsg(int receiver, void *data, int length);
void bnUltrasoundPing(int network);
void bnUltrasoundPing();

namespace {

// A kernel on node 2 of a 3-node network 1, and an interface on network 5
// that the kernel block has not bound.
struct Fixture {
  RTsys sys;
  RTnetwork nw;
  InterruptHandler h1{"h1"};
  InterruptHandler h5{"h5"};

  Fixture() {
    nw.networkNbr = 1;
    nw.nbrOfNodes = 3;
    nw.nodes = new NWnode *[3];
    for (int i = 0; i < 3; i++) nw.nodes[i] = new NWnode();
    nw.nodes[1]->predelay = 0.25;
    sys.networkList = new List("networkList", nullptr);
    sys.sendTriggers = new double[2]();
    sys.time = 2.0;
    bind(&h1, 1, 1, 1, &nw);
    bind(&h5, 5, 2, 0, nullptr);
    rtsys = &sys;
  }

  // Registers a handler as the interface to a network. The node counts from 0, and a null target
  // stands for a network that is registered but not yet bound.
  void bind(InterruptHandler *h, int networkNbr, int index, int node, RTnetwork *to) {
    h->network = new Network();
    h->network->networkNbr = networkNbr;
    h->network->index = index;
    h->network->nodeNbr = node;
    h->network->rtnetwork = to;
    h->binding = networkHandler;
    sys.networkList->appendNode(new DataNode(h, const_cast<char *>("")));
    sys.nbrOfNetworks++;
  }

  ~Fixture() {
    for (int i = 0; i < 3; i++) {
      List *qs[5] = {nw.nodes[i]->preprocQ, nw.nodes[i]->inputQ, nw.nodes[i]->postprocQ,
                     nw.nodes[i]->outputQ, nw.nodes[i]->switchQ};
      for (List *q : qs) {
        while (Node *m = q->getFirst()) {
          // Frames still queued at the end of a test belong to the fixture. They are unlinked and
          // destroyed before their queue goes.
          q->removeNode(m);
          destroyFrame(static_cast<NWmsg *>(m));
        }
        delete q;
      }
      delete nw.nodes[i];
    }
    delete[] nw.nodes;
    rtsys = nullptr;
  }

  // Sent frames wait in the preprocessing queue of node 1, newest at the tail, so this is the
  // frame of the latest send.
  NWmsg *last() { return static_cast<NWmsg *>(nw.nodes[1]->preprocQ->getLast()); }
  int queued() { return nw.nodes[1]->preprocQ->length(); }
};

int payload = 7;

// Callers number receivers from 1 and use 0 for a broadcast, while frames count from 0 and use -1.
// Receiver 3 here thus becomes 2 in the frame, and the 0 in the next call becomes -1.
void sendFive(void *) { bnSendMsg(1, 3, &payload, 12, 5); }
void sendFiveOn1(void *) { bnSendMsg(0, &payload, 12, -2); }
void sendDefault(void *) { bnSendMsg(1, 1, &payload, 3); }
void sendDefaultOn1(void *) { bnSendMsg(2, &payload, 3); }
// One past the last of the three nodes, the nearest value above the range.
void sendTooFar(void *) { bnSendMsg(1, 4, &payload, 3, 1); }
void sendNegative(void *) { bnSendMsg(-1, &payload, 3); }
void sendMissing(void *) { bnSendMsg(7, 1, &payload, 3); }
void sendUnbound(void *) { bnSendMsg(5, 1, &payload, 3, 1); }
void ping(void *) { bnUltrasoundPing(); }
void pingMissing(void *) { bnUltrasoundPing(4); }
void pingUnbound(void *) { bnUltrasoundPing(5); }

TEST(SendCForms, FramesCarryTheCallersPointer) {
  Fixture f;
  EXPECT_EQ(captureOutput(sendFive, nullptr), "");
  NWmsg *m = f.last();
  EXPECT_EQ(m->sender, 1);
  EXPECT_EQ(m->receiver, 2);
  EXPECT_EQ(m->data, &payload);
  EXPECT_EQ(m->dataMATLAB, nullptr);
  EXPECT_EQ(m->length, 12);
  EXPECT_EQ(m->priority, 5.0);
  // The clock has no offset or drift here, so this is the kernel time 2 plus the node's delay of
  // 0.25.
  EXPECT_EQ(m->timestamp, 2.25);
  EXPECT_EQ(m->collided, 0.0);
  EXPECT_EQ(f.sys.sendTriggers[0], 1.0);

  EXPECT_EQ(captureOutput(sendFiveOn1, nullptr), "");
  EXPECT_EQ(f.last()->receiver, -1);
  EXPECT_EQ(f.last()->priority, -2.0);
  // A send flips the trigger between 0 and 1 instead of setting it, so the second send brings it
  // back to 0.
  EXPECT_EQ(f.sys.sendTriggers[0], 0.0);

  // Without a priority: the sender's node index.
  EXPECT_EQ(captureOutput(sendDefault, nullptr), "");
  EXPECT_EQ(f.last()->priority, 1.0);
  EXPECT_EQ(f.last()->receiver, 0);
  EXPECT_EQ(captureOutput(sendDefaultOn1, nullptr), "");
  EXPECT_EQ(f.last()->priority, 1.0);
  EXPECT_EQ(f.last()->receiver, 1);
  EXPECT_EQ(f.last()->data, &payload);
  EXPECT_EQ(f.queued(), 4);
  // Four sends flip the entry an even number of times, so it is 0 again. The other interface's
  // entry was not touched.
  EXPECT_EQ(f.sys.sendTriggers[0], 0.0);
  EXPECT_EQ(f.sys.sendTriggers[1], 0.0);
  EXPECT_FALSE(f.sys.error);
}

TEST(SendCForms, FailuresQueueNothing) {
  Fixture f;
  // Pairs a call with the exact text it must print. A network that is unknown and one that is not
  // bound give the same message.
  struct {
    void (*call)(void *);
    const char *text;
  } cases[] = {
      {sendTooFar, "??? bnSendMsg: receiver number out of bounds!\n\n"},
      {sendNegative, "??? bnSendMsg: receiver number out of bounds!\n\n"},
      {sendMissing, "??? bnSendMsg: Network #7 not present!\n\n"},
      {sendUnbound, "??? bnSendMsg: Network #5 not present!\n\n"},
      {pingMissing, "??? bnUltrasoundPing: Network #4 not present!\n\n"},
      {pingUnbound, "??? bnUltrasoundPing: Network #5 not present!\n\n"},
  };
  for (auto &c : cases) {
    // The flag is cleared before each call, or the first failure would hide a later call that did
    // not set it.
    f.sys.error = false;
    EXPECT_EQ(captureOutput(c.call, nullptr), c.text);
    EXPECT_TRUE(f.sys.error);
  }
  EXPECT_EQ(f.queued(), 0);
  EXPECT_EQ(f.sys.sendTriggers[0], 0.0);
  EXPECT_EQ(f.sys.sendTriggers[1], 0.0);
}

TEST(SendCForms, UltrasoundPing) {
  Fixture f;
  // With time 2 the local clock now reads (2 - 1) / 4 = 0.25. Adding the node's delay of 0.25
  // gives the timestamp 0.5 expected below, so the delay is not scaled by the drift.
  f.sys.clockOffset = 1.0;
  f.sys.clockDrift = 4.0;
  EXPECT_EQ(captureOutput(ping, nullptr), "");
  NWmsg *m = f.last();
  EXPECT_EQ(m->sender, 1);
  EXPECT_EQ(m->receiver, -1);
  EXPECT_EQ(m->data, nullptr);
  EXPECT_EQ(m->dataMATLAB, nullptr);
  EXPECT_EQ(m->length, 0);
  // A ping has priority 0, not the sender's node index that a send without a priority gets.
  EXPECT_EQ(m->priority, 0.0);
  EXPECT_EQ(m->timestamp, 0.5);
  EXPECT_EQ(f.sys.sendTriggers[0], 1.0);
}

}  // namespace
