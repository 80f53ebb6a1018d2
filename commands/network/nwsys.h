// What the kernel-less network commands share: reading their numeric
// arguments and finding a running network through the global its block
// publishes.
#ifndef BRANNIC_COMMANDS_NETWORK_NWSYS_H
#define BRANNIC_COMMANDS_NETWORK_NWSYS_H

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "mex.h"
#include "network.h"

namespace nwsys_global {

// A real, not complex, 1-by-1 double.
inline bool isScalar(const mxArray *a) {
  return a && mxIsDouble(a) && !mxIsComplex(a) && !mxIsSparse(a) && mxGetM(a) == 1 &&
         mxGetN(a) == 1;
}

// Truncation toward zero. Values beyond the int range saturate and NaN gives
// INT_MIN, so that such a number fails every range test and names no network.
inline int truncate(double v) {
  if (std::isnan(v)) return INT_MIN;
  double t = std::trunc(v);
  if (t <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (t >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(t);
}

// The network published as "_nwsys_<network>", or NULL. Only a real 1-by-1
// double that holds a plausible record address counts: a variable of that
// name made by other code (an empty global, an ordinary number) is no
// network, and reading it must not crash the host.
inline RTnetwork *find(int network) {
  char name[32];
  snprintf(name, sizeof name, "_nwsys_%d", network);
  const mxArray *g = mexGetVariablePtr("global", name);
  if (!isScalar(g)) return nullptr;
  RTnetwork *nw = nullptr;
  std::memcpy(&nw, mxGetData(g), sizeof nw);
  uintptr_t addr = reinterpret_cast<uintptr_t>(nw);
  if (addr == 0 || addr % alignof(RTnetwork) != 0) return nullptr;
#if defined(__x86_64__)
  // User-space addresses lie below 2^47; the bytes of any ordinary number
  // other than a tiny subnormal one do not.
  if (addr >> 47) return nullptr;
#endif
  return nw;
}

}  // namespace nwsys_global

#endif
