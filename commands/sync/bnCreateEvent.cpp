// bnCreateEvent(eventname [, monitorname]): creates a free event, or one
// bound to a monitor.
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mex.h"
#include "rtsys.h"

bool bnCreateEvent(char *name) {
  if (name[0] == '\0') {
    errorReport("bnCreateEvent: Name should be a non-empty string!");
    return false;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreateEvent: Kernel must be initialized before creation of events!");
    return false;
  }
  if (getNode(name, rtsys->eventList)) {
    errorReport("bnCreateEvent: Name of event not unique!");
    return false;
  }

  keepImageForGood();
  Event *ev = new Event(name, true, nullptr);
  DataNode *node;
  try {
    ev->waitingQ = new List("WaitingQ", rtsys->waitingCmp);
    node = new DataNode(ev, ev->name);
  } catch (const std::bad_alloc &) {
    delete ev;
    throw;
  }
  rtsys->eventList->appendNode(node);
  return true;
}

void bnCreateEvent(char *name, char *monitorName) {
  // Looked up before the event is created, so an unknown monitor leaves no half-bound event
  // behind.
  DataNode *dn = getNode(monitorName, rtsys->monitorList);
  if (!dn) {
    errorReportf("bnCreateEvent: Non-existent monitor '%s'!", monitorName);
    return;
  }
  if (!bnCreateEvent(name)) return;
  // The creator returns only success, so the new event is picked up as the last node of the list.
  // Nothing may be appended in between.
  Event *ev = static_cast<Event *>(static_cast<DataNode *>(rtsys->eventList->getLast())->data);
  ev->monitor = static_cast<Monitor *>(dn->data);
  ev->isFree = false;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1 && nrhs != 2) {
      errorReport(
          "bnCreateEvent: Wrong number of input arguments!\n"
          "Usage: bnCreateEvent(eventname) or bnCreateEvent(eventname, monitorname)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateEvent: eventname must be a string");
      return;
    }
    if (nrhs == 2 && !stringTest(prhs[1])) {
      errorReport("bnCreateEvent: monitorname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    if (nrhs == 1) {
      bnCreateEvent(name);
      return;
    }
    char monitorName[NAME_LENGTH];
    readName(prhs[1], monitorName);
    bnCreateEvent(name, monitorName);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateEvent");
  }
}
