// fake_block: TEST TOOL ONLY, not part of the system. A module that answers
// the block driver's 'methods' with what a set mode gives, for tests of what
// the driver refuses to read through:
//
//   fake_block ('mode', k)   1 a plain number, 2 a good table on the heap,
//                            3 a table in the image with a wrong tag, 4 a
//                            wrong version, 5 a wrong SimStruct size, 6 a
//                            misaligned address into the image, 7 one result
//   n = fake_block ('holds') holds given and not released
//
// No method of its tables may ever run: each one aborts.
#include <cstdlib>
#include <cstring>

#include "mex.h"
#include "sfun_methods.h"

namespace {

SimStruct *noFind(double) { abort(); }
const char *noStep(SimStruct *, double) { abort(); }
const char *noEnd(SimStruct *) { abort(); }
bool noRelease(double) { abort(); }

constexpr SfunMethods good() {
  return {SFUN_METHODS_TAG, SFUN_METHODS_VERSION, sizeof(SfunMethods), sizeof(SimStruct), BRANNIC_MAX_PORTS,
          noFind, noStep, noStep, noEnd, noRelease};
}

SfunMethods wrongTag() {
  SfunMethods t = good();
  t.tag[0] = 'x';
  return t;
}

SfunMethods wrongVersion() {
  SfunMethods t = good();
  t.version += 1;
  return t;
}

SfunMethods wrongSize() {
  SfunMethods t = good();
  t.simStructSize += 8;
  return t;
}

SfunMethods tables[3] = {wrongTag(), wrongVersion(), wrongSize()};
SfunMethods *onHeap = nullptr;
int mode = 1;
int holds = 0;

mxArray *address(const void *p) {
  mxArray *a = mxCreateDoubleScalar(0.0);
  std::memcpy(mxGetPr(a), &p, sizeof p);
  return a;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void mexFunction(int nlhs, mxArray *plhs[], int nrhs,
                                                                    const mxArray *prhs[]) {
  char verb[16] = "";
  if (nrhs < 1 || mxGetString(prhs[0], verb, sizeof verb) != 0) mexErrMsgTxt("verb expected");
  if (!std::strcmp(verb, "mode") && nrhs == 2) {
    mode = static_cast<int>(mxGetScalar(prhs[1]));
  } else if (!std::strcmp(verb, "holds")) {
    plhs[0] = mxCreateDoubleScalar(holds);
  } else if (!std::strcmp(verb, "release")) {
    holds--;
  } else if (!std::strcmp(verb, "methods")) {
    if (!onHeap) {
      onHeap = static_cast<SfunMethods *>(malloc(sizeof(SfunMethods)));
      *onHeap = good();
      mexLock();
    }
    const char *image = reinterpret_cast<const char *>(&tables[0]);
    switch (mode) {
      case 1: plhs[0] = mxCreateDoubleScalar(7.0); break;
      case 2: plhs[0] = address(onHeap); break;
      case 3: case 4: case 5: plhs[0] = address(&tables[mode - 3]); break;
      case 6: plhs[0] = address(image + 1); break;
      default: plhs[0] = address(&tables[0]); break;
    }
    if (mode != 7 && nlhs > 1) {
      plhs[1] = mxCreateDoubleScalar(1.0);
      holds++;
    }
  } else {
    mexErrMsgTxt("unknown verb");
  }
}
