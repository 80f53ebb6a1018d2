// bnCreateMailbox(mailboxname [, maxSize]): creates a named mailbox, a
// bounded first-in first-out buffer of MATLAB values.
#include <climits>
#include <new>

#include "frame.h"
#include "kernel.h"
#include "mailbox.h"
#include "mex.h"
#include "rtsys.h"

void bnCreateMailbox(char *name, int maxSize) {
  if (name[0] == '\0') {
    errorReport("bnCreateMailbox: Name should be a non-empty string!");
    return;
  }
  if (!rtsys->priorityFcn) {
    errorReport("bnCreateMailbox: Kernel must be initialized before creation of mailboxes!");
    return;
  }
  if (maxSize <= 0) {
    errorReport("bnCreateMailbox: Size of mailbox must be greater than zero!");
    return;
  }
  if (findMailbox(name)) {
    errorReport("bnCreateMailbox: Name of mailbox not unique!");
    return;
  }

  // The registry node runs its virtual destructor in this module's code.
  keepImageForGood();
  Mailbox *mb = new Mailbox(name, maxSize);
  mb->readerQ = new (std::nothrow) List("ReaderQ", nullptr);
  mb->writerQ = new (std::nothrow) List("WriterQ", nullptr);
  DataNode *node = new (std::nothrow) DataNode(mb, mb->name);
  if (!mb->readerQ || !mb->writerQ || !node) {
    delete node;
    delete mb;
    throw std::bad_alloc();
  }
  rtsys->mailboxList->appendNode(node);
}

// INT_MAX as the size means a post practically never finds the mailbox full.
void bnCreateMailbox(char *name) { bnCreateMailbox(name, INT_MAX); }

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1 && nrhs != 2) {
      errorReport(
          "bnCreateMailbox: Wrong number of input arguments!\n"
          "Usage: bnCreateMailbox(mailboxname [, maxSize])");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnCreateMailbox: mailboxname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    if (nrhs == 1) {
      bnCreateMailbox(name);
      return;
    }
    if (!scalarTest(prhs[1])) {
      errorReport("bnCreateMailbox: maxSize must be an integer scalar");
      return;
    }
    bnCreateMailbox(name, toInt(mxGetPr(prhs[1])[0]));
  } catch (const std::bad_alloc &) {
    outOfMemory("bnCreateMailbox");
  }
}
