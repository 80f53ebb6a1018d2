// The whole state of one kernel, owned by the kernel block and found by the
// commands through the MATLAB global "_rtsys".
#ifndef BRANNIC_MODEL_RTSYS_H
#define BRANNIC_MODEL_RTSYS_H

#include "list.h"
#include "task.h"

typedef double (*PriorityFcn)(UserTask *task);

class RTsys {
public:
  char *blockName;  // not owned
  bool initPhase;
  bool kernelFlag;
  bool error;
  bool kernelFlags[2];
  int kernelInts[2];
  int nbrOfTasks;
  int nbrOfHandlers;
  int nbrOfMonitors;
  int nbrOfTriggers;
  int nbrShownTasks;
  int nbrShownHandlers;
  int nbrShownMonitors;
  double time;
  double kernelTimes[2];
  double *kernelArrays[7];  // the kernel block's; freed here
  Task *running;
  List *readyQ;
  List *timeQ;
  List *taskList;       // owns the tasks
  List *handlerList;    // owns the handlers
  List *timerList;      // data: the handler; name: the timer's
  List *monitorList;    // owns the monitors
  List *eventList;      // owns the events
  List *triggerList;    // data: the handler; name: ""
  List *mailboxList;    // owns the mailboxes
  List *semaphoreList;  // owns the semaphores
  void *kernelPtr1;
  PriorityFcn priorityFcn;  // non-NULL once the kernel is initialised
  double kernelValue1;
  void *kernelPtr2;
  double kernelValue2;
  void *kernelPtr3;
  int nbrOfNetworks;
  double *sendTriggers;
  double *kernelArrays2[2];  // the kernel block's; freed here
  List *networkList;         // data: the network handler; name: ""
  void *kernelPtrs4[2];
  NodeCompare waitingCmp;
  void *kernelPtr5;
  TaskHooks defaultHooks;
  void *kernelPtrs6[4];
  double kernelValue3;
  double energyConsumption;
  double cpuScaling;
  double clockDrift;
  double clockOffset;
  void *kernelPtr7;

  RTsys();
  ~RTsys();

  // (time - clockOffset) / clockDrift
  double localTime();
};

// The kernel of the current command call, bound by the command frame
// (commands/frame.h); NULL when there is none. Every module has one; only
// the kernel commands set it.
extern RTsys *rtsys;

// The live kernel state published in "_rtsys", or NULL after printing the
// notice that no kernel is there.
RTsys *getrtsys();

// The record whose address a global of that kind holds, or NULL. The
// variable must be a real, non-sparse double with room for an address, and
// the address must be plausible for a record of that alignment.
void *publishedAddress(const mxArray *var, size_t alignment);

#endif
