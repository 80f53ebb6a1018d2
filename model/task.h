// The executable objects of a kernel: user tasks and interrupt handlers.
// Both are list elements, so the kernel queues them directly.
#ifndef BRANNIC_MODEL_TASK_H
#define BRANNIC_MODEL_TASK_H

#include "kernel.h"
#include "list.h"
#include "mex.h"

class UserTask;
class InterruptHandler;

typedef double (*CodeFcn)(int segment, void *data);
typedef void (*TaskHook)(UserTask *task);

// The six kernel hooks of a task, in this order.
struct TaskHooks {
  TaskHook arrivalHook;
  TaskHook releaseHook;
  TaskHook kernelHook2;
  TaskHook suspendHook;
  TaskHook kernelHook4;
  TaskHook finishHook;
};

// Task states.
enum { idle = 0, ready = 1, waiting = 3, sleeping = 4 };

// Handler bindings.
enum { unbound = 0, overrunHandler = 1, timerHandler = 2, networkHandler = 3, triggerHandler = 4 };

class Task : public Node {
public:
  char *name;
  double timeLeft;
  int segment;
  void *data;
  mxArray *dataMATLAB;  // persistent; owned
  mxArray *mailboxMsg;  // persistent; owned
  CodeFcn codeFcn;
  char *codeFcnMATLAB;
  List *blockList;
  double priority;

  explicit Task(const char *name);
  void print() override = 0;
  ~Task() override;
  virtual bool isUserTask() = 0;
  virtual double wakeupTime() = 0;
};

class UserTask : public Task {
public:
  double wcet;
  double deadline;
  int state;
  int id;
  bool preemptable;
  bool display;
  double budgetStamp;
  double absDeadline;
  double release;
  double budget;
  bool prioRaised;
  double raisedPrio;
  int nbrJobs;
  List *pending;  // DataNodes carrying heap doubles (arrival times)
  InterruptHandler *releaseHandler;
  InterruptHandler *dlHandler;
  InterruptHandler *wcetHandler;
  int nbrUserLogs;
  Log *logs[10];
  TaskHooks hooks;

  explicit UserTask(const char *name);
  void print() override;
  ~UserTask() override;
  bool isUserTask() override;
  double wakeupTime() override;
};

class InterruptHandler : public Task {
public:
  int number;
  bool display;
  int binding;
  UserTask *task;
  Timer *timer;
  Network *network;
  Trigger *trigger;
  int kernelValue;

  explicit InterruptHandler(const char *name);
  void print() override;
  ~InterruptHandler() override;
  bool isUserTask() override;
  double wakeupTime() override;
};

#endif
