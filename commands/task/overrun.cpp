/*
 * Ties an existing, unbound interrupt handler to one of a task's overrun slots. attachOverrunEntry
 * checks the host's arguments and calls the worker it is given with both names.
 * attachOverrunHandler looks both up, refuses a bound handler and then links task, handler and a
 * new timer.
 */
#include "overrun.h"

#include <cstdio>
#include <new>

#include "frame.h"
#include "handler_error.h"
#include "kernel.h"
#include "rtsys.h"

void attachOverrunHandler(const char *command, char *taskname, char *handlername,
                          OverrunSlot slot) {
  DataNode *tn = getNode(taskname, rtsys->taskList);
  if (!tn) {
    errorReportf("%s: Non-existent task '%s'", command, taskname);
    return;
  }
  DataNode *hn = getNode(handlername, rtsys->handlerList);
  if (!hn) {
    errorReportf("%s: Non-existent handler '%s'", command, handlername);
    return;
  }
  UserTask *task = static_cast<UserTask *>(tn->data);
  InterruptHandler *handler = static_cast<InterruptHandler *>(hn->data);
  if (handler->binding != unbound) {
    char prefix[64];
    // snprintf cuts the prefix to 63 characters if the command name is longer.
    snprintf(prefix, sizeof prefix, "%s:", command);
    handler_error(handler, prefix);
    return;
  }
  // Made first, so that running out of memory changes nothing.
  Timer *timer = new Timer("");
  // slot is a pointer to member, so this one line fills whichever handler field the command chose.
  task->*slot = handler;
  handler->task = task;
  handler->timer = timer;
  // Marks the handler as taken; attaching it again then ends at the binding check above.
  handler->binding = overrunHandler;
}

void attachOverrunEntry(const char *command, void (*worker)(char *, char *), int nrhs,
                        const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReportf("%s: Wrong number of input arguments!\nUsage: %s(taskname, handlername)",
                   command, command);
      return;
    }
    if (!nonEmptyStringTest(prhs[0])) {
      errorReportf("%s: taskname must be a non-empty string", command);
      return;
    }
    if (!nonEmptyStringTest(prhs[1])) {
      errorReportf("%s: handlername must be a non-empty string", command);
      return;
    }
    char taskname[NAME_LENGTH];
    readName(prhs[0], taskname);
    char handlername[NAME_LENGTH];
    readName(prhs[1], handlername);
    worker(taskname, handlername);
  } catch (const std::bad_alloc &) {
    // Caught here so that the exception does not travel on into the host.
    outOfMemory(command);
  }
}
