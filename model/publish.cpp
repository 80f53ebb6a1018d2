#include "publish.h"

#include <cstring>

#include "callout.h"
#include "mex.h"
#include "value.h"

namespace {

bool holds(const mxArray *var, const void *record) {
  if (!var || !mxIsDouble(var) || mxIsSparse(var) || mxGetNumberOfElements(var) * sizeof(double) < sizeof record)
    return false;
  const void *p = nullptr;
  std::memcpy(&p, mxGetData(var), sizeof p);
  return p == record;
}

}  // namespace

void withdrawAddress(const char *name, const void *record) {
  if (!record) return;
  // A reference of our own, gone right here: the host keeps the one that
  // mexGetVariablePtr gives until the whole MEX call ends, which for a
  // block run by the driver is the end of the run, long after the global
  // was cleared.
  mxArray *var = mexGetVariable("global", name);
  bool ours = holds(var, record);
  if (var) mxDestroyArray(var);
  if (!ours) return;
  mxArray *none = mxCreateDoubleScalar(0.0);
  mexPutVariable("global", name, none);
  mxDestroyArray(none);
}

void removeGlobal(const char *name) {
  // Its value goes at the end of the entry point, not inside the clear.
  holdGlobal(name);
  mxArray *args[2] = {mxCreateString("global"), mxCreateString(name)};
  mxArray *failed = callOctaveTrapped(0, nullptr, 2, args, "clear");
  for (mxArray *a : args) mxDestroyArray(a);
  if (failed) mxDestroyArray(failed);
}
