#include "rtsys.h"

#include <cstdint>
#include <cstring>

#include "audit.h"
#include "kernel_layout.h"
#include "process.h"

RTsys *rtsys = nullptr;

// Every field starts defined, the kernel block's own included.
RTsys::RTsys()
    : blockName(const_cast<char *>("NoName")), initPhase(true), kernelFlag(false), error(false),
      kernelFlags(), kernelInts(), nbrOfTasks(0), nbrOfHandlers(0), nbrOfMonitors(0),
      nbrOfTriggers(0), nbrShownTasks(0), nbrShownHandlers(0), nbrShownMonitors(0), time(0.0),
      kernelTimes(), kernelArrays(), running(nullptr), readyQ(nullptr), timeQ(nullptr),
      taskList(nullptr), handlerList(nullptr), timerList(nullptr), monitorList(nullptr),
      eventList(nullptr), triggerList(nullptr), mailboxList(nullptr), semaphoreList(nullptr),
      kernelPtr1(nullptr), priorityFcn(nullptr), kernelValue1(0.0), kernelPtr2(nullptr),
      kernelValue2(0.0), kernelPtr3(nullptr), nbrOfNetworks(0), sendTriggers(nullptr),
      kernelArrays2(), networkList(nullptr), kernelPtrs4(), waitingCmp(nullptr),
      kernelPtr5(nullptr), defaultHooks(), kernelPtrs6(), kernelValue3(1.0),
      energyConsumption(0.0), cpuScaling(1.0), clockDrift(1.0), clockOffset(0.0),
      kernelPtr7(nullptr) {
  auditCount(AUDIT_RTSYS, 1);
  brannic_record_made(BRANNIC_RECORD_KERNEL, this);
}

// Destroys the nodes of a registry and the list; the objects they carry are
// left alone.
static void destroyNodes(List *list) {
  if (!list) return;
  Node *cur = list->first;
  while (cur) {
    Node *next = cur->next;
    delete static_cast<DataNode *>(cur);
    cur = next;
  }
  delete list;
}

// Destroys a registry together with the objects it owns.
template <typename T>
static void destroyRegistry(List *list) {
  if (!list) return;
  Node *cur = list->first;
  while (cur) {
    // Read before the node is deleted, since cur->next is gone afterwards.
    Node *next = cur->next;
    DataNode *dn = static_cast<DataNode *>(cur);
    if (dn->data) delete static_cast<T *>(dn->data);
    delete dn;
    cur = next;
  }
  delete list;
}

RTsys::~RTsys() {
  auditCount(AUDIT_RTSYS, -1);
  brannic_record_freed(BRANNIC_RECORD_KERNEL, this);
  for (int i = 0; i < 7; i++) delete[] kernelArrays[i];
  delete[] sendTriggers;
  for (int i = 0; i < 2; i++) delete[] kernelArrays2[i];

  // The queues only link tasks that the registries own.
  delete readyQ;
  delete timeQ;

  destroyRegistry<Task>(taskList);
  destroyRegistry<Task>(handlerList);
  destroyNodes(timerList);  // the timers went with their handlers
  destroyRegistry<Monitor>(monitorList);
  destroyRegistry<Event>(eventList);
  destroyNodes(triggerList);
  destroyRegistry<Mailbox>(mailboxList);
  destroyRegistry<Semaphore>(semaphoreList);
  destroyNodes(networkList);
}

// With time 10, offset 1 and drift 1.5 the result is (10 - 1) / 1.5 = 6. clockDrift must not be 0;
// it starts at 1, which with offset 0 makes local time equal to time.
double RTsys::localTime() { return (time - clockOffset) / clockDrift; }

void *publishedAddress(const mxArray *var, size_t alignment) {
  if (!var || !mxIsDouble(var) || mxIsComplex(var) || mxIsSparse(var)) return nullptr;
  // An empty array has 0 bytes and is refused here, so the memcpy below stays within the array's
  // data.
  if (mxGetNumberOfElements(var) * sizeof(double) < sizeof(void *)) return nullptr;
  void *p = nullptr;
  // The double's bytes are the pointer itself, not a number to convert, so they are copied bit for
  // bit.
  memcpy(&p, mxGetData(var), sizeof p);
  uintptr_t addr = reinterpret_cast<uintptr_t>(p);
  if (addr == 0 || addr % alignment != 0) return nullptr;
#if defined(__x86_64__)
  // User-space addresses lie below 2^47; an ordinary number's bytes do not.
  if (addr >> 47) return nullptr;
#endif
  return p;
}

RTsys *getrtsys() {
  const mxArray *var = mexGetVariablePtr("global", "_rtsys");
  RTsys *sys = static_cast<RTsys *>(publishedAddress(var, alignof(RTsys)));
  // An address kept from a kernel that has been destroyed names none.
  if (!brannic_record_id_of(BRANNIC_RECORD_KERNEL, sys)) sys = nullptr;
  if (!sys) {
    mexPrintf("_rtsys not found!\nKernel primitives cannot be called from the command line!\n");
    return nullptr;
  }
  return sys;
}
