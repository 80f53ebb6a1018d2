// ok = bnTryPost(mailboxname, msg): puts a message into a mailbox only if it
// has room; 1 when it did, 0 otherwise.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "kernel.h"
#include "mailbox.h"
#include "mex.h"
#include "rtsys.h"

// On true the message belongs to the mailbox (or a reader); on false it is
// still the caller's.
bool bnTryPost(char *name, void *msg) {
  Mailbox *mb = findMailbox(name);
  if (!mb) {
    errorReportf("bnTryPost: Non-existent mailbox '%s'!", name);
    return false;
  }
  if (mb->count >= mb->maxSize) return false;
  if (!putMessage(mb, static_cast<mxArray *>(msg))) {
    outOfMemory("bnTryPost");
    return false;
  }
  return true;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 2) {
      errorReport(
          "bnTryPost: Wrong number of input arguments!\n"
          "Usage: bnTryPost(mailboxname, msg)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnTryPost: mailboxname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    mxArray *m = keepValue(prhs[1]);
    bool posted = bnTryPost(name, m);
    if (!posted) dropValue(m);
    plhs[0] = mxCreateDoubleScalar(posted ? 1.0 : 0.0);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnTryPost");
  }
}
