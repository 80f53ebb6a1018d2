/*
 * Supplies what the numeric attribute getters have in common: argument checks, lookup by name and
 * access to the running task. getterEntry picks the named or the running form by the argument
 * count and wraps the value as the command's result. Both lookups report their own error and
 * return null.
 */
#include "task_getter.h"

#include <new>

#include "frame.h"
#include "rtsys.h"

UserTask *namedTask(const GetterTexts &texts, const char *name) {
  DataNode *node = getNode(name, rtsys->taskList);
  if (!node) {
    errorReportf(texts.notFound, name);
    return nullptr;
  }
  return static_cast<UserTask *>(node->data);
}

UserTask *runningTask(const GetterTexts &texts) {
  Task *running = rtsys->running;
  if (!running) {
    errorReportf("%s: No running task!", texts.command);
    return nullptr;
  }
  // An interrupt handler can be the running Task too, and the cast below is valid for a user task
  // only.
  if (!running->isUserTask()) {
    errorReport(texts.handlerRefused);
    return nullptr;
  }
  return static_cast<UserTask *>(running);
}

void getterEntry(const GetterTexts &texts, NamedGetter named, RunningGetter running,
                 mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs > 1) {
      errorReport(texts.wrongNumber);
      return;
    }
    double value;
    if (nrhs == 1) {
      if (!nonEmptyStringTest(prhs[0])) {
        errorReport(texts.tasknameMsg);
        return;
      }
      char name[NAME_LENGTH];
      readName(prhs[0], name);
      value = named(name);
    } else {
      value = running();
    }
    plhs[0] = mxCreateDoubleScalar(value);
  } catch (const std::bad_alloc &) {
    outOfMemory(texts.command);
  }
}
