// The C-level receive forms of the bnGetMsg module: they hand back the data
// pointer of the oldest delivered frame and free the frame.
#include <gtest/gtest.h>

#include "../cpp/octave_host.h"
#include "audit.h"
#include "value.h"
#include "frame.h"
#include "kernel.h"
#include "network.h"
#include "rtsys.h"
#include "task.h"

// Declared by hand, so each parameter list must match its definition exactly: C++ encodes
// parameter types in the symbol name, and a mismatch fails at link time.
void *bnGetMsg(int network, double *signalStrength);
void *bnGetMsg(int network);
void *bnGetMsg();

namespace {

// One kernel with one interface, bound to node 1 of a two-node network numbered 1. The constructor
// points the global rtsys at this kernel and the destructor clears it, so only one Fixture may be
// alive at a time.
struct Fixture {
  RTsys sys;
  RTnetwork nw;
  InterruptHandler h{"h"};

  Fixture() {
    nw.networkNbr = 1;
    nw.nbrOfNodes = 2;
    nw.nodes = new NWnode *[2];
    for (int i = 0; i < 2; i++) nw.nodes[i] = new NWnode();
    sys.networkList = new List("networkList", nullptr);
    h.network = new Network();
    h.network->networkNbr = 1;
    h.network->index = 1;
    h.network->nodeNbr = 1;
    h.network->rtnetwork = &nw;
    h.binding = networkHandler;
    // h is a member, not a heap object, and ends before sys because members are destroyed in
    // reverse order. Destroying sys must therefore leave this entry's payload alone.
    sys.networkList->appendNode(new DataNode(&h, const_cast<char *>("")));
    sys.nbrOfNetworks = 1;
    rtsys = &sys;
  }

  ~Fixture() {
    for (int i = 0; i < 2; i++) {
      List *qs[5] = {nw.nodes[i]->preprocQ, nw.nodes[i]->inputQ, nw.nodes[i]->postprocQ,
                     nw.nodes[i]->outputQ, nw.nodes[i]->switchQ};
      for (List *q : qs) {
        while (Node *m = q->getFirst()) {
          // Unlinked before it is destroyed, so the queue never points at a freed frame and
          // getFirst moves on to the next one.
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

  // Queues a frame as if it had arrived at node 1. The data pointer stays the caller's; only the
  // optional value is made for the frame.
  void deliver(void *data, double strength, bool withValue) {
    NWmsg *m = new NWmsg();
    m->receiver = 1;
    m->data = data;
    m->signalStrength = strength;
    if (withValue) {
      mxArray *v = mxCreateDoubleScalar(3.0);
      m->dataMATLAB = keepValue(v);
      mxDestroyArray(v);
    }
    nw.nodes[1]->postprocQ->appendNode(m);
  }

  int waiting() { return nw.nodes[1]->postprocQ->length(); }
};

// Only the addresses matter: the tests compare pointers, never the numbers.
int a = 1, b = 2, c = 3;

struct Taken {
  void *data;
  double strength;
};

void takeWithStrength(void *p) {
  Taken *t = static_cast<Taken *>(p);
  t->data = bnGetMsg(1, &t->strength);
}
void takeOn1(void *p) { static_cast<Taken *>(p)->data = bnGetMsg(1); }
void take(void *p) { static_cast<Taken *>(p)->data = bnGetMsg(); }
void takeMissing(void *p) {
  Taken *t = static_cast<Taken *>(p);
  t->data = bnGetMsg(2, &t->strength);
}

TEST(GetCForms, OldestFirstThenNothing) {
  octaveHostStart();
  Fixture f;
  f.deliver(&a, -60.0, false);
  f.deliver(&b, -1.0, true);
  f.deliver(&c, 0.0, false);
  Taken t{nullptr, 99.0};
  EXPECT_EQ(captureOutput(takeWithStrength, &t), "");
  EXPECT_EQ(t.data, &a);
  EXPECT_EQ(t.strength, -60.0);
  // A frame with a MATLAB value as well: the pointer, and both are freed.
  EXPECT_EQ(captureOutput(takeOn1, &t), "");
  EXPECT_EQ(t.data, &b);
  EXPECT_EQ(captureOutput(take, &t), "");
  EXPECT_EQ(t.data, &c);
  EXPECT_EQ(f.waiting(), 0);
  // Reset to a value no frame carries, so the 0.0 below shows that an empty queue still writes the
  // strength.
  t.strength = 99.0;
  EXPECT_EQ(captureOutput(takeWithStrength, &t), "");
  EXPECT_EQ(t.data, nullptr);
  EXPECT_EQ(t.strength, 0.0);
  EXPECT_FALSE(f.sys.error);
}

TEST(GetCForms, MissingOrUnboundInterface) {
  octaveHostStart();
  Fixture f;
  f.deliver(&a, -5.0, false);
  // Both fields start out non-empty, so the null and 0.0 below must have been written by the
  // failing call.
  Taken t{&b, 99.0};
  EXPECT_EQ(captureOutput(takeMissing, &t), "??? bnGetMsg: Network #2 not present!\n\n");
  EXPECT_EQ(t.data, nullptr);
  EXPECT_EQ(t.strength, 0.0);
  EXPECT_TRUE(f.sys.error);
  // The interface stays registered but loses its network, which gives the same error as an absent
  // one. The call without a number reports network 1.
  f.h.network->rtnetwork = nullptr;
  EXPECT_EQ(captureOutput(take, &t), "??? bnGetMsg: Network #1 not present!\n\n");
  EXPECT_EQ(t.data, nullptr);
  // Neither failed call consumed the waiting frame.
  EXPECT_EQ(f.waiting(), 1);
  f.h.network->rtnetwork = &f.nw;
}

}  // namespace
