// The shape that the task attribute setters share: X(value) acts on the
// running task, X(value, taskname) on the named one.
#ifndef BRANNIC_COMMANDS_TASK_SETTER_H
#define BRANNIC_COMMANDS_TASK_SETTER_H

#include "mex.h"
#include "task.h"

struct SetterTexts {
  const char *command;
  const char *wrongNumber;
  const char *valueMsg;
  const char *tasknameMsg;
  const char *noRunningTask;
  const char *handlerRefused;
};

typedef void (*NamedSetter)(double value, char *name);

// The host entry of a setter: binds the kernel, checks the arguments and runs
// the named form directly or through the running-task form.
void setterEntry(const SetterTexts &texts, NamedSetter named, int nrhs, const mxArray *prhs[]);

// The running-task form: refuses when no task runs or a handler runs, else
// runs the named form with the running task's own name.
void runningTaskSetter(const SetterTexts &texts, NamedSetter named, double value);

// The user task of that name in taskList, or NULL.
UserTask *findUserTask(const char *name);

// A task in readyQ is taken out and inserted again by the queue's ordering;
// anywhere else it stays where it is.
void resortIfReady(UserTask *task);

#endif
