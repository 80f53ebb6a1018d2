// The block host's registry: block handles, the block whose method runs, and each block's UserData.
#ifndef BRANNIC_BLOCK_REGISTRY_H
#define BRANNIC_BLOCK_REGISTRY_H

#include "mex.h"

namespace sfun_host {

// A fresh handle: 1, 2, ...; never given twice in a process.
double newBlockHandle();

// gcbh's answer: the innermost block whose method runs; [] when none does.
mxArray *currentBlock();

// Makes h the innermost block whose method runs, for the scope's life.
class CurrentBlock {
 public:
  explicit CurrentBlock(double h);
  ~CurrentBlock();
  CurrentBlock(const CurrentBlock &) = delete;
  CurrentBlock &operator=(const CurrentBlock &) = delete;
};

// A block's UserData, kept by handle after the block ends. `value` is an
// argument as Octave handed it.
void setUserData(double h, const mxArray *value);
// A copy for Octave; [] when none was set.
mxArray *userData(double h);

}  // namespace sfun_host

#endif
