#include "audit.h"

#ifdef BRANNIC_AUDIT
#include <dlfcn.h>

void auditCount(int kind, int delta) {
  typedef void (*Counter)(int, int);
  static Counter counter = reinterpret_cast<Counter>(dlsym(RTLD_DEFAULT, "brannic_audit"));
  if (counter) counter(kind, delta);
}
#endif

namespace {

bool holdsSparse(const mxArray *a) {
  if (!a) return false;
  if (mxIsSparse(a)) return true;
  size_t n = mxGetNumberOfElements(a);
  if (mxIsCell(a)) {
    for (size_t i = 0; i < n; i++)
      if (holdsSparse(mxGetCell(a, i))) return true;
  } else if (mxIsStruct(a)) {
    int fields = mxGetNumberOfFields(a);
    for (size_t i = 0; i < n; i++)
      for (int f = 0; f < fields; f++)
        if (holdsSparse(mxGetFieldByNumber(a, i, f))) return true;
  }
  return false;
}

}  // namespace

// This Octave's mxDuplicateArray writes past the end of its buffers when it
// copies a sparse array that is itself a duplicate (a kept value). Values
// holding a sparse array anywhere are copied through the interpreter.
mxArray *duplicateValue(const mxArray *a) {
  if (!holdsSparse(a)) return mxDuplicateArray(a);
  mxArray *in[1] = {const_cast<mxArray *>(a)};
  mxArray *out[1] = {nullptr};
  mexCallMATLAB(1, out, 1, in, "deal");
  return out[0];
}

mxArray *persistentCopy(const mxArray *a) {
  mxArray *c = duplicateValue(a);
  mexMakeArrayPersistent(c);
  auditCount(AUDIT_MXARRAY, 1);
  return c;
}

void destroyPersistent(mxArray *a) {
  if (!a) return;
  auditCount(AUDIT_MXARRAY, -1);
  mxDestroyArray(a);
}
