#include "value.h"

#include <cstring>
#include <vector>

#include "audit.h"

namespace {

// A sparse array copied element by element; the host never copies it.
mxArray *sparseCopy(const mxArray *a) {
  size_t m = mxGetM(a), n = mxGetN(a);
  mwSize nzmax = mxGetNzmax(a);
  bool logical = mxIsLogical(a), complex = mxIsComplex(a);
  mxArray *c = logical ? mxCreateSparseLogicalMatrix(m, n, nzmax)
                       : mxCreateSparse(m, n, nzmax, complex ? mxCOMPLEX : mxREAL);
  const mwIndex *jc = mxGetJc(a);
  size_t nnz = jc ? jc[n] : 0;
  if (nnz > static_cast<size_t>(nzmax)) nnz = static_cast<size_t>(nzmax);
  if (jc) std::memcpy(mxGetJc(c), jc, (n + 1) * sizeof(mwIndex));
  if (nnz > 0) {
    std::memcpy(mxGetIr(c), mxGetIr(a), nnz * sizeof(mwIndex));
    size_t bytes = nnz * (logical ? sizeof(mxLogical) : sizeof(double));
    std::memcpy(mxGetData(c), mxGetData(a), bytes);
    if (complex) std::memcpy(mxGetImagData(c), mxGetImagData(a), bytes);
  }
  return c;
}

mxArray *leafCopy(const mxArray *a) { return mxIsSparse(a) ? sparseCopy(a) : mxDuplicateArray(a); }

bool isPlainStruct(const mxArray *a) { return mxIsStruct(a) && mxGetClassID(a) == mxSTRUCT_CLASS; }

// A cell or struct array of its own, whose elements are copies.
mxArray *containerCopy(const mxArray *a) {
  // The host keeps a block for good when a container it has not yet turned
  // into its own array is asked its dimensions first; reading its data
  // turns it over at no cost.
  (void)mxGetData(a);
  mwSize nd = mxGetNumberOfDimensions(a);
  const mwSize *dims = mxGetDimensions(a);
  size_t n = mxGetNumberOfElements(a);
  if (mxIsCell(a)) {
    mxArray *c = mxCreateCellArray(nd, dims);
    for (size_t i = 0; i < n; i++)
      if (const mxArray *e = mxGetCell(a, i)) mxSetCell(c, i, leafCopy(e));
    return c;
  }
  int fields = mxGetNumberOfFields(a);
  std::vector<const char *> names(static_cast<size_t>(fields));
  for (int f = 0; f < fields; f++) names[static_cast<size_t>(f)] = mxGetFieldNameByNumber(a, f);
  mxArray *c = mxCreateStructArray(nd, dims, fields, names.data());
  for (size_t i = 0; i < n; i++)
    for (int f = 0; f < fields; f++)
      if (const mxArray *e = mxGetFieldByNumber(a, i, f)) mxSetFieldByNumber(c, i, f, leafCopy(e));
  return c;
}

mxArray *copy(const mxArray *a) {
  if (mxIsCell(a) || isPlainStruct(a)) return containerCopy(a);
  return leafCopy(a);
}

mxArray *kept(mxArray *c) {
  mexMakeArrayPersistent(c);
  auditCount(AUDIT_MXARRAY, 1);
  return c;
}

}  // namespace

mxArray *keepValue(const mxArray *a) { return kept(leafCopy(a)); }

mxArray *keepCopy(const mxArray *k) { return kept(copy(k)); }

mxArray *handOut(const mxArray *a) { return copy(a); }

mxArray *handOver(mxArray *k) {
  mxArray *out = nullptr;
  try {
    out = handOut(k);
  } catch (...) {
    dropValue(k);
    throw;
  }
  dropValue(k);
  return out;
}

void dropValue(mxArray *k) {
  if (!k) return;
  auditCount(AUDIT_MXARRAY, -1);
  mxDestroyArray(k);
}

namespace {
std::vector<mxArray *> heldGlobals;
}  // namespace

void holdGlobal(const char *name) {
  mxArray *v = mexGetVariable("global", name);
  if (!v) return;
  mexMakeArrayPersistent(v);
  try {
    heldGlobals.push_back(v);
  } catch (...) {
    mxDestroyArray(v);
    throw;
  }
}

void releaseHeldGlobals() {
  // One at a time: a delete method may hold more, or release them itself.
  while (!heldGlobals.empty()) {
    mxArray *v = heldGlobals.back();
    heldGlobals.pop_back();
    mxDestroyArray(v);
  }
}
