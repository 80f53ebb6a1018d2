// kernelprobe: ends a kernel's record behind the back of its kernel block,
// for the tests of the stand-in kernel.
//
//   kernelprobe('renumber')   the record published in _rtsys gets a new
//                             number, as if it had ended and another record
//                             had taken its address; the probe owns it now
//   kernelprobe('free')       destroys the record it took
#include <cstring>
#include <string>

#include "mex.h"
#include "process.h"
#include "rtsys.h"

namespace {

RTsys *taken = nullptr;

}  // namespace

void moduleEntry(int, mxArray *[], int nrhs, const mxArray *prhs[]) {
  if (nrhs != 1 || !mxIsChar(prhs[0])) mexErrMsgTxt("a verb expected");
  char buf[16] = "";
  mxGetString(prhs[0], buf, sizeof buf);
  std::string verb = buf;
  if (verb == "renumber") {
    if (taken) mexErrMsgTxt("a record is taken already");
    RTsys *sys = static_cast<RTsys *>(publishedAddress(mexGetVariablePtr("global", "_rtsys"), alignof(RTsys)));
    if (!sys || !brannic_record_id_of(BRANNIC_RECORD_KERNEL, sys)) mexErrMsgTxt("no kernel published");
    brannic_record_freed(BRANNIC_RECORD_KERNEL, sys);
    if (!brannic_record_made(BRANNIC_RECORD_KERNEL, sys)) mexErrMsgTxt("no number given");
    taken = sys;
  } else if (verb == "free") {
    delete taken;
    taken = nullptr;
  } else {
    mexErrMsgTxt("unknown verb");
  }
}
