// bnCreateInterruptHandler(name, priority, codefcn [, data]): creates an
// interrupt handler, bound to nothing, whose code is a MATLAB function.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

bool bnCreateInterruptHandler(char *name, double priority, CodeFcn codeFcn) {
  if (name[0] == '\0') {
    errorReport("bnCreateInterruptHandler: Name should be a non-empty string!");
    return false;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreateInterruptHandler: Kernel must be initialized before creation of handlers!");
    return false;
  }
  if (getNode(name, rtsys->handlerList)) {
    errorReport("bnCreateInterruptHandler: Name of handler not unique!");
    return false;
  }

  keepImageForGood();
  InterruptHandler *handler = new InterruptHandler(name);
  DataNode *node = new (std::nothrow) DataNode(handler, handler->name);
  if (!node) {
    delete handler;
    throw std::bad_alloc();
  }
  handler->codeFcn = codeFcn;
  handler->priority = priority;
  handler->number = rtsys->nbrOfHandlers + 1;
  handler->display = true;

  rtsys->handlerList->appendNode(node);
  rtsys->nbrShownHandlers++;
  rtsys->nbrOfHandlers++;
  return true;
}

// For handlers whose code is a C function with C data.
void bnCreateInterruptHandler(char *name, double priority, CodeFcn codeFcn, void *data) {
  if (bnCreateInterruptHandler(name, priority, codeFcn)) {
    Task *handler = static_cast<Task *>(static_cast<DataNode *>(rtsys->handlerList->getLast())->data);
    handler->data = data;
  }
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 3 && nrhs != 4) {
      errorReport(
          "bnCreateInterruptHandler: Wrong number of input arguments!\n"
          "Usage: bnCreateInterruptHandler(name, priority, codefcn) \n"
          "       bnCreateInterruptHandler(name, priority, codefcn, data)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateInterruptHandler: name must be a string");
      return;
    }
    if (!doubleTest(prhs[1])) {
      errorReport("bnCreateInterruptHandler: priority must be a number");
      return;
    }
    if (!nonEmptyStringTest(prhs[2])) {
      errorReport("bnCreateInterruptHandler: codeFcn must be a non-empty string");
      return;
    }

    char name[NAME_LENGTH];
    readName(prhs[0], name);
    char codeFcn[NAME_LENGTH];
    readName(prhs[2], codeFcn);
    double priority = firstValue(prhs[1]);

    if (!existsInMatlab(prhs[2])) {
      errorReportf(
          "bnCreateInterruptHandler: codeFcn '%s' not in path! Interrupt handler '%s' not created!\n",
          codeFcn, name);
      return;
    }

    if (!bnCreateInterruptHandler(name, priority, nullptr)) return;

    Task *handler = static_cast<Task *>(static_cast<DataNode *>(rtsys->handlerList->getLast())->data);
    handler->codeFcnMATLAB = copyText(codeFcn);
    if (nrhs == 4) handler->dataMATLAB = keepValue(prhs[3]);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateInterruptHandler");
  }
}
