// Live-object accounting for the sanitizer suite. In an audit build
// (BRANNIC_AUDIT) every record constructor and destructor, and every
// persistent MATLAB copy, reports to a counter library that the test run
// preloads; the tests then check that each record was freed exactly once.
// In a normal build these calls compile to nothing.
#ifndef BRANNIC_MODEL_AUDIT_H
#define BRANNIC_MODEL_AUDIT_H

#include "mex.h"

enum AuditKind {
  AUDIT_LIST = 0,
  AUDIT_DATANODE,
  AUDIT_NWMSG,
  AUDIT_NWNODE,
  AUDIT_RTNETWORK,
  AUDIT_TASK,
  AUDIT_KERNEL_OBJECT,
  AUDIT_RTSYS,
  AUDIT_MXARRAY,
  AUDIT_KINDS
};

#ifdef BRANNIC_AUDIT
void auditCount(int kind, int delta);
#else
inline void auditCount(int, int) {}
#endif

#endif
