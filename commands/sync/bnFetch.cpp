// bnFetch(mailboxname): takes the oldest message of a mailbox into the
// running task's message slot; while the mailbox is empty the task blocks
// until a poster fills the slot. bnRetrieve hands the message out.
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mailbox.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

void bnFetch(char *name) {
  Mailbox *mb = findMailbox(name);
  if (!mb) {
    errorReportf("bnFetch: Non-existent mailbox '%s'\n", name);
    return;
  }
  Task *running = rtsys->running;
  if (!running) {
    errorReport("bnFetch: No running task!");
    return;
  }
  if (running->mailboxMsg) {
    errorReport("bnFetch: Previously fetched message was not retrieved!\n");
    return;
  }
  if (mb->count > 0) {
    running->mailboxMsg = takeMessage(mb);
  } else {
    // Only a user task can wait for a poster.
    if (!running->isUserTask()) {
      errorReport("bnFetch: Can not be called by interrupt handler!");
      return;
    }
    UserTask *task = static_cast<UserTask *>(running);
    task->moveToList(mb->readerQ);
    task->state = waiting;
    if (task->hooks.suspendHook) task->hooks.suspendHook(task);
  }
  takeInWriter(mb);
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnFetch: Wrong number of input arguments!\n"
          "Usage: bnFetch(mailboxname)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnFetch: mailboxname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnFetch(name);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnFetch");
  }
}
