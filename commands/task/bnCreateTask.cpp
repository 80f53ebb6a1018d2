// bnCreateTask(name, deadline, priority, codefcn [, data]): creates a user
// task of the kernel whose code is a MATLAB function.
#include <cstring>
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

bool bnCreateTask(char *name, double deadline, double priority, CodeFcn codeFcn) {
  if (name[0] == '\0') {
    errorReport("bnCreate(Periodic)Task: Name should be a non-empty string!");
    return false;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreate(Periodic)Task: Kernel must be initialized before creation of tasks!");
    return false;
  }
  if (getNode(name, rtsys->taskList)) {
    errorReport("bnCreate(Periodic)Task: Name of task not unique! Task not created!");
    return false;
  }
  // NaN fails this comparison and is taken.
  if (priority < 1e-15) {
    errorReport("bnCreate(Periodic)Task: Priorities are supposed to be positive real numbers!");
    return false;
  }

  keepImageForGood();
  UserTask *task = new UserTask(name);
  DataNode *node = new (std::nothrow) DataNode(task, task->name);
  if (!node) {
    delete task;
    throw std::bad_alloc();
  }
  task->codeFcn = codeFcn;
  task->priority = priority;
  task->wcet = deadline;
  task->deadline = deadline;
  task->state = idle;
  task->id = rtsys->nbrOfTasks + 1;
  task->preemptable = true;
  task->display = true;
  task->budgetStamp = 0.0;
  task->absDeadline = deadline;
  task->release = 0.0;
  task->budget = deadline;
  task->hooks = rtsys->defaultHooks;

  rtsys->taskList->appendNode(node);
  rtsys->nbrShownTasks++;
  rtsys->nbrOfTasks++;
  return true;
}

// For a kernel that runs C code functions with C data.
void bnCreateTask(char *name, double deadline, double priority, CodeFcn codeFcn, void *data) {
  if (bnCreateTask(name, deadline, priority, codeFcn)) {
    Task *task = static_cast<Task *>(static_cast<DataNode *>(rtsys->taskList->getLast())->data);
    task->data = data;
  }
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 4 && nrhs != 5) {
      errorReport(
          "bnCreateTask: Wrong number of input arguments! \n"
          "Usage: bnCreateTask(name, deadline, priority, codefcn)\n"
          "       bnCreateTask(name, deadline, priority, codefcn, data)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateTask: name must be a string");
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreateTask: deadline must be a double scalar");
      return;
    }
    if (!scalarTest(prhs[2])) {
      errorReport("bnCreateTask: priority must be a double scalar");
      return;
    }
    if (!nonEmptyStringTest(prhs[3])) {
      errorReport("bnCreateTask: codeFcn must be a non-empty string");
      return;
    }

    char name[NAME_LENGTH];
    readName(prhs[0], name);
    double deadline = firstValue(prhs[1]);
    if (deadline < -1e-15) {
      notice("bnCreateTask: negative deadline changed to zero\n");
      deadline = 0.0;
    }
    double priority = firstValue(prhs[2]);
    char codeFcn[NAME_LENGTH];
    readName(prhs[3], codeFcn);

    if (!existsInMatlab(prhs[3])) {
      errorReportf("bnCreateTask: codeFcn '%s' not in path! Task '%s' not created!", codeFcn, name);
      return;
    }

    if (!bnCreateTask(name, deadline, priority, nullptr)) return;

    Task *task = static_cast<Task *>(static_cast<DataNode *>(rtsys->taskList->getLast())->data);
    task->codeFcnMATLAB = copyText(codeFcn);
    if (nrhs == 5) {
      task->dataMATLAB = keepValue(prhs[4]);
    } else {
      mxArray *empty = mxCreateDoubleMatrix(0, 0, mxREAL);
      task->dataMATLAB = keepValue(empty);
      mxDestroyArray(empty);
    }
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateTask");
  }
}
