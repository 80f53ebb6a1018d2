// The shape that the numeric task attribute getters share: X reads the
// running task, X(taskname) the named one; the result is always a 1-by-1
// double, 0.0 after an error report.
#ifndef BRANNIC_COMMANDS_TASK_GETTER_H
#define BRANNIC_COMMANDS_TASK_GETTER_H

#include "mex.h"
#include "task.h"

struct GetterTexts {
  const char *command;
  const char *wrongNumber;
  const char *tasknameMsg;
  const char *notFound;        // formatted with the name
  const char *handlerRefused;
};

typedef double (*NamedGetter)(char *name);
typedef double (*RunningGetter)();

// The host entry of a getter: binds the kernel, checks the arguments, runs
// the named or the running-task form and assigns its value.
void getterEntry(const GetterTexts &texts, NamedGetter named, RunningGetter running,
                 mxArray *plhs[], int nrhs, const mxArray *prhs[]);

// The user task of that name, or NULL after the not-found report.
UserTask *namedTask(const GetterTexts &texts, const char *name);

// The running user task, or NULL after an error report: a handler is
// refused, and so is a call while nothing runs (the initialisation
// function), which has no task to read.
UserTask *runningTask(const GetterTexts &texts);

#endif
