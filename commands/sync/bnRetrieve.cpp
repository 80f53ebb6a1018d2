// msg = bnRetrieve(mailboxname): hands out the message in the running task's
// slot, whichever mailbox filled it.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "kernel.h"
#include "mailbox.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// The slot's message (the kept array, now the caller's) or NULL.
void *bnRetrieve(char *name) {
  if (!findMailbox(name)) {
    errorReportf("bnRetrieve: Non-existent mailbox '%s'\n", name);
    return nullptr;
  }
  Task *running = rtsys->running;
  if (!running) {
    errorReport("bnRetrieve: No running task!");
    return nullptr;
  }
  // Emptying the slot passes the array to the caller and frees the task to fetch again; bnFetch
  // refuses while the slot is full.
  mxArray *m = running->mailboxMsg;
  running->mailboxMsg = nullptr;
  return m;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnRetrieve: Wrong number of input arguments!\n"
          "Usage: bnRetrieve(mailboxname)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnRetrieve: mailboxname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    mxArray *m = static_cast<mxArray *>(bnRetrieve(name));
    if (!m) {
      errorReport("bnRetrieve: No message to retrieve!\n");
      plhs[0] = mxCreateDoubleMatrix(0, 0, mxREAL);
      return;
    }
    // Taken from the mailbox: it goes also when it cannot be copied.
    plhs[0] = handOver(m);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnRetrieve");
  }
}
