/*
 * Builds and tears down the tasks and handlers that a kernel queues. The base constructor makes
 * the block list, but each derived destructor destroys it, with whatever else that type owns,
 * before the base destructor frees the strings and the kept MATLAB values. Through isUserTask and
 * wakeupTime a caller can handle both types as a Task.
 */
#include "task.h"

#include "audit.h"
#include "value.h"
#include "kernel_layout.h"

// A null name becomes a copy of "NoName", so the destructor has an array of its own to free either
// way.
Task::Task(const char *n)
    : name(copyText(n ? n : "NoName")), timeLeft(0.0), segment(0), data(nullptr),
      dataMATLAB(nullptr), mailboxMsg(nullptr), codeFcn(nullptr), codeFcnMATLAB(nullptr),
      blockList(nullptr), priority(0.0) {
  auditCount(AUDIT_TASK, 1);
  blockList = new List("BlockList", nullptr);
}

Task::~Task() {
  auditCount(AUDIT_TASK, -1);
  delete[] name;
  delete[] codeFcnMATLAB;
  dropValue(dataMATLAB);
  dropValue(mailboxMsg);
}

// Destroys the Blockdata records of a task's "BlockList", then the list.
static void destroyBlockList(List *list) {
  if (!list) return;
  Node *cur = list->first;
  while (cur) {
    // Read before the node is deleted, since cur->next is gone afterwards.
    Node *next = cur->next;
    DataNode *dn = static_cast<DataNode *>(cur);
    delete static_cast<Blockdata *>(dn->data);
    delete dn;
    cur = next;
  }
  delete list;
}

// The fields its creator fills start defined as well.
UserTask::UserTask(const char *n)
    : Task(n), wcet(0.0), deadline(0.0), state(idle), id(0), preemptable(true), display(true),
      budgetStamp(0.0), absDeadline(0.0), release(0.0), budget(0.0), prioRaised(false),
      raisedPrio(0.0), nbrJobs(0), pending(nullptr), releaseHandler(nullptr), dlHandler(nullptr),
      wcetHandler(nullptr), nbrUserLogs(0), logs(), hooks() {
  pending = new List("Pending", nullptr);
}

UserTask::~UserTask() {
  if (pending) {
    Node *cur = pending->first;
    while (cur) {
      Node *next = cur->next;
      DataNode *dn = static_cast<DataNode *>(cur);
      // The node holds a void pointer; the cast gives delete the type that was allocated.
      delete static_cast<double *>(dn->data);
      delete dn;
      cur = next;
    }
    delete pending;
  }
  destroyBlockList(blockList);
  blockList = nullptr;
  // Slots never filled are null from the constructor, and deleting null does nothing.
  for (int i = 0; i < 10; i++) delete logs[i];
}

void UserTask::print() {
  mexPrintf("USERTASK (name: %s prio: %f dl: %f rel.: %f raised prio: %f)", name, priority, deadline,
            release, raisedPrio);
}

bool UserTask::isUserTask() { return true; }

double UserTask::wakeupTime() { return release; }

InterruptHandler::InterruptHandler(const char *n)
    : Task(n), number(0), display(true), binding(unbound), task(nullptr), timer(nullptr),
      network(nullptr), trigger(nullptr), kernelValue(0) {}

// The timer, network and trigger belong to the handler; task is only a link and is left alone.
InterruptHandler::~InterruptHandler() {
  delete timer;
  delete network;
  delete trigger;
  destroyBlockList(blockList);
  blockList = nullptr;
}

void InterruptHandler::print() {
  mexPrintf("HANDLER (name: %s #%d prio: %f time: %f)", name, number, priority, wakeupTime());
}

bool InterruptHandler::isUserTask() { return false; }

// Read from the timer at each call; a handler without one reports 0.0.
double InterruptHandler::wakeupTime() { return timer ? timer->time : 0.0; }
