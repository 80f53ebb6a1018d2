#include "audit.h"

#ifdef BRANNIC_AUDIT
#include <dlfcn.h>

void auditCount(int kind, int delta) {
  typedef void (*Counter)(int, int);
  static Counter counter = reinterpret_cast<Counter>(dlsym(RTLD_DEFAULT, "brannic_audit"));
  if (counter) counter(kind, delta);
}
#endif

mxArray *persistentCopy(const mxArray *a) {
  mxArray *c = mxDuplicateArray(a);
  mexMakeArrayPersistent(c);
  auditCount(AUDIT_MXARRAY, 1);
  return c;
}

void destroyPersistent(mxArray *a) {
  if (!a) return;
  auditCount(AUDIT_MXARRAY, -1);
  mxDestroyArray(a);
}
