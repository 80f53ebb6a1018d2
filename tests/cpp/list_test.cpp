/*
 * Exercises the intrusive doubly linked List, the name lookup over DataNodes, the printed form of
 * lists and frames, and the starting state of the network records. Elements carry their own links
 * and an owner pointer, so a node is in one list at a time and moving it means unlinking it first.
 * Order comes from the compare function given to the list; with none, sorted insertion appends.
 * The helpers walk a list from both ends, so a broken link in either direction shows up as a wrong
 * string.
 */
#include <gtest/gtest.h>

#include <string>

#include "list.h"
#include "network.h"
#include "octave_host.h"

namespace {

// A keyed element for ordered lists.
struct Item : Node {
  int key;
  const char *tag;
  Item(int k, const char *t) : key(k), tag(t) {}
  void print() override { mexPrintf(" <%s>", tag); }
};

// The result is the second key minus the first. Insertion passes the new node first and stops at
// the first element giving zero or more, which yields ascending keys with a new node ahead of its
// equals.
int byKey(Node *a, Node *b) { return static_cast<Item *>(b)->key - static_cast<Item *>(a)->key; }
// A result that is negative for every pair gives insertion no place to stop, so the new node ends
// up at the tail.
int never(Node *, Node *) { return -1; }

// The cast holds only for lists filled with Items.
std::string tags(List &l) {
  std::string s;
  for (Node *n = l.getFirst(); n; n = n->getNext()) s += static_cast<Item *>(n)->tag;
  return s;
}

std::string backwards(List &l) {
  std::string s;
  for (Node *n = l.getLast(); n; n = n->getPrev()) s += static_cast<Item *>(n)->tag;
  return s;
}

TEST(List, SortedInsertionPutsNewAheadOfEquals) {
  List l("q", byKey);
  Item a(2, "a"), b(1, "b"), c(2, "c"), d(3, "d"), e(1, "e");
  l.insertSorted(&a);
  EXPECT_EQ(l.getFirst(), &a);
  EXPECT_EQ(l.getLast(), &a);
  for (Item *i : {&b, &c, &d, &e}) l.insertSorted(i);
  // Step by step: a, then ba, then bca as c goes ahead of its equal a, then bcad, and finally
  // ebcad as e goes ahead of its equal b.
  EXPECT_EQ(tags(l), "ebcad");
  EXPECT_EQ(backwards(l), "dacbe");
  EXPECT_EQ(l.length(), 5);
  for (Node *n = l.getFirst(); n; n = n->getNext()) EXPECT_EQ(n->owner, &l);
}

TEST(List, WithoutOrderOrNeverNonNegativeAppends) {
  List fifo("f", nullptr), appended("g", never);
  Item a(3, "a"), b(1, "b"), c(2, "c"), x(3, "x"), y(1, "y"), z(2, "z");
  for (Item *i : {&a, &b, &c}) fifo.insertSorted(i);
  for (Item *i : {&x, &y, &z}) appended.insertSorted(i);
  EXPECT_EQ(tags(fifo), "abc");
  EXPECT_EQ(tags(appended), "xyz");
}

TEST(List, RemoveKeepsNeighboursAndClearsOwner) {
  List l("q", nullptr);
  Item a(0, "a"), b(0, "b"), c(0, "c");
  for (Item *i : {&a, &b, &c}) l.appendNode(i);
  l.removeNode(&b);
  EXPECT_EQ(b.owner, nullptr);
  // Removal leaves the node's own links as they were, so a loop can still step on from a node it
  // has just removed. Whether a node is in a list is told by owner, not by its links.
  EXPECT_EQ(b.getNext(), &c);
  EXPECT_EQ(b.getPrev(), &a);
  EXPECT_EQ(tags(l), "ac");
  EXPECT_EQ(backwards(l), "ca");
  l.removeNode(&a);
  l.removeNode(&c);
  EXPECT_EQ(l.getFirst(), nullptr);
  EXPECT_EQ(l.getLast(), nullptr);
  EXPECT_EQ(l.length(), 0);
  b.remove();  // in no list: nothing happens
  EXPECT_EQ(b.owner, nullptr);
}

TEST(List, InsertBeforeAndAfterAtBothEnds) {
  List l("q", nullptr);
  Item a(0, "a"), b(0, "b"), c(0, "c"), d(0, "d");
  l.appendNode(&b);
  // The new node comes first and the reference node second. These calls cover a new head, a new
  // tail and, with c, a place between two nodes.
  l.insertBefore(&a, &b);
  l.insertAfter(&d, &b);
  l.insertAfter(&c, &b);
  EXPECT_EQ(tags(l), "abcd");
  EXPECT_EQ(backwards(l), "dcba");
  EXPECT_EQ(d.owner, &l);
}

TEST(List, MoveToListResortsAndAppendEndsWalk) {
  List q("q", byKey), other("o", nullptr);
  Item a(1, "a"), b(2, "b"), c(3, "c");
  for (Item *i : {&a, &b, &c}) q.insertSorted(i);
  EXPECT_EQ(tags(q), "abc");
  // Changing a key does not move the node, so the list is out of order until moveToList unlinks it
  // and inserts it again, here behind c with key 3.
  a.key = 5;
  a.moveToList(&q);
  EXPECT_EQ(tags(q), "bca");
  Item free(0, "f");
  free.moveToList(&other);
  EXPECT_EQ(tags(other), "f");
  b.moveToList(&other);
  // Moving b overwrote its link to c. A loop that moves nodes to another list must therefore fetch
  // the next node before the move.
  EXPECT_EQ(b.getNext(), nullptr);
  EXPECT_EQ(tags(q), "ca");
  EXPECT_EQ(tags(other), "fb");
}

TEST(List, DeleteNodeDestroysTheElement) {
  List l("q", nullptr);
  // The counter is static because a local class cannot use the automatic variables of the function
  // around it.
  static int destroyed = 0;
  struct Counted : Item {
    Counted() : Item(0, "x") {}
    ~Counted() override { destroyed++; }
  };
  Counted *n = new Counted();
  l.appendNode(n);
  l.deleteNode(n);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(l.getFirst(), nullptr);
}

TEST(GetNode, FindsFirstNamedAndNeverTheEmptyText) {
  List reg("reg", nullptr);
  char empty[] = "", t1[] = "task", t2[] = "task", other[] = "other";
  int x1, x2, x3, x4;
  // The search for "task" meets a null name first and must pass over it. Then n2 and n3 hold equal
  // text in separate arrays, so the match goes by content and the earlier node wins.
  DataNode n0(&x1, nullptr), n1(&x2, empty), n2(&x3, t1), n3(&x4, t2), n4(&x4, other);
  for (DataNode *n : {&n0, &n1, &n2, &n3, &n4}) reg.appendNode(n);
  EXPECT_EQ(getNode("task", &reg), &n2);
  EXPECT_EQ(getNode("other", &reg), &n4);
  EXPECT_EQ(getNode("", &reg), nullptr);
  EXPECT_EQ(getNode("tas", &reg), nullptr);
  for (DataNode *n : {&n0, &n1, &n2, &n3, &n4}) reg.removeNode(n);
}

TEST(Print, ListsElementsAndEmpty) {
  // One struct carries both lists and their items, since the captureless lambdas receive a single
  // pointer.
  struct Env {
    List empty{"preprocQ", nullptr};
    List two{"readyQ", nullptr};
    Item a{0, "A"}, b{0, "B"};
  } env;
  env.two.appendNode(&env.a);
  env.two.appendNode(&env.b);
  EXPECT_EQ(captureOutput([](void *p) { static_cast<Env *>(p)->empty.print(); }, &env),
            "preprocQ: Empty\n");
  // Numbering starts at 1, and the space before each tag comes from the element's own print.
  EXPECT_EQ(captureOutput([](void *p) { static_cast<Env *>(p)->two.print(); }, &env),
            "readyQ: 1. <A> 2. <B>\n");
  env.two.removeNode(&env.a);
  env.two.removeNode(&env.b);
}

TEST(Print, DataNodeAndFrame) {
  EXPECT_EQ(captureOutput([](void *) {
              char name[] = "sem";
              DataNode named(nullptr, name), unnamed(nullptr, nullptr);
              named.print();
              // A node without a name prints nothing, so the expected text comes from the named
              // node alone.
              unnamed.print();
            }, nullptr),
            " sem ");
  EXPECT_EQ(captureOutput([](void *) {
              NWmsg m;
              m.sender = 0;
              m.receiver = 2;
              m.length = 10;
              m.print();
            }, nullptr),
            "msg: sender=0, receiver=2, length=10 ");
}

TEST(Records, FreshNetworkRecords) {
  NWmsg m;
  EXPECT_EQ(m.bcastCopy, 0);
  EXPECT_EQ(m.nbBackoffs, -1);
  EXPECT_EQ(m.owner, nullptr);
  EXPECT_EQ(m.dataMATLAB, nullptr);
  EXPECT_EQ(m.signalStrength, 0.0);
  EXPECT_EQ(m.collided, 0.0);

  NWnode n;
  EXPECT_STREQ(n.preprocQ->name, "preprocQ");
  EXPECT_STREQ(n.inputQ->name, "inputQ");
  EXPECT_STREQ(n.outputQ->name, "outputQ");
  EXPECT_STREQ(n.postprocQ->name, "postprocQ");
  EXPECT_STREQ(n.switchQ->name, "switchQ");
  for (List *q : {n.preprocQ, n.inputQ, n.outputQ, n.postprocQ, n.switchQ}) {
    EXPECT_EQ(q->getFirst(), nullptr);
    EXPECT_EQ(q->compare, nullptr);
  }
  EXPECT_EQ(n.totalPower, 8.9e-14);
  EXPECT_EQ(n.predelay, 0.0);
  EXPECT_EQ(n.postdelay, 0.0);
  EXPECT_EQ(n.signalLevels, nullptr);
  // The queues are deleted by hand while n is still alive, which works because a node does not
  // free its queues. Whoever disposes of a node has to do this.
  for (List *q : {n.preprocQ, n.inputQ, n.outputQ, n.postprocQ, n.switchQ}) delete q;

  RTnetwork nw;
  EXPECT_EQ(nw.bandwidths, nullptr);
  EXPECT_EQ(nw.slotSchedule, nullptr);
  EXPECT_EQ(nw.inputs, nullptr);
  EXPECT_EQ(nw.oldInputs, nullptr);
  EXPECT_EQ(nw.rcvOutputs, nullptr);
  EXPECT_EQ(nw.nodeStatus, nullptr);
  EXPECT_EQ(nw.nodes, nullptr);
  EXPECT_EQ(nw.powerOutputs, nullptr);
}

}  // namespace
