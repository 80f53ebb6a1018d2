/*
 * Checks the starting values, printed text, virtual dispatch and destruction of the kernel's
 * records, from single Timer and Log objects up to a whole RTsys. The tests build objects
 * directly, set their public fields by hand, then compare fields or delete the object. The
 * destruction tests assert little or nothing themselves: a leak, a double free or a stray access
 * is reported only by a sanitizer build. Printed text is collected through captureOutput, which
 * starts the Octave interpreter when needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "audit.h"
#include "value.h"
#include "kernel.h"
#include "octave_host.h"
#include "rtsys.h"
#include "task.h"

namespace {

// captureOutput takes a plain function pointer, so the lambda captures nothing and the object
// travels as its void * argument. T is deduced from the pointer passed in, so the cast back
// restores exactly the type that went in.
template <typename T>
std::string printed(T *obj) {
  return captureOutput([](void *p) { static_cast<T *>(p)->print(); }, obj);
}

// The virtual slots after the two destructor entries, as another module's
// code reaches them.
bool slotIsUserTask(Task *t) {
  typedef bool (*Fn)(Task *);
  // Reads the vtable pointer from the first word of the Task part and calls entry 3, passing the
  // object as the hidden this argument. Adding or reordering virtual functions in Task or its
  // bases would make this call a different function.
  return reinterpret_cast<Fn>((*reinterpret_cast<void ***>(t))[3])(t);
}

double slotWakeupTime(Task *t) {
  typedef double (*Fn)(Task *);
  return reinterpret_cast<Fn>((*reinterpret_cast<void ***>(t))[4])(t);
}

// The temporary is destroyed before the result is returned, so the result must not depend on it.
// Whoever receives the result owns it; these tests hand it to a record and never destroy it
// themselves.
mxArray *kept(double v) {
  mxArray *a = mxCreateDoubleScalar(v);
  mxArray *p = keepValue(a);
  mxDestroyArray(a);
  return p;
}

TEST(Records, SmallRecordsStartAsTheirCreatorsExpect) {
  Network n;
  EXPECT_EQ(n.rtnetwork, nullptr);
  EXPECT_EQ(n.transmitpower, -1e15);
  EXPECT_EQ(n.predelay, -1e15);
  EXPECT_EQ(n.postdelay, -1e15);
  EXPECT_EQ(n.networkNbr, 0);

  Trigger tr(0.5);
  EXPECT_EQ(tr.latency, 0.5);
  EXPECT_EQ(tr.kernelValue, -1.0);

  Log log("x", 3);
  EXPECT_STREQ(log.name, "x");
  EXPECT_EQ(log.size, 3);
  EXPECT_EQ(log.writeIdx, 0);
  EXPECT_EQ(log.startIdx, 0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(log.values[i], 0.0);

  Timer t("tm");
  EXPECT_STREQ(t.name, "tm");
  EXPECT_EQ(t.time, 0.0);
  EXPECT_EQ(t.period, -1.0);
  EXPECT_FALSE(t.isPeriodic);
  // A null name stays null here, whereas a UserTask built with a null name is called "NoName".
  Timer unnamed(nullptr);
  EXPECT_EQ(unnamed.name, nullptr);

  // Names are owned copies.
  char name[] = "mon";
  Monitor m(name);
  name[0] = 'X';
  EXPECT_STREQ(m.name, "mon");
  EXPECT_EQ(m.heldBy, nullptr);
  EXPECT_EQ(m.waitingQ, nullptr);  // destroyed with nothing but its name

  // The event refers to m without owning it; m is declared first and so outlives e at the end of
  // the test.
  Event e("ev", false, &m);
  EXPECT_FALSE(e.isFree);
  EXPECT_EQ(e.monitor, &m);
  EXPECT_EQ(e.waitingQ, nullptr);

  Semaphore s("sem");
  EXPECT_EQ(s.value, 0);
  EXPECT_EQ(s.maxval, 0);
  EXPECT_EQ(s.waitingQ, nullptr);
}

TEST(Records, MailboxFreesItsMessagesButNotItsWaitingTasks) {
  UserTask reader("r"), writer("w");
  Mailbox *mb = new Mailbox("mb", 2);
  EXPECT_STREQ(mb->buffer->name, "MailboxBuffer");
  EXPECT_EQ(mb->maxSize, 2);
  EXPECT_EQ(mb->count, 0);
  mb->readerQ = new List("ReaderQ", nullptr);
  mb->writerQ = new List("WriterQ", nullptr);
  mb->buffer->appendNode(new DataNode(kept(1), nullptr));
  mb->buffer->appendNode(new DataNode(kept(2), nullptr));
  // Tasks are list nodes themselves and are linked in directly, while messages are wrapped in a
  // DataNode. Both tasks live on the stack, so a mailbox that deleted its waiting tasks would free
  // memory that never came from new.
  mb->readerQ->appendNode(&reader);
  mb->writerQ->appendNode(&writer);
  delete mb;
  // The tasks are intact (the sanitizer suite would see a freed one).
  EXPECT_STREQ(reader.name, "r");
  EXPECT_STREQ(writer.name, "w");
}

TEST(Tasks, ConstructionAndTheirOwnOperations) {
  UserTask *u = new UserTask(nullptr);
  EXPECT_STREQ(u->name, "NoName");
  EXPECT_STREQ(u->blockList->name, "BlockList");
  EXPECT_STREQ(u->pending->name, "Pending");
  EXPECT_EQ(u->nbrJobs, 0);
  EXPECT_FALSE(u->prioRaised);
  EXPECT_EQ(u->raisedPrio, 0.0);
  EXPECT_EQ(u->nbrUserLogs, 0);
  for (Log *l : u->logs) EXPECT_EQ(l, nullptr);
  EXPECT_EQ(u->releaseHandler, nullptr);
  EXPECT_EQ(u->dataMATLAB, nullptr);
  EXPECT_EQ(u->mailboxMsg, nullptr);
  EXPECT_EQ(u->codeFcnMATLAB, nullptr);
  EXPECT_EQ(u->hooks.finishHook, nullptr);

  u->priority = 2;
  u->deadline = 0.5;
  // absDeadline differs from deadline, so a print that used the wrong one would show 9.000000 in
  // place of the expected 0.500000.
  u->absDeadline = 9;
  u->release = 1.25;
  EXPECT_EQ(printed(u),
            "USERTASK (name: NoName prio: 2.000000 dl: 0.500000 rel.: 1.250000 raised prio: 0.000000)");
  EXPECT_TRUE(slotIsUserTask(u));
  EXPECT_EQ(slotWakeupTime(u), 1.25);

  InterruptHandler *h = new InterruptHandler("h");
  h->number = 3;
  h->priority = 1;
  EXPECT_EQ(h->binding, unbound);
  EXPECT_EQ(h->task, nullptr);
  EXPECT_EQ(h->kernelValue, 0);
  EXPECT_FALSE(slotIsUserTask(h));
  // A handler with no timer reports 0.0; once a timer is attached, the same slot gives the timer's
  // time, 4.5 below.
  EXPECT_EQ(slotWakeupTime(h), 0.0);
  h->timer = new Timer("tm");
  h->timer->time = 4.5;
  EXPECT_EQ(slotWakeupTime(h), 4.5);
  EXPECT_EQ(printed(h), "HANDLER (name: h #3 prio: 1.000000 time: 4.500000)");

  // Reached, as the kernel state does, through the Task part.
  Task *t = u;
  delete t;
  t = h;
  delete t;
}

TEST(Tasks, DestructionFreesWhatATaskOwns) {
  // The sanitizer suite checks the frees; here the destructors must reach
  // every kind of owned object without touching anything else.
  UserTask *u = new UserTask("u");
  // Pending entries carry a bare double from new, while blockList entries carry a Blockdata that
  // owns a value of its own, so the task has to free the two lists' payloads differently.
  u->pending->appendNode(new DataNode(new double(1.0), nullptr));
  u->pending->appendNode(new DataNode(new double(2.0), nullptr));
  Blockdata *b = new Blockdata("sys");
  b->options = kept(3);
  u->blockList->appendNode(new DataNode(b, b->blockName));
  u->logs[5] = new Log("a", 2);
  u->logs[6] = new Log("b", 1);
  u->codeFcnMATLAB = copyText("code");
  u->dataMATLAB = kept(4);
  u->mailboxMsg = kept(5);
  // Never linked to u, so it must still be readable after u is gone.
  UserTask *other = new UserTask("other");
  u->dlHandler = nullptr;
  delete static_cast<Task *>(u);
  EXPECT_STREQ(other->name, "other");
  delete static_cast<Task *>(other);

  InterruptHandler *h = new InterruptHandler("h");
  h->timer = new Timer("t");
  h->network = new Network();
  h->trigger = new Trigger(1.0);
  h->dataMATLAB = kept(6);
  delete static_cast<Task *>(h);
}

TEST(Kernel, FreshStateAndLocalTime) {
  RTsys sys;
  EXPECT_STREQ(sys.blockName, "NoName");
  EXPECT_TRUE(sys.initPhase);
  EXPECT_FALSE(sys.error);
  EXPECT_FALSE(sys.kernelFlag);
  for (int c : {sys.nbrOfTasks, sys.nbrOfHandlers, sys.nbrOfMonitors, sys.nbrOfTriggers,
                sys.nbrShownTasks, sys.nbrShownHandlers, sys.nbrShownMonitors, sys.nbrOfNetworks})
    EXPECT_EQ(c, 0);
  // The registries start as null pointers, not as empty lists, so code that runs on a fresh RTsys
  // must test them before use.
  for (List *l : {sys.readyQ, sys.timeQ, sys.taskList, sys.handlerList, sys.timerList,
                  sys.monitorList, sys.eventList, sys.triggerList, sys.mailboxList,
                  sys.semaphoreList, sys.networkList})
    EXPECT_EQ(l, nullptr);
  for (double *a : sys.kernelArrays) EXPECT_EQ(a, nullptr);
  EXPECT_EQ(sys.running, nullptr);
  EXPECT_EQ(sys.priorityFcn, nullptr);
  EXPECT_EQ(sys.waitingCmp, nullptr);
  EXPECT_EQ(sys.defaultHooks.arrivalHook, nullptr);
  EXPECT_EQ(sys.defaultHooks.finishHook, nullptr);
  EXPECT_EQ(sys.sendTriggers, nullptr);
  EXPECT_EQ(sys.time, 0.0);
  EXPECT_EQ(sys.cpuScaling, 1.0);
  EXPECT_EQ(sys.energyConsumption, 0.0);
  EXPECT_EQ(sys.clockDrift, 1.0);
  EXPECT_EQ(sys.clockOffset, 0.0);
  EXPECT_EQ(sys.kernelValue3, 1.0);

  sys.time = 10.0;
  sys.clockOffset = 2.0;
  sys.clockDrift = 2.0;
  // The result fits (10 - 2) / 2 = 4: the offset comes off first, then the drift divides. The
  // other order, 10 / 2 - 2, would give 3.
  EXPECT_EQ(sys.localTime(), 4.0);
}

// All lists are still null here, so the destructor must cope with missing registries. Only some
// array slots are filled, which also makes it pass over null entries between used ones.
TEST(Kernel, DestroyingWithoutRegistriesFreesOnlyTheArrays) {
  RTsys *sys = new RTsys();
  sys->kernelArrays[0] = new double[3];
  sys->kernelArrays[6] = new double[1];
  sys->sendTriggers = new double[2];
  sys->kernelArrays2[1] = new double[4];
  delete sys;
}

TEST(Kernel, DestroyingFreesRegisteredObjectsAndLeavesQueuedTasksToTheirRegistry) {
  RTsys *sys = new RTsys();
  sys->readyQ = new List("readyQ", nullptr);
  sys->taskList = new List("taskList", nullptr);
  sys->handlerList = new List("handlerList", nullptr);
  sys->timerList = new List("timerList", nullptr);
  sys->monitorList = new List("monitorList", nullptr);
  sys->mailboxList = new List("mailboxList", nullptr);
  UserTask *u = new UserTask("u");
  sys->taskList->appendNode(new DataNode(u, u->name));
  sys->taskList->appendNode(new DataNode(nullptr, nullptr));  // skipped, node freed
  // The same task is now reachable twice, through its DataNode in taskList and directly in readyQ.
  // Only the registry may delete it; a readyQ that freed its nodes too would free u a second time.
  sys->readyQ->appendNode(u);
  InterruptHandler *h = new InterruptHandler("h");
  h->timer = new Timer("tm");
  h->binding = timerHandler;
  sys->handlerList->appendNode(new DataNode(h, h->name));
  // The handler is also listed twice, in handlerList and timerList, and must be deleted once. This
  // node's name comes from the timer, which belongs to the handler.
  sys->timerList->appendNode(new DataNode(h, h->timer->name));
  Monitor *m = new Monitor("m");
  m->waitingQ = new List("WaitingQ", nullptr);
  sys->monitorList->appendNode(new DataNode(m, m->name));
  Mailbox *mb = new Mailbox("mb", 1);
  mb->buffer->appendNode(new DataNode(kept(1), nullptr));
  sys->mailboxList->appendNode(new DataNode(mb, mb->name));
  delete sys;
}

}  // namespace
