// The block host's registry: block handles, the block whose method runs, and each block's UserData.
//
// All three live in the process library (model/process.h), so that every
// copy of the modules in one process hands out distinct handles and finds
// the same UserData.
#include "block_registry.h"

#include <new>

#include "audit.h"
#include "process.h"
#include "value.h"

namespace sfun_host {

namespace {

// UserData outlives the blocks by design: the audit, which counts what the
// system's records leave behind, does not count it.
mxArray *keepUserData(const mxArray *v) {
  mxArray *k = keepValue(v);
  auditCount(AUDIT_MXARRAY, -1);
  return k;
}

void dropUserData(mxArray *k) {
  if (!k) return;
  auditCount(AUDIT_MXARRAY, 1);
  dropValue(k);
}

}  // namespace

double newBlockHandle() { return brannic_block_new_handle(); }

mxArray *currentBlock() {
  double h = 0.0;
  return brannic_block_current(&h) ? mxCreateDoubleScalar(h) : mxCreateDoubleMatrix(0, 0, mxREAL);
}

CurrentBlock::CurrentBlock(double h) { brannic_block_enter(h); }

CurrentBlock::~CurrentBlock() { brannic_block_leave(); }

void setUserData(double h, const mxArray *value) {
  mxArray *copy = keepUserData(value);
  void *old = brannic_userdata_swap(h, copy);
  if (old == copy) {
    dropUserData(copy);
    throw std::bad_alloc();
  }
  // Last: a delete method of the old value may set UserData again.
  dropUserData(static_cast<mxArray *>(old));
}

mxArray *userData(double h) {
  mxArray *v = static_cast<mxArray *>(brannic_userdata(h));
  return v ? handOut(v) : mxCreateDoubleMatrix(0, 0, mxREAL);
}

}  // namespace sfun_host
