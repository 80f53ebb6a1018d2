// Counter library preloaded into the sanitizer test run: every module of an
// audit build reports record constructions and destructions here.
#include <cstdio>

namespace {
const int kinds = 16;
long live[kinds];
long underflows[kinds];
}  // namespace

extern "C" __attribute__((visibility("default"))) void brannic_audit(int kind, int delta) {
  if (kind < 0 || kind >= kinds) return;
  live[kind] += delta;
  if (live[kind] < 0) {
    underflows[kind]++;
    fprintf(stderr, "brannic audit: kind %d destroyed more often than created\n", kind);
  }
}

extern "C" __attribute__((visibility("default"))) long brannic_audit_live(int kind) {
  return (kind >= 0 && kind < kinds) ? live[kind] : 0;
}

extern "C" __attribute__((visibility("default"))) long brannic_audit_underflows(int kind) {
  return (kind >= 0 && kind < kinds) ? underflows[kind] : 0;
}
