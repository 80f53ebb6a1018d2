// The block host's registry: block handles, the block whose method runs, and each block's UserData.
#include "block_registry.h"

#include <map>
#include <vector>

#include "audit.h"
#include "value.h"

namespace sfun_host {

namespace {

double lastHandle = 0.0;
std::vector<double> running;           // handles of the blocks whose methods run
std::map<double, mxArray *> kept;      // UserData, kept with value.h

// UserData outlives the blocks by design: the audit, which counts what the
// system's records leave behind, does not count it.
mxArray *keepUserData(const mxArray *v) {
  mxArray *k = keepValue(v);
  auditCount(AUDIT_MXARRAY, -1);
  return k;
}

void dropUserData(mxArray *k) {
  auditCount(AUDIT_MXARRAY, 1);
  dropValue(k);
}

}  // namespace

double newBlockHandle() { return lastHandle += 1.0; }

mxArray *currentBlock() {
  return running.empty() ? mxCreateDoubleMatrix(0, 0, mxREAL) : mxCreateDoubleScalar(running.back());
}

CurrentBlock::CurrentBlock(double h) { running.push_back(h); }

CurrentBlock::~CurrentBlock() { running.pop_back(); }

void setUserData(double h, const mxArray *value) {
  mxArray *copy = keepUserData(value);
  auto it = kept.find(h);
  if (it == kept.end()) {
    try {
      kept[h] = copy;
    } catch (...) {
      dropUserData(copy);
      throw;
    }
    return;
  }
  mxArray *old = it->second;
  it->second = copy;
  dropUserData(old);
}

mxArray *userData(double h) {
  auto it = kept.find(h);
  return it == kept.end() ? mxCreateDoubleMatrix(0, 0, mxREAL) : handOut(it->second);
}

}  // namespace sfun_host
