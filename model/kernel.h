// The smaller records of a kernel: what a handler is bound to (Timer,
// Trigger, Network), a task's log and block-system state, and the
// synchronisation objects. Plain records, reached through DataNodes in the
// kernel's registries or through the task or handler that owns them.
#ifndef BRANNIC_MODEL_KERNEL_H
#define BRANNIC_MODEL_KERNEL_H

#include "list.h"
#include "mex.h"

class RTnetwork;
class Task;

// The double that marks a parameter that was not given.
const double NOT_SET = -1e15;

// An owned copy of text, or NULL for NULL.
char *copyText(const char *text);

class Timer {
public:
  char *name;
  double time;
  double period;
  bool isPeriodic;

  explicit Timer(const char *name);
  ~Timer();
};

class Trigger {
public:
  double latency;
  double kernelValue;

  explicit Trigger(double latency);
  ~Trigger();
};

class Network {
public:
  int networkNbr;
  int index;
  int nodeNbr;
  RTnetwork *rtnetwork;  // bound by the kernel block (bindInterface), never owned; may outlive its network
  double transmitpower;
  double predelay;
  double postdelay;

  Network();
  ~Network();
};

// The kernel block binds an interface to a live network record, or unbinds
// it (NULL). The process's library keeps the record's number with it.
void bindInterface(Network *iface, RTnetwork *nw);

// The network the interface is bound to: the very record bound, while it
// lives and has the interface's network number. NULL otherwise, and the
// interface is unbound from then on, whatever record later takes the
// address.
RTnetwork *boundNetwork(Network *iface);

class Log {
public:
  char *name;
  int size;
  int writeIdx;
  int startIdx;
  double *values;  // zeroed room (model/memory.h), released with releaseZeroed
  double kernelValue;

  Log(const char *name, int size);
  ~Log();
};

class Blockdata {
public:
  char *blockName;
  mxArray *options;  // persistent; owned

  explicit Blockdata(const char *name);
  ~Blockdata();
};

class Monitor {
public:
  char *name;
  Task *heldBy;
  List *waitingQ;
  bool display;

  explicit Monitor(const char *name);
  ~Monitor();
};

class Event {
public:
  char *name;
  bool isFree;
  Monitor *monitor;
  List *waitingQ;

  Event(const char *name, bool isFree, Monitor *monitor);
  ~Event();
};

class Mailbox {
public:
  char *name;
  List *buffer;  // DataNodes carrying persistent MATLAB arrays
  int maxSize;
  int count;
  List *readerQ;
  List *writerQ;

  Mailbox(const char *name, int maxSize);
  ~Mailbox();
};

class Semaphore {
public:
  char *name;
  int value;
  int maxval;
  List *waitingQ;

  explicit Semaphore(const char *name);
  ~Semaphore();
};

#endif
