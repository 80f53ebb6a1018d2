// What the two overrun-handler commands share; each passes its own name and
// the task's slot it fills.
#ifndef BRANNIC_COMMANDS_TASK_OVERRUN_H
#define BRANNIC_COMMANDS_TASK_OVERRUN_H

#include "mex.h"
#include "task.h"

typedef InterruptHandler *UserTask::*OverrunSlot;

// Makes the unbound handler the task's overrun handler in `slot`, with a
// timer of its own named with the empty text.
void attachOverrunHandler(const char *command, char *taskname, char *handlername,
                          OverrunSlot slot);

// The host entry: checks (taskname, handlername) and runs the worker.
void attachOverrunEntry(const char *command, void (*worker)(char *, char *), int nrhs,
                        const mxArray *prhs[]);

#endif
