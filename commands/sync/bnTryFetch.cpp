// msg = bnTryFetch(mailboxname): takes the oldest message of a mailbox and
// returns it at once, or an empty matrix when there is none.
#include <new>

#include "audit.h"
#include "value.h"
#include "frame.h"
#include "kernel.h"
#include "mailbox.h"
#include "mex.h"
#include "rtsys.h"

// The taken message (the kept array, now the caller's) or NULL.
void *bnTryFetch(char *name) {
  Mailbox *mb = findMailbox(name);
  if (!mb) {
    errorReportf("bnTryFetch: Non-existent mailbox '%s'\n", name);
    return nullptr;
  }
  if (mb->count == 0) return nullptr;
  mxArray *m = takeMessage(mb);
  takeInWriter(mb);
  return m;
}

void moduleEntry(int, mxArray *plhs[], int nrhs, const mxArray *prhs[]) {
  try {
    if (!bindKernel()) return;
    if (nrhs != 1) {
      errorReport(
          "bnTryFetch: Wrong number of input arguments!\n"
          "Usage: bnTryFetch(mailboxname)");
      return;
    }
    if (!stringTest(prhs[0])) {
      errorReport("bnTryFetch: mailboxname must be a string");
      return;
    }
    char name[NAME_LENGTH];
    readName(prhs[0], name);
    mxArray *m = static_cast<mxArray *>(bnTryFetch(name));
    if (!m) {
      plhs[0] = mxCreateDoubleMatrix(0, 0, mxREAL);
      return;
    }
    // Taken from the mailbox: it goes also when it cannot be copied.
    plhs[0] = handOver(m);
  } catch (const std::bad_alloc &) {
    outOfMemory("bnTryFetch");
  }
}
