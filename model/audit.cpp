/*
 * Forwards audit counts to a preloaded counter, found once by name; without one they are dropped.
 */
#include "audit.h"

#ifdef BRANNIC_AUDIT
#include <dlfcn.h>

void auditCount(int kind, int delta) {
  typedef void (*Counter)(int, int);
  static Counter counter = reinterpret_cast<Counter>(dlsym(RTLD_DEFAULT, "brannic_audit"));
  if (counter) counter(kind, delta);
}
#endif

