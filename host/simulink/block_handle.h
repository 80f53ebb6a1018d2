// Reading a block handle: the one reader that the block glue and the driver share.
#ifndef BRANNIC_BLOCK_HANDLE_H
#define BRANNIC_BLOCK_HANDLE_H

#include <cmath>

#include "mex.h"

// What every entry point that takes a handle answers to anything else.
inline constexpr const char BLOCK_HANDLE_EXPECTED[] = "block handle expected (a finite, integer-valued real scalar)";

// NaN would compare equal to every key of a map ordered by <.
inline bool isBlockHandleValue(double v) { return std::isfinite(v) && std::trunc(v) == v; }

// A finite, integer-valued real scalar double, as sfun_start gives them.
inline bool readBlockHandle(const mxArray *a, double *out) {
  if (!a || !mxIsDouble(a) || mxIsComplex(a) || mxIsSparse(a) || mxGetNumberOfElements(a) != 1) return false;
  double v = mxGetPr(a)[0];
  if (!isBlockHandleValue(v)) return false;
  *out = v;
  return true;
}

#endif
