/*
 * Carries a setter from the host's arguments to the task it changes. setterEntry checks the value
 * and, if given, the name; runningTaskSetter supplies the name otherwise. Both forms end in the
 * same named worker, for which findUserTask and resortIfReady are the helpers.
 */
#include "task_setter.h"

#include <new>

#include "frame.h"
#include "rtsys.h"

void runningTaskSetter(const SetterTexts &texts, NamedSetter named, double value) {
  Task *running = rtsys->running;
  if (!running) {
    errorReport(texts.noRunningTask);
    return;
  }
  if (!running->isUserTask()) {
    errorReport(texts.handlerRefused);
    return;
  }
  named(value, running->name);
}

void setterEntry(const SetterTexts &texts, NamedSetter named, int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1 && nrhs != 2) {
      errorReport(texts.wrongNumber);
      return;
    }
    if (!scalarTest(prhs[0])) {
      errorReport(texts.valueMsg);
      return;
    }
    if (nrhs == 1) {
      runningTaskSetter(texts, named, firstValue(prhs[0]));
      return;
    }
    if (!nonEmptyStringTest(prhs[1])) {
      errorReport(texts.tasknameMsg);
      return;
    }
    double value = firstValue(prhs[0]);
    char name[NAME_LENGTH];
    readName(prhs[1], name);
    named(value, name);
  } catch (const std::bad_alloc &) {
    outOfMemory(texts.command);
  }
}

UserTask *findUserTask(const char *name) {
  DataNode *dn = getNode(name, rtsys->taskList);
  return dn ? static_cast<UserTask *>(dn->data) : nullptr;
}

void resortIfReady(UserTask *task) {
  // A sleeping or waiting task is in another list or in none; moving it here would put it among
  // the ready tasks too early.
  if (task->owner == rtsys->readyQ) task->moveToList(rtsys->readyQ);
}
