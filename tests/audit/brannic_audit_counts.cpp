// c = brannic_audit_counts(): live records of each kind in an audit run, as
// a struct; [] when no counter library is loaded (a normal build).
#include <dlfcn.h>

#include "audit.h"
#include "mex.h"

void moduleEntry(int, mxArray *plhs[], int, const mxArray *[]) {
  typedef long (*Reader)(int);
  Reader live = reinterpret_cast<Reader>(dlsym(RTLD_DEFAULT, "brannic_audit_live"));
  Reader under = reinterpret_cast<Reader>(dlsym(RTLD_DEFAULT, "brannic_audit_underflows"));
  if (!live || !under) {
    plhs[0] = mxCreateDoubleMatrix(0, 0, mxREAL);
    return;
  }
  static const char *names[AUDIT_KINDS + 1] = {"List",      "DataNode",     "NWmsg",
                                               "NWnode",    "RTnetwork",    "Task",
                                               "KernelObject", "RTsys",     "mxArray",
                                               "underflows"};
  plhs[0] = mxCreateStructMatrix(1, 1, AUDIT_KINDS + 1, names);
  long total = 0;
  for (int k = 0; k < AUDIT_KINDS; k++) {
    mxSetFieldByNumber(plhs[0], 0, k, mxCreateDoubleScalar(static_cast<double>(live(k))));
    total += under(k);
  }
  mxSetFieldByNumber(plhs[0], 0, AUDIT_KINDS, mxCreateDoubleScalar(static_cast<double>(total)));
}
