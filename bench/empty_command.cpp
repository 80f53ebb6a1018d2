// bench_empty(...): a command module that does nothing, built like every
// command; the baseline cost of one MEX call.
#include "mex.h"

extern "C" __attribute__((visibility("default"))) void mexFunction(int, mxArray *[], int,
                                                                    const mxArray *[]) {}
