// bnPost(mailboxname, msg): puts a message into a mailbox; while the mailbox
// is full the running task blocks, holding its message.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "kernel.h"
#include "mailbox.h"
#include "mex.h"
#include "rtsys.h"
#include "task.h"

// The worker owns m: it ends up in the buffer, a reader's slot or the
// blocked writer's slot, or is destroyed here.
void bnPost(char *name, void *msg) {
  mxArray *m = static_cast<mxArray *>(msg);
  Mailbox *mb = findMailbox(name);
  if (!mb) {
    errorReportf("bnPost: Non-existent mailbox '%s'!", name);
    dropValue(m);
    return;
  }
  if (mb->count < mb->maxSize) {
    if (!putMessage(mb, m)) {
      dropValue(m);
      outOfMemory("bnPost");
    }
    return;
  }

  // Full: the running task blocks. Only a user task can wait, and its slot
  // must be free to hold the message it posts.
  Task *running = rtsys->running;
  if (!running) {
    errorReport("bnPost: No running task!");
    dropValue(m);
    return;
  }
  if (!running->isUserTask()) {
    errorReport("bnPost: Can not be called by interrupt handler!");
    dropValue(m);
    return;
  }
  if (running->mailboxMsg) {
    errorReport("bnPost: Previously fetched message was not retrieved!");
    dropValue(m);
    return;
  }
  UserTask *task = static_cast<UserTask *>(running);
  task->moveToList(mb->writerQ);
  task->state = waiting;
  if (task->hooks.suspendHook) task->hooks.suspendHook(task);
  task->mailboxMsg = m;
}

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReport(
          "bnPost: Wrong number of input arguments!\n"
          "Usage: bnPost(mailboxname, msg)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnPost: mailboxname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    bnPost(name, keepValue(prhs[1]));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnPost");
  }
}
